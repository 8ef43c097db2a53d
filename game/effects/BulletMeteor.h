#pragma once

#include "game/effects/ParticleTrail.h"
#include "game/weapons/Bullet.h"

// A meteor of the meteor shower: a burning rock falling steeply down the screen with a fiery
// trail; it bursts into sparks on the first enemy it hits.
class BulletMeteor : public Bullet {
public:
    static constexpr float kSpeed = 1300.f;
    static constexpr int kHurts = -2000;
    static constexpr float kTrailLinger = 0.5f;

    // `angle`: the fall's lean from straight down, in degrees (clockwise seen from above the
    // screen, as node rotations). Null when the picture is missing.
    static BulletMeteor* create(const std::string& picture, float angle);

    void initBody() override;
    void onEnter() override;
    void update(float dt) override;
    void OtherDealWhenContact(const BasePro& other) override;
    void DoSomethingBeforeDead() override;

private:
    ParticleTrail trail_;
    float angle_ = 0.f;
};
