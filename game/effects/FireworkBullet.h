#pragma once

#include "game/effects/ParticleTrail.h"
#include "game/weapons/Bullet.h"

// A shell of the phoenix strike: it streaks up the screen toward a point above the top, weaving
// from side to side, and burns through every enemy and enemy bullet on its way.
class FireworkBullet : public Bullet {
public:
    static constexpr float kRadius = 20.f;
    static constexpr float kSpeed = 2500.f;
    static constexpr float kSwaySpeed = 200.f;
    static constexpr float kSwayInterval = 0.1f;
    static constexpr float kSwayLift = 1.5f;
    static constexpr float kAimHeight = 1500.f;
    static constexpr float kAimSpread = 300.f;
    // The shell goes this long after its death, and its trail with it.
    static constexpr float kRemoveDelay = 0.5f;

    static FireworkBullet* create(int hurts);

    void initBody() override;
    void onEnter() override;
    void update(float dt) override;
    void DoSomethingBeforeDead() override;

    const engine::Vec2& getAimPoint() const { return aim_; }

private:
    void sway();

    ParticleTrail trail_;
    engine::Vec2 aim_;
    float swaySign_ = 1.f;
};
