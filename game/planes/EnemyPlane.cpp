/*
 * Builds an enemy plane around a picture or an armature and carries it through fire, hits and
 * death. Both create functions fit the skin, mark the plane to feign its death, and only then give
 * it a health bar and a track. A fire event either arms the barrage list or plays the armature's
 * shot. ImpactOfHp decides what a contact does to the plane's life, and FuncHpEmpty disarms it and
 * starts the explosion, with a repeated position check to take it away early once it is off the
 * screen.
 */
#include "game/planes/EnemyPlane.h"

#include <cstdlib>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/app/MessageNames.h"
#include "game/battle/GameData.h"
#include "game/config/BarrageList.h"
#include "game/effects/EffectsManager.h"
#include "game/effects/LargeEnemyExplosion.h"
#include "game/effects/NorEnemyPlaneExpl.h"
#include "game/planes/EnemySkins.h"
#include "game/planes/PlaneAIFactory.h"
#include "game/planes/PlaneArmature.h"
#include "game/planes/PlaneAssets.h"
#include "game/weapons/EditorWeaponFactory.h"

using namespace engine;

namespace {

constexpr const char* kSelfFireKey = "selfFire";
constexpr const char* kCheckToRemoveKey = "checkToRemove";
constexpr float kHitFlash = 0.05f;
constexpr float kHitKick = 5.f;
constexpr float kHitSquash = 0.95f;
constexpr int kHitSquashTag = 20151102;
constexpr float kDeathTint = 0.1f;

// N of an armature named "plane_N", or 0.
int armatureNumber(const PlaneArmature* armature) {
    if (!armature) return 0;
    const std::string& name = armature->getArmatureName();
    const std::string prefix = "plane_";
    // A name shorter than the prefix just compares unequal, so "plan" gives 0, the same as no
    // armature.
    if (name.compare(0, prefix.size(), prefix) != 0) return 0;
    // atoi reads up to the first character that is no digit: "plane_21" gives 21, while "plane_x"
    // gives 0 and so falls in no special group.
    return std::atoi(name.c_str() + prefix.size());
}

}  // namespace

EnemyPlane* EnemyPlane::createWithPicture(const std::string& frameName, const std::string& trajectoryId) {
    // The frame is looked up before any plane is built, so an unknown name ends here with nothing
    // to undo.
    SpriteFrame* frame = enemyskins::frameNamed(frameName);
    if (!frame) return nullptr;
    EnemyPlane* plane = createUnit<EnemyPlane>([frame](EnemyPlane* p) {
        if (!p->init()) return false;
        // With this set, ImpactOfHp turns a death by lost health into the feigned one instead of
        // leaving the plane dead.
        p->setFeignDeath(true);
        p->picture_ = Sprite::createWithSpriteFrame(frame);
        p->addChild(p->picture_);
        p->setSkinSize(p->picture_->getContentSize());
        return true;
    });
    // Runs after createUnit has returned, so the skin and its size are in place when the health
    // bar and the track are made for the plane.
    if (plane) plane->initEnemy(trajectoryId);
    return plane;
}

EnemyPlane* EnemyPlane::createWithArmature(const std::string& armatureName, const std::string& trajectoryId) {
    EnemyPlane* plane = createUnit<EnemyPlane>([&armatureName](EnemyPlane* p) {
        if (!p->init()) return false;
        p->setFeignDeath(true);
        p->armature_ = PlaneArmature::create(armatureName, p);
        if (!p->armature_) return false;
        // The plane has no picture of its own, so the centre of its content is its origin.
        p->armature_->setPosition(Vec2(p->getContentSize().width * 0.5f, p->getContentSize().height * 0.5f) +
                                  p->getArmatPosOffset());
        p->addChild(p->armature_);
        p->armature_->playRestAnimation();
        p->setSkinSize(p->armature_->getContentSize());
        return true;
    });
    if (plane) plane->initEnemy(trajectoryId);
    return plane;
}

void EnemyPlane::initEnemy(const std::string& trajectoryId) {
    ShowHpBar();
    initTrack(trajectoryId);
}

// Null when the plane has neither, so callers test the result before they tint it.
Node* EnemyPlane::skin() const {
    if (picture_) return picture_;
    return armature_;
}

// A picture plane has no armature and counts as number 0, so this is false for it; StartFire tests
// for the missing armature separately.
bool EnemyPlane::firesOnItsOwn() const {
    const int number = armatureNumber(armature_);
    return number == 5 || number == 10;
}

void EnemyPlane::initTrack(const std::string& trajectoryId) {
    track_ = TrackManager::create(this, trajectoryId);
}

void EnemyPlane::startTrack() {
    // Does nothing when initTrack got no track for the id.
    if (track_) track_->startAction();
}

void EnemyPlane::addGiftDrop(DropGoodsType kind) {
    dropList_.push_back(DropReward{1, kind});
}

// ---- fire ----

void EnemyPlane::StartFire() {
    // Cleared before the weapons are built, so that a re-arm asked for while they are being built
    // is not wiped out.
    isShootPending_ = false;
    if (!armature_ || firesOnItsOwn()) {
        addConfigWeapon(true);
    } else {
        armature_->playShootAnimation();
    }
}

void EnemyPlane::addConfigWeapon(bool oneTime) {
    // Planes without a barrage list are in the levels on purpose: they only fly.
    if (getBarrageArray().empty()) return;
    EditorWeaponFactory::createAndAddWeapon(this, getBarrageArray(), oneTime);
    // The behaviour is given once; every fire event arms the weapons again.
    if (hasBehaviour_) return;
    // The first behaviour the factory accepts wins and the rest are passed over. If none is
    // accepted the flag stays false, and the next fire event tries the list again.
    for (const BarrageListItem& item : parseBarrageList(getBarrageArray())) {
        if (item.isBehaviour() &&
            GameData::getInstance()->getPlaneAIFactory()->AddEnemyAiByIdx(this, item.behaviourId())) {
            hasBehaviour_ = true;
            return;
        }
    }
}

// ---- entering and leaving ----

void EnemyPlane::onEnter() {
    BasePlane::onEnter();
    NotificationCenter* messages = NotificationCenter::getInstance();
    messages->addObserver(
        this, [this](void*) { ListenBossAngryCB(); }, msg::kBossAngry);
    messages->addObserver(
        this, [this](void*) { ListenBossAngryEndCB(); }, msg::kBossAngryEnd);
    // Reads the place the plane has as it enters, so the position must be set before addChild, as
    // spawnPlane does. In a window 720 wide, a picture at x = 100 is flipped and one at x = 400 is
    // not.
    if (flipXonEnter_ && picture_ && convertToWorldSpaceAR(Vec2()).x < windowSize_.width * 0.5f)
        picture_->setFlippedX(true);
    if (armature_ && firesOnItsOwn())
        scheduleOnce([this](float) { StartFire(); }, kSelfFireDelay, kSelfFireKey);
}

// Holds only actions run on the plane node itself, such as its kick and squash; the tint runs on
// the skin, which is another target.
void EnemyPlane::ListenBossAngryCB() {
    Director::getInstance()->getActionManager()->pauseTarget(this);
}

void EnemyPlane::ListenBossAngryEndCB() {
    Director::getInstance()->getActionManager()->resumeTarget(this);
}

void EnemyPlane::DoSomethingBeforeDead() {
    // FuncHpEmpty does this too for a plane whose health ran out; here it also covers one that
    // ends without passing through there.
    GameData::getInstance()->DelEnemyPlane(this);
    BasePlane::DoSomethingBeforeDead();
}

// ---- contacts and damage ----

void EnemyPlane::OtherDealWhenContact(const BasePro& other) {
    BasePlane::OtherDealWhenContact(other);
    // A roll of 4 goes on to the effects and a roll of 5 returns; only the show is skipped, as the
    // base handling has already run.
    if (isInvincible_ || randomInt(1, 10) > 4) return;
    const Vec2 sparks(0.f, -0.25f * getSkinSize().height);
    if (ParticleSystem* first =
            EffectsManager::addParticle(planeassets::kEnemyHitParticle.at(1), this, sparks, true, 0.f, 0))
        first->setName("partc1");
    if (ParticleSystem* second =
            EffectsManager::addParticle(planeassets::kEnemyHitParticle.at(2), this, sparks, true, 0.f, 0))
        second->setName("partc2");
    // A relative move and its reverse add up to nothing, so the kick does not shift the plane off
    // its course.
    MoveBy* kick = MoveBy::create(kHitFlash, Vec2(0.f, kHitKick));
    runAction(Sequence::create(kick, kick->reverse()));
    // The squash runs from the plane's own size, taken before any squash could run: measured at
    // each hit, a hit during a squash would take the squashed size as the one to return to.
    if (!hasBaseScale_) {
        baseScale_ = Vec2(getScaleX(), getScaleY());
        hasBaseScale_ = true;
    }
    // Two squashes at once would both write the scale, so the running one is dropped first.
    stopActionByTag(kHitSquashTag);
    // From a base height of 1 the scale goes to 0.95 and back to 1, 0.05 s each way; the width
    // keeps its base value.
    Action* squash =
        runAction(Sequence::create(ScaleTo::create(kHitFlash, baseScale_.x, baseScale_.y * kHitSquash),
                                   ScaleTo::create(kHitFlash, baseScale_.x, baseScale_.y)));
    // The tag is what the next hit's stopActionByTag looks for.
    squash->setTag(kHitSquashTag);
    if (Node* picture = skin())
        picture->runAction(
            Sequence::create(TintTo::create(kHitFlash, 200, 0, 0), TintTo::create(kHitFlash, 255, 255, 255)));
}

void EnemyPlane::ImpactOfHp(const BasePro& other) {
    if (isScreenEdge(other)) {
        // Flying in, the plane crosses the edge on its way onto the screen.
        if (isMoveIn_) return;
        // A cause of death already recorded is kept; only a plane still counted as alive is marked
        // as having left.
        if (deadType_ == DeadType_Alive) deadType_ = DeadType_LeftScreen;
        isDead_ = true;
        return;
    }
    // Once dead, further contacts take no health, so the death is handled a single time.
    if (isDead_) return;
    PhysicsUnit::ImpactOfHp(other);
    if (!isDead_) return;
    // Without this, a plane shot while still flying in would go on ignoring the screen edge
    // through its feigned death.
    isMoveIn_ = false;
    if (feignDeath_) {
        // Paid out and blowing up, it stays on the field, untouchable, until its explosion ends.
        isDead_ = false;
        setInvincible(1);
        curHp_ = 1;
    }
}

void EnemyPlane::FuncHpEmpty(const BasePro&) {
    GameData::getInstance()->DelEnemyPlane(this);
    // Stops movement and hit effects run on the plane before the explosion begins. The runner
    // still lists the plane as a wave plane until its destroy callback, so the next wave waits for
    // that and not for this moment.
    stopAllActions();
    // A dead plane fires no more.
    EditorWeaponFactory::removeAllWeapons(this);
    schedule([this](float dt) { CheckToRemove(dt); }, kCheckToRemoveKey);
    if (Node* picture = skin())
        picture->runAction(RepeatForever::create(TintTo::create(kDeathTint, 255, 0, 0)));
    startExplosion();
}

void EnemyPlane::startExplosion() {
    const int number = armatureNumber(armature_);
    // Both ends count, so armatures 21 and 26 are large. Of those, a roll of 8, 9 or 10 takes the
    // long explosion, three in ten; a picture plane is number 0 and always gets the normal one.
    const bool large = number >= kFirstLargeArmature && number <= kLastLargeArmature;
    BaseExplosion* explosion = nullptr;
    if (large && randomInt(1, 10) > 7) {
        explosion = SpecialEnemyPlaneExpl::create();
    } else {
        explosion = NorEnemyPlaneExpl::create();
    }
    // The explosion must know its plane before it starts; as a child it also moves with the plane.
    explosion->setPlane(this);
    addChild(explosion);
    explosion->StartExplosion();
}

void EnemyPlane::CheckToRemove(float) {
    const Vec2 at = convertToWorldSpaceAR(Vec2());
    // Tests the plane's origin, not its outline, and a point exactly on the border counts as
    // outside: x = 0 is already off.
    if (at.x > 0 && at.x < windowSize_.width && at.y > 0 && at.y < windowSize_.height) return;
    // Stopped before the plane is ended, so the check cannot fire a second time for it.
    unschedule(kCheckToRemoveKey);
    DeathForce();
}
