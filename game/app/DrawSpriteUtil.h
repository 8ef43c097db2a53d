#pragma once

class GameResource;

namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine

// Pictures and animations for sprites.
class DrawSpriteUtil {
public:
    // Registers the skeletal animation of the level's boss, now; nothing outside levels 1 to 16.
    static void addBossAnimationWithLevel(int level);

    // A single frame is shown at once; a sequence is built once, kept in the animation cache under
    // its stem, and run (forever when its loops are below 1). Frames that are missing are skipped;
    // a sequence without any frame runs nothing.
    static void setSpriteWithGameResource(engine::Sprite* sprite, GameResource* resource);
    // The frame the resource names, or null.
    static engine::SpriteFrame* getSpriteFrameFromResource(GameResource* resource);
    // Frame i of a sequence, "<stem>_<i>.png", or null.
    static engine::SpriteFrame* getSpriteFrameFromResource(GameResource* resource, int i);
};
