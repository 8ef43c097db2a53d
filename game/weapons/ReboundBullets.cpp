/*
 * Gives two balls a bouncing circle body and lets contact with the bottom wall decide their end.
 * The physics does the bouncing; OtherDealWhenContact reacts to the bottom wall alone.
 * EneRebounceBullet dies there at once, while ReboundBullect counts in bottomBounces_ up to
 * bounceLimit_, which onEnter may take from the gun.
 */
#include "game/weapons/ReboundBullets.h"

#include <cstdint>

#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "game/battle/ContactMasks.h"
#include "game/weapons/BulletKit.h"
#include "game/weapons/WeaponDelegate.h"

using namespace engine;
using namespace contactmasks;

namespace {

constexpr PhysicsMaterial kBouncy{0.1f, 1.f, 0.5f};
constexpr float kBallDamping = 0.8f;
constexpr UnitMasks kBallMasks{kEnemyBouncer, kWall | kMainPlane, kWall | kMainPlane};

// Less than half the width, so the circle is narrower than the picture: 100 wide gives a radius of
// 40.
constexpr float kSkullRadiusShare = 0.4f;
constexpr float kSkullDamping = 0.4f;
constexpr float kSkullMass = 100.f;
constexpr float kSkullSpinPerSecond = 360.f;

bool isBottomWall(const BasePro& other) {
    return other.getMyId() == UnitId_WallBottom;
}

}  // namespace

// ---- EneRebounceBullet ----

EneRebounceBullet* EneRebounceBullet::create(const std::string& frameName) {
    return createBulletOf<EneRebounceBullet>(frameName);
}

void EneRebounceBullet::initBody() {
    PhysicsBody* body = PhysicsBody::createCircle(getContentSize().width * 0.5f, kBouncy);
    body->setGravityEnable(true);
    body->setLinearDamping(kBallDamping);
    setPhysicsBody(body);
    applyMasks(body, kBallMasks);
}

void EneRebounceBullet::OtherDealWhenContact(const BasePro& other) {
    if (isBottomWall(other)) DeathForce();
}

// ---- ReboundBullect ----

ReboundBullect* ReboundBullect::create(const std::string& frameName) {
    return createBulletOf<ReboundBullect>(frameName);
}

void ReboundBullect::initBullet() {
    Bullet::initBullet();
    setBelongTo(UnitId_EnemySide);
    setInvincible(true);
    setInvincibleAtEdge(true);
    bottomBounces_ = 0;
    bounceLimit_ = kDefaultBottomBounces;
}

void ReboundBullect::initBody() {
    PhysicsBody* body = PhysicsBody::createCircle(getContentSize().width * kSkullRadiusShare, kBouncy);
    body->setGravityEnable(true);
    body->setRotationEnable(true);
    body->setLinearDamping(kSkullDamping);
    body->setMass(kSkullMass);
    setPhysicsBody(body);
    applyMasks(body, kEnemyBouncerMasks);
}

// The pointer is a number here and must not be followed: a value of 3 allows three bounces. Null
// reads as no number, so a gun cannot ask for zero bounces; the default of 2 stands instead.
void ReboundBullect::onEnter() {
    Bullet::onEnter();
    // The gun's extra data is the number of bottom bounces, carried in the pointer itself.
    if (weaponDelegate_ && weaponDelegate_->getBltOtherData())
        bounceLimit_ = static_cast<int>(reinterpret_cast<std::intptr_t>(weaponDelegate_->getBltOtherData()));
    bulletkit::spinForever(this, rand0To1() < 0.5f ? kSkullSpinPerSecond : -kSkullSpinPerSecond, 1.f);
}

// The test comes before the count: with a limit of 2 the first two touches are counted and the
// third is deadly.
void ReboundBullect::OtherDealWhenContact(const BasePro& other) {
    if (!isBottomWall(other)) return;
    if (bottomBounces_ >= bounceLimit_) {
        DeathForce();
        return;
    }
    ++bottomBounces_;
}
