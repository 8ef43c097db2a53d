#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "game/battle/UnitId.h"
#include "game/config/WeaponInfoObj.h"

class EditorBullet;

// One entry of a barrage as a weapon on its owner: it fires groups of shots on its own clock (a
// wait, then groups a group gap apart, each a number of shots a shot gap apart) and each shot
// lays out bullets in the pattern of the subclass. A weapon sits in its owner's holder node (or
// right on a boss); its owner is the holder's parent. A driven weapon (a bullet's child barrage)
// has its clock run by the bullet that carries it.
class EditorWeapon : public engine::Node {
public:
    // The z-order of barrage bullets in the effects layer.
    static constexpr int kBulletZOrder = 9999;
    static constexpr int kParticleHolderTag = 1001;
    static constexpr int kParticleZOrder = 10;

    using Node::init;
    // Copies the entry's values; fails on a null entry.
    bool init(WeaponInfoObj* entry);

    // ---- hooks of the four patterns ----
    // The shot direction, before the first shot of each group.
    virtual void initFireAngle();
    // A group is over: a plane on a single-leg track re-arms, a one-time weapon goes.
    virtual void groupFireEnd();
    // One shot of the pattern.
    virtual void fireOnce() = 0;
    // The pattern's own values from the entry.
    virtual void initWeapon() {}
    virtual void releaseSelf() {}
    virtual UnitId getBelongTo() const { return belongTo_; }
    virtual void setBelongTo(UnitId belongTo) { belongTo_ = belongTo; }

    // Starts the clock, unless the weapon is driven.
    void onEnter() override;
    void update(float) override {}

    // The weapon clock, one frame of it.
    void mainLoop(float dt);
    // Makes one bullet at a position of the owner's parent and sends it off; null when the
    // entry's picture or the effects layer is missing.
    EditorBullet* addBullet(const engine::Vec2& position, float angle, const engine::Vec2& velocity);
    // The bullet speed along a rotation (clockwise degrees, 0 up).
    engine::Vec2 getVelocityFromAngle(float angle) const;

    void setParticalPath(const std::string& path) { particlePath_ = path; }
    const std::string& getParticalPath() const { return particlePath_; }
    void setIsOneTime(bool oneTime) { isOneTime_ = oneTime; }
    bool getIsOneTime() const { return isOneTime_; }
    void setCouldChangeGold(bool could) { couldChangeGold_ = could; }
    bool getCouldChangeGold() const { return couldChangeGold_; }
    void setIsDriven(bool driven) { isDriven_ = driven; }
    bool getIsDriven() const { return isDriven_; }
    // Non-zero: each group is aimed at the player plane.
    void setAimFlag(int aim) { aimFlag_ = aim; }
    int getAimFlag() const { return aimFlag_; }
    WeaponInfoObj* getEntry() const { return entry_; }
    float getCurrentAngle() const { return currentAngle_; }
    const engine::Vec2& getWeaponOffset() const { return weaponOffset_; }

protected:
    // The node that carries the weapon's holder: the plane, the boss or a bullet's holder.
    engine::Node* getOwner() const;
    // p + c of the patterns: the weapon's position plus its owner's.
    engine::Vec2 getFirePosition() const;
    // A of the patterns: the holder's rotation plus the current angle.
    float getBaseAngle() const;
    float getHolderRotation() const;
    // A fan of count bullets from the fire position around the base angle, spread degrees
    // apart: one in the middle for an odd count, then pair after pair outwards.
    void fireFan(int count, float spread);

    float groupTime_ = 0.f;
    float groupShots_ = 0.f;
    float timeSinceShot_ = 100.f;
    bool isOneTime_ = false;
    bool couldChangeGold_ = false;
    float waitLeft_ = 0.f;
    float groupDuration_ = 0.f;
    float shotsPerGroup_ = 0.f;
    float shotGap_ = 0.f;
    float groupClock_ = 0.f;
    bool inGroup_ = false;
    std::string particlePath_;
    int aimFlag_ = 0;
    bool isDriven_ = false;
    engine::RefPtr<WeaponInfoObj> entry_;
    int bulletsPerShot_ = 0;
    float currentAngle_ = 0.f;
    float fireAngle_ = 0.f;
    float bulletSpeed_ = 0.f;
    float angleReset_ = 1.f;
    engine::Vec2 weaponOffset_;
    UnitId belongTo_ = UnitId_None;
};
