/*
 * Turns a boss-fight time into 1 to 3 stars; the limits are strict, so a time equal to
 * threeStarTime earns 2 at best.
 */
#include "game/config/LevelGrade.h"

#include "engine/base/Log.h"

int levelStarGrade(int level, int seconds, const csvBossProConfig_s* row) {
    if (level == 0) return 3;
    if (!row) {
        engine::logWarning("no boss row for level %d; graded 1 star", level);
        return 1;
    }
    if (seconds > 0 && seconds < row->threeStarTime) return 3;
    if (seconds > 0 && seconds < row->twoStarTime) return 2;
    return 1;
}
