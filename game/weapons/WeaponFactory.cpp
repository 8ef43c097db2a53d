/*
 * Turns gun layouts and config rows into guns for a plane. For the main and boost guns, a layout
 * is looked up by role and level, each mount becomes a gun from its config row, and the mount's
 * speed, timing and movement are laid over it before the whole set goes to the plane in one call.
 * The power-up guns skip layouts and rows: they share one builder and differ in bullet type and in
 * whether the bullet rides on the plane.
 */
#include "game/weapons/WeaponFactory.h"

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "game/app/GameSceneMgr.h"
#include "game/battle/ContactMasks.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/config/AssetNames.h"
#include "game/config/CsvMgr.h"
#include "game/config/DataNumbers.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/persistence/NewDataMgr.h"
#include "game/planes/BasePlane.h"
#include "game/weapons/GunLayouts.h"
#include "game/weapons/Weapon.h"

using namespace engine;

namespace {

// The role showcase of the main menu has a layer of its own for the bullets.
constexpr const char* kShowcaseLayer = "MainPlaneShowLayer";
constexpr int kSpecialGunShots = 1;

// The showcase layer is used only in the role scene, and only if the menu and its named child both
// exist. A null result is allowed: the gun's launch then falls back to the effects layer.
Node* playerBulletLayer() {
    Node* layer = UIController::getInstance()->getPhysicsLayer();
    if (GameSceneMgr::getInstance()->getCurScen() == GameSceneType_Role) {
        if (Node* menu = GameInterfaceMgr::getInstance()->getParentNode())
            if (Node* showcase = menu->getChildByName(kShowcaseLayer)) layer = showcase;
    }
    return layer;
}

// The swing goes to one side of the mounted rotation and back, so it does not drift. A gun mounted
// at 10 with 20 degrees over 0.5 s moves between 10 and 30, once a second; negative degrees swing
// the other way.
void sweep(Weapon* gun, float degrees, float seconds) {
    gun->runAction(RepeatForever::create(
        Sequence::create(RotateBy::create(seconds, degrees), RotateBy::create(seconds, -degrees))));
}

}  // namespace

int WeaponFactory::roleBaseHurts(int role) {
    switch (role) {
        case 1:
            return -500;
        case 2:
            return -1000;
        case 3:
            return -2000;
        default:
            return 0;
    }
}

void WeaponFactory::AddMainPlaneWp(int role, int level, BasePlane* plane, bool boost) const {
    if (!plane) return;
    const GunLayout* layout = findGunLayout(role, level);
    // Without a layout the plane is not touched, so it keeps the guns it has.
    if (!layout) {
        logWarning("no guns for role %d at weapon level %d", role, level);
        return;
    }
    addLayout(*layout, plane, boost);
}

void WeaponFactory::addLayout(const GunLayout& layout, BasePlane* plane, bool boost) const {
    Node* layer = playerBulletLayer();
    std::vector<Weapon*> guns;
    for (const GunMount& mount : layout.guns) {
        Weapon* gun = getWeaponDataWithConfig(plane, mount.config, mount.aimed);
        // A mount whose row is missing is skipped, and the rest of the layout is still built.
        if (!gun) continue;
        gun->setBulletLayer(layer);
        gun->setBltSpeed(mount.speed);
        gun->setBltZorder(mount.zOrder);
        // A positive fixed interval wins. Otherwise the layout's pace is scaled: 0.2 s with
        // intervalTimes 1.5 gives a shot every 0.3 s.
        gun->setShootSpeed(mount.fixedInterval > 0.f ? mount.fixedInterval
                                                     : layout.interval * mount.intervalTimes);
        // setOffset adds to the position, and a new gun stands at the origin, so one call puts it
        // exactly at the mount's offset; a second call would double it. Offset and rotation come
        // before the actions below, which move relative to them.
        gun->setOffset(mount.offset);
        gun->setRotation(mount.rotation);
        // The swing is timed by the layout's interval alone, so the shoot speed set above does not
        // affect a crisscross gun.
        if (mount.crisscross != 0.f) gun->ShootCrisscross(layout.interval, mount.crisscross);
        if (mount.sweepDegrees != 0.f) sweep(gun, mount.sweepDegrees, mount.sweepSeconds);
        guns.push_back(gun);
    }
    // The set is handed over even when it is empty because no row was found.
    plane->AddWpVec(guns, boost ? WeaponType_Boost : WeaponType_Main);
}

Weapon* WeaponFactory::getWeaponDataWithConfig(BasePlane* plane, int bulletConfigId, bool aimed) const {
    if (!plane) return nullptr;
    const csvBulletConfig_s* row = CsvMgr::GetInst()->GetCsvBulletConfig()->GetByID(bulletConfigId);
    if (!row) {
        logWarning("BulletConfig has no row %d", bulletConfigId);
        return nullptr;
    }
    // The base follows the role selected in the saved data, not the role whose layout is being
    // built.
    const int base = roleBaseHurts(NewDataMgr::getInstance()->getOptionRoleId());
    Weapon* gun = Weapon::create(plane);
    gun->setBullstType(aimed ? BulletType_Bullet2Target : BulletType_SelfBullet_Default);
    // The tag gives the factory a bullet to make; the row's frame name then replaces its picture
    // when that frame is found.
    gun->setBltResTag(ResTag_Orb31);
    gun->setBltFrameName(assetnames::bulletFrameName(std::to_string(row->bulletImg)));
    gun->setBltBelongTo(UnitId_MainPlane);
    gun->setBltScaleX(row->scaleX);
    gun->setBltScaleY(row->scaleY);
    // Role 2 with a hurtFactor of 1.5 gives -1000 * 1.5 = -1500. A role outside 1 to 3 still gets
    // its gun, with hurts of 0.
    gun->setBltHurts(datanumbers::clampToInt(static_cast<float>(base) * row->hurtFactor));
    const contactmasks::UnitMasks& masks = contactmasks::kPlayerBulletMasks;
    gun->setBltCategorybitmask(static_cast<int>(masks.category));
    gun->setBltCollisionbitmask(static_cast<int>(masks.collision));
    gun->setBltContacttestbitmask(static_cast<int>(masks.contactTest));
    return gun;
}

// Unlike a gun from a config row, this one is already on the plane when it is returned. It removes
// itself at the shot call after its only shot, so the pointer should not be kept for longer than
// the setup.
Weapon* WeaponFactory::addSpecialGun(BasePlane* plane, int hurts, BulletType type, bool onPlane) const {
    if (!plane) return nullptr;
    Weapon* gun = Weapon::create(plane);
    gun->setShootTimes(kSpecialGunShots);
    gun->setBltHurts(hurts);
    gun->setBullstType(type);
    gun->setBltIsToPlane(onPlane);
    plane->AddOneWp(gun, WeaponType_Special);
    return gun;
}

Weapon* WeaponFactory::SpecialWP_Laser_S(BasePlane* plane, int hurts, float, float) const {
    // True makes launch add the laser to the plane itself, so the beam follows the plane.
    return addSpecialGun(plane, hurts, BulletType_CreateLaserBullet, true);
}

Weapon* WeaponFactory::SpecialWP_IceMisile_S(BasePlane* plane, int hurts, float, float) const {
    // The missile flies free of the plane. No bullet layer is set for it here, so unless the
    // caller sets one, launch puts it on the effects layer.
    return addSpecialGun(plane, hurts, BulletType_SelfMissileForDis, false);
}

Weapon* WeaponFactory::SpecialWp_SmallDart_S(BasePlane* plane, int hurts, float, float) const {
    return addSpecialGun(plane, hurts, BulletType_CreateSmallDartBullet, false);
}
