/*
 * Copies the battle's scroll speed into the ground's current speed in one step.
 */
#include "game/battle/RollingBg.h"

#include "game/battle/GameData.h"

void RollingBg::SpeedUpEase() {
    curSpeed_ = gameData_->getUpdateSpeed();
}
