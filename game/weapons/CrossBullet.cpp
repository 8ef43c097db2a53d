/*
 * A cross swings about its foot while its colour alternates between gold and white. The gun's
 * angle and speed are copied once in create(), so later changes to the gun do not reach the cross.
 * Entering the scene starts the swing, the flicker and a repeating update that sets the speed
 * again as the angle changes.
 */
#include "game/weapons/CrossBullet.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "game/battle/ContactMasks.h"
#include "game/weapons/Weapon.h"

using namespace engine;
using namespace contactmasks;

namespace {
constexpr UnitMasks kCrossMasks{kMainPlane | kPlayerAttack, 0,
                                kEnemyPlane | kEnemyBullet | kEnemyBouncer | kSpareTest};
constexpr float kSwingTime = 0.1f;
constexpr Color3B kGold{255, 200, 0};
constexpr float kFlickerMin = 0.1f;
constexpr float kFlickerMax = 0.3f;
}  // namespace

CrossBullet* CrossBullet::create(const std::string& frameName, Weapon* weapon) {
    CrossBullet* cross = createBulletOf<CrossBullet>(frameName);
    // Without a gun the cross is still returned, with a swing of 0.
    if (!cross || !weapon) return cross;
    cross->swing_ = weapon->getRotation();
    cross->bltFlySpeed_ = static_cast<int>(weapon->getBltSpeed());
    return cross;
}

void CrossBullet::initBullet() {
    Bullet::initBullet();
    setInvincible(true);
    setAnchorPoint(Vec2(0.5f, 0.f));
}

void CrossBullet::initBody() {
    // The box is raised by half its height to match the anchor at the foot.
    PhysicsBody* body = PhysicsBody::createBox(getContentSize(), kDefaultPhysicsMaterial,
                                               Vec2(0.f, getContentSize().height * 0.5f));
    body->setGravityEnable(false);
    setPhysicsBody(body);
    applyMasks(body, kCrossMasks);
}

void CrossBullet::onEnter() {
    Bullet::onEnter();
    runAction(RepeatForever::create(
        Sequence::create(RotateTo::create(kSwingTime, -swing_), RotateTo::create(kSwingTime, swing_))));
    flicker();
    // The speed value stays the same; setting it again lets the flight follow the rotation.
    schedule([this](float) { setBltFlySpeed(bltFlySpeed_); }, "reaim");
}

void CrossBullet::flicker() {
    // This exact comparison works because the tint has reached its end colour before the callback
    // runs.
    const Color3B next = getColor() == kGold ? Color3B::white() : kGold;
    runAction(Sequence::create(TintTo::create(randomReal(kFlickerMin, kFlickerMax), next.r, next.g, next.b),
                               CallFunc::create([this] { flicker(); })));
}
