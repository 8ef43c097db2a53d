#pragma once

#include "game/drops/DropGoodsType.h"

// One drop a plane still has to release when it dies.
struct DropReward {
    int count = 0;
    DropGoodsType kind = DropGoodsType_Gold1;
};
