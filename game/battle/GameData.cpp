/*
 * Holds what one battle shares between its objects and drives its pause, slow motion and ending.
 * GameStart clears the totals and then the per-battle state; after that enemies enter and leave a
 * list of weak references, and gold and score changes are passed on to the HUD when there is one.
 * A pause remembers what it froze so that the resume wakes just that. A win goes through the
 * plane's fly-out, or straight to finishWonLevel when no plane is left.
 */
#include "game/battle/GameData.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "game/battle/CloudLayer.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/PhysicsUnit.h"
#include "game/battle/UIController.h"
#include "game/drops/DropsFactory.h"
#include "game/planes/EnterAction.h"
#include "game/planes/MainPlane.h"
#include "game/planes/PlaneAIFactory.h"
#include "game/planes/PlaneFactory.h"
#include "game/weapons/BulletFactory.h"
#include "game/weapons/WeaponFactory.h"

using namespace engine;

namespace {

constexpr float kFarthestTarget = 100000.f;

// A weak reference tests false once its unit is destroyed. The survivors keep their order, which
// the searches below use to settle ties.
void dropGone(std::vector<WeakRef<PhysicsUnit>>& enemies) {
    enemies.erase(std::remove_if(enemies.begin(), enemies.end(),
                                 [](const WeakRef<PhysicsUnit>& enemy) { return !enemy; }),
                  enemies.end());
}

PhysicsWorld* runningWorld() {
    Scene* scene = Director::getInstance()->getRunningScene();
    return scene ? scene->getPhysicsWorld() : nullptr;
}

}  // namespace

// The instance is built on the first call, and its constructor reads the window size once, so the
// director must know that size by then.
GameData* GameData::getInstance() {
    static GameData instance;
    return &instance;
}

GameData::GameData()
    : windowSize_(Director::getInstance()->getWinSize()),
      bulletFactory_(std::make_unique<BulletFactory>()),
      weaponFactory_(std::make_unique<WeaponFactory>()),
      planeFactory_(std::make_unique<PlaneFactory>()),
      dropsFactory_(std::make_unique<DropsFactory>()),
      planeAIFactory_(std::make_unique<PlaneAIFactory>()),
      enterAction_(std::make_unique<EnterAction>()) {}

// Defined here because the header only forward-declares the factories, and unique_ptr needs their
// complete types to delete them.
GameData::~GameData() = default;

// Null puts a standard factory back, so getDropsFactory never returns null.
void GameData::setDropsFactory(std::unique_ptr<DropsFactory> factory) {
    dropsFactory_ = factory ? std::move(factory) : std::make_unique<DropsFactory>();
}

void GameData::GameStart() {
    golds_ = 0;
    scoreNum_ = 0;
    stats_ = BattleStats();
    stats_.startFrame = Director::getInstance()->getTotalFrames();
    stats_.begun = true;
    resetGameData();
}

void GameData::resetGameData() {
    updateSpeed_ = kNormalScrollSpeed;
    mainPlane_.reset();
    isBossDead_ = false;
    isJustShowMainPlane_ = false;
    isGamePlaying_ = true;
    isRewardValid_ = true;
    // Only the weak references go; the units themselves are not destroyed here.
    enemies_.clear();
    bossRecords_.clear();
}

void GameData::addGoldNum(const int& n) {
    // The total must grow before the HUD is told: updateUIGold ignores the amount and reads the
    // total back from here.
    golds_ += n;
    if (GameMainLayer* hud = UIController::getInstance()->getMainUILayer()) hud->updateUIGold(n);
}

void GameData::addScore(const int& n) {
    scoreNum_ += n;
    if (GameMainLayer* hud = UIController::getInstance()->getMainUILayer()) hud->updateUIScore(scoreNum_);
}

void GameData::setMainPlane(MainPlane* plane) {
    mainPlane_ = plane;
}

// Dead entries are pruned on each addition, so the list does not grow with enemies that never left
// it. Duplicates are not checked: adding a unit twice lists and counts it twice.
void GameData::AddEnemyPlane(PhysicsUnit* enemy) {
    dropGone(enemies_);
    enemies_.emplace_back(enemy);
    ++stats_.enemiesSpawned;
}

void GameData::DelEnemyPlane(PhysicsUnit* enemy) {
    auto it = std::find_if(enemies_.begin(), enemies_.end(),
                           [enemy](const WeakRef<PhysicsUnit>& listed) { return listed.refersTo(enemy); });
    if (it == enemies_.end()) return;
    // The dead type has to be set before this call for a kill to count. An enemy already off the
    // list returned above, so it is not counted again.
    if (enemy->getDeadType() == DeadType_Killed) ++stats_.enemiesKilled;
    enemies_.erase(it);
}

// The result is a snapshot of plain pointers. Callers may loop over it while the list changes, but
// should not keep it, since it does not hold the units alive.
std::vector<PhysicsUnit*> GameData::getEnemyPlanes() const {
    std::vector<PhysicsUnit*> live;
    live.reserve(enemies_.size());
    for (const WeakRef<PhysicsUnit>& enemy : enemies_)
        if (PhysicsUnit* unit = enemy.get()) live.push_back(unit);
    return live;
}

float GameData::getBattleSeconds() const {
    if (!stats_.begun) return 0.f;
    const Director* director = Director::getInstance();
    // 600 frames at an interval of 1/60 give 10 seconds. Frames are counted, not scaled time, so
    // slow motion does not stretch the figure.
    return static_cast<float>(static_cast<double>(director->getTotalFrames() - stats_.startFrame) *
                              director->getAnimationInterval());
}

void GameData::setAllEnemyPlaneInvincible(bool invincible) {
    for (PhysicsUnit* enemy : getEnemyPlanes()) enemy->setInvincible(invincible ? 1 : 0);
}

Vec2 GameData::getNearTargetByPos(const Vec2& pos) const {
    Vec2 nearest;
    float best = kFarthestTarget;
    for (PhysicsUnit* enemy : getEnemyPlanes()) {
        // World coordinates, because enemies may hang under different parents; pos must be in
        // world space too.
        const Vec2 at = enemy->convertToWorldSpaceAR(Vec2());
        const float distance = at.distance(pos);
        if (distance < best) {
            best = distance;
            nearest = at;
        }
    }
    return nearest;
}

bool GameData::isMainPlane(const PhysicsUnit* unit) const {
    const MainPlane* plane = getMainPlane();
    // The cast brings both sides to the same base type before the addresses are compared. Without
    // a plane the answer is false, even for a null unit.
    return plane && static_cast<const PhysicsUnit*>(plane) == unit;
}

float GameData::getDistance(const Vec2& pos) const {
    const MainPlane* plane = getMainPlane();
    // The plane's position is relative to its parent, so pos has to be in that same space.
    const Vec2 from = plane ? plane->getPosition() : Vec2(windowSize_.width * 0.5f, 0.f);
    return pos.distance(from);
}

void GameData::SortByDis() {
    // The loops below dereference entries without a check, so destroyed ones must be gone first.
    dropGone(enemies_);
    // An exchange sort: distances 300, 100, 200 become 100, 300, 200 after the first pass and 100,
    // 200, 300 after the second. The list itself is reordered, so later ties go to the nearer
    // enemy rather than the older one.
    for (std::size_t i = 0; i < enemies_.size(); ++i) {
        for (std::size_t j = i + 1; j < enemies_.size(); ++j) {
            if (getDistance(enemies_[j]->getPosition()) < getDistance(enemies_[i]->getPosition()))
                std::swap(enemies_[i], enemies_[j]);
        }
    }
}

PhysicsUnit* GameData::getEnemyPlaneByMaxHp() const {
    PhysicsUnit* strongest = nullptr;
    for (PhysicsUnit* enemy : getEnemyPlanes()) {
        if (enemy->getIsInvincible()) continue;
        if (!strongest || enemy->getMaxHp() > strongest->getMaxHp()) strongest = enemy;
    }
    return strongest;
}

void GameData::GamePause() {
    // A second pause would overwrite the list of frozen timers, and the first ones would not be
    // resumed.
    if (paused_) return;
    paused_ = true;
    Director* director = Director::getInstance();
    // This also pauses the action manager's own update; update() below steps it instead, so
    // that only the actions paused here stay frozen.
    pausedSchedulerTargets_ = director->getScheduler()->pauseAllTargets();
    // The nodes are held by strong references, so they still exist when GameResume wakes their
    // actions.
    for (Node* node : director->getActionManager()->pauseAllRunningActions())
        pausedActionTargets_.emplace_back(node);
    if (PhysicsWorld* world = runningWorld()) world->setSpeed(0.f);
    // Registered after pauseAllTargets, or this update would be frozen along with the rest.
    director->getScheduler()->scheduleUpdate(this, 0, false, [this](float dt) { update(dt); });
}

void GameData::GameResume() {
    if (!paused_) return;
    paused_ = false;
    Director* director = Director::getInstance();
    // With the action manager's own update back, leaving this one in place would step each action
    // twice a frame.
    director->getScheduler()->unscheduleUpdate(this);
    director->getScheduler()->resumeTargets(pausedSchedulerTargets_);
    for (const RefPtr<Node>& node : pausedActionTargets_)
        director->getActionManager()->resumeTarget(node.get());
    if (PhysicsWorld* world = runningWorld()) world->setSpeed(1.f);
    pausedSchedulerTargets_.clear();
    pausedActionTargets_.clear();
}

void GameData::update(float dt) {
    Director::getInstance()->getActionManager()->update(dt);
}

// For t = 2 the delay is 0.6 seconds of scaled time; at 0.3 of it per real second, normal speed
// returns after 2 real seconds.
void GameData::GameSlowDown(float t, bool toBlack) {
    Director::getInstance()->getScheduler()->setTimeScale(kSlowMotionScale);
    PhysicsLayer* layer = UIController::getInstance()->getPhysicsLayer();
    if (layer) {
        // Action time is scaled time: t x 0.3 of it passes in t real seconds.
        layer->runAction(callAfter(t * kSlowMotionScale, [this] { GameResumeScale(); }));
        if (toBlack) layer->ToBlack(t);
    }
}

void GameData::GameResumeScale() {
    Director::getInstance()->getScheduler()->setTimeScale(1.f);
}

void GameData::GameSpeedUp() {
    updateSpeed_ = kDashScrollSpeed;
    if (CloudLayer* clouds = UIController::getInstance()->getCloudLayer()) clouds->setIsSpeedUp();
}

void GameData::GameOver(bool win) {
    gameResult_ = win;
    if (!isGamePlaying_) return;
    isGamePlaying_ = false;
    // A loss stops here: this method opens no result screen for it.
    if (!win) return;
    if (MainPlane* plane = getMainPlane()) {
        // The plane flies out and its callback records the result.
        plane->FlyUp();
    } else {
        finishWonLevel();
    }
}

void GameData::finishWonLevel() {
    updateSpeed_ = kFlyOutScrollSpeed;
    // The item counts reach the store before the result layer opens, so whatever reads the store
    // from then on sees the final numbers.
    if (GameMainLayer* hud = UIController::getInstance()->getMainUILayer())
        hud->setUserItemNumWhenGameEnd(true);
    UIController::getInstance()->ShowResultLayer(true);
}

void GameData::addBossRecord(int bossType, BossRating rating, float seconds) {
    bossRecords_.push_back(BossGrade{bossType, rating, seconds});
    // Holds the latest fight only, while the records gather one entry per fight.
    survivalTime_ = seconds;
}
