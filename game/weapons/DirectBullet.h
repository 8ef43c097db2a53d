#pragma once

#include "game/weapons/EnemyShot.h"

// The female gunner's homing shell: it curves in on the player with a flash sweeping over it,
// waits there, and flies back the way it came when its boss calls it. It outlives its boss's
// death and the breaking of the player's shield.
class DirectBullet : public EnemyShot {
public:
    // flightTime: seconds of the curve; fromLeft: it swings out to the left first; flashing:
    // the flash sweeps over it while it flies.
    static DirectBullet* create(const std::string& frameName, float flightTime, bool fromLeft, bool flashing);

    void initBullet() override;
    void onEnter() override;
    void BossDead(void* object) override;
    // Turns round and flies back up the way it came.
    void GoBack();

private:
    float flightTime_ = 1.f;
    bool fromLeft_ = false;
    bool flashing_ = false;
    engine::Vec2 start_;
};
