#include "game/battle/PhysicsUnit.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/battle/GameData.h"
#include "game/drops/DropsFactory.h"
#include "game/planes/DropReward.h"
#include "game/planes/EnemyPlaneController.h"

using namespace engine;

namespace {
// The inner screen edge runs this far outside each border.
constexpr float kEdgeMargin = 50.f;
constexpr float kEdgeRecontactDelay = 0.5f;
}  // namespace

PhysicsUnit::PhysicsUnit() : windowSize_(Director::getInstance()->getWinSize()) {}

PhysicsUnit* PhysicsUnit::create() {
    return createUnit<PhysicsUnit>([](PhysicsUnit* unit) { return unit->init(); });
}

PhysicsUnit* PhysicsUnit::createWithFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    return createUnit<PhysicsUnit>([frame](PhysicsUnit* unit) { return unit->initWithSpriteFrame(frame); });
}

PhysicsUnit* PhysicsUnit::createWithFile(const std::string& file) {
    return createUnit<PhysicsUnit>([&file](PhysicsUnit* unit) { return unit->initWithFile(file); });
}

void PhysicsUnit::initBody() {
    const Size& size = getContentSize();
    // A unit without a picture has nothing to touch with until a subclass gives it a body.
    if (size.width <= 0 || size.height <= 0) return;
    setPhysicsBody(PhysicsBody::createBox(size));
}

void PhysicsUnit::onEnter() {
    Sprite::onEnter();
    autoCheckChance();
    FuncAfterEnter();
}

void PhysicsUnit::onExit() {
    Sprite::onExit();
    NotificationCenter::getInstance()->removeAllObservers(this);
}

void PhysicsUnit::setMaxHp(int hp) {
    maxHp_ = hp;
    curHp_ = hp;
}

float PhysicsUnit::getHpPercent() const {
    return static_cast<float>(curHp_) / static_cast<float>(maxHp_);
}

void PhysicsUnit::setCantContact() {
    if (PhysicsBody* body = getPhysicsBody()) {
        body->setCollisionBitmask(0);
        body->setContactTestBitmask(0);
    }
}

void PhysicsUnit::DeathForce() {
    if (deadType_ == DeadType_Alive) deadType_ = DeadType_Forced;
    isDead_ = true;
    RemoveMyself();
}

void PhysicsUnit::ChangeProperty(const BasePro& other) {
    if (isInvincibleAbsolutely_) return;
    if (other.getMyId() == UnitId_OuterEdge) {
        // By itself, not by its id: an enemy of type 23 bears the player plane's id too.
        GameData* battle = GameData::getInstance();
        if (battle->isMainPlane(this)) battle->setMainPlane(nullptr);
        leaveBeyondOuterEdge();
        RemoveMyself();
        return;
    }
    if (isScreenEdge(other) && delayRemoveTime_ < 0) delayRemoveTime_ = kEdgeRecontactDelay;
    PlayMusicWhenContact();
    OtherDealWhenContact(other);
    ImpactOfHp(other);
    RemoveMyself();
}

void PhysicsUnit::ImpactOfHp(const BasePro& other) {
    if (isDead_) return;
    if (isScreenEdge(other)) {
        crossScreenEdge();
        return;
    }
    if (isInvincible_) return;
    int delta = other.getHurts();
    // Defense softens damage (and can turn it into a heal); healing is never reduced.
    if (delta <= 0) delta += defense_;
    curHp_ += delta;
    FuncWhenHpChanged();
    if (curHp_ > 0) return;
    deadType_ = DeadType_Killed;
    dieOfHit(other);
}

void PhysicsUnit::dieOfHit(const BasePro& other) {
    FuncHpEmpty(other);
    DeathImpactOfDropReward();
    DeathImpactOfDrops();
    PlayMusicWhenDead();
    AnimationWhenDead();
    isDead_ = true;
}

void PhysicsUnit::crossScreenEdge() {
    ++edgeCount_;
    if (edgeCount_ < maxChance_ || isIgnoreScreenEdge_) return;
    deadType_ = DeadType_LeftScreen;
    isDead_ = true;
}

void PhysicsUnit::leaveBeyondOuterEdge() {
    // Nothing comes back from out there: a unit still alive (one that left before it ever counted
    // as on the screen) would live on for ever, and an enemy plane would hold its wave.
    if (isDead_ || isIgnoreScreenEdge_) return;
    if (deadType_ == DeadType_Alive) deadType_ = DeadType_LeftScreen;
    isDead_ = true;
}

void PhysicsUnit::autoCheckChance() {
    if (maxChance_ > 0) return;
    const Vec2 at = convertToWorldSpaceAR(Vec2());
    const bool onScreen = at.x > -kEdgeMargin && at.x < windowSize_.width + kEdgeMargin &&
                          at.y > -kEdgeMargin && at.y < windowSize_.height + kEdgeMargin;
    maxChance_ = onScreen ? 1 : 2;
}

void PhysicsUnit::RemoveMyself() {
    if (!isDead_ || isRemoved_) return;
    if (delayRemoveTime_ > 0) {
        // A later contact with the inner edge restarts the wait rather than adding a second one.
        removeChildByTag(kRemoveTimerTag);
        Node* timer = Node::create();
        addChild(timer, 0, kRemoveTimerTag);
        timer->runAction(callAfter(delayRemoveTime_, [this] { RemoveMyself(); }));
        delayRemoveTime_ = -1.f;
        return;
    }
    isRemoved_ = true;
    DoSomethingBeforeDead();
    removeFromParentAndCleanup(true);
}

void PhysicsUnit::getDropVec(const std::vector<DropReward>& rewards) {
    const Vec2 at = convertToWorldSpaceAR(Vec2());
    EnemyPlaneController* runner = EnemyPlaneController::getInstance();
    DropsFactory* drops = GameData::getInstance()->getDropsFactory();
    for (const DropReward& reward : rewards) {
        // A weapon power-up on the tutorial level is the moment to explain the cards.
        if (runner && runner->isGuideLevel() && runner->isGuideEnabled() &&
            reward.kind <= DropGoodsType_YellowWeapon)
            runner->startGuide();
        drops->AddDrops(at, reward.kind, reward.count);
    }
}
