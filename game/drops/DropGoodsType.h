#pragma once

// What a destroyed plane leaves behind.
enum DropGoodsType : int {
    DropGoodsType_RedWeapon = 1,
    DropGoodsType_BlueWeapon = 2,
    DropGoodsType_YellowWeapon = 3,
    DropGoodsType_Gold1 = 4,
    DropGoodsType_Gold5 = 5,
    DropGoodsType_Gold10 = 6,
    DropGoodsType_Shield = 7,
    DropGoodsType_Skill = 8,
};
