#include "game/drops/DropsFactory.h"

DropGoodsType DropsFactory::getGoodsTypeFromItemId(int itemId) {
    switch (itemId) {
        case 6:
            return DropGoodsType_Gold5;
        case 7:
            return DropGoodsType_Gold10;
        case 8:
            return DropGoodsType_Shield;
        case 9:
            return DropGoodsType_Skill;
        default:
            return DropGoodsType_Gold1;
    }
}

void DropsFactory::AddDrops(const engine::Vec2&, DropGoodsType, int) {}

DropGold* DropsFactory::createDropItem(const engine::Vec2&, int, int, bool, bool) {
    return nullptr;
}
