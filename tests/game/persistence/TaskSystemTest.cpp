// The play counters, the daily list and its reset, the achievements, collecting and the sign-in
// offer, across starts of the game on given days.
#include <algorithm>
#include <set>

#include "StoreFixture.h"
#include "game/persistence/GameGradeMsg.h"
#include "game/persistence/GameRoleSystem.h"

namespace {

class TaskSystemTest : public StoreTest {
protected:
    GameTaskSystem* tasks() { return NewDataMgr::getInstance()->getGameTaskSystem(); }
    csvGameTaskConfig_s* task(int id) { return tasks()->getGameTaskListWithID(id); }
    int state(int id) {
        tasks()->getDayTaskList();
        tasks()->getAchiTaskList();
        return task(id)->taskState;
    }
    std::vector<int> dailyOnFile() const {
        std::vector<int> ids;
        for (int row = 0;; ++row) {
            int id = queryFile("SELECT taskid FROM dayTask_Table LIMIT 1 OFFSET " + std::to_string(row));
            if (id < 0) return ids;
            ids.push_back(id);
        }
    }
    // Starts the game on the first day from `from` whose daily list holds the task.
    void startOnADayWith(int taskId, int from = 1) {
        for (int day = from; day <= 31; ++day) {
            setToday(day);
            restart();
            const std::vector<int> daily = tasks()->getDayTaskList();
            if (std::find(daily.begin(), daily.end(), taskId) != daily.end()) return;
        }
        FAIL() << "no day of May 2024 draws task " << taskId;
    }
    int gold() { return NewDataMgr::getInstance()->getGoodsNumWithID(GoodsID_Gold); }
};

TEST_F(TaskSystemTest, EachDayDrawsFiveDistinctTasksAndClearsTheCountersWhichTheSameDayKeeps) {
    setToday(17);
    start();
    std::vector<int> first = tasks()->getDayTaskList();
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 5u);
    for (int id : first) EXPECT_TRUE(id >= 101 && id <= 109) << id;
    EXPECT_EQ(dailyOnFile(), first);
    EXPECT_EQ(NewDataMgr::getInstance()->getTaskDate(), 17);
    EXPECT_EQ(tasks()->getAchiTaskList().size(), 25u);

    tasks()->addTaskPropertyWithKey(GameProperty_PlanesShotDown, 7);
    tasks()->addTaskPropertyWithKey(GameProperty_UpgradesBought, 2);
    tasks()->setTaskPropertyWithKey(22, 4);

    struct Case {
        int day;
        bool sameList;
        int planes;
    };
    // Days of May 2024: a later start the same day, the next day, and back to the 17th a month on.
    std::vector<int> previous = first;
    for (const Case& c : {Case{17, true, 7}, Case{18, false, 0}, Case{19, false, 0}}) {
        SCOPED_TRACE(c.day);
        setToday(c.day);
        restart();
        const std::vector<int> daily = tasks()->getDayTaskList();
        EXPECT_EQ(daily == previous, c.sameList);
        EXPECT_EQ(std::set<int>(daily.begin(), daily.end()).size(), 5u);
        EXPECT_EQ(dailyOnFile(), daily);
        EXPECT_EQ(tasks()->getTaskPropertyWithKey(GameProperty_PlanesShotDown), c.planes);
        EXPECT_EQ(tasks()->getTaskPropertyWithKey(22), c.sameList ? 4 : 0);
        EXPECT_EQ(queryFile("SELECT data0 + data21 + data22 FROM gamePro_Table"), c.sameList ? 13 : 0);
        EXPECT_EQ(queryFile("SELECT count(*) FROM gamePro_Table"), 1);
        EXPECT_EQ(NewDataMgr::getInstance()->getTaskDate(), c.day);
        previous = daily;
    }
    EXPECT_NE(std::find(logLines_.begin(), logLines_.end(), "initGameTask\ttoday[18] history[17]"),
              logLines_.end());
}

// A daily list lost from the file is drawn again even on the same day.
TEST_F(TaskSystemTest, AnEmptyDailyListIsDrawnAgain) {
    start();
    changeFile("DELETE FROM dayTask_Table");
    restart();
    EXPECT_EQ(tasks()->getDayTaskList().size(), 5u);
    EXPECT_EQ(dailyOnFile().size(), 5u);
}

// Counters changed outside a battle are on file at once; a battle holds them until it ends.
TEST_F(TaskSystemTest, CountersAreWrittenWhenTheyChangeUnlessABattleHoldsThem) {
    start();
    tasks()->addTaskPropertyWithKey(GameProperty_GoldBought, 1);
    EXPECT_EQ(queryFile("SELECT data18 FROM gamePro_Table"), 1);
    tasks()->holdCounterSaves(true);
    tasks()->addTaskPropertyWithKey(GameProperty_PlanesShotDown, 3);
    EXPECT_EQ(queryFile("SELECT data0 FROM gamePro_Table"), 0);
    tasks()->holdCounterSaves(false);
    EXPECT_EQ(queryFile("SELECT data0 FROM gamePro_Table"), 3);
    // Out of range: nothing.
    tasks()->addTaskPropertyWithKey(23, 1);
    tasks()->addTaskPropertyWithKey(-1, 1);
    EXPECT_EQ(tasks()->getTaskPropertyWithKey(23), 0);
    tasks()->cleanTaskProperty();
    EXPECT_EQ(tasks()->getTaskPropertyWithKey(GameProperty_GoldBought), 0);
}

// Task 108 wants three wins: it is complete at the third, collected once, and drawn again on a
// later day it starts afresh with its collected row gone.
TEST_F(TaskSystemTest, TheThreeWinsTaskCompletesAtTheThirdAndIsCollectedOnce) {
    startOnADayWith(108);
    const int day = NewDataMgr::getInstance()->getTaskDate();
    ASSERT_EQ(task(108)->targetNum, 3);
    const int lives = NewDataMgr::getInstance()->getGoodsNumWithID(GoodsID_Life);
    struct Step {
        int wins;
        int state;
        int waiting;
    };
    for (const Step& s : {Step{1, 0, 0}, Step{2, 0, 0}, Step{3, 2, 1}, Step{4, 2, 1}}) {
        tasks()->setTaskPropertyWithKey(GameProperty_LevelsWon, s.wins);
        EXPECT_EQ(state(108), s.state) << s.wins;
        EXPECT_EQ(tasks()->getDayTaskFinishNum(), s.waiting) << s.wins;
    }

    messages_.clear();
    EXPECT_TRUE(tasks()->getTaskRewardWithTaskId(108));
    EXPECT_EQ(NewDataMgr::getInstance()->getGoodsNumWithID(GoodsID_Life), lives + 1);  // one life
    EXPECT_EQ(state(108), 1);
    EXPECT_EQ(tasks()->getDayTaskFinishNum(), 0);
    EXPECT_EQ(messages_, (std::vector<std::string>{"to taskbar 3", "to taskbar 4", "to task 17"}));
    EXPECT_EQ(queryFile("SELECT count(*) FROM TaskState_Table WHERE taskid = 108 AND state = 1"), 1);
    EXPECT_EQ(queryFile("SELECT state FROM dayTask_Table WHERE taskid = 108"), 1);

    // No second reward, however often asked.
    EXPECT_FALSE(tasks()->getTaskRewardWithTaskId(108));
    EXPECT_EQ(NewDataMgr::getInstance()->getGoodsNumWithID(GoodsID_Life), lives + 1);
    EXPECT_EQ(queryFile("SELECT count(*) FROM TaskState_Table"), 1);

    // Collected stays collected the same day.
    restart();
    EXPECT_EQ(state(108), 1);

    startOnADayWith(108, day + 1);
    EXPECT_EQ(state(108), 0);
    EXPECT_EQ(queryFile("SELECT count(*) FROM TaskState_Table WHERE taskid = 108"), 0);
}

// Only a task whose reward waits pays: one in progress, one unknown or one collected pays nothing.
TEST_F(TaskSystemTest, CollectingATaskThatIsNotCompleteGrantsNothing) {
    start();
    const int before = gold();
    for (int id : {101, 201, 212, 999}) EXPECT_FALSE(tasks()->getTaskRewardWithTaskId(id)) << id;
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(queryFile("SELECT count(*) FROM TaskState_Table"), 0);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(TaskSystemTest, AchievementsFollowLevelsStarsGradesAndRoles) {
    NewDataMgr* store = start();
    store->setCurMaxLevel(4);  // levels 1 to 3 passed
    for (int level = 1; level <= 3; ++level) store->setLevelStarGrade(level, 3);
    store->setLevelStarGrade(4, 3);  // 12 stars
    tasks()->getAchiTaskList();
    EXPECT_EQ(task(201)->curNum, 3);
    EXPECT_EQ(task(207)->curNum, 3);
    struct Case {
        int id, state;
    };
    for (const Case& c : {Case{201, 2}, Case{202, 2}, Case{203, 0}, Case{208, 0}, Case{222, 2}, Case{223, 0},
                          Case{216, 0}, Case{212, 0}}) {
        EXPECT_EQ(state(c.id), c.state) << c.id;
    }
    // Line 3 finished (grade 5 of 5).
    store->getGameGradeMsg()->setObjectGradeWithType(3, 5);
    EXPECT_EQ(state(218), 2);
    EXPECT_EQ(state(217), 0);
    store->setLevelStarGrade(16, 1);
    EXPECT_EQ(state(208), 2);
    EXPECT_EQ(tasks()->getAchiTaskFinishNum(), 5);  // 201, 202, 208, 218, 222
}

// Achievement 212 wants all three roles: the second role is not enough, the third completes it.
TEST_F(TaskSystemTest, TheAllRolesAchievementCompletesWithTheThirdRole) {
    NewDataMgr* store = start();
    store->addGoodsNumWithID(GoodsID_Gold, 200000, true);
    GameBuySystem* goods = store->getGameBuySystem();
    ASSERT_TRUE(goods->buyGoodsWithKey(101, 1, false));
    EXPECT_EQ(state(212), 0);
    ASSERT_TRUE(goods->buyGoodsWithKey(102, 1, false));
    EXPECT_EQ(state(212), 2);
    EXPECT_TRUE(tasks()->getTaskRewardWithTaskId(212));
    EXPECT_EQ(gold(), 220000 - 38000 - 88000 + 20000);
    restart();
    EXPECT_EQ(state(212), 1);
}

// Deaths and kills are counted per day: an achievement on them collected today is to be won
// again after the next day's reset, and its collected row does not pile up.
TEST_F(TaskSystemTest, DailyCounterAchievementsStartAgainEachDayWithOneRowEach) {
    setToday(17);
    start();
    tasks()->addTaskPropertyWithKey(GameProperty_Deaths, 1);
    ASSERT_TRUE(tasks()->getTaskRewardWithTaskId(209));
    EXPECT_EQ(state(209), 1);

    setToday(18);
    restart();
    EXPECT_EQ(state(209), 0);
    EXPECT_EQ(queryFile("SELECT count(*) FROM TaskState_Table WHERE taskid = 209"), 0);
    tasks()->addTaskPropertyWithKey(GameProperty_Deaths, 1);
    EXPECT_EQ(state(209), 2);
    EXPECT_TRUE(tasks()->getTaskRewardWithTaskId(209));
    EXPECT_EQ(queryFile("SELECT count(*) FROM TaskState_Table WHERE taskid = 209"), 1);
    // An achievement that is not per day keeps its reward taken.
    NewDataMgr::getInstance()->setCurMaxLevel(2);
    ASSERT_TRUE(tasks()->getTaskRewardWithTaskId(201));
    setToday(19);
    restart();
    EXPECT_EQ(state(201), 1);
}

// The sign-in is offered once a day, and "SignInDate" is stamped as it is offered.
TEST_F(TaskSystemTest, TheSignInIsOfferedOncePerDay) {
    setToday(17);
    NewDataMgr* store = start();
    EXPECT_TRUE(tasks()->takeSignInOffer());
    EXPECT_EQ(store->getSignInDate(), 17);
    EXPECT_FALSE(tasks()->takeSignInOffer());
    store = restart();
    EXPECT_FALSE(tasks()->takeSignInOffer());
    setToday(18);
    EXPECT_TRUE(tasks()->takeSignInOffer());
    EXPECT_EQ(store->getSignInDate(), 18);
}

}  // namespace
