/*
 * Turns the damage of a card into the bullets or guns of its weapon. Bullets that fly on their own
 * go through launch onto the effects layer, those that must move with the plane go through mount
 * and become its children, and the darts and missiles come from guns made by the weapon factory.
 * Each function first splits the card's damage by its own share, so the strength of a weapon is
 * tuned in the constants below.
 */
#include "game/drops/CardWeapons.h"

#include "engine/actions/Actions.h"
#include "game/app/AppAssets.h"
#include "game/app/NewAudio.h"
#include "game/battle/GameData.h"
#include "game/battle/UIController.h"
#include "game/effects/EffectsManager.h"
#include "game/effects/FireDragon.h"
#include "game/planes/MainPlane.h"
#include "game/weapons/AirazorBullet.h"
#include "game/weapons/AreaBullets.h"
#include "game/weapons/BulletFactory.h"
#include "game/weapons/CatBullets.h"
#include "game/weapons/DartBullets.h"
#include "game/weapons/LaserBullets.h"
#include "game/weapons/SurroundBullets.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponAssets.h"
#include "game/weapons/WeaponFactory.h"

using namespace engine;

namespace {

// The numbers the special guns take for their callers' sake.
constexpr float kGunSpeed = 10.f;
constexpr float kGunInterval = 0.5f;

// One gun is made for each angle, so adding an angle adds a gun and its damage.
constexpr float kDartAngles[] = {-20.f, -10.f, 0.f, 10.f, 20.f};
constexpr float kDartSpinStep = 6.f;
constexpr float kDartSpinTime = 0.2f;
constexpr int kDartHurtsShare = 3;
constexpr int kTraceHurtsShare = 10;

constexpr int kRingLevel = 2;
constexpr int kFlowerHurtsShare = 10;
constexpr int kUnderThePlane = -1;

constexpr bool kCatSides[] = {true, false};
constexpr float kCatAbovePlane = 100.f;
constexpr float kCatHurtsShare = 0.5f;

// Where a missile gun sits relative to the plane and which way it is turned; the two rows mirror
// each other.
struct MissileGun {
    Vec2 offset;
    float rotation;
};
constexpr MissileGun kMissileGuns[] = {{{-30.f, 20.f}, -70.f}, {{30.f, 20.f}, 70.f}};
constexpr float kMissileHurtsShare = 0.5f;

// A sword: its picture ("sword1" or "sword3"), launch angle, whether it cuts through, and the
// share of the damage it takes.
struct Sword {
    int picture;
    float angle;
    bool piercing;
    int hurtsShare;
};
// The four piercing swords take a quarter of the damage each and the two others half: a card of
// 200 gives 50, 50, 50, 50, 100 and 100.
constexpr Sword kSwords[] = {{3, -20.f, true, 4}, {3, 20.f, true, 4},   {3, -60.f, true, 4},
                             {3, 60.f, true, 4},  {1, -30.f, false, 2}, {1, 30.f, false, 2}};

constexpr int kDragonType = 2;
constexpr int kDragonHurtsShare = 5;

constexpr int kLaserLevel = 2;
constexpr int kLaserHurtsShare = 10;
constexpr float kCentreLaserShare = 0.6f;
constexpr float kSideLaserOffset = 80.f;

// The cast drops the fraction, so half of 25 is 12.
int share(int hurts, float part) {
    return static_cast<int>(static_cast<float>(hurts) * part);
}

// The bullet on the effects layer where the plane is (plus an offset), hurting and belonging as
// its card's.
void launch(Bullet* bullet, MainPlane* plane, const Vec2& offset, int hurts, UnitId colour, int z = 0) {
    EffectsManager* effects = UIController::getInstance()->getEffectsLayer();
    // Without a bullet or an effects layer nothing is launched, so callers can pass the result of
    // create straight in.
    if (!bullet || !effects) return;
    bullet->resetHurt(hurts);
    bullet->setBelongTo(colour);
    // The plane and the effects layer have different parents, so the plane's position goes through
    // world space into the layer's own coordinates. The offset is added after that, in the layer's
    // units.
    bullet->setPosition(effects->convertToNodeSpace(plane->convertToWorldSpaceAR(Vec2())) + offset);
    effects->addChild(bullet, z);
}

// The bullet riding on the plane, at its centre plus an offset.
void mount(Bullet* bullet, MainPlane* plane, const Vec2& offset, int hurts, UnitId colour) {
    if (!bullet) return;
    bullet->resetHurt(hurts);
    bullet->setBelongTo(colour);
    // A child's position is measured from the corner of its parent, so half the plane's size is
    // its centre.
    const Size& size = plane->getContentSize();
    bullet->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f) + offset);
    plane->addChild(bullet, kUnderThePlane);
}

}  // namespace

namespace cardweapons {

// A card of 300 gives the homing dart 30 and each of the five small-dart guns 100.
void addFeibiao(MainPlane* plane, int hurts) {
    launch(DartBulletTrace::create(BulletFactory::getResByTag(ResTag_CardSmallDart)), plane, Vec2(),
           hurts / kTraceHurtsShare, UnitId_RedWeapon);
    const WeaponFactory* guns = GameData::getInstance()->getWeaponFactory();
    for (float angle : kDartAngles) {
        Weapon* gun = guns->SpecialWp_SmallDart_S(plane, hurts / kDartHurtsShare, kGunSpeed, kGunInterval);
        if (!gun) continue;
        gun->setRotation(angle);
        // Six degrees every 0.2 seconds is 30 degrees a second. All the guns turn at the same
        // rate, so the fan keeps its 10 degree spacing while it sweeps round.
        gun->runAction(RepeatForever::create(RotateBy::create(kDartSpinTime, kDartSpinStep)));
    }
}

void addFireCircle(MainPlane* plane, int hurts) {
    // The ring takes the card's full damage, unlike the other weapons here.
    mount(BulletSurroundMainPl::create(kRingLevel), plane, Vec2(), hurts, UnitId_RedWeapon);
}

void addFlower(MainPlane* plane, int hurts) {
    launch(FlowerBullet::create(), plane, Vec2(), hurts / kFlowerHurtsShare, UnitId_RedWeapon,
           kUnderThePlane);
}

void addCat(MainPlane* plane, int hurts) {
    for (bool mirrored : kCatSides)
        launch(CatBullet::create(mirrored, CatType_Tiger), plane, Vec2(0.f, kCatAbovePlane),
               share(hurts, kCatHurtsShare), UnitId_BlueWeapon);
    // Played once for the pair, outside the loop.
    NewAudio::getInstance()->playEffect(appassets::kTigerSound.name());
}

void addMissile(MainPlane* plane, int hurts) {
    const WeaponFactory* guns = GameData::getInstance()->getWeaponFactory();
    const int each = share(hurts, kMissileHurtsShare);
    for (const MissileGun& placement : kMissileGuns) {
        // Each gun carries half of the damage, and a gun the factory does not deliver is skipped
        // without stopping the other.
        Weapon* gun = guns->SpecialWP_IceMisile_S(plane, each, kGunSpeed, kGunInterval);
        if (!gun) continue;
        gun->setOffset(placement.offset);
        gun->setRotation(placement.rotation);
    }
}

void addIcePiton(MainPlane* plane, int hurts) {
    for (const Sword& sword : kSwords)
        launch(AirazorBullet::create(weaponassets::kSword.at(sword.picture), sword.angle, sword.piercing),
               plane, Vec2(), hurts / sword.hurtsShare, UnitId_BlueWeapon);
}

void addDragon(MainPlane* plane, int hurts) {
    launch(FireDragon::create(kDragonType), plane, Vec2(), hurts / kDragonHurtsShare, UnitId_YellowWeapon,
           kUnderThePlane);
}

void addLaser(MainPlane* plane, int hurts) {
    // The tenth is taken first and the centre laser's share comes out of it: a card of 300 gives
    // 30 to each side laser and 18 to the centre one. Below 10 all three get 0.
    const int tenth = hurts / kLaserHurtsShare;
    mount(LaserBullet::create(kLaserLevel), plane, Vec2(), share(tenth, kCentreLaserShare),
          UnitId_YellowWeapon);
    for (float side : {-1.f, 1.f}) {
        const Vec2 offset(side * kSideLaserOffset, 0.f);
        // The same offset goes to the laser itself and to its place on the plane, so the two must
        // stay equal.
        mount(OutsideLaser::create(offset, kLaserLevel), plane, offset, tenth, UnitId_YellowWeapon);
    }
}

}  // namespace cardweapons
