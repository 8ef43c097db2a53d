#pragma once

#include <vector>

#include "game/config/CsvRecords.h"

class StoreConnection;

// The 23 play counters, indexed 0 to 22 as gamePro_Table stores them ("data0" first). Those not
// named here are kept and cleared with the rest, but nothing advances or reads them.
enum GamePropertyEnum {
    GameProperty_PlanesShotDown = 0,
    GameProperty_RedPowerUps = 5,
    GameProperty_BluePowerUps = 6,
    GameProperty_YellowPowerUps = 7,
    GameProperty_FlyDistance = 11,       // the distance flown in the current battle
    GameProperty_FastestBossFight = 12,  // whole seconds, 0 until a boss falls
    GameProperty_Deaths = 16,
    GameProperty_LevelsWon = 17,
    GameProperty_GoldBought = 18,
    GameProperty_SkillsUsed = 19,
    GameProperty_ShieldsUsed = 20,
    GameProperty_UpgradesBought = 21,
    GameProperty_Count = 23,
};

// The play counters, the five daily tasks drawn each day from 101 to 109, the 25 achievements
// 201 to 225 and their rewards, and the day stamps of the daily reset and the sign-in offer.
// The task table's records hold the live progress (curNum) and state (taskState). Counters
// are written through when they change, except while a battle holds the saves (they are many
// there, and are written when it ends). Main thread only.
class GameTaskSystem {
public:
    // taskState of a task record.
    enum TaskState { TaskState_InProgress = 0, TaskState_Collected = 1, TaskState_Complete = 2 };

    static constexpr int kDailyTaskCount = 5;
    static constexpr int kFirstDailyTask = 101;
    static constexpr int kLastDailyTask = 109;
    static constexpr int kFirstAchievement = 201;
    static constexpr int kLastAchievement = 225;

    // Loads the counters, the daily list and the collected rewards, runs the daily reset when the
    // day stamp differs from "TaskDate" (or the list is empty) and lists the achievements.
    void initGameTask(StoreConnection* db);

    // counter += delta; an index outside 0 to 22 changes nothing.
    void addTaskPropertyWithKey(int counter, int delta);
    int getTaskPropertyWithKey(int counter) const;
    void setTaskPropertyWithKey(int counter, int value);
    // All 23 counters to 0.
    void cleanTaskProperty();

    // While held (a battle runs), counter changes stay in memory; releasing writes what changed.
    void holdCounterSaves(bool held);

    // Refresh progress and states, then the list: the daily tasks in drawing order, the
    // achievements in ascending order.
    std::vector<int> getDayTaskList();
    std::vector<int> getAchiTaskList();
    // After refreshing, how many are complete with the reward waiting.
    int getDayTaskFinishNum();
    int getAchiTaskFinishNum();
    // Grants the reward of a complete task and marks it collected; false (granting nothing) when
    // the task is unknown or not complete.
    bool getTaskRewardWithTaskId(int taskId);
    // Null for an id the task table lacks.
    csvGameTaskConfig_s* getGameTaskListWithID(int taskId) const;

    // Each save is one transaction: a crash leaves the old rows or the new ones.
    void saveGamePropertyData();
    void saveDayTaskData();
    void saveGameAboutData();

    // The main menu's daily sign-in offer: true when the sign-in screen is due today, in which
    // case "SignInDate" is stamped with today at once.
    bool takeSignInOffer();

private:
    void loadCounters();
    void loadDayTasks();
    void loadCollectedTasks();
    // A new day: counters cleared, a new daily list, the daily achievements in progress again.
    void startNewDay(int today, unsigned calendarDay);
    // Five distinct tasks, drawn alike for one date.
    void drawDayTasks(unsigned calendarDay);
    void refreshDayTasks();
    void refreshAchievements();
    int finishedCount(const std::vector<int>& tasks) const;
    // Writes the counters' row without a transaction of its own.
    bool writeCounters();
    bool writeDayTasks();

    int counters_[GameProperty_Count] = {};
    StoreConnection* db_ = nullptr;
    std::vector<int> dayTasks_;
    std::vector<int> achievements_;
    bool savesHeld_ = false;
    bool countersChanged_ = false;
};
