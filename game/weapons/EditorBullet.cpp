/*
 * Drives a bullet's velocity frame by frame from the rule in its entry. The entry, launch velocity
 * and position must be set before initEditorBullet; scheduled updates then run bulletMainLoop.
 * There the stage code keeps currentSpeed_, the orbit code may rebuild the velocity from that
 * speed, and the child weapon gets its tick. Accelerating and orbiting both measure their
 * direction from startPosition_. toRecovery drops the entry, without which the loop does nothing.
 */
#include "game/weapons/EditorBullet.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/physics/PhysicsBody.h"
#include "game/battle/ContactMasks.h"
#include "game/config/AssetNames.h"
#include "game/weapons/AngleUnits.h"
#include "game/weapons/BulletSheets.h"
#include "game/weapons/EditorWeapon.h"
#include "game/weapons/EditorWeaponFactory.h"

using namespace engine;

namespace {
using angleunits::kDegreesToRadians;
using angleunits::kRadiansToDegrees;
// Closer than this to its start point a bullet has no outward direction of its own yet.
constexpr float kNoDistance = 1e-3f;
}  // namespace

EditorBullet* EditorBullet::create() {
    return createUnit<EditorBullet>([](EditorBullet* bullet) {
        if (!bullet->init()) return false;
        bullet->initBullet();
        return true;
    });
}

// Both checks come before any change, so a failed call leaves the old picture and entry in place.
bool EditorBullet::initEditorBulletFrame(WeaponInfoObj* entry) {
    if (!entry) return false;
    SpriteFrame* frame = frameNamed(assetnames::bulletFrameName(entry->bulletRule.resIndex));
    if (!frame) return false;
    setSpriteFrame(frame);
    entry_ = entry;
    return true;
}

void EditorBullet::initBody() {
    PhysicsBody* body = PhysicsBody::createBox(Size(1.f, 1.f));
    body->setGravityEnable(false);
    setPhysicsBody(body);
}

void EditorBullet::initEditorBullet() {
    if (!entry_) return;
    const BulletRule& rule = entry_->bulletRule;
    setHurts(-1);
    setCurHp(getMaxHp());
    stageTimer_ = 0.f;
    lifeTimer_ = 0.f;
    lifeTime_ = -1.f;
    isSecondStage_ = true;
    isInvisibleStarted_ = false;
    isSecondSpeedApplied_ = false;
    startPosition_ = getPosition();
    bounceCount_ = rule.shrinkNumber;
    currentSpeed_ = entry_->fireSpeed;

    if (rule.scaleX > 0.f) setScaleX(rule.scaleX);
    if (entry_->childBarrageRule) addChildWeapon();
    if (rule.scaleY > 0.f) setScaleY(rule.scaleY);

    if (PhysicsBody* body = getPhysicsBody()) {
        body->setMass(1.f);
        contactmasks::applyMasks(body, contactmasks::kEnemyBulletPushingMasks);
        // Still until its wait is over.
        body->setVelocity(Vec2());
    }
    // Zero or less means no limit. The life clock runs only in bulletMainLoop, so the wait does
    // not count towards it.
    lifeTime_ = rule.lifeTime;
    if (rule.waitDuration > 0.f) {
        Action* start = callAfter(rule.waitDuration, [this] { startBulletAction(); });
        start->setTag(kStartActionTag);
        runAction(start);
    } else {
        startBulletAction();
    }
    firstStageLength_ = rule.firstDuration;
    if (firstStageLength_ > 0.f) isSecondStage_ = false;
}

void EditorBullet::startBulletAction() {
    scheduleUpdate();
    if (PhysicsBody* body = getPhysicsBody()) body->setVelocity(launchVelocity_);
    // Each 1 s run turns by rotateSpeed, so the value is degrees per second; zero or a negative
    // value gives no spin.
    if (entry_ && entry_->bulletRule.rotateSpeed > 0.f)
        runAction(RepeatForever::create(RotateBy::create(1.f, entry_->bulletRule.rotateSpeed)));
}

void EditorBullet::addChildWeapon() {
    EditorWeapon* weapon =
        EditorWeaponFactory::createWeaponWithType(entry_->childBarrageRule.get(), false, true, true);
    if (!weapon) return;
    removeChildByTag(kChildWeaponHolderTag);
    Node* holder = Node::create();
    holder->setPosition(Vec2(getContentSize().width, getContentSize().height) * 0.5f);
    holder->addChild(weapon);
    addChild(holder, 0, kChildWeaponHolderTag);
    childWeapon_ = weapon;
}

void EditorBullet::bulletMainLoop(float dt) {
    if (!entry_ || isDead_) return;
    if (!isSecondStage_) {
        // The timer is tested before it grows: a 0.5 s stage at 0.25 s frames counts on frames 1
        // and 2, flips on frame 3 and reaches startSecond on frame 4.
        if (stageTimer_ >= firstStageLength_) {
            isSecondStage_ = true;
            stageTimer_ = 0.f;
        } else {
            stageTimer_ += dt;
        }
        if (entry_->bulletRule.firstAcceleration != 0.f) firstAcceleration(dt);
    } else {
        startSecond(dt);
    }
    if (entry_->bulletRule.rotateSpeedPublic != 0.f) fixAngle();
    if (childWeapon_) childWeapon_->mainLoop(dt);
    if (lifeTime_ > 0.f) {
        if (lifeTimer_ > lifeTime_) {
            DeathForce();
            return;
        }
        lifeTimer_ += dt;
    }
}

void EditorBullet::firstAcceleration(float dt) {
    accelerate(entry_->bulletRule.firstAcceleration, entry_->bulletRule.firstMostSpeed, dt);
}

void EditorBullet::startSecond(float dt) {
    const BulletRule& rule = entry_->bulletRule;
    PhysicsBody* body = getPhysicsBody();
    // Each bounce spends one count and restarts the first stage from the reversed launch velocity.
    // With a 1 s first stage and one bounce, the rest of this method waits until two first stages
    // are over.
    if (bounceCount_ > 0 && rule.firstDuration > 0.f) {
        --bounceCount_;
        if (body) body->setVelocity(-launchVelocity_);
        isSecondStage_ = false;
        return;
    }
    if (!isSecondSpeedApplied_) {
        isSecondSpeedApplied_ = true;
        if (rule.secondSpeed > 0.f) {
            currentSpeed_ = rule.secondSpeed;
            // An orbiting bullet is skipped here: fixAngle picks up the new currentSpeed_ in the
            // same frame.
            if (rule.rotateSpeedPublic == 0.f && body)
                body->setVelocity(launchVelocity_.normalized() * currentSpeed_);
        }
    }
    if (rule.secondAcceleration != 0.f) accelerate(rule.secondAcceleration, rule.secondMostSpeed, dt);
    if (!isInvisibleStarted_) {
        isInvisibleStarted_ = true;
        // Both actions start together, so the delay counts from the start of the fade-out. With
        // 0.5 and 2, the bullet is gone after 0.5 s and fades in from 2 s to 2.1 s.
        if (rule.invisibleSubDuration > 0.f) runAction(FadeOut::create(rule.invisibleSubDuration));
        if (rule.invisibleDuration > 0.f)
            runAction(
                Sequence::create(DelayTime::create(rule.invisibleDuration), FadeIn::create(kFadeInTime)));
    }
}

// The sign of the acceleration tells from which side the limit is reached, so braking works too.
// The check comes before the step, so one frame may overshoot: 290 at 200 per second towards 300
// gives 310 after 0.1 s, and 300 on the next frame.
void EditorBullet::accelerate(float acceleration, float mostSpeed, float dt) {
    const bool reached = acceleration > 0.f ? mostSpeed <= currentSpeed_ : mostSpeed >= currentSpeed_;
    if (reached)
        currentSpeed_ = mostSpeed;
    else
        currentSpeed_ += acceleration * dt;
    resetVelocity();
}

Vec2 EditorBullet::outwardDirection() const {
    const Vec2 fromStart = getPosition() - startPosition_;
    if (fromStart.length() > kNoDistance) return fromStart.normalized();
    // Not moved yet: the way it was launched, or, launched at no speed, the way it points.
    if (launchVelocity_.length() > kNoDistance) return launchVelocity_.normalized();
    return directionOf(getRotation());
}

void EditorBullet::resetVelocity() {
    if (PhysicsBody* body = getPhysicsBody()) body->setVelocity(outwardDirection() * currentSpeed_);
}

void EditorBullet::fixAngle() {
    PhysicsBody* body = getPhysicsBody();
    if (!body) return;
    const Vec2 fromStart = getPosition() - startPosition_;
    const float distance = fromStart.length();
    // A quarter turn off the outward line. At 100 to the right with a rate of 30, the turn is (0,
    // -1) times 100 times sin(-30 degrees), so (0, 50) is added. It grows with the distance, which
    // keeps the angular rate even.
    const float theta = (fromStart.angle() * kRadiansToDegrees - 90.f) * kDegreesToRadians;
    const Vec2 turn = Vec2(std::cos(theta), std::sin(theta)) * distance *
                      std::sin(-entry_->bulletRule.rotateSpeedPublic * kDegreesToRadians);
    body->setVelocity(outwardDirection() * currentSpeed_ + turn);
}

void EditorBullet::toRecovery() {
    stopAllActions();
    unscheduleUpdate();
    removeChildByTag(kChildWeaponHolderTag);
    removeChildByTag(EditorWeapon::kParticleHolderTag);
    setRotation(0.f);
    entry_.reset();
    // A plain pointer: the holder removed above kept the weapon alive, so it must be cleared along
    // with it.
    childWeapon_ = nullptr;
}
