/*
 * Runs a boss's attacks as a chain. StartAI stores the level, builds the attack list and calls
 * NextAction, which picks a tag and passes it to SelectAction; the attack chosen there has to
 * queue the following NextAction itself. Movements run as actions on the boss, while timers run on
 * this node and are stamped with actionCount_, so those of a finished attack do nothing. Armature
 * events arrive through one callback and go to the handler in frameHandler_, which playArmat
 * replaces with each animation.
 */
#include "game/bosses/BossAI.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/actions/DelayedCall.h"
#include "engine/armature/Armature.h"
#include "engine/base/Random.h"
#include "engine/base/WeakRef.h"
#include "game/battle/GameData.h"
#include "game/battle/UnitId.h"
#include "game/bosses/BaseBoss.h"
#include "game/bosses/BossHpBar.h"
#include "game/planes/MainPlane.h"
#include "game/weapons/Weapon.h"

using namespace engine;

namespace {
constexpr float kMiddleHeight = 0.75f;
constexpr float kMidRightShare = 0.63f;
constexpr float kEdgeHeight = 0.8f;
constexpr float kMoveSecondsPer300 = 0.5f;
constexpr float kMoveBaseSeconds = 0.5f;
constexpr float kDirectionFirst = 0.8f;
constexpr float kDirectionSpread = 1.5f;
constexpr float kDashTime = 0.5f;
constexpr float kDashBelowPlayer = 50.f;
const Vec2 kNoPlayerTarget(360.f, 100.f);

// Seconds of a move to a point: longer the farther it is.
float moveTime(float distance) {
    // A distance of 600 takes 600 / 300 * 0.5 + 0.5 = 1.5 seconds; even a move of no length takes
    // half a second.
    return distance / 300.f * kMoveSecondsPer300 + kMoveBaseSeconds;
}
}  // namespace

bool BossAI::init(BaseBoss* boss) {
    if (!PlaneAI::init() || !boss) return false;
    setTarget(boss);
    if (Armature* armature = boss->getArmature()) {
        // The armature holds this callback, so it gets a weak reference: an event that comes after
        // the behaviour is gone is dropped.
        WeakRef<BossAI> self(this);
        armature->getAnimation()->setFrameEventCallback([self](Armature*, const std::string& event, int) {
            if (BossAI* ai = self.get()) ai->onFrameEvent(event);
        });
    }
    return true;
}

BaseBoss* BossAI::getBoss() const {
    // The cast holds because init sets a BaseBoss as the target; setting another kind of node
    // later would break it.
    return static_cast<BaseBoss*>(target_);
}

void BossAI::StartAI(int level) {
    // Set before the list is built, since an initAction override may choose by level.
    level_ = level;
    direction_ = rand0To1() < 0.5f ? -0.5f : 0.5f;
    changeDirect();
    InitActionVec();
    NextAction();
}

void BossAI::InitActionVec() {
    actions_ = initAction();
    cursor_ = 0;
}

void BossAI::NextAction() {
    // Counted up first: this cancels what the previous attack still has queued, and timers started
    // from SelectAction carry the new number.
    ++actionCount_;
    // Back to the rest loop before the attack is selected, so that an animation the attack starts
    // is not overwritten.
    playArmat(0, 1.f);
    currentTag_ = getTag();
    SelectAction(currentTag_);
}

int BossAI::getTag() {
    // With a list of {2, 4} the first two calls give 2 and 4. Later calls draw from a fresh
    // initAction, so they follow the boss's state at that moment.
    if (cursor_ < actions_.size()) return actions_[cursor_++];
    return getTagWithRate(initAction());
}

int BossAI::getTagWithRate(const std::vector<int>& tags) const {
    // No tags gives 0. Otherwise each entry has the same chance, so a tag listed twice comes up
    // twice as often.
    if (tags.empty()) return 0;
    return tags[randomInt(0, static_cast<int>(tags.size()) - 1)];
}

std::vector<int> BossAI::initAction() {
    return {1};
}

void BossAI::SelectAction(int) {}

void BossAI::NextActionDelay(float seconds) {
    playArmat(0, 1.f);
    after(seconds, [this] { NextAction(); });
}

void BossAI::DeathAction() {
    // Playing without a handler also silences the attack's frame events, so a late "shoot" fires
    // nothing. The pause that follows lasts about 27 hours, in effect for good.
    playArmat(0, 1.f);
    PauseArmat(kDeathPause);
}

// ---- the armature ----

void BossAI::onFrameEvent(const std::string& event) {
    // A copy: the handler may play the next animation, which replaces it.
    const FrameHandler handler = frameHandler_;
    // Calling an empty std::function would throw, and animations played without a handler leave it
    // empty.
    if (handler) handler(event);
}

Armature* BossAI::getArmat() const {
    BaseBoss* boss = getBoss();
    return boss ? boss->getArmature() : nullptr;
}

void BossAI::playArmat(int index, float speed) {
    playArmat(index, FrameHandler(), speed);
}

void BossAI::playArmat(int index, FrameHandler handler, float speed) {
    Armature* armature = getArmat();
    if (!armature) return;
    // Replaced before the animation starts, so its events cannot reach the handler of the previous
    // one.
    frameHandler_ = std::move(handler);
    armature->getAnimation()->playWithIndex(index, speed);
}

void BossAI::PauseArmat(float seconds) {
    Armature* armature = getArmat();
    if (!armature) return;
    armature->getAnimation()->pause();
    // Within the attack: a later attack plays its own animation and pauses it as it likes.
    after(seconds, [this] { ResumeArmat(); });
}

void BossAI::ResumeArmat() {
    if (Armature* armature = getArmat()) armature->getAnimation()->resume();
}

void BossAI::playShot(int index, float speed, std::function<void()> fire) {
    playArmat(
        index,
        [this, fire = std::move(fire)](const std::string& event) {
            // Each "shoot" event fires again, so one animation can give several shots. After "end"
            // the rest loop plays without a handler and later events are ignored.
            if (event == "shoot") {
                fire();
            } else if (event == "end") {
                playArmat(0, 1.f);
            }
        },
        speed);
}

// ---- timers ----

void BossAI::after(float seconds, std::function<void()> fn) {
    // The attack's number is taken now and compared when the time is up: a call queued in attack 3
    // is skipped once attack 4 has begun.
    const int attack = actionCount_;
    runAction(callAfter(seconds, [this, attack, fn = std::move(fn)] {
        if (attack == actionCount_) fn();
    }));
}

void BossAI::repeat(int times, float interval, std::function<void(int)> fn) {
    // All calls are queued at once, at 0, interval, 2 * interval and so on; each checks its attack
    // separately, so a new attack drops the rest.
    for (int i = 0; i < times; ++i) after(interval * i, [fn, i] { fn(i); });
}

void BossAI::changeDirect() {
    // Runs outside after() on purpose of lasting across attacks: the sign flips every 0.8 to 2.3
    // seconds whatever attack is playing.
    runAction(callAfter(kDirectionFirst + kDirectionSpread * rand0To1(), [this] { changeDirCB(); }));
}

void BossAI::changeDirCB() {
    direction_ = -direction_;
    changeDirect();
}

// ---- movements ----

void BossAI::runOnBoss(FiniteTimeAction* action, bool stopFirst) {
    BaseBoss* boss = getBoss();
    if (!boss || !action) return;
    // Ends all actions on the boss node, not just movements. The timers of this behaviour run on
    // its own node and go on.
    if (stopFirst) boss->stopAllActions();
    boss->runAction(action);
}

Vec2 BossAI::onBoss(const Vec2& offset) const {
    BaseBoss* boss = getBoss();
    if (!boss) return offset;
    const Size content = boss->getContentSize();
    // In a content size of 200 by 100, the offset (10, 0) gives (110, 50).
    return Vec2(content.width * 0.5f, content.height * 0.5f) + offset;
}

Vec2 BossAI::bossWorldPoint(const Vec2& offset) const {
    BaseBoss* boss = getBoss();
    return boss ? boss->convertToWorldSpace(onBoss(offset)) : offset;
}

Vec2 BossAI::getBossMidPos() const {
    BaseBoss* boss = getBoss();
    // This is the world position of the anchor point, which is the middle only while the anchor is
    // centred.
    return boss ? boss->convertToWorldSpaceAR(Vec2()) : Vec2();
}

float BossAI::getDis(const Vec2& point) const {
    return getBossMidPos().distance(point);
}

FiniteTimeAction* BossAI::MoveToMid() {
    // The target is compared with a world position but used in the parent's space, so the two have
    // to coincide for the duration to fit.
    const Vec2 to(windowSize_.width * 0.5f, windowSize_.height * kMiddleHeight);
    return MoveTo::create(moveTime(getDis(to)), to);
}

FiniteTimeAction* BossAI::MoveToMidRight() {
    const Vec2 to(windowSize_.width * kMidRightShare, windowSize_.height * kMiddleHeight);
    return MoveTo::create(moveTime(getDis(to)), to);
}

FiniteTimeAction* BossAI::MoveToEdge() {
    // With a = -0.2 the boss hurries to 0.3 of the width, then sweeps slowly to 0.7; with 0.2 it
    // goes the other way.
    const float a = rand0To1() < 0.5f ? -0.2f : 0.2f;
    const float y = windowSize_.height * kEdgeHeight;
    return Sequence::create(MoveTo::create(0.5f, Vec2((0.5f + a) * windowSize_.width, y)),
                            MoveTo::create(2.5f, Vec2((0.5f - a) * windowSize_.width, y)));
}

Vec2 BossAI::playerOrDefault() const {
    MainPlane* player = GameData::getInstance()->getMainPlane();
    return player ? player->convertToWorldSpaceAR(Vec2()) : kNoPlayerTarget;
}

FiniteTimeAction* BossAI::MoveToMainPl() {
    MainPlane* player = GameData::getInstance()->getMainPlane();
    const Vec2 to =
        player ? player->convertToWorldSpaceAR(Vec2()) - Vec2(0.f, kDashBelowPlayer) : kNoPlayerTarget;
    // The way back is fixed when the action is made, so it should be run at once, before the boss
    // moves elsewhere.
    const Vec2 from = getBossMidPos();
    return Sequence::create(MoveTo::create(kDashTime, to), MoveTo::create(kDashTime, from));
}

FiniteTimeAction* BossAI::MoveDown() {
    // From a height of 1000 the boss drops 800, to 200, and climbs back by the same distance.
    MoveBy* down = MoveBy::create(0.5f, Vec2(0.f, -0.8f * getBossMidPos().y));
    return Sequence::create(down, down->reverse());
}

void BossAI::randMove() {
    const float x = getBossMidPos().x;
    const float to = direction_ < 0 ? 0.25f : 0.75f;
    runOnBoss(MoveBy::create(3.f, Vec2(to * windowSize_.width - x, 0.f)), true);
}

void BossAI::MoveLR() {
    const float x = getBossMidPos().x;
    // Each leg heads for the opposite side and ends by calling MoveLR again, which measures the
    // position anew. It goes on until the boss's actions are stopped.
    const float to = x < windowSize_.width * 0.5f ? 0.85f : 0.15f;
    runOnBoss(Sequence::create(MoveBy::create(4.f + rand0To1(), Vec2(to * windowSize_.width - x, 0.f)),
                               CallFunc::create([this] { MoveLR(); })),
              true);
}

// ---- what the attacks read ----

int BossAI::getBossHurts() const {
    BaseBoss* boss = getBoss();
    return boss ? boss->getHurts() : 0;
}

int BossAI::getLeftHpNum() const {
    BaseBoss* boss = getBoss();
    BossHpBar* bar = boss ? boss->getBossHpBar() : nullptr;
    // Without a health bar the answer is 1, which attack lists can take as a boss not yet angry.
    return bar ? bar->getCurHpNum() : 1;
}

Weapon* BossAI::makeBossGun(BulletType type, float rotation, int shots, float interval, float delay) {
    // The boss is not checked here; addBossGun and addGunOn do so before they call.
    Weapon* gun = Weapon::create(getBoss());
    gun->setBullstType(type);
    gun->setBltBelongTo(UnitId_EnemySide);
    gun->setBltHurts(getBossHurts());
    gun->setShootTimes(shots);
    gun->setShootSpeed(interval);
    gun->setDelayShoot(delay);
    gun->setRotation(rotation);
    return gun;
}

Weapon* BossAI::addBossGun(BulletType type, const Vec2& offset, float rotation, int shots, float interval,
                           float delay) {
    BaseBoss* boss = getBoss();
    if (!boss) return nullptr;
    Weapon* gun = makeBossGun(type, rotation, shots, interval, delay);
    gun->setPosition(onBoss(offset));
    boss->AddOneWp(gun, WeaponType_Special);
    return gun;
}

void BossAI::styleShots(Weapon* gun, ResTag tag, float scale, float speed) {
    // Accepts null, so the result of addBossGun can be passed straight in.
    if (!gun) return;
    gun->setBltResTag(tag);
    gun->setBltScaleX(scale);
    gun->setBltScaleY(scale);
    gun->setBltSpeed(speed);
}

Weapon* BossAI::addGunOn(Node* holder, BulletType type, const Vec2& at, float rotation, int shots,
                         float interval, float delay) {
    if (!holder || !getBoss()) return nullptr;
    Weapon* gun = makeBossGun(type, rotation, shots, interval, delay);
    gun->setPosition(at);
    holder->addChild(gun);
    // Started once it is in the scene, so that its first shot leaves from where it stands.
    gun->StartShoot();
    return gun;
}
