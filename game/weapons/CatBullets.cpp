/*
 * A beast leaps about the battle in a chain of jumps that renews itself, and what it touches gets
 * a claw mark carrying the beast's hurts and owner. Entering the scene starts the first jump, and
 * the end of one jump starts the next, aimed afresh. The contact handler feeds back into that
 * chain through bonus_, which lengthens later leaps, and puts a CatClaw on the battle layer along
 * the leap's direction. The claw then shrinks, slides and fades by its own actions.
 */
#include "game/weapons/CatBullets.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"
#include "game/app/AppAssets.h"
#include "game/battle/ContactMasks.h"
#include "game/battle/GameData.h"
#include "game/weapons/BulletAim.h"
#include "game/weapons/BulletKit.h"
#include "game/weapons/WeaponAssets.h"

using namespace engine;
using namespace bulletkit;

namespace {

constexpr Size kCatBody{100.f, 50.f};
constexpr float kCatScale = 0.7f;
constexpr float kJumpLength = 150.f;
constexpr float kJumpLengthSpread = 50.f;
constexpr float kFirstJumpTime = 0.2f;
constexpr float kLaterJumpTime = 0.15f;
constexpr float kJumpTimeSpread = 0.03f;
constexpr float kSitTime = 0.05f;
constexpr float kSitSpread = 0.2f;
constexpr float kTargetMargin = 50.f;
constexpr float kStayTime = 5.f;
constexpr float kBossBonus = 150.f;
constexpr float kClawDelay = 0.05f;

constexpr float kClawScale = 3.f;
constexpr float kClawShrink = 0.1f;
constexpr float kClawReach = 100.f;
constexpr float kClawReachSpread = 20.f;
constexpr float kClawFade = 0.25f;

}  // namespace

// ---- CatBullet ----

CatBullet* CatBullet::create(bool mirrored, CatType type) {
    CatBullet* cat = createEmptyBullet<CatBullet>([mirrored, type](CatBullet* beast) {
        beast->mirrored_ = mirrored;
        // The type indexes the picture tables in addPoses(), so a value outside 0 to 2 is pulled
        // to the nearer end: 5 becomes 2.
        beast->type_ = static_cast<CatType>(std::clamp(static_cast<int>(type), 0, 2));
    });
    if (cat) cat->addPoses();
    return cat;
}

// Reads mirrored_ and type_, so it must run after create() has set them. Either pose may be null,
// and jump() then simply leaps without showing it.
void CatBullet::addPoses() {
    const int sideIndex = mirrored_ ? 1 : 0;
    stay_ = picture(weaponassets::kCatStay[type_][sideIndex].c_str());
    leap_ = picture(weaponassets::kCatJump[type_][sideIndex].c_str());
    for (Sprite* pose : {stay_, leap_}) {
        if (pose) addChild(pose);
    }
    if (leap_) leap_->setVisible(false);
}

void CatBullet::initBullet() {
    Bullet::initBullet();
    setInvincible(true);
    setScale(kCatScale);
    bonus_ = 0.f;
    leaving_ = false;
}

void CatBullet::initBody() {
    setPhysicsBody(boxBody(kCatBody));
    contactmasks::applyMasks(getPhysicsBody(), contactmasks::kPlayerBulletMasks);
}

void CatBullet::onEnter() {
    Bullet::onEnter();
    // The flag does not cut short the leap under way; nextDirection() reads it when the next one
    // starts.
    runAction(callAfter(kStayTime, [this] { leaving_ = true; }));
    jump(true);
}

// Falls back to the side's diagonal when leaving, when the target is more than 50 off screen, or
// when the beast already stands on it, since a zero vector has no direction. A way of (30, 100) is
// too steep and becomes the diagonal, while (100, 50) is kept as about (0.89, 0.45). Targets below
// pass the steepness test.
Vec2 CatBullet::nextDirection() const {
    const Vec2 diagonal = Vec2(side(), 1.f).normalized();
    if (leaving_) return diagonal;
    const Vec2 at = worldPosition(this);
    const Vec2 target = GameData::getInstance()->getNearTargetByPos(at);
    if (!bulletaim::onScreen(target, kTargetMargin)) return diagonal;
    const Vec2 way = target - at;
    if (way.lengthSquared() <= 0.f) return diagonal;
    // No leap steeper than 45 degrees upward: it flattens toward the beast's side.
    if (way.y > std::fabs(way.x)) return diagonal;
    return way.normalized();
}

void CatBullet::jump(bool first) {
    direction_ = first ? Vec2(side(), 1.f).normalized() : nextDirection();
    const float length = kJumpLength + kJumpLengthSpread * rand0To1() + bonus_;
    const float time = (first ? kFirstJumpTime : kLaterJumpTime) + kJumpTimeSpread * rand0To1();
    // The first leap goes (side x length, length): its diagonal is length times root two.
    const Vec2 leap = first ? Vec2(side() * length, length) : direction_ * length;
    if (stay_) stay_->setVisible(false);
    if (leap_) leap_->setVisible(true);
    // The next jump is called from the end of this sequence, so two leaps of one chain do not
    // overlap. The random sit of 0.05 to 0.25 s is drawn anew for each leap.
    runAction(Sequence::create(
        EaseExponentialOut::create(MoveBy::create(time, leap)), CallFunc::create([this] {
            if (stay_) stay_->setVisible(true);
            if (leap_) leap_->setVisible(false);
        }),
        DelayTime::create(kSitTime + kSitSpread * rand0To1()), CallFunc::create([this] { jump(false); })));
}

void CatBullet::OtherDealWhenContact(const BasePro& other) {
    if (isScreenEdge(other)) return;
    contactAt_ = other.getContactPos();
    // The bonus lasts until another contact changes it: a leap of 150 to 200 becomes 300 to 350
    // after touching the enemy side.
    bonus_ = other.getMyId() == UnitId_EnemySide ? kBossBonus : 0.f;
    // Direction and hurts are copied now because a new jump may change direction_ before the claw
    // appears.
    const Vec2 direction = direction_;
    const int hurts = getHurts();
    runAction(callAfter(kClawDelay, [this, direction, hurts] {
        Node* layer = battleLayer();
        CatClaw* claw = layer ? CatClaw::create(direction) : nullptr;
        if (!claw) return;
        claw->setHurts(hurts);
        claw->setBelongTo(getBelongTo());
        claw->setPosition(layer->convertToNodeSpace(contactAt_));
        layer->addChild(claw);
    }));
}

// ---- CatClaw ----

CatClaw* CatClaw::create(const Vec2& direction) {
    return createBulletFromFile<CatClaw>(weaponassets::kCatClaw.name(), [&direction](CatClaw* claw) {
        // A zero direction becomes straight up, so the claw has a way to turn and slide.
        claw->direction_ = direction.lengthSquared() > 0.f ? direction.normalized() : Vec2(0.f, 1.f);
    });
}

void CatClaw::initBullet() {
    Bullet::initBullet();
    setInvincible(true);
}

void CatClaw::initBody() {
    setPhysicsBody(circleBody(getContentSize().width * 0.5f));
    contactmasks::applyMasks(getPhysicsBody(), contactmasks::kPlayerBulletMasks);
}

void CatClaw::onEnter() {
    Bullet::onEnter();
    playSound(appassets::kClowSound.c_str());
    setRotation(bulletaim::rotationOf(direction_));
    setScale(kClawScale);
    const float reach = kClawReach + kClawReachSpread * rand0To1();
    runAction(ScaleTo::create(kClawShrink, 1.f));
    // Sliding and fading both take 0.25 s, so the claw ends its 100 to 120 points just as it
    // vanishes.
    runAction(MoveBy::create(kClawFade, direction_ * reach));
    runAction(Sequence::create(FadeOut::create(kClawFade), CallFunc::create([this] { DeathForce(); })));
}
