#pragma once

// What the progression systems need of the task system: advancing a play counter. Until the task
// system is installed this default counts nothing and says so in the log.
class TaskCounters {
public:
    // The counters the role, card and upgrade systems advance.
    static constexpr int kUpgradesBought = 21;

    virtual ~TaskCounters() = default;
    virtual void addTaskPropertyWithKey(int counter, int delta);
};
