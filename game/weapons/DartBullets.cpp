/*
 * Spinning darts for the player and the bosses share one pattern: initBullet() sets the traits,
 * initBody() gives the shape and contact masks, and onEnter() starts the motion and effects. They
 * differ in what moves them: the boomerang mixes a timed move with a physical pull, the rebounding
 * dart flies on its body's velocity, and the tracing dart is placed anew at each update. The darts
 * that stay over their targets use damageticks to go on hurting them.
 */
#include "game/weapons/DartBullets.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "game/app/AppAssets.h"
#include "game/battle/ContactMasks.h"
#include "game/weapons/AngleUnits.h"
#include "game/weapons/BulletAim.h"
#include "game/weapons/BulletKit.h"
#include "game/weapons/DamageTicks.h"
#include "game/weapons/WeaponAssets.h"

using namespace engine;
using namespace bulletkit;

namespace {

constexpr int kDartHurts = -1000;
// Boomerang: out to the top in 2 s, pulled back from 1.8 s, gone at 3.3 s.
constexpr float kBoomerangSpinPerSecond = -2000.f;
constexpr float kBoomerangOutTime = 2.f;
constexpr float kBoomerangTopMargin = 100.f;
constexpr float kBoomerangPullAt = 1.8f;
constexpr float kBoomerangPull = 0.3f;
constexpr float kBoomerangPullFallbackY = 0.15f;  // of the screen height, without a player
constexpr float kBoomerangLife = 3.3f;

constexpr float kSmallDartSpin = -1080.f;
constexpr float kSmallDartSpinPeriod = 0.5f;

// The rebounding dart's fan: index 0 flies at 90 degrees (straight up), each index 30 more.
constexpr float kFanFirstDegrees = 90.f;
constexpr float kFanStepDegrees = 30.f;
constexpr Vec2 kRebounceLaunch{0.f, 10.f};
constexpr int kRebounceEdgeChances = 2;

constexpr float kTraceScale = 3.f;
constexpr float kTraceStep = 8.f;  // points per frame at most
constexpr float kTraceWander = 100.f;
constexpr float kTraceSpinPeriod = 1.5f;
constexpr float kTraceLife = 5.f;
constexpr float kTraceFade = 0.3f;

constexpr int kBossDartHurts = -30;
constexpr float kBoss3DartTrailScale = 2.5f;

// The bottom wall is left out, so touching it does not use up the rebounding dart's bounce.
bool isSideOrTopWall(const BasePro& other) {
    const int id = other.getMyId();
    return id == UnitId_WallLeft || id == UnitId_WallRight || id == UnitId_WallTop;
}

}  // namespace

// ---- DartBullet ----

DartBullet* DartBullet::create(const std::string& frameName) {
    return createBulletOf<DartBullet>(frameName);
}

void DartBullet::initBullet() {
    Bullet::initBullet();
    setHurts(kDartHurts);
    setInvincible(true);
}

void DartBullet::initBody() {
    setPhysicsBody(circleBody(getContentSize().width * 0.5f));
    contactmasks::applyMasks(getPhysicsBody(), contactmasks::kPlayerBulletMasks);
}

void DartBullet::onEnter() {
    Bullet::onEnter();
    playSound(appassets::kFeibiaoSound.c_str());
    addParticle(weaponassets::kDartTrail.c_str(), this,
                Vec2(getContentSize().width * 0.5f, getContentSize().height * 0.5f));
    spinForever(this, kBoomerangSpinPerSecond, 1.f);
    const Size screen = bulletaim::screen();
    Node* parent = getParent();
    const Vec2 top(screen.width * 0.5f, screen.height - kBoomerangTopMargin);
    // MoveTo works in the parent's space, so the world point is converted. On a screen of 640 by
    // 960 the goal is (320, 860).
    runAction(EaseExponentialOut::create(
        MoveTo::create(kBoomerangOutTime, parent ? parent->convertToNodeSpace(top) : top)));
    // The pull starts while the move still has 0.2 s to run, but the easing has by then covered 1
    // - 2^-9 of the way, about 99.8 percent, so the two hardly overlap. The player's place is read
    // at this moment, not at launch, and is not followed afterwards.
    runAction(callAfter(kBoomerangPullAt, [this, screen] {
        const Vec2 home =
            bulletaim::playerOr(Vec2(screen.width * 0.5f, kBoomerangPullFallbackY * screen.height));
        if (PhysicsBody* body = getPhysicsBody())
            body->applyForce(bulletaim::wayTo(worldPosition(this), home) * kBoomerangPull);
    }));
    // Leaves 1.5 s for the way back after the pull begins.
    dieAfter(this, kBoomerangLife);
}

// ---- DartBulletSmall ----

DartBulletSmall* DartBulletSmall::create(const std::string& frameName) {
    return createBulletOf<DartBulletSmall>(frameName);
}

void DartBulletSmall::initBullet() {
    Bullet::initBullet();
    setInvincible(true);
}

void DartBulletSmall::initBody() {
    setPhysicsBody(circleBody(getContentSize().width * 0.5f));
    contactmasks::applyMasks(getPhysicsBody(), contactmasks::kPlayerBulletMasks);
}

void DartBulletSmall::onEnter() {
    Bullet::onEnter();
    spinForever(this, kSmallDartSpin, kSmallDartSpinPeriod);
}

// ---- DartBulletRebounce ----

DartBulletRebounce* DartBulletRebounce::create(const std::string& frameName, int index) {
    DartBulletRebounce* dart = createBulletOf<DartBulletRebounce>(frameName);
    if (dart) dart->index_ = index;
    return dart;
}

void DartBulletRebounce::initBullet() {
    Bullet::initBullet();
    setHurts(kDartHurts);
    setInvincible(true);
}

void DartBulletRebounce::initBody() {
    PhysicsBody* body = circleBody(getContentSize().width * 0.5f);
    // A first velocity straight up, replaced in onEnter() once the index and speed are known.
    body->setVelocity(kRebounceLaunch);
    setPhysicsBody(body);
    contactmasks::applyMasks(body, contactmasks::kPlayerDartMasks);
}

void DartBulletRebounce::onEnter() {
    Bullet::onEnter();
    setMaxChance(kRebounceEdgeChances);
    spinForever(this, kBoomerangSpinPerSecond, 1.f);
    // Angles run counterclockwise from the right: index 1 gives 120 degrees, up and to the left,
    // and index -1 gives 60, up and to the right. Both index_ and bltFlySpeed_ must be set before
    // the dart enters the scene.
    const float degrees = kFanFirstDegrees + kFanStepDegrees * static_cast<float>(index_);
    if (PhysicsBody* body = getPhysicsBody())
        body->setVelocity(Vec2::forAngle(degrees * angleunits::kDegreesToRadians) *
                          static_cast<float>(bltFlySpeed_));
}

// The changed masks stay for the rest of the flight; touching a wall again just sets the same
// ones.
void DartBulletRebounce::OtherDealWhenContact(const BasePro& other) {
    // One bounce off the walls; from then on it flies through them and hits like a shot.
    if (isSideOrTopWall(other)) contactmasks::applyMasks(getPhysicsBody(), contactmasks::kPlayerBulletMasks);
}

// ---- DartBulletTrace ----

DartBulletTrace* DartBulletTrace::create(const std::string& frameName) {
    return createBulletOf<DartBulletTrace>(frameName);
}

void DartBulletTrace::initBullet() {
    Bullet::initBullet();
    setScale(kTraceScale);
    setInvincible(true);
    setInvincibleAtEdge(true);
}

void DartBulletTrace::initBody() {
    // The radius is multiplied by the scale to fit the enlarged picture: a frame 40 wide gives 60.
    const float radius = getContentSize().width * 0.5f * kTraceScale;
    setPhysicsBody(circleBody(radius));
    contactmasks::applyMasks(getPhysicsBody(), contactmasks::kPlayerBulletMasks);
}

void DartBulletTrace::onEnter() {
    Bullet::onEnter();
    const Vec2 centre(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    // The same trail is added twice at the same point, which makes it denser.
    for (int i = 0; i < 2; ++i) addParticle(weaponassets::kDartTrail.c_str(), this, centre);
    spinForever(this, kSmallDartSpin, kTraceSpinPeriod);
    // With no maker given, the circle stays the same body and its contacts are restarted. The
    // chase keeps the dart on top of its target, where one contact would hurt just once.
    damageticks::start(this);
    schedule([this](float dt) { chase(dt); }, "chase");
    // The chase goes on during the 0.3 s fade, so the dart lives 5.3 s in all.
    runAction(Sequence::create(DelayTime::create(kTraceLife), FadeOut::create(kTraceFade),
                               CallFunc::create([this] { DeathForce(); })));
}

// Steps toward the closest enemy, with a new random offset of up to 100 on both axes at each call,
// so the dart jitters around its target. With no enemy the goal is its own place plus that offset,
// and it wanders. The step is a length per call and does not use the elapsed time: 60 calls a
// second allow at most 480 points.
void DartBulletTrace::chase(float) {
    const Vec2 at = worldPosition(this);
    const Vec2 goal = bulletaim::closestEnemyOr(at, at) +
                      Vec2(kTraceWander * randMinus1To1(), kTraceWander * randMinus1To1());
    const Vec2 way = goal - at;
    // A goal nearer than 8 is reached exactly, not overshot. A way of (60, 80) is 100 long, so the
    // dart moves by (4.8, 6.4). A zero way is skipped, as it has no direction.
    const float step = std::min(way.length(), kTraceStep);
    if (step > 0.f) placeAtWorld(this, at + way.normalized() * step);
}

// ---- BossDart ----

BossDart* BossDart::create(const std::string& frameName) {
    return createBulletOf<BossDart>(frameName);
}

void BossDart::initBullet() {
    Bullet::initBullet();
    setHurts(kBossDartHurts);
}

void BossDart::initBody() {
    PhysicsBody* body = PhysicsBody::createBox(getContentSize());
    // Gravity pulls this dart down, and with rotation off a push cannot make it tumble.
    body->setGravityEnable(true);
    body->setRotationEnable(false);
    setPhysicsBody(body);
    contactmasks::applyMasks(body, contactmasks::kEnemyBulletPushingMasks);
}

void BossDart::onEnter() {
    Bullet::onEnter();
    // The trail sits at the middle of the picture's lower edge.
    addParticle(weaponassets::kBossDartTrail.c_str(), this, Vec2(getContentSize().width * 0.5f, 0.f));
}

// ---- DartOfBoss3 ----

DartOfBoss3* DartOfBoss3::create() {
    return createBulletOf<DartOfBoss3>(weaponassets::kBoss3BigDartFrame.name());
}

void DartOfBoss3::initBullet() {
    Bullet::initBullet();
    setInvincible(true);
}

void DartOfBoss3::initBody() {
    setPhysicsBody(circleBody(getContentSize().width * 0.5f));
    // These masks are written out here because they also name the player's dart, beside the
    // player's plane.
    contactmasks::applyMasks(
        getPhysicsBody(), {contactmasks::kEnemyBullet, 0,
                           contactmasks::kPlayerDart | contactmasks::kMainPlane | contactmasks::kSpareTest});
}

void DartOfBoss3::onEnter() {
    Bullet::onEnter();
    addParticle(weaponassets::kBoss3DartTrail.c_str(), this,
                Vec2(getContentSize().width * 0.5f, getContentSize().height * 0.5f), kBoss3DartTrailScale);
    // Restarts the contacts on the same body, so a plane that stays under the dart is hurt again
    // and again.
    damageticks::start(this);
}
