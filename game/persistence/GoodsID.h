#pragma once

// Names kept from the game's own vocabulary (DaZhao, HuDun): see docs/glossary.md.

// The four counters the store keeps, as other code names them when it spends or grants them.
enum GoodsID {
    GoodsID_Gold = 1,
    GoodsID_DaZhao = 2,  // screen-clear skill charges
    GoodsID_HuDun = 3,   // shields
    GoodsID_Life = 4,
};
