/*
 * Steers a shell by rewriting its body's velocity from two places. update turns it toward aim_
 * each frame, while sway, every 0.1 seconds, replaces the sideways part and flips its sign for the
 * next time. The trail is started on entering, moved along by update and released at death.
 */
#include "game/effects/FireworkBullet.h"

#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "game/battle/ContactMasks.h"
#include "game/effects/EffectAssets.h"
#include "game/weapons/Steering.h"

using namespace engine;

namespace {
constexpr float kTrailScale = 2.f;
// How hard the shell turns toward its aim, as the ice missile does.
constexpr float kSteerElapsed = 100.f;
constexpr float kScreenMiddle = 360.f;
}  // namespace

FireworkBullet* FireworkBullet::create(int hurts) {
    FireworkBullet* shell = createBulletFromFile<FireworkBullet>(effectassets::kFireworkShell.name());
    if (!shell) return nullptr;
    shell->setHurts(hurts);
    // The player's: a breaking shield, which clears the enemies' shots, leaves it be.
    shell->setBelongTo(UnitId_MainPlane);
    shell->setInvincible(1);
    shell->setDelayRemoveTime(kRemoveDelay);
    // A world position: x falls between 60 and 660 and y is 1500. Each shell draws its own, so the
    // stream fans out.
    shell->aim_ = Vec2(kScreenMiddle + kAimSpread * randMinus1To1(), kAimHeight);
    return shell;
}

void FireworkBullet::initBody() {
    PhysicsBody* body = PhysicsBody::createCircle(kRadius);
    body->setGravityEnable(false);
    body->setVelocity(Vec2(0.f, kSpeed));
    setPhysicsBody(body);
    contactmasks::applyMasks(body, contactmasks::kExplisonScreenMasks);
}

void FireworkBullet::onEnter() {
    Bullet::onEnter();
    trail_.start(effectassets::kFireworkTrail.name(), this, kTrailScale);
    schedule([this](float) { sway(); }, kSwayInterval, "sway");
    scheduleUpdate();
}

void FireworkBullet::update(float) {
    PhysicsBody* body = getPhysicsBody();
    if (!body) return;
    // The parent may be offset, so the position is brought into world space to match aim_.
    const Vec2 at = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    body->setVelocity(steering::steer(body->getVelocity(), at, aim_, kSteerElapsed, kSpeed));
    trail_.follow(this);
}

void FireworkBullet::sway() {
    PhysicsBody* body = getPhysicsBody();
    if (!body) return;
    const Vec2 v = body->getVelocity();
    // Sideways speed is set, upward speed is multiplied: a shell rising at 2500 gets 200 to one
    // side and 3750 up, until update steers it again.
    body->setVelocity(Vec2(swaySign_ * kSwaySpeed, v.y * kSwayLift));
    swaySign_ = -swaySign_;
}

void FireworkBullet::DoSomethingBeforeDead() {
    trail_.release(0.f);
}
