#pragma once

// Names kept from the game's own vocabulary (ZhenFu, Blt, Wp): see docs/glossary.md.

#include <string>

#include "engine/base/Types.h"
#include "game/battle/UnitId.h"
#include "game/weapons/BulletType.h"

namespace engine {
class Node;
}

// A virtual getter and setter for one field of the record, and the field with its default.
// clang-format off
#define WEAPON_DELEGATE_FIELD(Type, Name, Default)                  \
public:                                                             \
    virtual Type get##Name() const { return Name##_; }              \
    virtual void set##Name(Type const& value) { Name##_ = value; }  \
                                                                    \
private:                                                            \
    Type Name##_ = Default;
// clang-format on

// What a gun fires: the parameters of its bullets, which every bullet it fires receives. A gun
// is one (Weapon derives from it); copying it copies every parameter.
class WeaponDelegate {
public:
    virtual ~WeaponDelegate() = default;

    WEAPON_DELEGATE_FIELD(ResTag, BltResTag, ResTag_Orb31)
    WEAPON_DELEGATE_FIELD(float, BltScaleX, 1.f)
    WEAPON_DELEGATE_FIELD(float, BltScaleY, 1.f)
    // The configured-gun values: carried with the record; no gun of the game reads them.
    WEAPON_DELEGATE_FIELD(float, ConfigWeaponAngle, 0.f)
    WEAPON_DELEGATE_FIELD(float, ConfigShootInterval, 0.15f)
    WEAPON_DELEGATE_FIELD(float, ConfigWeaponDuration, -1.f)
    WEAPON_DELEGATE_FIELD(float, ConfigWeaponOffsetX, 0.f)
    WEAPON_DELEGATE_FIELD(float, ConfigWeaponOffsetY, 0.f)
    WEAPON_DELEGATE_FIELD(float, ConfigWeaponRotationEachShoot, 0.f)
    WEAPON_DELEGATE_FIELD(float, ConfigWeaponMaxRotattion, 0.f)
    // Points per second.
    WEAPON_DELEGATE_FIELD(float, BltSpeed, 500.f)
    WEAPON_DELEGATE_FIELD(float, BltMass, 0.00001f)
    WEAPON_DELEGATE_FIELD(float, BltLinearDamping, 0.f)
    WEAPON_DELEGATE_FIELD(int, BltZorder, -100)
    // Negative is damage.
    WEAPON_DELEGATE_FIELD(int, BltHurts, 0)
    WEAPON_DELEGATE_FIELD(bool, BltGravityAble, false)
    // The bullet rides on the plane instead of flying from the bullet layer.
    WEAPON_DELEGATE_FIELD(bool, BltIsToPlane, false)
    // UnitId_None leaves the bullet's own.
    WEAPON_DELEGATE_FIELD(UnitId, BltBelongTo, UnitId_None)
    // Extra data of the special bullets.
    WEAPON_DELEGATE_FIELD(void*, BltOtherData, nullptr)
    WEAPON_DELEGATE_FIELD(engine::Vec2, BltOriginVelocity, engine::Vec2(0.f, 1.f))
    // -1 keeps the mask the bullet factory gave.
    WEAPON_DELEGATE_FIELD(int, BltCategorybitmask, -1)
    WEAPON_DELEGATE_FIELD(int, BltCollisionbitmask, -1)
    WEAPON_DELEGATE_FIELD(int, BltContacttestbitmask, -1)
    // Degrees per second.
    WEAPON_DELEGATE_FIELD(float, BltSelfRotate, 0.f)
    WEAPON_DELEGATE_FIELD(int, ConfigWpNum, 1)
    WEAPON_DELEGATE_FIELD(float, ConfigMinDis, 30.f)
    WEAPON_DELEGATE_FIELD(float, ConfigExDis, 0.f)
    WEAPON_DELEGATE_FIELD(float, ConfigZhenFu, 0.f)
    WEAPON_DELEGATE_FIELD(float, ConfigIsAmmi, 0.f)
    // A sprite frame that replaces the bullet factory's picture; empty keeps it.
    WEAPON_DELEGATE_FIELD(std::string, BltFrameName, std::string())
    // Not owned; null means the effects layer.
    WEAPON_DELEGATE_FIELD(engine::Node*, BulletLayer, nullptr)
    // A particle effect each bullet carries; "null" means none.
    WEAPON_DELEGATE_FIELD(std::string, BltParticleName, std::string(kNoParticle))

public:
    static constexpr const char* kNoParticle = "null";
};

#undef WEAPON_DELEGATE_FIELD
