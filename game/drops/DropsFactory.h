#pragma once

#include "engine/base/Types.h"
#include "game/drops/DropGoodsType.h"

class DropGold;

// Turns drop kinds and items into pickups on the battle layer. The pickups themselves come with
// the enemies; until then the factory knows which kind an item is and releases nothing.
class DropsFactory {
public:
    virtual ~DropsFactory() = default;

    // The kind of an item of the level files' drop lists: 6 to 9 are the coins worth 5 and 10,
    // the shield and the skill charge; every other item is a coin worth 1.
    static DropGoodsType getGoodsTypeFromItemId(int itemId);

    // Releases count pickups of a kind around a world position.
    virtual void AddDrops(const engine::Vec2& position, DropGoodsType kind, int count);
    // The pickup of an item at a world position, or null.
    virtual DropGold* createDropItem(const engine::Vec2& position, int item, int dropMod, bool flag,
                                     bool flyToPlane);
};
