/*
 * Keeps weak references to the battle's layers and turns the end of a battle into stored progress.
 * The layer is looked up afresh on each addScore call, so a pickup that arrives after the scene is
 * gone finds null. beginBattle arms ShowResultLayer, which copies the figures from GameData into
 * lastResult_, writes gold and level progress through NewDataMgr, queues a result screen and
 * changes the scene last.
 */
#include "game/battle/UIController.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "game/app/GameSceneMgr.h"
#include "game/app/StatisticsHelp.h"
#include "game/battle/CloudLayer.h"
#include "game/battle/GameData.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/MenuLayer.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/RollingBg.h"
#include "game/drops/DropGold.h"
#include "game/drops/DropsFactory.h"
#include "game/effects/EffectsManager.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/persistence/GameGradeMsg.h"
#include "game/persistence/GameTaskSystem.h"
#include "game/persistence/NewDataMgr.h"

UIController* UIController::getInstance() {
    static UIController instance;
    return &instance;
}

void UIController::setMainUILayer(GameMainLayer* layer) {
    mainUILayer_ = layer;
}
void UIController::setCloudLayer(CloudLayer* layer) {
    cloudLayer_ = layer;
}
void UIController::setPhysicsLayer(PhysicsLayer* layer) {
    physicsLayer_ = layer;
}
void UIController::setMenuLayer(MenuLayer* layer) {
    menuLayer_ = layer;
}
void UIController::setEffectsLayer(EffectsManager* layer) {
    effectsLayer_ = layer;
}
void UIController::setGameBgMgr(RollingBg* layer) {
    gameBgMgr_ = layer;
}

void UIController::addScore(DropGold* drop, const engine::Vec2& position) {
    if (!drop) return;
    PhysicsLayer* battle = physicsLayer_.get();
    if (!battle) {
        // Its spin would keep it alive, and registered, for ever.
        drop->cleanup();
        return;
    }
    // The position comes in world space, so it is converted to keep the pickup in place wherever
    // the layer stands.
    drop->setPosition(battle->convertToNodeSpace(position));
    battle->addChild(drop, DropsFactory::kPickupZ);
}

void UIController::ShowResultLayer(bool win) {
    if (!resultPending_) {
        engine::log("the result of this battle is recorded already");
        return;
    }
    // Cleared before the bookkeeping starts, so a repeated call stops at the check above until
    // beginBattle arms it again.
    resultPending_ = false;
    NewDataMgr* store = NewDataMgr::getInstance();
    GameData* data = GameData::getInstance();
    GameTaskSystem* tasks = store->getGameTaskSystem();
    const int level = store->getCurLevel();

    // Starting from an empty record keeps the stars and gold bonus of an earlier win out of a
    // loss.
    lastResult_ = BattleResult();
    lastResult_.recorded = true;
    lastResult_.won = win;
    lastResult_.level = level;
    lastResult_.score = data->getScoreNum();
    lastResult_.gold = data->getGoldNum();
    lastResult_.bossRecords = data->getBossRecords();
    lastResult_.seconds = data->getBattleSeconds();
    lastResult_.stats = data->getStats();

    if (win) {
        if (tasks) tasks->addTaskPropertyWithKey(GameProperty_LevelsWon, 1);
        const int gold = data->getGoldNum();
        const GameGradeMsg* grades = store->getGameGradeMsg();
        // The bonus is worked out from the gold picked up and banked with it: 200 gold with a
        // bonus of 30 adds 230. Without a grade record the bonus is 0.
        lastResult_.goldBonus = grades ? grades->getRewardGoldWithLv(static_cast<float>(gold)) : 0;
        store->addGoodsNumWithID(GoodsID_Gold, gold + lastResult_.goldBonus, true);
        GameInterfaceMgr::getInstance()->addInterfaceToList(GameInterfaceMgr::InterfaceTag_ResultSuccess,
                                                            false, nullptr);
        const int top = store->getCurMaxLevel();
        store->conversionLevelGrade(level, static_cast<int>(data->getSurvivlaTime()));
        store->setLevelFinishState(level, true);
        // Only a win at or above the highest open level opens another: with top 7, winning level 7
        // gives 8, while replaying level 3 leaves 7.
        if (level >= top) store->setCurMaxLevel(top + 1);
        // Read after the grade conversion above, which takes this battle's survival time.
        lastResult_.stars = store->getLevelStarGrade(level);
    } else {
        StatisticsHelp::failLevel(level);
        GameInterfaceMgr::getInstance()->addInterfaceToList(GameInterfaceMgr::InterfaceTag_ResultFail, false,
                                                            nullptr);
    }
    // Saved after a loss too, and after the win counter above was raised, so that the counter is
    // included.
    if (tasks) tasks->saveGamePropertyData();
    NewDataMgr::checkpointDatabase();
    GameSceneMgr::getInstance()->changeScene(GameSceneType_Role);
}
