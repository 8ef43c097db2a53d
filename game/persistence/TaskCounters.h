#pragma once

#include <set>

// What the rest of the game needs of the task system: the play counters. Until the task system
// is installed this default keeps nothing and says so in the log, once for each counter.
class TaskCounters {
public:
    // The counters other systems read or advance.
    static constexpr int kPlanesShotDown = 0;
    static constexpr int kFlyDistance = 11;       // the distance flown in the current battle
    static constexpr int kFastestBossFight = 12;  // whole seconds, 0 until a boss falls
    static constexpr int kDeaths = 16;
    static constexpr int kLevelsWon = 17;
    static constexpr int kSkillsUsed = 19;
    static constexpr int kShieldsUsed = 20;
    static constexpr int kUpgradesBought = 21;

    virtual ~TaskCounters() = default;
    virtual void addTaskPropertyWithKey(int counter, int delta);
    virtual int getTaskPropertyWithKey(int counter) const;
    virtual void setTaskPropertyWithKey(int counter, int value);
    // Writes the counters to the database.
    virtual void saveGamePropertyData();

private:
    // Whether the counter is met for the first time.
    bool firstUse(int counter);

    std::set<int> used_;
};
