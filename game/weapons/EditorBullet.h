#pragma once

#include "engine/base/Ref.h"
#include "game/config/WeaponInfoObj.h"
#include "game/weapons/Bullet.h"

class EditorWeapon;

// A barrage bullet. It runs a speed program of two stages (each accelerating towards its own
// top speed), can fly back and forth a number of times, orbit the point it started from, fade
// out and back in, end after a life time, and carry a barrage of its own that fires from
// wherever it is. It hits as a point.
class EditorBullet : public Bullet {
public:
    static constexpr int kChildWeaponHolderTag = 100;
    static constexpr int kStartActionTag = 102;
    static constexpr float kFadeInTime = 0.1f;

    // A bullet with no picture yet; the entry gives it one.
    static EditorBullet* create();

    // The picture "bullet_<resIndex>.png"; false (logged) when there is no such frame.
    bool initEditorBulletFrame(WeaponInfoObj* entry);
    // The flight values from the entry, at the current position; the flight starts after the
    // bullet's own wait.
    void initEditorBullet();
    // Off it goes at its launch velocity.
    void startBulletAction();
    // One frame of the speed program.
    void bulletMainLoop(float dt);
    // The child barrage, carried at the bullet's centre.
    void addChildWeapon();
    // Stops everything and forgets the entry and the child weapon.
    void toRecovery();

    // The weapon's belongTo, kept apart from the property record's, which stays -1 so that the
    // shield's break clears every barrage bullet.
    UnitId getBelongTo() const override { return ownBelongTo_; }
    void setBelongTo(UnitId id) override { ownBelongTo_ = id; }

    // A point hit: a 1 x 1 box, out of gravity's reach.
    void initBody() override;
    void update(float dt) override { bulletMainLoop(dt); }
    // The last moment before it leaves the battle.
    void DoSomethingBeforeDead() override { toRecovery(); }

    void setLaunchVelocity(const engine::Vec2& velocity) { launchVelocity_ = velocity; }
    const engine::Vec2& getLaunchVelocity() const { return launchVelocity_; }
    const engine::Vec2& getStartPosition() const { return startPosition_; }
    float getCurrentSpeed() const { return currentSpeed_; }
    bool isInSecondStage() const { return isSecondStage_; }
    int getBounceCount() const { return bounceCount_; }
    float getLifeTime() const { return lifeTime_; }
    EditorWeapon* getChildWeapon() const { return childWeapon_; }
    WeaponInfoObj* getEntry() const { return entry_; }

private:
    void firstAcceleration(float dt);
    void startSecond(float dt);
    // Towards the top speed by the acceleration, then flies on straight from the start point.
    void accelerate(float acceleration, float mostSpeed, float dt);
    // Away from the start point; while the bullet still stands on it, the way it was launched
    // (a point gives no direction of its own).
    engine::Vec2 outwardDirection() const;
    void resetVelocity();
    void fixAngle();

    engine::Vec2 launchVelocity_;
    engine::Vec2 startPosition_;
    float firstStageLength_ = 0.f;
    float stageTimer_ = 0.f;
    float lifeTime_ = -1.f;
    float lifeTimer_ = 0.f;
    int bounceCount_ = 0;
    float currentSpeed_ = 0.f;
    bool isSecondStage_ = true;
    bool isInvisibleStarted_ = false;
    bool isSecondSpeedApplied_ = false;
    EditorWeapon* childWeapon_ = nullptr;  // under the holder child
    engine::RefPtr<WeaponInfoObj> entry_;
    UnitId ownBelongTo_ = UnitId_None;
};
