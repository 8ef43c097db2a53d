#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "game/weapons/EnemyShot.h"

namespace engine {
class Sprite;
}

// The eye boss's beam: an optional warning line, a charge-up of three glows, then a pulsing
// beam along its rotation for its duration. An invisible bullet lies along the beam and hurts
// the player every tenth of a second while it is up.
class DanxiangLaserOfEyeBoss : public Bullet {
public:
    static constexpr float kChargeTime = 0.5f;
    static constexpr float kFadeTime = 0.3f;

    static DanxiangLaserOfEyeBoss* create(float duration);

    void initBullet() override;
    void initBody() override;
    void onEnter() override;
    void DoSomethingBeforeDead() override;

    void setLaserWidth(float width) { width_ = width; }
    void setLaserLength(float length) { length_ = length; }
    // Sweeps the beam from one rotation to another (clockwise degrees) over the seconds.
    void LaserSaoshe(float fromDegrees, float toDegrees, float seconds);
    // A warning line shown for the seconds before the charge-up.
    void AddWarning(float seconds) { warning_ = seconds; }

    Bullet* getDamage() const { return damage_.get(); }
    float getLaserLength() const { return length_; }

private:
    void charge();
    void fire();
    void follow(float dt);
    void stopFiring();

    float duration_ = 1.f;
    float width_ = 1.f;
    float length_ = 1500.f;
    float warning_ = 0.f;
    engine::Sprite* beam_ = nullptr;  // child
    engine::RefPtr<Bullet> damage_;   // on the laser's parent, following the beam
};

// An eye that sinks down the screen swaying, its two beams stretching out sideways and
// shrinking back again and again.
class TelescopicLaserOfEnyBoss : public EnemyShot {
public:
    static TelescopicLaserOfEnyBoss* create(const std::string& frameName);

    void initBullet() override;
    void initBody() override;
    void onEnter() override;

    float getReach() const { return reach_; }

private:
    engine::PhysicsBody* beamBody() const;

    engine::Sprite* beams_[2] = {nullptr, nullptr};  // children
    float reach_ = 0.f;                              // current stretch, 0 to 1
};

// The eye boss's figure: eyes put down one by one on the points of a star, then beams drawn
// from each eye to the next.
class DrawShapeOfEyeBoss : public engine::Layer {
public:
    static DrawShapeOfEyeBoss* create(const engine::Vec2& centre, float radius, float beamSeconds);

    void onEnter() override;
    void onExit() override;

    const std::vector<engine::Vec2>& getPoints() const { return points_; }

private:
    bool initShape(const engine::Vec2& centre, float radius, float beamSeconds);
    void drawBeams();

    std::vector<engine::Vec2> points_;
    float beamSeconds_ = 1.f;
};
