/*
 * Drives two missiles through a repeating steer callback, which bends the physics body's velocity
 * toward aim_ and then turns the picture to match. MissileForDis takes aim_ from the closest
 * enemy, gains speed as it flies, and on its first contact stops its timers and starts a delayed
 * death. SpiralMissile leaves aim_ to an action sequence until lockedOn_ is set; steer then
 * follows the player until the sequence removes the timer. Changes to bltFlySpeed_ take effect at
 * the next steer.
 */
#include "game/weapons/HomingMissiles.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"
#include "game/app/AppAssets.h"
#include "game/battle/ContactMasks.h"
#include "game/weapons/BulletAim.h"
#include "game/weapons/BulletKit.h"
#include "game/weapons/DamageTicks.h"
#include "game/weapons/Steering.h"
#include "game/weapons/WeaponAssets.h"

using namespace engine;
using namespace bulletkit;

namespace {

constexpr const char* kSteerTimer = "steer";
// Steering uses the smoothing with a fixed elapsed value, whatever the frame time.
constexpr float kSteerElapsed = 100.f;

constexpr float kMissileRadius = 10.f;
constexpr Vec2 kMissileLaunch{0.f, 100.f};
constexpr Vec2 kMissileFirstAim{360.f, 1500.f};
constexpr float kTrailFollow = 0.3f;
// The test comes before the step, so the last step may pass this value: a missile at 299 still
// goes to 304, while one at 300 stays there.
constexpr int kTopAcceleratingSpeed = 299;
constexpr int kAccelerationPerFrame = 5;
constexpr Vec2 kStoppedVelocity{0.01f, 0.01f};
constexpr float kDeathDelay = 0.25f;
constexpr float kBlastStartScale = 0.1f;
constexpr float kBlastScale = 2.f;
constexpr float kBlastGrow = 0.3f;
constexpr float kBlastFade = 0.3f;
constexpr float kBlastSpin = 1000.f;

// The spiral missile wanders around (W/2 +- 200, 0.6 H - 100 u), a new point every 0.6 to 1 s,
// three times, then locks on the player 300 faster.
constexpr float kWanderSpread = 200.f;
constexpr float kWanderHeight = 0.6f;
constexpr float kWanderDrop = 100.f;
constexpr float kWanderMinTime = 0.6f;
constexpr float kWanderMaxTime = 1.f;
constexpr int kWanderPoints = 3;
constexpr int kLockOnSpeedUp = 300;
// Locked on, it homes for a second and then flies straight, so that it can be dodged.
constexpr float kLockOnHoming = 1.f;
constexpr Vec2 kLockFallback{360.f, -100.f};

}  // namespace

// ---- MissileForDis ----

MissileForDis* MissileForDis::create() {
    return createBulletOf<MissileForDis>(weaponassets::kIceMissileFrame.name());
}

void MissileForDis::initBullet() {
    Bullet::initBullet();
    setBelongTo(UnitId_BlueWeapon);
    setInvincible(true);
    setInvincibleAtEdge(true);
    hasHit_ = false;
}

// The launch velocity gives the first steer a heading to turn from. Physics rotation is off
// because steer sets the angle itself.
void MissileForDis::initBody() {
    PhysicsBody* body = circleBody(kMissileRadius);
    body->setRotationEnable(false);
    body->setVelocity(kMissileLaunch);
    setPhysicsBody(body);
    contactmasks::applyMasks(body, contactmasks::kPlayerBulletMasks);
}

void MissileForDis::onEnter() {
    Bullet::onEnter();
    playSound(appassets::kIceMissileSound.c_str());
    aim_ = kMissileFirstAim;
    for (const std::string& file : weaponassets::kIceMissileTrail.names()) {
        if (ParticleSystem* trail = addParticleOnBattle(file.c_str(), worldPosition(this)))
            trails_.emplace_back(trail);
    }
    damageticks::start(this);
    schedule([this](float dt) { steer(dt); }, kSteerTimer);
}

// The frame time is ignored, so steps count in frames: a trail closes 30% of its gap per call, 10
// units off becoming 7 and then 4.9. The body is fetched afresh, since the damage ticks rebuild
// it.
void MissileForDis::steer(float) {
    PhysicsBody* body = getPhysicsBody();
    if (!body) return;
    const Vec2 at = body->getPosition();
    for (const RefPtr<ParticleSystem>& trail : trails_) {
        if (Node* parent = trail->getParent())
            trail->setPosition(
                Vec2::lerp(trail->getPosition(), parent->convertToNodeSpace(at), kTrailFollow));
    }
    // With no enemy, aim_ keeps its last value: the first aim point at the start, later the spot
    // where the last target was.
    if (PhysicsUnit* enemy = bulletaim::closestEnemy(at)) {
        if (const PhysicsBody* target = enemy->getPhysicsBody()) aim_ = target->getPosition();
    }
    body->setVelocity(
        steering::steer(body->getVelocity(), at, aim_, kSteerElapsed, static_cast<float>(bltFlySpeed_)));
    setRotation(bulletaim::rotationOf(body->getVelocity()));
    if (bltFlySpeed_ <= kTopAcceleratingSpeed) bltFlySpeed_ += kAccelerationPerFrame;
}

// The missile stays in the scene for 0.25 s after its first contact, so its damage and contact
// masks are cleared at once. A screen edge ends it too, but without the blast.
void MissileForDis::OtherDealWhenContact(const BasePro& other) {
    if (hasHit_) return;
    hasHit_ = true;
    // One contact only: no more steering and no more body rebuilds that would hit again.
    unschedule(kSteerTimer);
    damageticks::stop(this);
    if (PhysicsBody* body = getPhysicsBody()) {
        body->setVelocity(kStoppedVelocity);
        contactmasks::applyMasks(body, {contactmasks::kPlayerAttack, 0, 0});
    }
    setHurts(0);
    dieAfter(this, kDeathDelay);
    if (!isScreenEdge(other)) burst();
}

// Both effects go on the battle layer, not on the missile, because they outlast it: the flash
// takes 0.3 s to grow and 0.3 s to fade, while the missile dies after 0.25 s.
void MissileForDis::burst() {
    const Vec2 at = worldPosition(this);
    if (ParticleSystem* blast = addParticleOnBattle(weaponassets::kIceMissileBurst.c_str(), at))
        blast->setAutoRemoveOnFinish(true);
    Node* layer = battleLayer();
    Sprite* flash = layer ? picture(weaponassets::kIceMissileBlast.c_str()) : nullptr;
    if (!flash) return;
    flash->setPosition(layer->convertToNodeSpace(at));
    flash->setScale(kBlastStartScale);
    layer->addChild(flash);
    flash->runAction(RepeatForever::create(RotateBy::create(kBlastGrow, kBlastSpin)));
    flash->runAction(Sequence::create(ScaleTo::create(kBlastGrow, kBlastScale), FadeOut::create(kBlastFade),
                                      RemoveSelf::create()));
}

// The trails are not children of the missile, so they have to be taken down by hand.
void MissileForDis::DoSomethingBeforeDead() {
    for (const RefPtr<ParticleSystem>& trail : trails_) trail->removeFromParent();
    trails_.clear();
}

// ---- SpiralMissile ----

SpiralMissile* SpiralMissile::create(const std::string& frameName) {
    return createBulletOf<SpiralMissile>(frameName);
}

void SpiralMissile::onEnter() {
    Bullet::onEnter();
    pickWanderPoint();
    std::vector<FiniteTimeAction*> plan;
    for (int i = 1; i < kWanderPoints; ++i) {
        plan.push_back(DelayTime::create(randomReal(kWanderMinTime, kWanderMaxTime)));
        plan.push_back(CallFunc::create([this] { pickWanderPoint(); }));
    }
    plan.push_back(DelayTime::create(randomReal(kWanderMinTime, kWanderMaxTime)));
    plan.push_back(CallFunc::create([this] {
        lockedOn_ = true;
        bltFlySpeed_ += kLockOnSpeedUp;
    }));
    plan.push_back(DelayTime::create(kLockOnHoming));
    plan.push_back(CallFunc::create([this] { unschedule(kSteerTimer); }));
    runAction(Sequence::create(plan));
    schedule([this](float dt) { steer(dt); }, kSteerTimer);
}

// On a 720 by 1280 screen this gives x from 160 to 560 and y from 668 to 768.
void SpiralMissile::pickWanderPoint() {
    const Size screen = bulletaim::screen();
    aim_ = Vec2(screen.width * 0.5f + kWanderSpread * randMinus1To1(),
                screen.height * kWanderHeight - kWanderDrop * rand0To1());
}

// Before the lock-on aim_ stays as pickWanderPoint set it; afterwards the player's position is
// read again at each call, with a point below the screen standing in when there is no player.
void SpiralMissile::steer(float) {
    PhysicsBody* body = getPhysicsBody();
    if (!body) return;
    if (lockedOn_) aim_ = bulletaim::playerOr(kLockFallback);
    body->setVelocity(steering::steer(body->getVelocity(), body->getPosition(), aim_, kSteerElapsed,
                                      static_cast<float>(bltFlySpeed_)));
    setRotation(bulletaim::rotationOf(body->getVelocity()));
}
