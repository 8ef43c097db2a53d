#pragma once

#include <map>
#include <string>

#include "engine/base/Types.h"
#include "game/drops/DropAssets.h"
#include "game/drops/DropGoodsType.h"

namespace engine {
class SpriteFrame;
}
class DropGold;
class WpDrops;

// What an item of the drop lists is.
enum DropItemType : int {
    DropItemType_Gold = 1,
    DropItemType_Shield = 2,
    DropItemType_Skill = 3,
};

// One item the factory can make: its kind, the gold it pays, its score and its picture (a
// single frame, or the stem of a looping frame sequence when frames is above 0).
struct DropItem {
    DropItemType type;
    int value;
    int score;
    const assets::Frame* picture;  // a spin of frames 1 to `frames`, or one frame
    int frames;
};

// Turns drop kinds and items into pickups on the battle layer. The battle data holds the one
// factory; its item table is fixed.
class DropsFactory {
public:
    static constexpr int kPickupZ = 1000;

    DropsFactory();
    virtual ~DropsFactory() = default;

    // The kind of an item of the level files' drop lists: 6 to 9 are the coins worth 5 and 10,
    // the shield and the skill charge; every other item is a coin worth 1.
    static DropGoodsType getGoodsTypeFromItemId(int itemId);
    // The frame of a drop picture tag (18 to 30); empty for any other tag.
    static std::string getResByTag(int tag);
    // A frame of the drop sheet (loaded when it is not yet), or null with a log line.
    static engine::SpriteFrame* dropFrame(const std::string& frameName);
    // A point up to 50 to either side and 75 above or below p.
    static engine::Vec2 getRandPos(const engine::Vec2& p);

    // Releases count pickups of a kind around a world position.
    virtual void AddDrops(const engine::Vec2& position, DropGoodsType kind, int count);
    // Count pickups of an item, each at its own point around the position, popping out.
    void addDropItemRandom(const engine::Vec2& position, int item, int count);
    // The pickup of an item at a world position, on the battle layer; null for an item the
    // table lacks. The flag is kept for the callers' sake; nothing reads it.
    virtual DropGold* createDropItem(const engine::Vec2& position, int item, int dropMod, bool flag,
                                     bool flyToPlane);
    // A weapon power-up of a colour near the position, on the battle layer.
    WpDrops* DropWithRedWp(const engine::Vec2& position);
    WpDrops* DropWithBlueWp(const engine::Vec2& position);
    WpDrops* DropWithYellowWp(const engine::Vec2& position);

    // Null for an item the table lacks.
    const DropItem* getDropItem(int item) const;

private:
    std::map<int, DropItem> items_;
};
