#include "game/weapons/BulletFactory.h"

#include "engine/physics/PhysicsBody.h"
#include "game/battle/ContactMasks.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/BulletToTarget.h"
#include "game/weapons/WeaponAssets.h"

using namespace engine;
using contactmasks::UnitMasks;

namespace {

// Makes the class of a kind from its picture.
using Maker = Bullet* (*)(const std::string& frameName, Weapon* weapon);

Bullet* plain(const std::string& frameName, Weapon*) {
    return Bullet::create(frameName);
}

Bullet* aimedAtEnemy(const std::string& frameName, Weapon*) {
    return BulletToTarget::create(frameName, true);
}

// Plain bullets with the masks of their family stand in for the special bullet classes until
// those classes exist; they fly straight and die at their first hit.
template <const UnitMasks& kMasks>
Bullet* standIn(const std::string& frameName, Weapon*) {
    Bullet* bullet = Bullet::create(frameName);
    if (bullet) contactmasks::applyMasks(bullet->getPhysicsBody(), kMasks);
    return bullet;
}
constexpr Maker playerStandIn = standIn<contactmasks::kPlayerBulletMasks>;
constexpr Maker enemyStandIn = standIn<contactmasks::kEnemyBulletPushingMasks>;
constexpr Maker bouncerStandIn = standIn<contactmasks::kEnemyBouncerMasks>;
// The cross hits what the screen-clear explosion hits.
constexpr Maker crossStandIn = standIn<contactmasks::kExplisonScreenMasks>;

enum class Picture { Given, Fixed, Own };

// How the factory makes one kind: the class, the picture, and what it sets on top of the
// class's own set-up.
struct Recipe {
    Maker make = nullptr;
    Picture picture = Picture::Given;
    ResTag fixedTag = ResTag_Orb31;
    std::string ownFrame;  // the picture a stand-in wears for its class's own
    const UnitMasks* masks = nullptr;
    UnitId myId = UnitId_None;
    UnitId belongTo = UnitId_None;
    float scale = 0.f;
    bool gravity = false;
    float mass = 0.f;
    int flySpeed = 0;
    bool setsZOrder = false;
    int zOrder = 0;

    explicit Recipe(Maker maker = nullptr) : make(maker) {}
    Recipe fixed(ResTag tag) const {
        return with(&Recipe::picture, Picture::Fixed).with(&Recipe::fixedTag, tag);
    }
    Recipe own(const std::string& frameName) const {
        return with(&Recipe::picture, Picture::Own).with(&Recipe::ownFrame, frameName);
    }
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
        Recipe changed = *this;
        changed.*field = value;
        return changed;
    }
};

const UnitMasks& kPlayerAttack = contactmasks::kPlayerBulletMasks;
const UnitMasks& kEnemyShot = contactmasks::kEnemyBulletPushingMasks;

// Indexed by BulletType.
const Recipe kRecipes[] = {
    /* 0 SelfBullet_Default */ Recipe(plain).withMasks(kPlayerAttack).id(0).z(-100),
    /* 1 */ Recipe(),
    /* 2 Bullet2Target */ Recipe(aimedAtEnemy).id(24),
    /* 3 CreateDartBullet: DartBullet */ Recipe(playerStandIn).fixed(ResTag_CardSmallDart).scaled(2.f).id(20),
    /* 4 CreateSmallDartBullet: DartBulletSmall */
    Recipe(playerStandIn).fixed(ResTag_CardBigDart).side(UnitId_RedWeapon),
    /* 5 CreateLaserBullet: LaserBullet */
    Recipe(playerStandIn).own(weaponassets::kLaserFrame.name()).side(UnitId_YellowWeapon),
    /* 6 SelfMissileForDis: MissileForDis */
    Recipe(playerStandIn).own(weaponassets::kMissileFrame.name()).side(UnitId_BlueWeapon),
    /* 7 SelfCrossBullet: CrossBullet */ Recipe(crossStandIn).side(UnitId_BlueWeapon),
    /* 8 EnemyBullet_Default */ Recipe(plain).withMasks(kEnemyShot).id(36),
    /* 9 EnemyBullet_1 */ Recipe(plain).withMasks(kEnemyShot).id(1),
    /* 10 EnemyBulletGravity */ Recipe(plain).falling(0.001f, 250).withMasks(kEnemyShot).id(3),
    /* 11 EnemyBulletFalling: FallingBullet */ Recipe(enemyStandIn).scaled(0.7f).id(7),
    /* 12 EnemyBulletBezier: CurveBullet */ Recipe(enemyStandIn).id(8),
    /* 13 EnemyBulletBezierLeft: CurveBullet2 */ Recipe(enemyStandIn).id(9),
    /* 14 EnemyBulletBezierRight: CurveBullet2 */ Recipe(enemyStandIn).id(10),
    /* 15 BossBulletRebound: ReboundBullect */
    Recipe(bouncerStandIn).fixed(ResTag_Boss2Skull).id(5).side(UnitId_EnemySide),
    /* 16 EnemyGrenade: GrenadeBullect */ Recipe(enemyStandIn).heavy(0.1f).withMasks(kEnemyShot).id(6),
    /* 17 createHelixBullet: HelixBullet */ Recipe(enemyStandIn).id(15),
    /* 18 createHelixExBullet: HelixBulletEx */ Recipe(enemyStandIn).id(16),
    /* 19 EnemyBulletFallingEx: FallingBulletEX */ Recipe(enemyStandIn).id(17),
    /* 20 EnemyFireworks: FireWorks */ Recipe(enemyStandIn).fixed(ResTag_Orb31Again).id(18),
    /* 21 EnemyRebounce: EneRebounceBullet */ Recipe(bouncerStandIn).id(19),
    /* 22 BossBulletDart: BossDart */ Recipe(enemyStandIn).fixed(ResTag_Boss1Dart).side(UnitId_EnemySide),
    /* 23 BezierBulletOfBoss4: Bullet2OfBoss4 */
    Recipe(enemyStandIn)
        .own(weaponassets::kBoss4SmallBubbleFrame.name()),
    /* 24 BossBulletGravity */
    Recipe(plain).fixed(ResTag_Orb31).falling(0.001f, 300).withMasks(kEnemyShot).id(4),
    /* 25 BulletConvolution */ Recipe(enemyStandIn).own(weaponassets::kOrbFrame.at(31)),
    /* 26 BezierBulletOfEyeBoss */ Recipe(enemyStandIn),
    /* 27 FallBulletOfEyeBoss */ Recipe(enemyStandIn),
    /* 28 TelescopicLaserOfEnyBoss */ Recipe(enemyStandIn),
    /* 29 AutoExplosionOfYizhiBoss */ Recipe(enemyStandIn),
    /* 30 SpiralMissile */ Recipe(enemyStandIn),
    /* 31 SpeedUpBulletOfYizhiBoss */ Recipe(enemyStandIn),
    /* 32 ExplosionCyclotronOfYizhiBoss */ Recipe(enemyStandIn),
    /* 33 SpeedDownAndUniform */ Recipe(enemyStandIn),
};
constexpr int kKinds = static_cast<int>(sizeof(kRecipes) / sizeof(kRecipes[0]));
static_assert(kKinds == BulletType_SpeedDownAndUniform + 1, "one recipe per bullet kind");

std::string pictureOf(const Recipe& recipe, ResTag given) {
    switch (recipe.picture) {
        case Picture::Fixed:
            return BulletFactory::getResByTag(recipe.fixedTag);
        case Picture::Own:
            return recipe.ownFrame;
        case Picture::Given:
            break;
    }
    return BulletFactory::getResByTag(given);
}

void applyRecipe(const Recipe& recipe, Bullet* bullet) {
    PhysicsBody* body = bullet->getPhysicsBody();
    if (recipe.masks) contactmasks::applyMasks(body, *recipe.masks);
    if (recipe.myId != UnitId_None) bullet->setUnitId(recipe.myId);
    if (recipe.belongTo != UnitId_None) bullet->setBelongTo(recipe.belongTo);
    if (recipe.scale > 0.f) bullet->setScale(recipe.scale);
    if (body && recipe.gravity) body->setGravityEnable(true);
    if (body && recipe.mass > 0.f) body->setMass(recipe.mass);
    if (recipe.flySpeed > 0) bullet->setBltFlySpeed(recipe.flySpeed);
    if (recipe.setsZOrder) bullet->setLocalZOrder(recipe.zOrder);
}

}  // namespace

Bullet* BulletFactory::createBullet(Weapon* weapon, const BulletType& type, const ResTag& tag) const {
    if (type < 0 || type >= kKinds) return nullptr;
    const Recipe& recipe = kRecipes[type];
    if (!recipe.make) return nullptr;
    const std::string frameName = pictureOf(recipe, tag);
    if (frameName.empty()) return nullptr;
    Bullet* bullet = recipe.make(frameName, weapon);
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
            return tag >= ResTag_Eye1 && tag <= ResTag_Eye5 ? kEyeFrame.name() : std::string();
    }
}
