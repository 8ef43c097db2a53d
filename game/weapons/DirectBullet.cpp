/*
 * Flies an enemy shell in two legs. On entering the scene it notes its start in world space and
 * runs a curve to where the player stands at that moment; it does not follow the player
 * afterwards. GoBack later gives it a straight velocity towards the noted start, so it relies on
 * onEnter having run.
 */
#include "game/weapons/DirectBullet.h"

#include "engine/actions/Actions.h"
#include "engine/events/NotificationCenter.h"
#include "engine/physics/PhysicsBody.h"
#include "game/app/MessageNames.h"
#include "game/weapons/BulletAim.h"
#include "game/weapons/BulletKit.h"

using namespace engine;

namespace {
constexpr float kFallbackHeight = 0.1f;  // of the screen, without a player
constexpr float kSwing = 250.f;
constexpr float kFlashDim = 120;
constexpr float kFlashTime = 0.15f;
constexpr float kReturnSpeed = 900.f;
constexpr float kTurnRound = 180.f;
}  // namespace

DirectBullet* DirectBullet::create(const std::string& frameName, float flightTime, bool fromLeft,
                                   bool flashing) {
    DirectBullet* shell = createBulletOf<DirectBullet>(frameName);
    if (!shell) return nullptr;
    shell->flightTime_ = flightTime;
    shell->fromLeft_ = fromLeft;
    shell->flashing_ = flashing;
    return shell;
}

void DirectBullet::initBullet() {
    Bullet::initBullet();
    setBelongTo(UnitId_EnemySide);
}

void DirectBullet::onEnter() {
    Bullet::onEnter();
    NotificationCenter::getInstance()->removeObserver(this, msg::kProtectRemove);
    standStill();
    start_ = bulletkit::worldPosition(this);
    const Size screen = bulletaim::screen();
    const Vec2 target = bulletaim::playerOr(Vec2(screen.width * 0.5f, kFallbackHeight * screen.height));
    const float side = fromLeft_ ? -1.f : 1.f;
    Node* parent = getParent();
    // The curve is worked out in world space, but the action moves the node in its parent's space.
    auto local = [parent](const Vec2& p) { return parent ? parent->convertToNodeSpace(p) : p; };
    setRotation(bulletaim::rotationOf(bulletaim::wayTo(start_, target)));
    // From (300, 800) to (200, 100), swinging left, the control points are (50, 800) and (75,
    // 350): wide at first, then half as wide and 250 above the target.
    runAction(BezierTo::create(
        flightTime_, BezierConfig{local(start_ + Vec2(side * kSwing, 0.f)),
                                  local(target + Vec2(side * kSwing * 0.5f, kSwing)), local(target)}));
    if (flashing_)
        runAction(RepeatForever::create(Sequence::create(
            FadeTo::create(kFlashTime, static_cast<uint8_t>(kFlashDim)), FadeTo::create(kFlashTime, 255))));
}

void DirectBullet::BossDead(void*) {}

void DirectBullet::GoBack() {
    // The curve and the flash end here; a curve still running would keep setting the position
    // against the velocity.
    stopAllActions();
    const Vec2 at = bulletkit::worldPosition(this);
    setRotation(getRotation() + kTurnRound);
    if (PhysicsBody* body = getPhysicsBody()) body->setVelocity(bulletaim::wayTo(at, start_) * kReturnSpeed);
}
