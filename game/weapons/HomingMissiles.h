#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "game/weapons/EnemyShot.h"

namespace engine {
class ParticleSystem;
}

// The blue power-up's ice missile: it steers at the closest enemy (or, with none, toward a
// point high above the screen), gathering speed, and bursts on the first thing it touches.
class MissileForDis : public Bullet {
public:
    static MissileForDis* create();

    void initBullet() override;
    void initBody() override;
    void onEnter() override;
    void OtherDealWhenContact(const BasePro& other) override;
    void DoSomethingBeforeDead() override;

    bool hasHit() const { return hasHit_; }
    const engine::Vec2& getAimPoint() const { return aim_; }

private:
    void steer(float dt);
    void burst();

    engine::Vec2 aim_;
    std::vector<engine::RefPtr<engine::ParticleSystem>> trails_;
    bool hasHit_ = false;
};

// The one-eyed boss's spiral missile: it wanders between random points over the middle of the
// screen, then locks on the player, speeds up, and after a second of homing flies straight on.
class SpiralMissile : public EnemyShot {
public:
    static SpiralMissile* create(const std::string& frameName);

    void onEnter() override;

private:
    void pickWanderPoint();
    void steer(float dt);

    engine::Vec2 aim_;
    bool lockedOn_ = false;
};
