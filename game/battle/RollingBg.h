#pragma once

#include "game/battle/GameBg.h"

// The battle's ground. Its speed follows the battle's scroll speed: normal, the dash, the slow
// fly-out after a win.
class RollingBg : public GameBg {
public:
    static RollingBg* create() { return engine::createAndInit<RollingBg>(); }

    void SpeedUpEase() override;
};
