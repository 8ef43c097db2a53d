/*
 * Builds a spinning ring whose flames are child sprites without bodies, while one circular body at
 * the ring's centre makes the contacts for all of them. Rotating the ring carries the flames
 * round, and a repeating tick widens the body. At the top level a delayed call swaps the flames
 * for free bullets on the battle layer shortly before the ring dies; at lower levels they fade
 * where they are. satellites_ links the two stages: onEnter fills it and flyOut empties it.
 */
#include "game/weapons/SurroundBullets.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "game/app/AppAssets.h"
#include "game/battle/ContactMasks.h"
#include "game/weapons/AngleUnits.h"
#include "game/weapons/BulletKit.h"
#include "game/weapons/DamageTicks.h"
#include "game/weapons/WeaponAssets.h"

using namespace engine;
using namespace bulletkit;

namespace {

constexpr int kLevels = 3;
constexpr float kRingRadius[kLevels] = {200.f, 250.f, 300.f};
constexpr int kFlames[kLevels] = {3, 4, 5};
constexpr float kLife = 8.f;
constexpr float kSpinDegrees = 600.f;
constexpr float kSpinMinTime = 1.f;
constexpr float kSpinMaxTime = 1.2f;
constexpr float kFirstBodyRadius = 10.f;
constexpr float kBodyGrowthPerSecond = 180.f;
constexpr float kBodyReach = 1.1f;  // of the ring radius
constexpr int kFlyOutLevel = 3;
constexpr float kFlyOutBeforeEnd = 0.5f;
constexpr float kFlyOutSpeed = 1000.f;
// Long enough to cross the whole screen: a flame thrown from beyond the edge never crosses it.
constexpr float kFlyOutLife = 1.5f;

constexpr float kFlameStartScale = 0.2f;
constexpr float kFlameMoveOut = 1.5f;
constexpr float kFlameGrow = 1.f;
constexpr float kFlameFade = 2.f;

// Levels 1 to 3 become table indexes 0 to 2, and a level outside that range takes the nearest end:
// 0 reads index 0, 7 reads index 2.
int levelIndex(int level) {
    return std::clamp(level, 1, kLevels) - 1;
}

}  // namespace

// ---- SurroundBullet ----

SurroundBullet* SurroundBullet::create(const std::string& file, float duration, bool flyOut) {
    SurroundBullet* flame = new SurroundBullet();
    // A flame whose picture fails to load is deleted by hand, since it joins the autorelease pool
    // only after success. Callers must be ready for null.
    if (!flame->initWithFile(file)) {
        delete flame;
        return nullptr;
    }
    flame->duration_ = duration;
    flame->flyOut_ = flyOut;
    flame->autorelease();
    return flame;
}

// The move reads offset_ here, so setOffset has to be called before the flame enters the scene.
void SurroundBullet::onEnter() {
    Sprite::onEnter();
    setScale(kFlameStartScale);
    runAction(MoveTo::create(kFlameMoveOut, offset_));
    runAction(ScaleTo::create(kFlameGrow, 1.f));
    // With a duration of 8 the flame waits 6 s and fades for 2. A duration under 2 gives no wait,
    // but the fade still takes its full 2 s.
    if (!flyOut_)
        runAction(Sequence::create(DelayTime::create(std::max(0.f, duration_ - kFlameFade)),
                                   FadeOut::create(kFlameFade)));
}

// ---- FlyOutBullet ----

FlyOutBullet* FlyOutBullet::create() {
    return createBulletFromFile<FlyOutBullet>(weaponassets::kRingFlyOut.name());
}

void FlyOutBullet::initBullet() {
    Bullet::initBullet();
    setInvincible(true);
    setBelongTo(UnitId_RedWeapon);
}

void FlyOutBullet::onEnter() {
    Bullet::onEnter();
    // At 1000 points a second, 1.5 s of life gives a thrown flame about 1500 points of travel.
    dieAfter(this, kFlyOutLife);
}

void FlyOutBullet::initBody() {
    setPhysicsBody(circleBody(getContentSize().width * 0.5f));
    contactmasks::applyMasks(getPhysicsBody(), contactmasks::kPlayerBulletMasks);
}

// ---- BulletSurroundMainPl ----

BulletSurroundMainPl* BulletSurroundMainPl::create(int level) {
    // The level is clamped as it is stored, so the later test against kFlyOutLevel sees a value in
    // range too: 9 becomes 3.
    return createEmptyBullet<BulletSurroundMainPl>(
        [level](BulletSurroundMainPl* ring) { ring->level_ = std::clamp(level, 1, kLevels); });
}

void BulletSurroundMainPl::initBullet() {
    Bullet::initBullet();
    setBelongTo(UnitId_RedWeapon);
    setInvincible(true);
    setInvincibleAtEdge(true);
    bodyRadius_ = kFirstBodyRadius;
}

float BulletSurroundMainPl::getRingRadius() const {
    return kRingRadius[levelIndex(level_)];
}

void BulletSurroundMainPl::initBody() {
    setPhysicsBody(circleBody(kFirstBodyRadius));
    contactmasks::applyMasks(getPhysicsBody(), contactmasks::kPlayerBulletMasks);
}

void BulletSurroundMainPl::onEnter() {
    Bullet::onEnter();
    ListeningStopWeapon();
    const int index = levelIndex(level_);
    const bool flies = level_ >= kFlyOutLevel;
    satellites_.clear();
    for (int i = 0; i < kFlames[index]; ++i) {
        SurroundBullet* flame = SurroundBullet::create(weaponassets::kRingFlame.at(index + 1), kLife, flies);
        if (!flame) continue;
        // The flames are spaced evenly: four at level 2 stand at 0, 90, 180 and 270 degrees, 250
        // points from the centre.
        Vec2 place =
            Vec2::forAngle(angleunits::kDegreesToRadians * 360.f * i / kFlames[index]) * getRingRadius();
        flame->setOffset(place);
        addChild(flame);
        satellites_.push_back(flame);
    }
    // One 600-degree turn takes 1 to 1.2 s, so rings spin at 500 to 600 degrees a second and two
    // of them need not match.
    runAction(RepeatForever::create(RotateBy::create(randomReal(kSpinMinTime, kSpinMaxTime), kSpinDegrees)));
    // The body widens towards the flames a tick at a time, on the same shape.
    damageticks::start(this, [this]() -> PhysicsBody* {
        // Level 1 stops growing at 1.1 * 200 = 220 points, which takes about 1.2 s from the first
        // radius of 10. The test comes before the step, so the last step may pass the limit by
        // less than one tick's growth.
        if (bodyRadius_ >= kBodyReach * getRingRadius()) return nullptr;
        bodyRadius_ += kBodyGrowthPerSecond * damageticks::kInterval;
        if (PhysicsShape* shape = getPhysicsBody() ? getPhysicsBody()->getFirstShape() : nullptr)
            shape->setRadius(bodyRadius_);
        return nullptr;
    });
    // The throw comes at 7.5 s. It has to precede the ring's death at 8 s, because the flames are
    // its children and leave with it.
    if (flies) runAction(callAfter(kLife - kFlyOutBeforeEnd, [this] { flyOut(); }));
    dieAfter(this, kLife);
}

void BulletSurroundMainPl::flyOut() {
    Node* layer = battleLayer();
    const Vec2 centre = worldPosition(this);
    for (SurroundBullet* flame : satellites_) {
        // The place is read before the removal: it depends on the parent ring, and the flame may
        // be freed once it is removed.
        const Vec2 at = worldPosition(flame);
        flame->removeFromParent();
        FlyOutBullet* thrown = layer ? FlyOutBullet::create() : nullptr;
        if (!thrown) continue;
        thrown->setHurts(getHurts());
        thrown->setPosition(layer->convertToNodeSpace(at));
        layer->addChild(thrown);
        // The ring turns clockwise: the tangent is the radius turned a quarter clockwise.
        const Vec2 out = at - centre;
        // A flame 300 points to the right of the centre has out = (300, 0), which gives (0, -300)
        // and so a velocity of (0, -1000).
        thrown->getPhysicsBody()->setVelocity(Vec2(out.y, -out.x).normalized() * kFlyOutSpeed);
    }
    // The list does not own the flames, so their pointers must not be kept after the removal.
    satellites_.clear();
}
