/*
 * Moves a pickup from its appearance to the player plane and hands out what it carries. On
 * entering the scene it gets a physics body and a starting velocity, then a scheduled step pulls
 * it towards the plane once the plane is near enough. When it is collected, DoSomethingBeforeDead
 * counts it and grants the buff and rewards. The body must exist before InitSpeed and the pull can
 * act, as both do nothing without one.
 */
#include "game/drops/DropGold.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/events/NotificationCenter.h"
#include "engine/physics/PhysicsBody.h"
#include "game/app/AppAssets.h"
#include "game/app/MessageNames.h"
#include "game/app/NewAudio.h"
#include "game/battle/ContactMasks.h"
#include "game/battle/GameData.h"
#include "game/drops/BaseBuff.h"
#include "game/persistence/GameTaskSystem.h"
#include "game/persistence/NewDataMgr.h"
#include "game/planes/MainPlane.h"

using namespace engine;

namespace {

// One collection in this many is heard: a shower of coins would be one long rattle.
constexpr int kCollectSoundChance = 4;
constexpr float kBodyRadius = 1.f;
constexpr float kBodyMass = 1.f;
// A pop leans away from the nearer side when it starts near it.
constexpr float kSideShare = 0.3f;
constexpr float kSideSpeed = 200.f;
constexpr float kSpreadStep = 50.f;
constexpr int kSpreadSteps = 8;
constexpr float kPopSpeed = 900.f;
constexpr float kPopHeadroom = 300.f;
constexpr float kPopPull = 1500.f;
constexpr float kMagnetDelayMin = 0.1f;
constexpr float kMagnetDelaySpread = 0.4f;
constexpr float kMagnetStartGold10 = 0.5f;
constexpr float kMagnetStartGold5 = 0.4f;
constexpr float kMagnetStart = 0.3f;
constexpr const char* kMagnetStartKey = "startMagnet";

// The play counter of each weapon power-up: red, blue, yellow.
int powerUpCounter(UnitId id) {
    switch (id) {
        case UnitId_RedWeapon:
            return GameProperty_RedPowerUps;
        case UnitId_BlueWeapon:
            return GameProperty_BluePowerUps;
        case UnitId_YellowWeapon:
            return GameProperty_YellowPowerUps;
        default:
            return -1;
    }
}

}  // namespace

void DropGold::initBody() {
    PhysicsBody* body = PhysicsBody::createCircle(kBodyRadius);
    body->setRotationEnable(true);
    body->setMass(kBodyMass);
    // Only a popped pickup is under gravity; a falling one keeps the constant speed that InitSpeed
    // gives it.
    body->setGravityEnable(dropMod_ == DropMod_Pop);
    contactmasks::applyMasks(body, contactmasks::kDropMasks);
    setPhysicsBody(body);
}

void DropGold::onEnter() {
    PhysicsUnit::onEnter();
    ++GameData::getInstance()->getStats().dropsMade;
    initBody();
    initMagnetDis();
    InitSpeed();
    if (!isFlyToPlane_) return;
    newMagnetDelay();
    // Two waits add up: this start delay, then magnetDelay_, which MoveToMainPl counts down. A 10
    // gold coin waits 0.5 seconds and then 0.1 to 0.5 more, so coins dropped together do not all
    // set off at once.
    scheduleOnce([this](float) { schedule([this](float dt) { MoveToMainPl(dt); }, kMagnetKey); },
                 magnetStartDelay(), kMagnetStartKey);
}

void DropGold::initMagnetDis() {
    magnetDis_ = dropMod_ != DropMod_Fall ? kPopMagnetDis : kFallMagnetDis;
}

void DropGold::InitSpeed() {
    PhysicsBody* body = getPhysicsBody();
    if (!body) return;
    if (dropMod_ == DropMod_Pop) {
        const Vec2 at = convertToWorldSpaceAR(Vec2());
        float vx;
        // Near the right side it is sent left and near the left side right; the middle 40 percent
        // of the width gets a random direction below.
        if (at.x > windowSize_.width * (1.f - kSideShare))
            vx = -kSideSpeed;
        else if (at.x < windowSize_.width * kSideShare)
            vx = kSideSpeed;
        else
            vx = (static_cast<float>(randomInt(0, kSpreadSteps)) - kSpreadSteps / 2.f + 0.5f) * kSpreadStep;
        // Never so high that it leaves by the top.
        const float headroom = windowSize_.height - at.y;
        // With less than 300 units left above it, the pickup rises at a speed equal to that
        // distance: 200 units below the top it starts at 200 instead of 900.
        body->setVelocity(Vec2(vx, headroom < kPopHeadroom ? headroom : kPopSpeed));
        body->applyForce(Vec2(0, -kPopPull));
    } else if (dropMod_ == DropMod_Fall) {
        setPosition(spawnPosition_);
        body->setVelocity(Vec2(0, -kFallSpeed));
    }
}

void DropGold::newMagnetDelay() {
    magnetDelay_ = kMagnetDelayMin + kMagnetDelaySpread * rand0To1();
}

float DropGold::magnetStartDelay() const {
    switch (getMyId()) {
        case UnitId_Gold10:
            return kMagnetStartGold10;
        case UnitId_Gold5:
            return kMagnetStartGold5;
        default:
            return kMagnetStart;
    }
}

void DropGold::MoveToMainPl(float dt) {
    if (magnetDelay_ > 0.f) {
        magnetDelay_ -= dt;
        return;
    }
    MainPlane* plane = GameData::getInstance()->getMainPlane();
    PhysicsBody* body = getPhysicsBody();
    if (!plane || !body) return;
    const Vec2 from = convertToWorldSpaceAR(Vec2());
    const Vec2 to = plane->convertToWorldSpaceAR(Vec2());
    const float distance = from.distance(to);
    // Outside the range the velocity is left alone, so a pickup the plane has outrun keeps its
    // last course.
    if (distance >= magnetDis_) return;
    // From here the pull alone steers the pickup; gravity would bend its path away from the plane.
    body->setGravityEnable(false);
    // Once a step at full speed would reach or pass the plane, the landing speed takes over. With
    // a step of 0.02 seconds that is within 0.02 * kMagnetSpeed of it.
    const float speed = distance > kMagnetSpeed * dt ? kMagnetSpeed : kMagnetLandingSpeed;
    body->setVelocity((to - from).normalized() * speed);
}

void DropGold::ListenMainplFuhuo() {
    // Draws a fresh wait, so that the pickup pauses again before the pull acts.
    newMagnetDelay();
    NotificationCenter::getInstance()->addObserver(
        this, [this](void* object) { startCheckO(object); }, msg::kMainPlaneRevive);
}

void DropGold::startCheckO(void*) {
    if (PhysicsBody* body = getPhysicsBody()) contactmasks::applyMasks(body, contactmasks::kDropMasks);
    // The pull may still be running from onEnter, so it is scheduled only when it is not.
    if (!isScheduled(kMagnetKey)) schedule([this](float dt) { MoveToMainPl(dt); }, kMagnetKey);
}

void DropGold::setRewardsInfo(int gold, int score) {
    reward_.setGold(gold);
    reward_.setScore(score);
}

void DropGold::DeathImpactOfDrops() {
    GameData* data = GameData::getInstance();
    data->addScore(reward_.getScore());
    data->addGoldNum(reward_.getGold());
}

void DropGold::PlayMusicWhenDead() {
    if (randomInt(1, kCollectSoundChance) == 1)
        NewAudio::getInstance()->playEffect(appassets::kGetGoldsSound.name());
}

void DropGold::DoSomethingBeforeDead() {
    // Only a pickup that was collected gives anything; one that fell off or was cleared away
    // does not.
    if (deadType_ != DeadType_Killed && deadType_ != DeadType_Alive) return;
    ++GameData::getInstance()->getStats().dropsCollected;
    StatictisNum();
    GameData* data = GameData::getInstance();
    // The pickup is already counted at this point; a dead boss or invalid rewards hold back only
    // the buff and the rewards.
    if (data->getIsBossDead() || !data->getIsRewardValid()) return;
    ImpactOfBuff();
    Rewards();
}

void DropGold::StatictisNum() {
    const int counter = powerUpCounter(getMyId());
    // Pickups other than the three weapon power-ups have no counter and leave the tasks untouched.
    if (counter < 0) return;
    if (GameTaskSystem* tasks = NewDataMgr::getInstance()->getGameTaskSystem())
        tasks->addTaskPropertyWithKey(counter, 1);
}

void DropGold::ImpactOfBuff() {
    MainPlane* plane = GameData::getInstance()->getMainPlane();
    const BuffStruct& buff = reward_.getBuff();
    // Ids below 1 mean that the reward carries no buff.
    if (!plane || buff.id < 1) return;
    BuffManager& manager = plane->getBuffManager();
    if (manager.isBuffActive(buff.id)) {
        // The running buff goes back to its own full time, not to the duration of this reward: one
        // started with 10 seconds and 3 left returns to 10.
        manager.resetBuff(buff.id);
        return;
    }
    if (BaseBuff* started = BaseBuff::create(&manager)) {
        // Registers the buff with the manager, so the next pickup of the same id finds it and
        // takes the branch above. The plane then holds it as a child, since the manager does not
        // own it.
        started->ActiveBuff(buff.id, buff.duration);
        plane->addChild(started);
    }
}
