#pragma once

#include <vector>

#include "engine/scene/Sprite.h"
#include "game/weapons/Bullet.h"

// One flame of the fire ring: a plain picture that moves out from the ring's centre to its place
// and grows. One that does not fly out fades away over the ring's last 2 s.
class SurroundBullet : public engine::Sprite {
public:
    static SurroundBullet* create(const std::string& file, float duration, bool flyOut);

    void setDur(float duration) { duration_ = duration; }
    void setOffset(engine::Vec2& offset) { offset_ = offset; }
    bool getFlyOut() const { return flyOut_; }
    void onEnter() override;

private:
    float duration_ = 0.f;
    bool flyOut_ = false;
    engine::Vec2 offset_;
};

// A flame the level-3 ring throws off at its end: it flies away along the ring's turn.
class FlyOutBullet : public Bullet {
public:
    static FlyOutBullet* create();
    void initBullet() override;
    void initBody() override;
    void onEnter() override;
};

// The red power-up's ring of fire around the player plane: 3, 4 or 5 flames on a ring of
// 200, 250 or 300 points spinning for 8 s, its damage circle growing out to the ring.
class BulletSurroundMainPl : public Bullet {
public:
    static BulletSurroundMainPl* create(int level);

    void initBullet() override;
    void initBody() override;
    void onEnter() override;

    float getRingRadius() const;
    float getBodyRadius() const { return bodyRadius_; }
    const std::vector<SurroundBullet*>& getSatellites() const { return satellites_; }

private:
    void flyOut();

    int level_ = 1;
    float bodyRadius_ = 0.f;
    std::vector<SurroundBullet*> satellites_;  // children of the ring
};
