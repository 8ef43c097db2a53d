/*
 * The life shared by the bullets: built from a picture, given its gun's record, entered into the
 * scene, launched, and ended by a hit or a message. The record is used twice, for damage, scale
 * and side when it is set and for the body values in onEnter, so it must be set before the bullet
 * enters and still exist then. The boss's death and the shield's breaking arrive through the
 * notification center, with the bullet as the observer.
 */
#include "game/weapons/Bullet.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/events/NotificationCenter.h"
#include "engine/physics/PhysicsBody.h"
#include "game/app/GameSceneMgr.h"
#include "game/app/MessageNames.h"
#include "game/battle/ContactMasks.h"
#include "game/battle/GameData.h"
#include "game/drops/DropsFactory.h"
#include "game/weapons/AngleUnits.h"
#include "game/weapons/BulletSheets.h"
#include "game/weapons/Weapon.h"

using namespace engine;

namespace {

// A picture of 100 by 100 gets a body 20 wide and 60 high.
constexpr float kBodyWidthShare = 0.2f;
constexpr float kBodyHeightShare = 0.6f;
using angleunits::kDegreesToRadians;
// The blink of an enemy bullet when the player's shield breaks: five times in and out.
constexpr float kBlinkHalf = 0.02f;
constexpr unsigned kBlinks = 5;
// What a bullet that can change turns into.
constexpr int kChangedIntoItem = 5;
constexpr int kChangedDropMod = 1;

// The weapon families run from the red weapon to this one.
constexpr int kLastWeaponFamily = 50;

// Both ends of the weapon range count. The player's other bullets outlive the boss.
bool diesWithBoss(UnitId belongTo) {
    return belongTo == UnitId_EnemySide || (belongTo >= UnitId_RedWeapon && belongTo <= kLastWeaponFamily);
}

}  // namespace

Bullet* Bullet::create(const std::string& frameName) {
    return createBulletOf<Bullet>(frameName);
}

Bullet* Bullet::createWithPicture(const std::string& fileName) {
    return createBulletFromFile<Bullet>(fileName);
}

SpriteFrame* Bullet::frameNamed(const std::string& frameName) {
    return bulletsheets::frameNamed(frameName);
}

void Bullet::standStill() {
    if (PhysicsBody* body = getPhysicsBody()) body->setVelocity(Vec2());
}

Vec2 Bullet::directionOf(float degrees) {
    const float radians = degrees * kDegreesToRadians;
    // Sine goes to x and cosine to y because 0 points up and angles run clockwise: 90 degrees
    // gives (1, 0).
    return Vec2(std::sin(radians), std::cos(radians));
}

// Overrides call this first and then set their own values. It leaves the hurts alone, which come
// from the override or the gun's record.
void Bullet::initBullet() {
    weapon_ = nullptr;
    bltFlySpeed_ = kDefaultFlySpeed;
    baseDirection_ = Vec2(0.f, 1.f);
    weaponDelegate_ = nullptr;
    couldChange_ = false;
}

void Bullet::initBody() {
    const Size& size = getContentSize();
    // Without a size there is no body, which is why the flight methods check for one.
    if (size.width <= 0 || size.height <= 0) return;
    PhysicsBody* body =
        PhysicsBody::createBox(Size(size.width * kBodyWidthShare, size.height * kBodyHeightShare));
    body->setGravityEnable(false);
    setPhysicsBody(body);
}

void Bullet::onEnter() {
    PhysicsUnit::onEnter();
    ListeningBossDead();
    ListeningProtectRemove();
    // Comes once the body exists, and overrides the gravity and mass that initBody chose.
    setBodyPro();
}

void Bullet::setBitmask(int category, int collision, int contactTest) {
    contactmasks::applyMasks(getPhysicsBody(),
                             {static_cast<std::uint32_t>(category), static_cast<std::uint32_t>(collision),
                              static_cast<std::uint32_t>(contactTest)});
}

void Bullet::setWeaponDelegate(WeaponDelegate* record) {
    // The main menu's showcase fires bullets that keep the factory's values.
    if (GameSceneMgr::getInstance()->getCurScen() == GameSceneType_Role) return;
    // In the showcase this line is not reached, so the record stays unset and setBodyPro changes
    // nothing either. A null record is stored, but leaves the damage, scale and side as they were.
    weaponDelegate_ = record;
    if (!record) return;
    setHurts(record->getBltHurts());
    setScaleX(record->getBltScaleX());
    setScaleY(record->getBltScaleY());
    // A record without a side keeps the one the bullet already has.
    if (record->getBltBelongTo() != UnitId_None) setBelongTo(record->getBltBelongTo());
}

void Bullet::setBodyPro() {
    PhysicsBody* body = getPhysicsBody();
    if (!weaponDelegate_ || !body) return;
    body->setLinearDamping(weaponDelegate_->getBltLinearDamping());
    body->setGravityEnable(weaponDelegate_->getBltGravityAble());
    body->setMass(weaponDelegate_->getBltMass());
    // A negative mask means the record does not set it, and the body keeps its own.
    if (weaponDelegate_->getBltCategorybitmask() >= 0)
        body->setCategoryBitmask(static_cast<std::uint32_t>(weaponDelegate_->getBltCategorybitmask()));
    if (weaponDelegate_->getBltCollisionbitmask() >= 0)
        body->setCollisionBitmask(static_cast<std::uint32_t>(weaponDelegate_->getBltCollisionbitmask()));
    if (weaponDelegate_->getBltContacttestbitmask() >= 0)
        body->setContactTestBitmask(static_cast<std::uint32_t>(weaponDelegate_->getBltContacttestbitmask()));
}

void Bullet::FixAngleWithWeapon(Weapon* weapon) {
    if (!weapon) return;
    weapon_ = weapon;
    const Node* plane = weapon->getParent();
    // With the plane at 180 and the gun at 10 the bullet points to 190, down and slightly left.
    const float angle = (plane ? plane->getRotation() : 0.f) + weapon->getRotation();
    setRotation(angle);
    // The speed comes from the gun; bltFlySpeed_ is neither read nor changed here.
    if (PhysicsBody* body = getPhysicsBody()) body->setVelocity(directionOf(angle) * weapon->getBltSpeed());
}

void Bullet::setBltFlySpeed(int speed) {
    // Without a body only the number is kept, and no velocity is set from it later.
    bltFlySpeed_ = speed;
    PhysicsBody* body = getPhysicsBody();
    if (!body) return;
    // The base direction turned the way the body points (its rotation is clockwise).
    const Vec2 turned = baseDirection_.normalized().rotated(-body->getRotation() * kDegreesToRadians);
    // For a body at 90 degrees, straight up turns into (1, 0), so speed 500 gives a velocity of
    // (500, 0).
    body->setVelocity(turned * static_cast<float>(speed));
}

void Bullet::ImpactOfHp(const BasePro& other) {
    // A bullet already dead ignores further contacts, including the screen edge.
    if (isDead_) return;
    // The edge is sorted out before the hit rule, so touching it does not count as a hit.
    if (isScreenEdge(other)) {
        crossScreenEdge();
        return;
    }
    // The damage goes to the other unit through its own rule; a piercing bullet flies on.
    if (!isInvincible_) isDead_ = true;
}

void Bullet::ListeningBossDead() {
    NotificationCenter::getInstance()->addObserver(
        this, [this](void* object) { BossDead(object); }, msg::kCurrentBossDead);
}

void Bullet::ListeningProtectRemove() {
    NotificationCenter::getInstance()->addObserver(
        this, [this](void* object) { ProtectRemove(object); }, msg::kProtectRemove);
}

// Not called from onEnter, so a bullet hears the stop message only if this is called for it.
void Bullet::ListeningStopWeapon() {
    NotificationCenter::getInstance()->addObserver(
        this, [this](void* object) { StopBullet(object); }, msg::kStopAllBullet);
}

void Bullet::BossDead(void*) {
    if (diesWithBoss(belongTo_)) DeathForce();
}

void Bullet::ProtectRemove(void*) {
    // Unsubscribed first, so a second message cannot start the blinking again or leave a second
    // pickup.
    NotificationCenter::getInstance()->removeObserver(this, msg::kProtectRemove);
    if (belongTo_ <= UnitId_EnemySide) {
        // Has to come before runAction, or it would cancel the blink as well. The velocity is
        // untouched, so a flying bullet goes on while it blinks.
        stopAllActions();
        // The bullet does no damage during the 0.2 seconds it still blinks.
        setHurts(0);
        setOpacity(0);
        runAction(Sequence::create(
            Repeat::create(Sequence::create(FadeIn::create(kBlinkHalf), FadeOut::create(kBlinkHalf)),
                           kBlinks),
            CallFunc::create([this] { DeathForce(); })));
    }
    // Separate from the side check: an enemy bullet that can change both blinks out and leaves its
    // pickup, at the place where it is now.
    if (couldChange_) {
        GameData::getInstance()->getDropsFactory()->createDropItem(
            convertToWorldSpaceAR(Vec2()), kChangedIntoItem, kChangedDropMod, true, true);
    }
}

void Bullet::StopBullet(void*) {
    DeathForce();
}
