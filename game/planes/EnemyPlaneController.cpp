/*
 * Drives a battle's enemy waves from the level files. startLevelWithConfigFile loads trajectories
 * and waves and starts the timers; each open tick sends one wave, and spawnPlane lists its planes,
 * which closes the gate until their destroy callbacks have emptied the list. After the last wave
 * levelPaneEmpty leads to the special stage on a first play, or to a delayed win. The timers are
 * registered in the shared scheduler with the runner as target, so pausing, resuming or ending
 * them acts on the whole set, including the delayed helps and the delayed game over.
 */
#include "game/planes/EnemyPlaneController.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/events/NotificationCenter.h"
#include "engine/physics/PhysicsBody.h"
#include "game/app/MessageNames.h"
#include "game/app/StatisticsHelp.h"
#include "game/battle/GameData.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/PhysicsUnit.h"
#include "game/battle/UIController.h"
#include "game/config/LevelPlaneConfigData.h"
#include "game/planes/EnemyPlane.h"
#include "game/planes/MainPlane.h"
#include "game/planes/PlaneFactory.h"
#include "game/weapons/EditorBulletFactory.h"

using namespace engine;

namespace {

// Not an owner: the constructor sets it and the destructor clears it, so it can be null and
// callers must test for that.
EnemyPlaneController* gRunner = nullptr;

constexpr const char* kWaveTimer = "wave";
constexpr const char* kGiftTimer = "gift";
constexpr const char* kSpecialTimer = "special";
constexpr const char* kSpecialStartKey = "special start";
constexpr const char* kGameOverKey = "game over";
// Each help on its own timer, so that a quick seventh wave cannot cancel the shield help.
constexpr const char* kShieldGuideKey = "shield guide";
constexpr const char* kSkillGuideKey = "skill guide";

Scheduler* scheduler() {
    return Director::getInstance()->getScheduler();
}

GameMainLayer* hud() {
    return UIController::getInstance()->getMainUILayer();
}

// Prefers the physics body's position and falls back on the node's origin in world space when
// there is no body.
Vec2 bodyPosition(const Node* plane) {
    if (const PhysicsBody* body = plane->getPhysicsBody()) return body->getPosition();
    return plane->convertToWorldSpaceAR(Vec2());
}

// The first of the nearest planes of a list, or null for an empty one.
BasePlane* nearestOf(const std::vector<RefPtr<BasePlane>>& planes, const Vec2& position) {
    BasePlane* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const RefPtr<BasePlane>& plane : planes) {
        const float distance = bodyPosition(plane.get()).distance(position);
        if (distance < best) {
            best = distance;
            nearest = plane.get();
        }
    }
    return nearest;
}

// Matches by address and drops the list's own reference; a plane that is not listed changes
// nothing.
void forget(std::vector<RefPtr<BasePlane>>& planes, const BasePlane* plane) {
    auto it = std::find_if(planes.begin(), planes.end(),
                           [plane](const RefPtr<BasePlane>& listed) { return listed.get() == plane; });
    if (it != planes.end()) planes.erase(it);
}

}  // namespace

// ---- the runner of the battle ----

EnemyPlaneController* EnemyPlaneController::getInstance() {
    return gRunner;
}

EnemyPlaneController::EnemyPlaneController() {
    gRunner = this;
    parserWeaponFile();
    NotificationCenter::getInstance()->addObserver(
        this, [this](void*) { stopGifts(); }, msg::kCurrentBossDead);
}

EnemyPlaneController::~EnemyPlaneController() {
    // The timers and the observer hold a bare pointer to the runner, so both go before it does.
    endAllSend();
    NotificationCenter::getInstance()->removeAllObservers(this);
    // The barrage bullets it kept for the battle go with it.
    EditorBulletFactory::destroyInstance();
    // Cleared only if no other runner has taken the place. The plane lists are released after this
    // body, so a plane that ends then finds no runner to call back.
    if (gRunner == this) gRunner = nullptr;
}

// ---- level files ----

void EnemyPlaneController::parserWeaponFile() {
    levelFiles_.loadBarrages();
}

bool EnemyPlaneController::parseTrajectory(const std::string& path) {
    return levelFiles_.loadTrajectories(path);
}

// Uses the stored level, so level_ must be set before the call.
void EnemyPlaneController::parserTrajectoryFile() {
    parseTrajectory(getTrackConfigFileName(level_));
}

void EnemyPlaneController::parserSpecialTrajectoryFile() {
    parseTrajectory(getSpecialTrackConfigFileName());
}

bool EnemyPlaneController::startLevel(const std::string& path) {
    if (!levelFiles_.loadWaves(path)) return false;
    // Rewinds only the wave index; waveCount_ and the start delay carry on from their present
    // values.
    nextWave_ = 0;
    startTimers();
    return true;
}

TrajectoryConfigDataList* EnemyPlaneController::getTrajectoryConfigDataFromId(const std::string& name) const {
    return levelFiles_.getTrajectoryConfigDataFromId(name);
}

WeaponInfoObjList* EnemyPlaneController::getWeaponConfigDataFromId(const std::string& name) const {
    return levelFiles_.getWeaponConfigDataFromId(name);
}

// ---- the run ----

void EnemyPlaneController::startLevelWithConfigFile(int level, bool firstPlay) {
    StatisticsHelp::startLevel(level);
    waveCount_ = 0;
    isFirstPlay_ = firstPlay;
    // Has to come before the trajectories are read, as their file name is made from it; the
    // trajectories in turn must be in before the first wave creates planes that name them.
    level_ = level;
    parserTrajectoryFile();
    startLevel(getEnemyConfigFileName(level));
    // The special stage's planes come by distance, not as waves.
    GameData::getInstance()->getStats().wavesInLevel = static_cast<int>(levelFiles_.getWaves().size());
}

void EnemyPlaneController::startTimers() {
    scheduler()->schedule([this](float dt) { waveTick(dt); }, this, kTick, false, kWaveTimer);
    scheduler()->schedule([this](float dt) { giftTick(dt); }, this, kTick, false, kGiftTimer);
    state_ = kStateRunning;
}

void EnemyPlaneController::waveTick(float dt) {
    // A state other than running sends nothing, even if the timer still ticks.
    if (state_ != kStateRunning) return;
    // Counts down 3 s in ticks of about 0.1 s. The tick that uses up the delay still returns, so
    // the first wave goes out on the one after it.
    if (startDelay_ > 0) {
        startDelay_ -= dt;
        return;
    }
    if (!isSendPaused_) sendWave();
}

void EnemyPlaneController::sendWave() {
    const LevelConfigLoader::WaveList& waves = levelFiles_.getWaves();
    // With ten waves, the tenth leaves the index at 10, and the next tick that finds the gate open
    // ends up here. Both timers are stopped first, so the end of the waves is announced once.
    if (nextWave_ >= waves.size()) {
        scheduler()->unschedule(kWaveTimer, this);
        scheduler()->unschedule(kGiftTimer, this);
        levelPaneEmpty();
        return;
    }
    for (const RefPtr<LevelPlaneConfigData>& entry : waves[nextWave_]->planes)
        spawnPlane(*entry, entry->startPoint);
    // A wave that put out no plane holds nothing back: the next one goes on the next tick.
    isSendPaused_ = !wavePlanes_.empty();
    ++nextWave_;
    // Unlike the index, this counts waves already sent: it is 5 right after the fifth, which is
    // what the guide constants are compared with.
    ++waveCount_;
    ++GameData::getInstance()->getStats().wavesSent;
    // The test matters: startGuide at any other wave of the guide level would show the card help,
    // which is meant for a dropped power-up.
    if (isNeedGuide()) startGuide();
}

BasePlane* EnemyPlaneController::spawnPlane(const LevelPlaneConfigData& entry, const Vec2& at) {
    PhysicsLayer* layer = UIController::getInstance()->getPhysicsLayer();
    // Null, here or when the factory makes no plane, means nothing was listed, so such an entry
    // does not hold back the next wave.
    if (!layer) return nullptr;
    BasePlane* plane = GameData::getInstance()->getPlaneFactory()->createEnemyPlane(&entry);
    if (!plane) return nullptr;
    // Set before the plane joins the layer, so that crossing the screen edge on the way in does
    // not end it.
    if (auto* enemy = dynamic_cast<EnemyPlane*>(plane)) enemy->setIsMoveIn(true);
    plane->setPosition(at);
    // The callback looks the runner up when it is called instead of capturing it, so a plane that
    // outlives the runner finds null and does nothing.
    plane->setDestroyCallFun([](BasePlane* gone) {
        if (EnemyPlaneController* runner = getInstance()) runner->onWavePlaneGone(gone);
    });
    layer->addChild(plane, kWavePlaneZ);
    wavePlanes_.emplace_back(plane);
    return plane;
}

void EnemyPlaneController::onWavePlaneGone(BasePlane* plane) {
    forget(wavePlanes_, plane);
    // The last plane of the wave opens the gate; the next wave goes on the following tick, not
    // from inside this callback.
    if (wavePlanes_.empty()) resumeSend();
}

void EnemyPlaneController::onGiftPlaneGone(BasePlane* plane) {
    forget(giftPlanes_, plane);
}

void EnemyPlaneController::stopGifts() {
    scheduler()->unschedule(kGiftTimer, this);
}

void EnemyPlaneController::levelPaneEmpty() {
    if (GameMainLayer* layer = hud()) layer->setPropEnabled();
    // Reached twice on a first play: the first time it marks and starts the special stage, and the
    // second time the mark sends it on to the win.
    if (isFirstPlay_ && !isSpecialStage_) {
        isSpecialStage_ = true;
        // Without a plane on the field (it is on its way back) the stage still comes, or the
        // level would never end.
        if (MainPlane* plane = GameData::getInstance()->getMainPlane()) plane->addSpeedUpEffect(-1);
        after(kSpecialStageDelay, kSpecialStartKey, [this] { startSpecialLevelWithConfig(); });
        return;
    }
    delayOverTheGame(true);
}

void EnemyPlaneController::startSpecialLevelWithConfig() {
    parserSpecialTrajectoryFile();
    // If the stage's waves do not load, the level still ends as won, since its normal waves are
    // already over.
    if (!startLevel(getSpecialEnemyConfigFileName())) {
        delayOverTheGame(true);
        return;
    }
    // startLevel has just started these two timers, but this stage spawns by distance. Left
    // running, the wave timer would send the same planes a second time.
    scheduler()->unschedule(kWaveTimer, this);
    scheduler()->unschedule(kGiftTimer, this);
    const LevelConfigLoader::WaveList& waves = levelFiles_.getWaves();
    specialPending_.clear();
    // Only the first wave of the special file is used, as one list of entries waiting for their
    // distance.
    if (!waves.empty()) specialPending_ = waves.front()->planes;
    scheduler()->schedule([this](float dt) { specialTick(dt); }, this, kTick, false, kSpecialTimer);
}

void EnemyPlaneController::specialTick(float dt) {
    if (specialPending_.empty() && wavePlanes_.empty()) {
        // The order matters: levelPaneEmpty schedules the game over on this same target, and
        // clearing the timers afterwards would cancel it.
        endAllSend();
        levelPaneEmpty();
        return;
    }
    // Each 0.1 s tick adds 55 to a distance that starts at 1280. An entry with y = 1400 passes
    // 1335 and 1390 and comes in on the third tick, at 1445.
    specialDistance_ += dt * kSpecialSpeed;
    auto due = [this](const RefPtr<LevelPlaneConfigData>& entry) {
        return entry->startPoint.y <= specialDistance_;
    };
    // Due entries are copied out and removed from the waiting list before any is spawned, so none
    // comes twice. The distance does not change in between, so both passes pick the same ones.
    std::vector<RefPtr<LevelPlaneConfigData>> spawned;
    std::copy_if(specialPending_.begin(), specialPending_.end(), std::back_inserter(spawned), due);
    specialPending_.erase(std::remove_if(specialPending_.begin(), specialPending_.end(), due),
                          specialPending_.end());
    for (const RefPtr<LevelPlaneConfigData>& entry : spawned)
        spawnPlane(*entry, Vec2(entry->startPoint.x, kSpecialSpawnY));
}

void EnemyPlaneController::delayOverTheGame(bool win) {
    after(kEndDelay, kGameOverKey, [this, win] { overTheGame(win); });
}

void EnemyPlaneController::overTheGame(bool win) {
    // Everything still scheduled is stopped before the result is reported, so no wave or help can
    // follow the end of the game.
    endLoop();
    if (win) {
        StatisticsHelp::finishLevel(level_);
    } else {
        StatisticsHelp::failLevel(level_);
    }
    GameData::getInstance()->GameOver(win);
}

void EnemyPlaneController::endAllSend() {
    // Also drops one-shot calls made through after(), such as a waiting help or game over.
    scheduler()->unscheduleAllForTarget(this);
}

void EnemyPlaneController::endLoop() {
    state_ = kStateEnded;
    endAllSend();
}

void EnemyPlaneController::pauseLoop() {
    scheduler()->pauseTarget(this);
}

void EnemyPlaneController::resumeLoop() {
    scheduler()->resumeTarget(this);
}

void EnemyPlaneController::after(float t, const std::string& key, std::function<void()> fn) {
    scheduler()->scheduleOnce([fn](float) { fn(); }, this, t, key);
}

// ---- the player's death ----

void EnemyPlaneController::pauseSelfAndChild(Node* node) {
    // Null is accepted, so callers can pass the result of a lookup that found nothing.
    if (!node) return;
    node->pause();
    for (Node* child : node->getChildren()) {
        // A dying unit's removal timer keeps running, so that the unit still goes.
        if (child->getTag() != PhysicsUnit::kRemoveTimerTag) pauseSelfAndChild(child);
    }
}

void EnemyPlaneController::resumeSelfAndChild(Node* node) {
    if (!node) return;
    node->resume();
    // Makes no exception for the removal timers, which were left running anyway.
    for (Node* child : node->getChildren()) resumeSelfAndChild(child);
}

namespace {
Node* fallingStone() {
    PhysicsLayer* layer = UIController::getInstance()->getPhysicsLayer();
    return layer ? layer->getChildByTag(EnemyPlaneController::kFallingStoneTag) : nullptr;
}
}  // namespace

void EnemyPlaneController::mainPlaneDeathPause() {
    isMainPlaneDead_ = true;
    pauseLoop();
    for (const RefPtr<BasePlane>& plane : wavePlanes_) pauseSelfAndChild(plane.get());
    pauseSelfAndChild(fallingStone());
}

void EnemyPlaneController::mainPlaneDeathResume() {
    // A resume without a death pause before it does nothing, so it cannot restart a loop paused by
    // pauseLoop alone.
    if (!isMainPlaneDead_) return;
    isMainPlaneDead_ = false;
    resumeLoop();
    for (const RefPtr<BasePlane>& plane : wavePlanes_) resumeSelfAndChild(plane.get());
    resumeSelfAndChild(fallingStone());
}

// ---- the tutorial ----

bool EnemyPlaneController::isNeedGuide() const {
    return isGuideLevel() && (waveCount_ == kGuideShieldWave || waveCount_ == kGuideSkillWave);
}

void EnemyPlaneController::startGuide() {
    if (!isGuideLevel()) return;
    if (waveCount_ == kGuideShieldWave || waveCount_ == kGuideSkillWave) {
        // Each help comes once, however many power-ups drop during its wave.
        if (guidedWave_ == waveCount_) return;
        // Recorded when the help is scheduled, not when it shows, so a power-up dropped during the
        // delay does not schedule it again.
        guidedWave_ = waveCount_;
        if (waveCount_ == kGuideShieldWave) {
            after(kGuideShieldDelay, kShieldGuideKey, [this] { startGuideHudun(); });
        } else {
            after(kGuideSkillDelay, kSkillGuideKey, [this] { startGuideDazhao(); });
        }
        // During the fifth and seventh waves the card help is never reached, so a power-up dropped
        // then does not use up its single showing.
        return;
    }
    if (!isGuideEnabled_) return;
    isGuideEnabled_ = false;
    if (GameMainLayer* layer = hud()) layer->helpFeqCard();
}

void EnemyPlaneController::startGuideHudun() {
    if (GameMainLayer* layer = hud()) layer->helpFeqHuDun();
}

void EnemyPlaneController::startGuideDazhao() {
    if (GameMainLayer* layer = hud()) layer->helpFeqDaZhao();
}

// ---- queries ----

BasePlane* EnemyPlaneController::getTheClosePlane(const Vec2& position) const {
    // Gift planes count only when no wave plane is listed: a wave plane 900 away is chosen over a
    // gift plane 50 away.
    if (BasePlane* plane = nearestOf(wavePlanes_, position)) return plane;
    return nearestOf(giftPlanes_, position);
}
