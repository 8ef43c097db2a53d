#include "game/drops/CardWeapons.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "game/battle/GameData.h"
#include "game/planes/MainPlane.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponFactory.h"

using namespace engine;

namespace {

// The numbers the special guns take for their callers' sake.
constexpr float kGunSpeed = 10.f;
constexpr float kGunInterval = 0.5f;

constexpr float kDartAngles[] = {-20.f, -10.f, 0.f, 10.f, 20.f};
constexpr float kDartSpinStep = 6.f;
constexpr float kDartSpinTime = 0.2f;
constexpr int kDartHurtsShare = 3;

struct MissileGun {
    Vec2 offset;
    float rotation;
};
constexpr MissileGun kMissileGuns[] = {{{-30.f, 20.f}, -70.f}, {{30.f, 20.f}, 70.f}};
constexpr float kMissileHurtsShare = 0.5f;

}  // namespace

namespace cardweapons {

void addFeibiao(MainPlane* plane, int hurts) {
    const WeaponFactory* guns = GameData::getInstance()->getWeaponFactory();
    for (float angle : kDartAngles) {
        Weapon* gun = guns->SpecialWp_SmallDart_S(plane, hurts / kDartHurtsShare, kGunSpeed, kGunInterval);
        if (!gun) continue;
        gun->setRotation(angle);
        gun->runAction(RepeatForever::create(RotateBy::create(kDartSpinTime, kDartSpinStep)));
    }
}

void addMissile(MainPlane* plane, int hurts) {
    const WeaponFactory* guns = GameData::getInstance()->getWeaponFactory();
    const int each = static_cast<int>(static_cast<float>(hurts) * kMissileHurtsShare);
    for (const MissileGun& placement : kMissileGuns) {
        Weapon* gun = guns->SpecialWP_IceMisile_S(plane, each, kGunSpeed, kGunInterval);
        if (!gun) continue;
        gun->setOffset(placement.offset);
        gun->setRotation(placement.rotation);
    }
}

void addMissing(const char* weapon) {
    log("the %s card weapon is not in the game yet", weapon);
}

}  // namespace cardweapons
