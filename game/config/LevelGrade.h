#pragma once

#include "game/config/CsvRecords.h"

// The stars a won level earns for its boss-fight time in whole seconds: the tutorial always earns
// 3; otherwise under threeStarTime (and above 0) 3, under twoStarTime 2, else 1.
int levelStarGrade(int level, int seconds, const csvBossProConfig_s* row);
