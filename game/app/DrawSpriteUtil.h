#pragma once

// Pictures and animations for sprites.
class DrawSpriteUtil {
public:
    // Registers the skeletal animation of the level's boss, now; nothing outside levels 1 to 16.
    static void addBossAnimationWithLevel(int level);
};
