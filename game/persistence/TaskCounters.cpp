#include "game/persistence/TaskCounters.h"

#include "engine/base/Log.h"

void TaskCounters::addTaskPropertyWithKey(int counter, int delta) {
    engine::logWarning("task counter %d %+d: there is no task system yet; not counted", counter, delta);
}
