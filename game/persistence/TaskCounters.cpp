#include "game/persistence/TaskCounters.h"

#include "engine/base/Log.h"

// Until the task system comes, the counters are dropped with a note: nothing is wrong, so no
// warning.

bool TaskCounters::firstUse(int counter) {
    return used_.insert(counter).second;
}

void TaskCounters::addTaskPropertyWithKey(int counter, int delta) {
    if (firstUse(counter))
        engine::log("task counter %d %+d: there is no task system yet; not counted", counter, delta);
}

int TaskCounters::getTaskPropertyWithKey(int) const {
    return 0;
}

void TaskCounters::setTaskPropertyWithKey(int counter, int value) {
    if (firstUse(counter))
        engine::log("task counter %d = %d: there is no task system yet; not kept", counter, value);
}

void TaskCounters::saveGamePropertyData() {
    engine::log("task counters: there is no task system yet; nothing saved");
}
