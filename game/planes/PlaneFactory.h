#pragma once

class BasePlane;
class LevelPlaneConfigData;
class MainPlane;

// Makes the player plane and the enemy planes.
class PlaneFactory {
public:
    // Builds the boss of a level entry (types 1001 to 1016); the bosses install it, from above.
    using BossMaker = BasePlane* (*)(const LevelPlaneConfigData& entry);

    static constexpr float kStartBelowScreen = -80.f;
    static constexpr float kFlyInShare = 0.3f;
    static constexpr float kFlyInSeconds = 1.f;
    // Scale of the larger armature enemies.
    static constexpr float kLargeEnemyScale = 1.1f;
    // A boss fight's time limit when the boss table has none for the level.
    static constexpr float kDefaultBossTimeOut = 30.f;

    // The plane of a role, just below the screen, with its guns at the weapon line's level; it
    // becomes the battle's plane. With flyIn it flies up to its place. Null for a plane that
    // cannot be made.
    MainPlane* CreateMainPlane(int role, bool flyIn, bool withShootSound);

    static void setBossMaker(BossMaker maker);

    // The enemy of a level entry, registered with the battle's enemies; null for a type that
    // makes no plane.
    BasePlane* createEnemyPlane(const LevelPlaneConfigData* entry);
    // An enemy made from its type alone, its health and score grown from the EnemyPlanetype
    // table with x and k: the gift planes. It never fires and flies no trajectory.
    BasePlane* createEnemyPlane(int planeId, float x, int k);
    // Seconds the level's boss fight may last before stones rain down; the tutorial takes the
    // first level's.
    static float getBossTimeOut(int level);
};
