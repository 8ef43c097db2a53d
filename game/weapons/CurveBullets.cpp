/*
 * Enemy shots fly Bezier curves instead of moving by their speed. CurveBullet::onEnter() stops the
 * bullet, reads its world position and hands it to the virtual flyCurve(), where each kind picks
 * its control points and passes them to runCurve(). Growth and spin are separate actions that run
 * beside the curve. All paths are fixed at entry, so the position and any side or gun must be set
 * before the bullet joins the scene.
 */
#include "game/weapons/CurveBullets.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "game/app/AppAssets.h"
#include "game/weapons/BulletAim.h"
#include "game/weapons/BulletKit.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponAssets.h"

using namespace engine;
using bulletaim::screen;

namespace {

constexpr int kCurveHurts = -1000;
constexpr float kCurveMass = 0.1f;
constexpr float kCurveTime = 1.f;
constexpr float kCurveEndY = -120.f;
constexpr float kCurveEndFromMiddle = 100.f;
constexpr float kCurveSideMargin = 100.f;
constexpr float kCurveSwing = 300.f;
constexpr float kCurveFirstHeight = 0.8f;
constexpr float kCurveSecondHeight = 0.33f;
constexpr float kTurnedDown = 180.f;

// The side curve leaves 100 beyond the edge at half the start height, dipping first.
constexpr float kSideBeyond = 100.f;
constexpr float kSideDip = 0.6f;

constexpr float kBubbleStartScale = 0.5f;
constexpr float kBubbleGrow = 1.f;
constexpr float kBubbleCurveTime = 1.5f;
constexpr float kBubbleSwing = 200.f;
constexpr float kBubbleSideways = 0.3f;
constexpr float kBubbleDown = 0.1f;
constexpr float kBubbleDriftRenewal = 0.1f;

constexpr float kEyeGrowTo = 1.5f;
constexpr float kEyeGrowTime = 1.f;
constexpr float kEyeSpinPerSecond = 360.f;
constexpr float kEyeCurveTime = 3.f;
constexpr float kEyeSwing = 300.f;

float randomSide() {
    return rand0To1() < 0.5f ? -1.f : 1.f;
}

}  // namespace

// ---- CurveBullet ----

CurveBullet* CurveBullet::create(const std::string& frameName) {
    return createBulletOf<CurveBullet>(frameName);
}

void CurveBullet::initBullet() {
    Bullet::initBullet();
    setHurts(kCurveHurts);
}

void CurveBullet::initBody() {
    EnemyShot::initBody();
    // The mass is set after the base class has built the body, as there is nothing to set it on
    // before.
    if (PhysicsBody* body = getPhysicsBody()) body->setMass(kCurveMass);
}

void CurveBullet::onEnter() {
    Bullet::onEnter();
    standStill();
    flyCurve(bulletkit::worldPosition(this));
}

// Takes world coordinates, but BezierTo moves the node in its parent's space, so the points are
// converted first. Without a parent they are used as they are.
void CurveBullet::runCurve(float seconds, const Vec2& c1, const Vec2& c2, const Vec2& end) {
    Node* parent = getParent();
    auto local = [parent](const Vec2& p) { return parent ? parent->convertToNodeSpace(p) : p; };
    runAction(BezierTo::create(seconds, BezierConfig{local(c1), local(c2), local(end)}));
}

// Both control points lie near one side and are pushed apart by the random r. On a screen 640
// wide, from the right with start.y 1000 and r 100, they are (640, 800) and (440, 330), and the
// end is (220, -120), below the screen. A gun turned 180 degrees or more gives the mirror image.
void CurveBullet::flyCurve(const Vec2& start) {
    const float w = screen().width;
    const float r = kCurveSwing * rand0To1();
    const bool fromRight = !weapon_ || weapon_->getRotation() < kTurnedDown;
    if (fromRight) {
        runCurve(kCurveTime, Vec2(w - kCurveSideMargin + r, kCurveFirstHeight * start.y),
                 Vec2(w - kCurveSideMargin - r, kCurveSecondHeight * start.y),
                 Vec2(w * 0.5f - kCurveEndFromMiddle, kCurveEndY));
    } else {
        runCurve(kCurveTime, Vec2(kCurveSideMargin - r, kCurveFirstHeight * start.y),
                 Vec2(kCurveSideMargin + r, kCurveSecondHeight * start.y),
                 Vec2(w * 0.5f + kCurveEndFromMiddle, kCurveEndY));
    }
}

// ---- CurveBullet2 ----

CurveBullet2* CurveBullet2::create(const std::string& frameName, BullDirection side) {
    CurveBullet2* bullet = createBulletOf<CurveBullet2>(frameName);
    if (bullet) bullet->side_ = side;
    return bullet;
}

// From (320, 1000) to the right on a screen 640 wide, the control points are (320, 700) and (530,
// 400) and the end is (740, 500). The second point lies below the end, which makes the path dip
// before it leaves.
void CurveBullet2::flyCurve(const Vec2& start) {
    const float w = screen().width;
    const float endX = side_ == BullDirection_Left ? -kSideBeyond : w + kSideBeyond;
    const float halfY = start.y * 0.5f;
    // Down first, then bending out past the edge.
    runCurve(kCurveTime, Vec2(start.x, start.y - (start.y - halfY) * kSideDip),
             Vec2((start.x + endX) * 0.5f, halfY - kSideBeyond), Vec2(endX, halfY));
}

// ---- Bullet2OfBoss4 ----

Bullet2OfBoss4* Bullet2OfBoss4::create() {
    return createBulletOf<Bullet2OfBoss4>(weaponassets::kBoss4SmallBubbleFrame.name());
}

void Bullet2OfBoss4::initBullet() {
    CurveBullet::initBullet();
    setScale(kBubbleStartScale);
}

void Bullet2OfBoss4::onEnter() {
    CurveBullet::onEnter();
    // The swelling takes 1 s of the 1.5 s curve, so the bubble arrives at full size.
    runAction(ScaleTo::create(kBubbleGrow, 1.f));
}

void Bullet2OfBoss4::flyCurve(const Vec2& start) {
    const Size size = screen();
    // The player's place is read once, so the bubble does not follow later moves. Without a player
    // it heads below the middle of the screen.
    const Vec2 target = bulletaim::playerOr(Vec2(size.width * 0.5f, -100.f));
    const float side = randomSide();
    // Out to one side first, then in on the player from the other.
    const Vec2 c1 = start + Vec2(side * kBubbleSwing, -kBubbleSwing * 0.5f);
    const Vec2 c2 = target + Vec2(-side * kBubbleSwing * 0.5f, kBubbleSwing);
    runCurve(kBubbleCurveTime, c1, c2, target);
    // The wait equals the curve's time, so drifting starts as the curve ends and does not work
    // against it.
    runAction(callAfter(kBubbleCurveTime, [this] {
        schedule([this](float) { drift(kBubbleSideways, kBubbleDown); }, kBubbleDriftRenewal, "drift");
    }));
}

// ---- BezierBulletOfEyeBoss ----

BezierBulletOfEyeBoss* BezierBulletOfEyeBoss::create(const std::string& frameName) {
    return createBulletOf<BezierBulletOfEyeBoss>(frameName);
}

void BezierBulletOfEyeBoss::onEnter() {
    CurveBullet::onEnter();
    runAction(ScaleTo::create(kEyeGrowTime, kEyeGrowTo));
    bulletkit::spinForever(this, kEyeSpinPerSecond, 1.f);
}

// From (300, 1000) with side 1, the control points are (600, 700) and (-150, 350) and the end is
// (150, -100). They lie on opposite sides of the path, which gives it the S.
void BezierBulletOfEyeBoss::flyCurve(const Vec2& start) {
    const float side = randomSide();
    // A wide S down the screen, ending below it.
    const Vec2 end(start.x - side * kEyeSwing * 0.5f, -100.f);
    runCurve(kEyeCurveTime, start + Vec2(side * kEyeSwing, -start.y * 0.3f),
             Vec2(end.x - side * kEyeSwing, start.y * 0.35f), end);
}
