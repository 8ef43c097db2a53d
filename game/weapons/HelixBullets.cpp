/*
 * Moves shots in phases, where the timer or action steering one phase is stopped before the next
 * takes over. The helix shot is placed by hand around a sinking pivot; its Ex form does so for a
 * second and then flies at the player by velocity. The boss bubble bobs for its delay, sinks while
 * swerving, then rushes at the player. Positions are read on entering, so a shot must be placed
 * before it is added.
 */
#include "game/weapons/HelixBullets.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "game/weapons/BulletAim.h"
#include "game/weapons/BulletFactory.h"
#include "game/weapons/BulletKit.h"

using namespace engine;
using namespace bulletkit;

namespace {

constexpr const char* kLoopTimer = "helix";
constexpr int kHelixHurts = -1000;
constexpr float kHelixDamping = 0.8f;
constexpr float kHelixMass = 0.008f;
constexpr float kPivotBelow = 50.f;
constexpr float kTurnPerFrame = 0.12f;  // radians
constexpr float kSinkPerFrame = 3.f;
constexpr float kExLoopTime = 1.f;
constexpr float kExSpeed = 700.f;
constexpr Vec2 kExFallback{360.f, -10.f};

constexpr float kBobHeight = 50.f;
constexpr float kBobMinTime = 1.5f;
constexpr float kBobMaxTime = 2.f;
constexpr float kBreathScale = 1.1f;
constexpr float kBreathTime = 0.5f;
constexpr Vec2 kSinkVelocity{0.f, -100.f};
constexpr float kSinkTime = 1.5f;
constexpr Vec2 kSinkMove{0.f, -200.f};
constexpr float kSwerveImpulse = 5.f;
constexpr float kRushSpeed = 800.f;
constexpr const char* kSwerveTimer = "swerve";

}  // namespace

// ---- HelixBullet ----

HelixBullet* HelixBullet::create(const std::string& frameName) {
    return createBulletOf<HelixBullet>(frameName);
}

void HelixBullet::initBullet() {
    Bullet::initBullet();
    setHurts(kHelixHurts);
}

void HelixBullet::initBody() {
    EnemyShot::initBody();
    PhysicsBody* body = getPhysicsBody();
    if (!body) return;
    body->setLinearDamping(kHelixDamping);
    body->setMass(kHelixMass);
}

void HelixBullet::onEnter() {
    Bullet::onEnter();
    startLooping();
}

void HelixBullet::startLooping() {
    standStill();
    // The shot starts straight above the pivot, 50 away.
    pivot_ = getPosition() - Vec2(0.f, kPivotBelow);
    schedule([this](float dt) { loop(dt); }, kLoopTimer);
}

void HelixBullet::stopLooping() {
    unschedule(kLoopTimer);
}

void HelixBullet::loop(float) {
    // A turn of 0.12 radians, about 7 degrees, makes a full circle in some 52 calls, during which
    // the pivot sinks about 157. The steps go by calls, not by elapsed time.
    setPosition(pivot_ + (getPosition() - pivot_).rotated(kTurnPerFrame));
    pivot_.y -= kSinkPerFrame;
}

// ---- HelixBulletEx ----

HelixBulletEx* HelixBulletEx::create(const std::string& frameName) {
    return createBulletOf<HelixBulletEx>(frameName);
}

void HelixBulletEx::onEnter() {
    HelixBullet::onEnter();
    runAction(callAfter(kExLoopTime, [this] {
        // The loop sets the position itself and would override the flight if left running. Damping
        // goes to 0 so that the speed of 700 holds.
        stopLooping();
        PhysicsBody* body = getPhysicsBody();
        if (!body) return;
        body->setLinearDamping(0.f);
        const Vec2 at = worldPosition(this);
        body->setVelocity(bulletaim::wayTo(at, bulletaim::playerOr(kExFallback)) * kExSpeed);
    }));
}

// ---- Bullet1OfBoss4 ----

Bullet1OfBoss4* Bullet1OfBoss4::create(ResTag tag, float delay) {
    Bullet1OfBoss4* bubble = createBulletOf<Bullet1OfBoss4>(BulletFactory::getResByTag(tag));
    if (bubble) bubble->delay_ = delay;
    return bubble;
}

void Bullet1OfBoss4::onEnter() {
    Bullet::onEnter();
    standStill();
    auto* bob = RepeatForever::create(
        Sequence::create(MoveBy::create(randomReal(kBobMinTime, kBobMaxTime), Vec2(0.f, kBobHeight)),
                         MoveBy::create(randomReal(kBobMinTime, kBobMaxTime), Vec2(0.f, -kBobHeight))));
    // The tag lets the bobbing be stopped on its own, while the breathing goes on.
    bob->setTag(1);
    runAction(bob);
    runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(kBreathTime, kBreathScale), ScaleTo::create(kBreathTime, 1.f))));
    runAction(callAfter(delay_, [this] {
        stopActionByTag(1);
        // The velocity also gives swerve a direction to work from; at rest it would do nothing.
        if (PhysicsBody* body = getPhysicsBody()) body->setVelocity(kSinkVelocity);
        runAction(MoveBy::create(kSinkTime, kSinkMove));
        schedule([this](float dt) { swerve(dt); }, kSwerveTimer);
        runAction(callAfter(kSinkTime, [this] {
            // Swerving must end here or it would bend the rush. The target is taken once, at this
            // moment.
            unschedule(kSwerveTimer);
            if (PhysicsBody* body = getPhysicsBody())
                body->setVelocity(bulletaim::wayTo(worldPosition(this), bulletaim::playerOr(kExFallback)) *
                                  kRushSpeed);
        }));
    }));
}

void Bullet1OfBoss4::swerve(float) {
    PhysicsBody* body = getPhysicsBody();
    if (!body) return;
    const Vec2 v = body->getVelocity();
    if (v.lengthSquared() <= 0.f) return;
    // Pushes at a right angle to the flight, to its left: a velocity of (0, -100) gives an impulse
    // of (5, 0).
    body->applyImpulse(Vec2(-v.y, v.x).normalized() * kSwerveImpulse);
}
