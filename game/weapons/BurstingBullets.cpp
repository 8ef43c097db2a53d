/*
 * Makes shots that turn into rings of guns. Each class sets a timer as it enters the scene; when
 * it runs out, burstInto hides the shot, stops it and hangs a ring of guns on it, which fire their
 * own bullets. Because the guns are children of the hidden shot, it must stay alive until they
 * have finished, so each class also schedules its end with dieAfter, later than the burst. The
 * GunRing constants decide what is fired, and the timing constants must be kept in step with them.
 */
#include "game/weapons/BurstingBullets.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"
#include "game/app/AppAssets.h"
#include "game/app/FrameSheets.h"
#include "game/battle/UIController.h"
#include "game/effects/EffectsManager.h"
#include "game/weapons/AngleUnits.h"
#include "game/weapons/BulletAim.h"
#include "game/weapons/BulletKit.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponAssets.h"

using namespace engine;
using namespace bulletkit;

namespace {

// A ring of guns on a bursting shot.
struct GunRing {
    // Also sets the spacing: 8 guns stand 45 degrees apart, 12 stand 30 apart and 10 stand 36
    // apart.
    int guns;
    BulletType type;
    ResTag picture;
    float speed;
    float scale;
    // Seconds between the shots of one gun. Times shots, it tells roughly how long the ring fires,
    // which the carrier must outlive: 0.2 and 3 give about 0.6 seconds.
    float interval;
    int shots;
    int hurts;
};

constexpr int kEnemyShotHurts = -30;
constexpr GunRing kBubbleRing{
    8, BulletType_EnemyBullet_Default, ResTag_Orb33, 300.f, 1.f, 0.2f, 3, kEnemyShotHurts};
constexpr GunRing kDartRing{
    8, BulletType_EnemyBullet_Default, ResTag_Boss1Dart, 500.f, 0.65f, 0.2f, 3, kEnemyShotHurts};
constexpr GunRing kBurstRing{
    12, BulletType_EnemyBullet_Default, ResTag_Orb32, 350.f, 1.f, 0.1f, 1, kEnemyShotHurts};
// The picture tag has no effect in the factory for this kind, whose recipe wears its own picture.
// This ring fires longest, 10 shots at 0.15, or about 1.5 seconds.
constexpr GunRing kReversingRing{10, BulletType_Convolution, ResTag_Orb31, 300.f, 1.f, 0.15f,
                                 10, kEnemyShotHurts};

// The guns of the ring on the carrier, evenly turned, firing from now on.
void startGunRing(Bullet* carrier, const GunRing& ring) {
    for (int i = 0; i < ring.guns; ++i) {
        Weapon* gun = Weapon::create(carrier);
        // Child positions count from the carrier's corner, so half its size puts the gun at the
        // centre.
        gun->setPosition(
            Vec2(carrier->getContentSize().width * 0.5f, carrier->getContentSize().height * 0.5f));
        gun->setRotation(360.f * static_cast<float>(i) / static_cast<float>(ring.guns));
        gun->setBullstType(ring.type);
        gun->setBltResTag(ring.picture);
        gun->setBltSpeed(ring.speed);
        gun->setBltScaleX(ring.scale);
        gun->setBltScaleY(ring.scale);
        gun->setBltHurts(ring.hurts);
        gun->setBltBelongTo(UnitId_EnemySide);
        gun->setShootSpeed(ring.interval);
        gun->setShootTimes(ring.shots);
        carrier->addChild(gun);
        // Comes last, once the gun is fully set up and hangs on the carrier.
        gun->StartShoot();
    }
}

// The bursting shot vanishes, its guns fire from where it was.
void burstInto(Bullet* carrier, const GunRing& ring) {
    // Contacts go off first, so the hidden carrier can't hit anything while its guns fire. It is
    // hidden rather than removed, because removing it would take the guns along.
    carrier->setCantContact();
    carrier->setOpacity(0);
    carrier->standStill();
    startGunRing(carrier, ring);
}

void deathBlastAt(const Vec2& at) {
    // Without an effects layer the blast is simply left out.
    if (EffectsManager* effects = UIController::getInstance()->getEffectsLayer())
        effects->displayDeathExplosion(at);
}

constexpr float kBubbleScale = 0.8f;
// A factor on kBubbleScale, not a scale of its own: the bubble swings between 0.8 and 0.88.
constexpr float kBreathScale = 1.1f;
constexpr float kBreathTime = 0.4f;
constexpr float kBubbleSpread = 200.f;
constexpr float kBubbleStartY = -200.f;
constexpr float kBubbleBurstAt = 5.f;
constexpr float kBubbleFadeIn = 0.5f;
constexpr float kBubbleLaterBurst = 3.f;
// Counted from the burst, and longer than the roughly 0.6 seconds kBubbleRing needs.
constexpr float kGoneAfterBurst = 1.5f;

constexpr float kChargeSpeed = 2000.f;
constexpr float kChargeDamping = 5.f;
constexpr float kChargeFrameTime = 1.f / 60.f;
constexpr float kChargeStartScaleX = 0.25f;
constexpr float kChargeGrow = 0.5f;
constexpr float kChargeTurn = 20.f;
constexpr float kChargeTurnTime = 0.45f;
constexpr float kChargeLife = 10.5f;

constexpr float kCyclotronDelay = 0.5f;
constexpr float kCyclotronSpin = 1200.f;
// Counted from the burst as well, and must stay above the 1.5 seconds of kReversingRing.
constexpr float kCyclotronLife = 2.5f;

void breathe(Node* node) {
    node->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(kBreathTime, kBubbleScale * kBreathScale),
                                               ScaleTo::create(kBreathTime, kBubbleScale))));
}

void pierce(Bullet* bullet) {
    bullet->setInvincible(true);
    bullet->setInvincibleAtEdge(true);
}

}  // namespace

// ---- BurstingBubble ----

void BurstingBubble::initBullet() {
    EnemyShot::initBullet();
    // The same scale breathe returns to, so the first beat starts without a jump.
    setScale(kBubbleScale);
    setBelongTo(UnitId_EnemySide);
}

void BurstingBubble::onEnter() {
    EnemyShot::onEnter();
    pierce(this);
    breathe(this);
    // burstTime is answered by the subclass, so whatever it depends on must be set before the
    // bubble enters the scene. Bullet3OfBoss4 bursts at 5 seconds and dies at 6.5.
    runAction(callAfter(burstTime(), [this] { burstInto(this, kBubbleRing); }));
    dieAfter(this, burstTime() + kGoneAfterBurst);
}

// ---- Bullet3OfBoss4 ----

Bullet3OfBoss4* Bullet3OfBoss4::create() {
    return createBulletOf<Bullet3OfBoss4>(weaponassets::kBoss4BigBubbleFrame.name());
}

float Bullet3OfBoss4::burstTime() const {
    return kBubbleBurstAt;
}

void Bullet3OfBoss4::onEnter() {
    BurstingBubble::onEnter();
    // Placed after the base call, when the bubble has its parent and a world point can be
    // converted. On a screen 640 wide, x falls between 120 and 520.
    placeAtWorld(this,
                 Vec2(bulletaim::screen().width * 0.5f + kBubbleSpread * randMinus1To1(), kBubbleStartY));
}

// ---- Bullet4OfBoss5 ----

Bullet4OfBoss5* Bullet4OfBoss5::create(float delay) {
    Bullet4OfBoss5* bubble = createBulletOf<Bullet4OfBoss5>(weaponassets::kBoss4SmallBubbleFrame.name());
    // Set after creation but before the bubble is added, in time for burstTime. A delay of 1 gives
    // a burst at 4 seconds and the end at 5.5.
    if (bubble) bubble->delay_ = delay;
    return bubble;
}

float Bullet4OfBoss5::burstTime() const {
    return delay_ + kBubbleLaterBurst;
}

void Bullet4OfBoss5::onEnter() {
    BurstingBubble::onEnter();
    // Starts invisible and fades in within 0.5 seconds. The fade has to end before the burst, or
    // it would bring the hidden carrier back into view.
    setOpacity(0);
    runAction(FadeIn::create(kBubbleFadeIn));
}

// ---- ExplosionBullet ----

ExplosionBullet* ExplosionBullet::create(float angle) {
    using namespace weaponassets;
    // Asks for the first charge frame but names both sheets, as onEnter plays frames from the two
    // sets.
    SpriteFrame* frame = framesheets::frameFromSheets(kBurstChargeFrame.at(0),
                                                      {kBurstChargeSheet.c_str(), kBurstRingSheet.c_str()},
                                                      "the iron boss's charge");
    if (!frame) return nullptr;
    // Has its own set-up instead of createBulletOf, because the frame is already in hand;
    // initBullet must then be called here.
    ExplosionBullet* charge = createUnit<ExplosionBullet>([frame](ExplosionBullet* bullet) {
        if (!bullet->initWithSpriteFrame(frame)) return false;
        bullet->initBullet();
        return true;
    });
    if (charge) charge->angle_ = angle;
    return charge;
}

void ExplosionBullet::initBullet() {
    Bullet::initBullet();
    setBelongTo(UnitId_EnemySide);
    setInvincible(true);
}

void ExplosionBullet::initBody() {
    EnemyShot::initBody();
    if (PhysicsBody* body = getPhysicsBody()) body->setLinearDamping(kChargeDamping);
}

void ExplosionBullet::onEnter() {
    Bullet::onEnter();
    if (PhysicsBody* body = getPhysicsBody()) {
        body->setLinearDamping(kChargeDamping);
        // Angle 0 flies straight down and 90 flies left. Damping takes speed off in proportion, so
        // the dash from 2000 with damping 5 ends after about 400 units.
        body->setVelocity(Vec2(0.f, -1.f).rotated(-angle_ * angleunits::kDegreesToRadians) * kChargeSpeed);
    }
    setScaleX(kChargeStartScaleX);
    // Only the width grows, from a quarter to full; the height keeps its current scale.
    runAction(ScaleTo::create(kChargeGrow, 1.f, getScaleY()));
    std::vector<FiniteTimeAction*> flare;
    using weaponassets::kBurstChargeFrame;
    using weaponassets::kBurstRingFrame;
    // An animation that can't be made is left out of the sequence, so the burst at its end still
    // happens, only sooner.
    if (Animate* charge = EffectsManager::getFramesAnimation(
            kBurstChargeFrame.prefix(), static_cast<int>(kBurstChargeFrame.indices().values().size()),
            kChargeFrameTime, 0, 1, false))
        flare.push_back(charge);
    if (Animate* ring = EffectsManager::getFramesAnimation(
            kBurstRingFrame.prefix(), static_cast<int>(kBurstRingFrame.indices().values().size()),
            kChargeFrameTime, 0, 1, false))
        flare.push_back(ring);
    flare.push_back(CallFunc::create([this] {
        playSound(appassets::kBoss1ShootSound.at(1).c_str());
        burstInto(this, kDartRing);
        // The hidden carrier turns about 44 degrees a second and its guns turn with it, so each
        // 0.2 second round leaves about 9 degrees further round than the last.
        runAction(RepeatForever::create(RotateBy::create(kChargeTurnTime, kChargeTurn)));
    }));
    runAction(Sequence::create(flare));
    dieAfter(this, kChargeLife);
}

// ---- AutoExplosionOfYizhiBoss ----

AutoExplosionOfYizhiBoss* AutoExplosionOfYizhiBoss::create(const std::string& frameName) {
    return createBulletOf<AutoExplosionOfYizhiBoss>(frameName);
}

void AutoExplosionOfYizhiBoss::onEnter() {
    Bullet::onEnter();
    // Reset on each entry, so a shot that enters again can burst again.
    exploded_ = false;
    runAction(callAfter(explosionTime_, [this] { explode(); }));
}

void AutoExplosionOfYizhiBoss::OtherDealWhenContact(const BasePro& other) {
    // Touching anything but the screen edge sets off the burst at once, ahead of the timer.
    if (!isScreenEdge(other)) explode();
}

void AutoExplosionOfYizhiBoss::explode() {
    // Both the timer and a contact can lead here; without the flag the second would hang another
    // ring on the shot.
    if (exploded_) return;
    exploded_ = true;
    // It flies on invisibly as the guns' carrier until they have fired.
    setInvincible(true);
    setInvincibleAtEdge(true);
    deathBlastAt(worldPosition(this));
    burstInto(this, kBurstRing);
    // One interval more than the shots need: 0.1 times 2 gives 0.2 seconds, so the single round is
    // out before the carrier goes.
    dieAfter(this, kBurstRing.interval * static_cast<float>(kBurstRing.shots + 1));
}

// ---- ExplosionCyclotronOfYizhiBoss ----

ExplosionCyclotronOfYizhiBoss* ExplosionCyclotronOfYizhiBoss::create(const std::string& frameName) {
    return createBulletOf<ExplosionCyclotronOfYizhiBoss>(frameName);
}

void ExplosionCyclotronOfYizhiBoss::initBullet() {
    Bullet::initBullet();
    setInvincible(true);
}

void ExplosionCyclotronOfYizhiBoss::onEnter() {
    Bullet::onEnter();
    runAction(callAfter(kCyclotronDelay, [this] {
        setInvincibleAtEdge(true);
        deathBlastAt(worldPosition(this));
        burstInto(this, kReversingRing);
        // Spins either way with equal chance. At 1200 degrees a second the ring makes about half a
        // turn between rounds 0.15 seconds apart.
        runAction(RepeatForever::create(
            RotateBy::create(1.f, rand0To1() < 0.5f ? kCyclotronSpin : -kCyclotronSpin)));
    }));
    // Counted from entry, so the delay is added: 0.5 plus 2.5 ends it at 3 seconds, well after the
    // guns stop at about 2.
    dieAfter(this, kCyclotronDelay + kCyclotronLife);
}
