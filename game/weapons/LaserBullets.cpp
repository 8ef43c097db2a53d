/*
 * Builds a beam from two child pictures that run the same timeline, while the node itself moves
 * sideways. The x scale opens and closes the pictures; the physics box has a fixed size that
 * openAndClose does not touch. The muzzle's sequence also ends the laser. OutsideLaser reuses
 * LaserBullet::onEnter and changes it through openBeamScale and startMotion, so level_ and offset_
 * must be set before the node enters the scene.
 */
#include "game/weapons/LaserBullets.h"

#include "engine/actions/Actions.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"
#include "game/app/AppAssets.h"
#include "game/battle/ContactMasks.h"
#include "game/weapons/BulletKit.h"
#include "game/weapons/DamageTicks.h"
#include "game/weapons/WeaponAssets.h"

using namespace engine;
using namespace bulletkit;

namespace {

constexpr float kDelay = 1.f;
constexpr float kWidening = 2.f;
constexpr float kHolding = 3.f;
constexpr float kClosing = 2.f;
constexpr float kOpenScale = 2.f;
constexpr float kClosedScale = 0.05f;
constexpr float kSideOpenScale = 1.f;
constexpr int kFullLevel = 2;  // the card laser opens to the full width

constexpr float kCoreScaleY = 2000.f;
constexpr float kMuzzleScaleY = 2.f;
constexpr Vec2 kMuzzleAt{0.f, -25.f};
// The core starts this far below the muzzle picture's height: just above the glow.
constexpr float kCoreBelowMuzzleTop = 25.f;

constexpr Size kBodySize{25.f, 2000.f};
// Half the height, so that the box begins at the node and reaches up 2000.
constexpr Vec2 kBodyOffset{0.f, 1000.f};
constexpr float kBodyMass = 0.0001f;

constexpr float kJitter = 2.f;
constexpr float kJitterTime = 0.1f;

constexpr float kBaseScale = 1.5f;
constexpr float kBaseFadeIn = 0.1f;
constexpr float kSweepTime = 0.6f;

PhysicsBody* laserBody() {
    PhysicsBody* body = boxBody(kBodySize, kBodyOffset);
    body->setMass(kBodyMass);
    return body;
}

}  // namespace

// ---- LaserBullet ----

LaserBullet* LaserBullet::create(int level) {
    return createEmptyBullet<LaserBullet>([level](LaserBullet* laser) { laser->level_ = level; });
}

void LaserBullet::initBullet() {
    Bullet::initBullet();
    setInvincible(true);
    setInvincibleAtEdge(true);
    setInvincibleAbsolutely(true);
}

// The body has to be set first, as the masks go on what getPhysicsBody returns.
void LaserBullet::initBody() {
    setPhysicsBody(laserBody());
    contactmasks::applyMasks(getPhysicsBody(), contactmasks::kPlayerBulletMasks);
}

// Level 2 and above give 2, lower levels 1.
float LaserBullet::openBeamScale() const {
    return level_ >= kFullLevel ? kOpenScale : kOpenScale * 0.5f;
}

void LaserBullet::onEnter() {
    Bullet::onEnter();
    ListeningStopWeapon();
    playSound(appassets::kLaserSound.c_str());
    Sprite* muzzle = picture(weaponassets::kLaserMuzzle.c_str());
    Sprite* core = picture(weaponassets::kLaserCore.c_str());
    if (muzzle) {
        muzzle->setPosition(kMuzzleAt);
        muzzle->setScale(kClosedScale, kMuzzleScaleY);
        addChild(muzzle);
        openAndClose(muzzle, true);
    }
    if (core) {
        // The bottom anchor makes the large y scale stretch upward only. With a muzzle 60 high the
        // core starts at y 35; without one, at -25.
        const float muzzleHeight = muzzle ? muzzle->getContentSize().height : 0.f;
        core->setAnchorPoint(Vec2(0.5f, 0.f));
        core->setPosition(Vec2(kMuzzleAt.x, muzzleHeight - kCoreBelowMuzzleTop));
        core->setScale(kClosedScale, kCoreScaleY);
        addChild(core, -1);
        openAndClose(core, false);
    }
    // Without its muzzle picture the laser still ends with its schedule.
    if (!muzzle) dieAfter(this, kDelay + kWidening + kHolding + kClosing);
    damageticks::start(this);
    startMotion();
}

// Only the x scale is animated, and the steps last 1 + 2 + 3 + 2 = 8 s. One sprite alone gets
// endsTheLaser, so that DeathForce comes once, after the closing.
void LaserBullet::openAndClose(Sprite* sprite, bool endsTheLaser) {
    const float keepY = sprite->getScaleY();
    std::vector<FiniteTimeAction*> steps = {
        DelayTime::create(kDelay), ScaleTo::create(kWidening, openBeamScale(), keepY),
        DelayTime::create(kHolding),
        Spawn::create(ScaleTo::create(kClosing, kClosedScale, keepY), FadeOut::create(kClosing))};
    if (endsTheLaser) steps.push_back(CallFunc::create([this] { DeathForce(); }));
    sprite->runAction(Sequence::create(steps));
}

void LaserBullet::startMotion() {
    runAction(RepeatForever::create(Sequence::create(MoveBy::create(kJitterTime, Vec2(kJitter, 0.f)),
                                                     MoveBy::create(kJitterTime, Vec2(-kJitter, 0.f)))));
}

// ---- OutsideLaser ----

OutsideLaser* OutsideLaser::create(const Vec2& offset, int level) {
    // The offset is captured by reference, so the callback must run before create returns.
    return createEmptyBullet<OutsideLaser>([&offset, level](OutsideLaser* laser) {
        laser->offset_ = offset;
        laser->level_ = level;
    });
}

float OutsideLaser::openBeamScale() const {
    return kSideOpenScale;
}

void OutsideLaser::onEnter() {
    LaserBullet::onEnter();
    if (Sprite* base = picture(weaponassets::kLaserBase.c_str())) {
        base->setScale(kBaseScale);
        base->setOpacity(0);
        addChild(base, -1);
        // The fade-in of 0.1 s, a wait of 5.9 s and the fade-out of 2 s match the beam's 8 s.
        base->runAction(Sequence::create(FadeIn::create(kBaseFadeIn),
                                         DelayTime::create(kDelay + kHolding + kWidening - kBaseFadeIn),
                                         FadeOut::create(kClosing)));
    }
}

// Starting at its offset, the laser swings to the mirrored side and back: an offset of 80 gives a
// move of -160, then +160, in 1.2 s.
void OutsideLaser::startMotion() {
    const Vec2 across(-2.f * offset_.x, 0.f);
    runAction(RepeatForever::create(
        Sequence::create(EaseCircleInOut::create(MoveBy::create(kSweepTime, across)),
                         EaseCircleInOut::create(MoveBy::create(kSweepTime, -across)))));
}
