#include <gtest/gtest.h>

#include <algorithm>

#include "game/battle/UIController.h"
#include "game/config/LevelGrade.h"
#include "game/menus/GameRoleScene.h"
#include "game/persistence/GameGradeMsg.h"
#include "tests/game/support/GameFixture.h"

class ResultTest : public GameFixture {
protected:
    // A battle of the level with some gold picked up and a boss fought for `fightSeconds`.
    void playBattle(int level, int maxLevel, int gold, float fightSeconds) {
        store()->setCurMaxLevel(maxLevel);
        enterBattle(level);
        GameData::getInstance()->addGoldNum(gold);
        GameData::getInstance()->addBossRecord(1001, BossRating_Cool, fightSeconds);
    }
    int storeGold() { return store()->getGoodsNumWithID(GoodsID_Gold); }
    bool queued(int tag) const {
        const auto& queue = GameInterfaceMgr::getInstance()->getQueuedInterfaces();
        return std::find(queue.begin(), queue.end(), tag) != queue.end();
    }
    static bool menuIsNext() {
        engine::Scene* next = engine::Director::getInstance()->getNextScene();
        return next && dynamic_cast<GameRoleScene*>(next->getChildren().front().get());
    }
};

// A win banks the gold with 20 % per grade of the gold line, counts the win, grades the level by
// the boss fight's whole seconds and opens the next level.
TEST_F(ResultTest, AWinBanksTheGoldWithItsBonusAndAdvancesTheLevels) {
    store()->getGameGradeMsg()->setObjectGradeWithType(3, 2);
    const int goldBefore = storeGold();
    playBattle(1, 1, 100, 12.9f);
    UIController::getInstance()->ShowResultLayer(true);

    EXPECT_EQ(storeGold(), goldBefore + 100 + 40);
    EXPECT_EQ(counter(GameProperty_LevelsWon), 1);
    EXPECT_EQ(savedCounter(GameProperty_LevelsWon), 1);
    EXPECT_TRUE(queued(GameInterfaceMgr::InterfaceTag_ResultSuccess));
    EXPECT_TRUE(store()->getLevelFinishState(1));
    EXPECT_EQ(store()->getCurMaxLevel(), 2);
    const int stars = levelStarGrade(1, 12, store()->getBossProConfigWithId(1));
    EXPECT_GT(stars, 0);
    EXPECT_EQ(store()->getLevelStarGrade(1), stars);
    const BattleResult& result = UIController::getInstance()->getLastResult();
    EXPECT_TRUE(result.won);
    EXPECT_EQ(result.goldBonus, 40);
    EXPECT_EQ(result.stars, stars);
    ASSERT_EQ(result.bossRecords.size(), 1u);
    EXPECT_TRUE(menuIsNext());
    EXPECT_EQ(GameSceneMgr::getInstance()->getCurScen(), GameSceneType_Role);
}

TEST_F(ResultTest, WinningAnEarlierLevelKeepsTheFurthestLevel) {
    playBattle(2, 5, 10, 20.f);
    UIController::getInstance()->ShowResultLayer(true);
    EXPECT_TRUE(store()->getLevelFinishState(2));
    EXPECT_EQ(store()->getCurMaxLevel(), 5);
}

TEST_F(ResultTest, ALossBanksNothingAndReportsTheFailedLevel) {
    const int goldBefore = storeGold();
    playBattle(3, 3, 250, 0.f);
    // The battle's counters are written when it ends, not at every change.
    tasks()->addTaskPropertyWithKey(GameProperty_Deaths, 1);
    EXPECT_EQ(savedCounter(GameProperty_Deaths), 0);
    UIController::getInstance()->ShowResultLayer(false);

    EXPECT_EQ(storeGold(), goldBefore);
    EXPECT_EQ(counter(GameProperty_LevelsWon), 0);
    EXPECT_EQ(savedCounter(GameProperty_Deaths), 1);
    EXPECT_TRUE(queued(GameInterfaceMgr::InterfaceTag_ResultFail));
    EXPECT_FALSE(store()->getLevelFinishState(3));
    EXPECT_EQ(store()->getCurMaxLevel(), 3);
    EXPECT_NE(std::find(shellCalls_.begin(), shellCalls_.end(), "failLevel|3||"), shellCalls_.end());
    EXPECT_FALSE(UIController::getInstance()->getLastResult().won);
    EXPECT_TRUE(menuIsNext());
}

// Two ends of one level in the same frame (the debug menu's win and the level-passed screen,
// say) bank the gold once.
TEST_F(ResultTest, OneBattleRecordsOneResult) {
    const int goldBefore = storeGold();
    playBattle(1, 1, 100, 5.f);
    UIController::getInstance()->ShowResultLayer(true);
    UIController::getInstance()->ShowResultLayer(true);
    UIController::getInstance()->ShowResultLayer(false);
    EXPECT_EQ(storeGold(), goldBefore + 100);
    EXPECT_EQ(savedCounter(GameProperty_LevelsWon), 1);
    EXPECT_TRUE(UIController::getInstance()->getLastResult().won);

    step(1);
    playBattle(1, 2, 30, 5.f);
    UIController::getInstance()->ShowResultLayer(true);
    EXPECT_EQ(storeGold(), goldBefore + 130);
}
