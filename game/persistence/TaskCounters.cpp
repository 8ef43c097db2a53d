#include "game/persistence/TaskCounters.h"

#include "engine/base/Log.h"

void TaskCounters::addTaskPropertyWithKey(int counter, int delta) {
    engine::logWarning("task counter %d %+d: there is no task system yet; not counted", counter, delta);
}

int TaskCounters::getTaskPropertyWithKey(int) const {
    return 0;
}

void TaskCounters::setTaskPropertyWithKey(int counter, int value) {
    engine::logWarning("task counter %d = %d: there is no task system yet; not kept", counter, value);
}

void TaskCounters::saveGamePropertyData() {
    engine::logWarning("task counters: there is no task system yet; nothing saved");
}
