#include "game/battle/RollingBg.h"

#include "game/battle/GameData.h"

void RollingBg::SpeedUpEase() {
    curSpeed_ = GameData::getInstance()->getUpdateSpeed();
}
