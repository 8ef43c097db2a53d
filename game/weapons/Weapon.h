#pragma once

#include "engine/scene/Node.h"
#include "game/weapons/BulletType.h"
#include "game/weapons/WeaponDelegate.h"
#include "game/weapons/WeaponType.h"

// A gun: a child of the plane that carries it, firing one bullet at a time from where it
// stands and along the way it points (its rotation plus the plane's). Its own record says what
// the bullets are; every bullet it fires gets that record.
class Weapon : public engine::Node, public WeaponDelegate {
public:
    static constexpr float kDefaultShootInterval = 0.1f;

    // A gun at the carrier's local origin, not yet shooting.
    static Weapon* create(engine::Node* parent);

    // Moves the gun by v from where it stands.
    void setOffset(const engine::Vec2& v);
    void setShootSpeed(float interval) { shootInterval_ = interval; }
    float getShootSpeed() const { return shootInterval_; }
    void setDelayShoot(float delay) { delayShoot_ = delay; }
    // Shots before the gun takes itself off the plane; -1 or 0 never.
    void setShootTimes(int times) { shootTimes_ = times; }
    void setBullstType(const BulletType& type) { bulletType_ = type; }
    BulletType getBullstType() const { return bulletType_; }

    // Fires on a timer from now on (after the first-shot delay), unless it crisscrosses.
    void StartShoot();
    // One shot, when the gun may fire; a gun that has used up its shoot times goes instead.
    void ShootOneBullet();
    void shoot(float dt);
    // Forever: moves by (amplitude, 0) over period seconds, fires, moves back, fires. The gun
    // then fires from this movement and not from a timer.
    void ShootCrisscross(float period, float amplitude);
    void ResumeShoot() { setShootAble(true); }
    // Off the plane (through the plane, so that it forgets the gun too).
    void removeWeapon();

    // Shots fired so far.
    int getShootCount() const { return shootCount_; }

    virtual bool getShootAble() const { return shootAble_; }
    virtual void setShootAble(bool able) { shootAble_ = able; }
    virtual engine::Node* getWeaponParent() const { return weaponParent_; }
    virtual void setWeaponParent(engine::Node* parent) { weaponParent_ = parent; }
    virtual WeaponType getWeaponType() const { return weaponType_; }
    virtual void setWeaponType(WeaponType type) { weaponType_ = type; }

    using engine::Node::init;
    bool init(engine::Node* parent);

private:
    static constexpr const char* kShootTimer = "shoot";

    // Puts the bullet where it flies from: on the plane, or on the bullet layer at the gun.
    void launch(class Bullet* bullet);

    float shootInterval_ = kDefaultShootInterval;
    float delayShoot_ = 0.f;
    bool shootAble_ = true;
    int shootTimes_ = -1;
    int shootCount_ = 0;
    bool crisscross_ = false;
    BulletType bulletType_ = BulletType_SelfBullet_Default;
    engine::Node* weaponParent_ = nullptr;  // the plane, which owns the gun
    WeaponType weaponType_ = WeaponType_Main;
};
