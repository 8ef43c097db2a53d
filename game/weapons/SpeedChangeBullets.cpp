/*
 * Changes shots in flight through callbacks set up in onEnter, after the base has run. Each
 * callback asks for the physics body when it fires and changes its damping or velocity; between
 * callbacks the physics carries the shot along. Two of the shots change once, the other two
 * repeatedly.
 */
#include "game/weapons/SpeedChangeBullets.h"

#include "engine/actions/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/physics/PhysicsBody.h"
#include "game/app/AppAssets.h"
#include "game/weapons/BulletAim.h"
#include "game/weapons/BulletKit.h"
#include "game/weapons/WeaponAssets.h"

using namespace engine;

namespace {

constexpr float kSpeedUpAfter = 1.5f;
constexpr float kSpeedUpPerFrame = 1.1f;
constexpr float kSpeedDownTime = 0.5f;
constexpr float kHangTime = 2.f;
constexpr float kEyeShotSpeed = 900.f;
constexpr float kEyeShotFallbackBelow = -100.f;
constexpr float kReverseDegrees = 180.f;

}  // namespace

// ---- SpeedUpBulletOfYizhiBoss ----

SpeedUpBulletOfYizhiBoss* SpeedUpBulletOfYizhiBoss::create(const std::string& frameName) {
    return createBulletOf<SpeedUpBulletOfYizhiBoss>(frameName);
}

void SpeedUpBulletOfYizhiBoss::onEnter() {
    Bullet::onEnter();
    // An interval of 0 runs this each frame once the delay is over. The gain compounds: a speed of
    // 100 becomes 110, then 121.
    schedule(
        [this](float) {
            if (PhysicsBody* body = getPhysicsBody())
                body->setVelocity(body->getVelocity() * kSpeedUpPerFrame);
        },
        0.f, kRepeatForever, kSpeedUpAfter, "speedUp");
}

// ---- SpeedDownAndUniform ----

SpeedDownAndUniform* SpeedDownAndUniform::create(const std::string& frameName) {
    return createBulletOf<SpeedDownAndUniform>(frameName);
}

void SpeedDownAndUniform::onEnter() {
    Bullet::onEnter();
    runAction(callAfter(kSpeedDownTime, [this] {
        if (PhysicsBody* body = getPhysicsBody()) body->setLinearDamping(0.f);
    }));
}

// ---- FallBulletOfEyeBoss ----

FallBulletOfEyeBoss* FallBulletOfEyeBoss::create(const std::string& frameName) {
    return createBulletOf<FallBulletOfEyeBoss>(frameName);
}

void FallBulletOfEyeBoss::onEnter() {
    Bullet::onEnter();
    runAction(callAfter(kHangTime, [this] {
        PhysicsBody* body = getPhysicsBody();
        if (!body) return;
        // With damping and gravity off, the shot holds its line and speed after the launch below.
        // The player's position is read once, at the end of the hang, so the shot does not home.
        body->setLinearDamping(0.f);
        body->setGravityEnable(false);
        body->setRotationEnable(true);
        const Size screen = bulletaim::screen();
        const Vec2 at = bulletkit::worldPosition(this);
        const Vec2 way =
            bulletaim::wayTo(at, bulletaim::playerOr(Vec2(screen.width * 0.5f, kEyeShotFallbackBelow)));
        setRotation(bulletaim::rotationOf(way));
        body->setVelocity(way * kEyeShotSpeed);
    }));
}

// ---- BulletConvolution ----

BulletConvolution* BulletConvolution::create(WeaponDelegate* record) {
    BulletConvolution* bullet = createBulletOf<BulletConvolution>(weaponassets::kOrbFrame.at(31));
    if (bullet) bullet->setWeaponDelegate(record);
    return bullet;
}

// Both settings are read here, so they must be set before the bullet enters the scene. The repeat
// count is what follows the first run: 2 times passes 1 and turns the shot at 0.2 and 0.4 s. Zero
// has to leave early, as 0 - 1 would wrap to a huge unsigned count.
void BulletConvolution::onEnter() {
    Bullet::onEnter();
    if (convolutionTimes_ <= 0) return;
    schedule(
        [this](float) {
            if (PhysicsBody* body = getPhysicsBody()) body->setVelocity(-body->getVelocity());
            setRotation(getRotation() + kReverseDegrees);
        },
        convolutionDur_, static_cast<unsigned>(convolutionTimes_ - 1), convolutionDur_, "reverse");
}
