/*
 * Turns a bullet kind and a picture tag into a finished bullet through one table of recipes.
 * createBullet looks up the recipe by kind, settles the frame name, calls the recipe's maker, and
 * then lays the recipe's own settings over what the class set up for itself. The makers share one
 * signature so that plain function pointers can sit in the table. The table is constant and its
 * order is that of BulletType, so adding a kind means adding a row at the matching place.
 */
#include "game/weapons/BulletFactory.h"

#include "engine/physics/PhysicsBody.h"
#include "game/battle/ContactMasks.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/BulletToTarget.h"
#include "game/weapons/BurstingBullets.h"
#include "game/weapons/CrossBullet.h"
#include "game/weapons/CurveBullets.h"
#include "game/weapons/DartBullets.h"
#include "game/weapons/EyeBossLasers.h"
#include "game/weapons/FallingBullets.h"
#include "game/weapons/HelixBullets.h"
#include "game/weapons/HomingMissiles.h"
#include "game/weapons/LaserBullets.h"
#include "game/weapons/LobbedBullets.h"
#include "game/weapons/ReboundBullets.h"
#include "game/weapons/SpeedChangeBullets.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponAssets.h"

using namespace engine;
using contactmasks::UnitMasks;

namespace {

// The laser gun fires the narrower laser; the card's is level 2.
constexpr int kGunLaserLevel = 1;

// Makes the class of a kind from its picture.
using Maker = Bullet* (*)(const std::string& frameName, Weapon* weapon);

// The unnamed gun parameter is there only to fit the Maker signature.
Bullet* plain(const std::string& frameName, Weapon*) {
    return Bullet::create(frameName);
}

// The true marks the shot as the player's, which makes it look for enemy planes rather than the
// player plane.
Bullet* aimedAtEnemy(const std::string& frameName, Weapon*) {
    return BulletToTarget::create(frameName, true);
}

// A class made from the picture alone.
template <typename T>
Bullet* fromPicture(const std::string& frameName, Weapon*) {
    // Each T gives a function of its own, whose address goes in the table; T needs a create that
    // takes just a frame name.
    return T::create(frameName);
}

// A class that wears its own picture.
template <typename T>
Bullet* ownPicture(const std::string&, Weapon*) {
    // Ignores the name, which pictureOf leaves empty for recipes marked own().
    return T::create();
}

Bullet* gunLaser(const std::string&, Weapon*) {
    return LaserBullet::create(kGunLaserLevel);
}

Bullet* cross(const std::string& frameName, Weapon* weapon) {
    return CrossBullet::create(frameName, weapon);
}

// The side is a template argument because a bare function pointer can't carry a value: left and
// right become two functions with the same signature.
template <BullDirection kSide>
Bullet* sideCurve(const std::string& frameName, Weapon*) {
    return CurveBullet2::create(frameName, kSide);
}

Bullet* reversing(const std::string&, Weapon* weapon) {
    return BulletConvolution::create(weapon);
}

// Given: the tag the caller passes; Fixed: the kind's own tag; Own: the class picks its picture.
enum class Picture { Given, Fixed, Own };

// How the factory makes one kind: the class, the picture, and what it sets on top of the
// class's own set-up.
struct Recipe {
    // Null marks a kind that makes no bullet; createBullet then returns null.
    Maker make = nullptr;
    Picture picture = Picture::Given;
    // Read only when picture is Fixed.
    ResTag fixedTag = ResTag_Orb31;
    // Points at masks owned elsewhere, which must outlive the table. Null leaves the masks the
    // class set.
    const UnitMasks* masks = nullptr;
    UnitId myId = UnitId_None;
    UnitId belongTo = UnitId_None;
    // Zero means the class keeps its own value; the same holds for mass and flySpeed below, so a
    // recipe can't ask for a zero of any of them.
    float scale = 0.f;
    bool gravity = false;
    float mass = 0.f;
    int flySpeed = 0;
    // The order needs a flag of its own, since zero and negative values are real orders: the
    // player's plain bullet uses -100.
    bool setsZOrder = false;
    int zOrder = 0;

    // Explicit, so a bare function can't turn into a recipe unnoticed.
    explicit Recipe(Maker maker = nullptr) : make(maker) {}
    // The steps return changed copies, so they chain in any order, and a later step wins where two
    // set the same field.
    Recipe fixed(ResTag tag) const {
        return with(&Recipe::picture, Picture::Fixed).with(&Recipe::fixedTag, tag);
    }
    Recipe own() const { return with(&Recipe::picture, Picture::Own); }
    // Keeps the address of the argument, so passing a temporary would leave a dangling pointer.
    Recipe withMasks(const UnitMasks& m) const { return with(&Recipe::masks, &m); }
    Recipe id(int value) const { return with(&Recipe::myId, static_cast<UnitId>(value)); }
    Recipe side(UnitId value) const { return with(&Recipe::belongTo, value); }
    Recipe scaled(float value) const { return with(&Recipe::scale, value); }
    Recipe heavy(float bodyMass) const { return with(&Recipe::mass, bodyMass); }
    // Falls, light, and flies straight up at the speed until its gun aims it.
    Recipe falling(float bodyMass, int speed) const {
        return heavy(bodyMass).with(&Recipe::gravity, true).with(&Recipe::flySpeed, speed);
    }
    Recipe z(int value) const { return with(&Recipe::setsZOrder, true).with(&Recipe::zOrder, value); }

    // A copy with one field changed.
    template <typename T>
    Recipe with(T Recipe::*field, T value) const {
        // Works on a copy, so the recipe the step was called on stays as it was.
        Recipe changed = *this;
        changed.*field = value;
        return changed;
    }
};

// These two must stay above kRecipes: the table takes their addresses while it is being built, in
// the order of this file.
const UnitMasks& kPlayerAttack = contactmasks::kPlayerBulletMasks;
const UnitMasks& kEnemyShot = contactmasks::kEnemyBulletPushingMasks;

// Indexed by BulletType.
const Recipe kRecipes[] = {
    /* 0 SelfBullet_Default */ Recipe(plain).withMasks(kPlayerAttack).id(0).z(-100),
    /* 1 */ Recipe(),
    /* 2 Bullet2Target */ Recipe(aimedAtEnemy).id(24),
    /* 3 CreateDartBullet */ Recipe(fromPicture<DartBullet>).fixed(ResTag_CardSmallDart).scaled(2.f).id(20),
    /* 4 CreateSmallDartBullet */
    Recipe(fromPicture<DartBulletSmall>).fixed(ResTag_CardBigDart).side(UnitId_RedWeapon),
    /* 5 CreateLaserBullet */ Recipe(gunLaser).own().side(UnitId_YellowWeapon),
    /* 6 SelfMissileForDis */ Recipe(ownPicture<MissileForDis>).own().side(UnitId_BlueWeapon),
    /* 7 SelfCrossBullet */ Recipe(cross).side(UnitId_BlueWeapon),
    /* 8 EnemyBullet_Default */ Recipe(plain).withMasks(kEnemyShot).id(36),
    /* 9 EnemyBullet_1 */ Recipe(plain).withMasks(kEnemyShot).id(1),
    /* 10 EnemyBulletGravity */ Recipe(plain).falling(0.001f, 250).withMasks(kEnemyShot).id(3),
    /* 11 EnemyBulletFalling */ Recipe(fromPicture<FallingBullet>).scaled(0.7f).id(7),
    /* 12 EnemyBulletBezier */ Recipe(fromPicture<CurveBullet>).id(8),
    /* 13 EnemyBulletBezierLeft */ Recipe(sideCurve<BullDirection_Left>).id(9),
    /* 14 EnemyBulletBezierRight */ Recipe(sideCurve<BullDirection_Right>).id(10),
    /* 15 BossBulletRebound */
    Recipe(fromPicture<ReboundBullect>).fixed(ResTag_Boss2Skull).id(5).side(UnitId_EnemySide),
    /* 16 EnemyGrenade */ Recipe(fromPicture<GrenadeBullect>).heavy(0.1f).withMasks(kEnemyShot).id(6),
    /* 17 createHelixBullet */ Recipe(fromPicture<HelixBullet>).id(15),
    /* 18 createHelixExBullet */ Recipe(fromPicture<HelixBulletEx>).id(16),
    /* 19 EnemyBulletFallingEx */ Recipe(fromPicture<FallingBulletEX>).id(17),
    /* 20 EnemyFireworks */ Recipe(fromPicture<FireWorks>).fixed(ResTag_Orb31Again).id(18),
    /* 21 EnemyRebounce */ Recipe(fromPicture<EneRebounceBullet>).id(19),
    /* 22 BossBulletDart */ Recipe(fromPicture<BossDart>).fixed(ResTag_Boss1Dart).side(UnitId_EnemySide),
    /* 23 BezierBulletOfBoss4 */ Recipe(ownPicture<Bullet2OfBoss4>).own(),
    /* 24 BossBulletGravity */
    Recipe(plain).fixed(ResTag_Orb31).falling(0.001f, 300).withMasks(kEnemyShot).id(4),
    /* 25 */ Recipe(reversing).own(),
    /* 26 */ Recipe(fromPicture<BezierBulletOfEyeBoss>),
    /* 27 */ Recipe(fromPicture<FallBulletOfEyeBoss>),
    /* 28 */ Recipe(fromPicture<TelescopicLaserOfEnyBoss>),
    /* 29 */ Recipe(fromPicture<AutoExplosionOfYizhiBoss>),
    /* 30 */ Recipe(fromPicture<SpiralMissile>),
    /* 31 */ Recipe(fromPicture<SpeedUpBulletOfYizhiBoss>),
    /* 32 */ Recipe(fromPicture<ExplosionCyclotronOfYizhiBoss>),
    /* 33 */ Recipe(fromPicture<SpeedDownAndUniform>),
};
constexpr int kKinds = static_cast<int>(sizeof(kRecipes) / sizeof(kRecipes[0]));
// Catches a row left out or added, but not two rows swapped; the numbers in the row comments are
// the guard for that.
static_assert(kKinds == BulletType_SpeedDownAndUniform + 1, "one recipe per bullet kind");

// Settles the frame name from the recipe and the caller's tag. For kind 3 the tag is ignored and
// ResTag_CardSmallDart is used, while kind 8 looks up whatever tag was given.
std::string pictureOf(const Recipe& recipe, ResTag given) {
    switch (recipe.picture) {
        case Picture::Fixed:
            return BulletFactory::getResByTag(recipe.fixedTag);
        case Picture::Own:
            return std::string();
        case Picture::Given:
            break;
    }
    return BulletFactory::getResByTag(given);
}

// Must run after the maker, because it overrides what the class chose for itself. Fields left at
// their defaults are skipped. Kind 10, for example, gets the enemy masks, id 3, gravity, mass
// 0.001 and speed 250, and keeps its scale, side and drawing order.
void applyRecipe(const Recipe& recipe, Bullet* bullet) {
    PhysicsBody* body = bullet->getPhysicsBody();
    if (recipe.masks) contactmasks::applyMasks(body, *recipe.masks);
    if (recipe.myId != UnitId_None) bullet->setUnitId(recipe.myId);
    if (recipe.belongTo != UnitId_None) bullet->setBelongTo(recipe.belongTo);
    if (recipe.scale > 0.f) bullet->setScale(recipe.scale);
    // Gravity and mass belong to the body, so a bullet without one skips them and still gets the
    // settings below.
    if (body && recipe.gravity) body->setGravityEnable(true);
    if (body && recipe.mass > 0.f) body->setMass(recipe.mass);
    if (recipe.flySpeed > 0) bullet->setBltFlySpeed(recipe.flySpeed);
    if (recipe.setsZOrder) bullet->setLocalZOrder(recipe.zOrder);
}

}  // namespace

Bullet* BulletFactory::createBullet(Weapon* weapon, const BulletType& type, const ResTag& tag) const {
    // The enum is a plain int underneath, so a number from battle data may lie outside the table;
    // this check must come before the indexing.
    if (type < 0 || type >= kKinds) return nullptr;
    const Recipe& recipe = kRecipes[type];
    if (!recipe.make) return nullptr;
    const std::string frameName = pictureOf(recipe, tag);
    // An empty name means an unknown tag, except for classes that pick their own picture, where it
    // is expected.
    if (frameName.empty() && recipe.picture != Picture::Own) return nullptr;
    Bullet* bullet = recipe.make(frameName, weapon);
    // The maker may return null, for instance when its frame can't be found, and then there is
    // nothing to set.
    if (bullet) applyRecipe(recipe, bullet);
    return bullet;
}

std::string BulletFactory::getResByTag(const ResTag& tag) {
    using namespace weaponassets;
    switch (tag) {
        case ResTag_Orb31:
        case ResTag_Orb31Again:
            return kOrbFrame.at(31);
        case ResTag_Orb32:
            return kOrbFrame.at(32);
        case ResTag_Orb33:
            return kOrbFrame.at(33);
        case ResTag_Orb34:
            return kOrbFrame.at(34);
        case ResTag_Boss1Dart:
            return kBoss1DartFrame.name();
        case ResTag_Boss4BubbleBig:
            return kBoss4BigBubbleFrame.name();
        case ResTag_Boss4BubbleSmall:
            return kBoss4SmallBubbleFrame.name();
        case ResTag_Boss2Skull:
            return kBoss2SkullFrame.name();
        case ResTag_Boss3BigDart:
            return kBoss3BigDartFrame.name();
        case ResTag_Boss3SmallDart:
            return kBoss3SmallDartFrame.name();
        case ResTag_CardSmallDart:
            return kCardSmallDartFrame.name();
        case ResTag_CardBigDart:
            return kCardBigDartFrame.name();
        default:
            // Tags 12 to 14 have no enumerator, yet the range check takes them: 11 to 15 all give
            // the eye frame. Any other unlisted tag gives an empty string, which createBullet
            // treats as no picture.
            return tag >= ResTag_Eye1 && tag <= ResTag_Eye5 ? kEyeFrame.name() : std::string();
    }
}
