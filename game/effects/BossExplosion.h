#pragma once

#include "game/effects/BaseExplosion.h"

// A boss's end: blasts keep going off all over it while four bursts shake it, and a last
// explosion shakes the screen, pays out the boss's drops and takes it away 4.2 s after the start.
class BossExplosion : public BaseExplosion {
public:
    static constexpr float kLastExplosionTime = 3.2f;
    static constexpr float kHideDelay = 0.2f;
    static constexpr float kRemoveDelay = 1.f;

    static BossExplosion* create() { return engine::createAndInit<BossExplosion>(); }

    void StartExplosion() override;
    // The final blow; also the burst of the screen-clear skill, where there is no boss.
    void LastExplosion();

private:
    // A blast with fire and a ring at a random place near the middle, again and again.
    void positionBlast();
    // The boss shakes; three rings and a spray of fire and embers.
    void randomBurst();
};
