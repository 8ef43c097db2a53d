#pragma once

class MainPlane;

// Makes the player plane and the enemy planes. The planes come with their own issues; until
// then no plane is made.
class PlaneFactory {
public:
    // The player plane of a role, or null.
    MainPlane* CreateMainPlane(int role, bool flyIn, bool withShootSound);
};
