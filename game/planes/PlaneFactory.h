#pragma once

class MainPlane;

// Makes the player plane (and, with the enemies, the enemy planes).
class PlaneFactory {
public:
    static constexpr float kStartBelowScreen = -80.f;
    static constexpr float kFlyInShare = 0.3f;
    static constexpr float kFlyInSeconds = 1.f;

    // The plane of a role, just below the screen, with its guns at the weapon line's level; it
    // becomes the battle's plane. With flyIn it flies up to its place. Null for a plane that
    // cannot be made.
    MainPlane* CreateMainPlane(int role, bool flyIn, bool withShootSound);
};
