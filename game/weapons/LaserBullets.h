#pragma once

#include "game/weapons/Bullet.h"

namespace engine {
class Sprite;
}

// The yellow power-up's laser: a column of light rising from the plane it rides on. It opens,
// holds and closes over 8 s, hurting everything under it every tenth of a second. The level
// sets how wide the beam opens: level 1 (the laser gun) half as wide as level 2 (the card).
class LaserBullet : public Bullet {
public:
    static LaserBullet* create(int level);

    void initBullet() override;
    void initBody() override;
    void onEnter() override;

protected:
    // The beam's x scale when open.
    virtual float openBeamScale() const;
    // The node's own motion while the beam is up: a sideways jitter.
    virtual void startMotion();

    int level_ = 1;

private:
    void openAndClose(engine::Sprite* sprite, bool endsTheLaser);
};

// A side laser: a thinner beam on a glowing base that sweeps from its side across to the other.
class OutsideLaser : public LaserBullet {
public:
    static OutsideLaser* create(const engine::Vec2& offset, int level);

    void onEnter() override;

protected:
    float openBeamScale() const override;
    void startMotion() override;

private:
    engine::Vec2 offset_;
};
