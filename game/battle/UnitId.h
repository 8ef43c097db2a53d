#pragma once

// What a unit is (its myId) and which side or family it belongs to (its belongTo).
enum UnitId : int {
    UnitId_None = -1,
    // Values below 39 are the bullet kinds of the bullet factory.
    UnitId_EnemySide = 39,  // a boss, and the side boss bullets belong to
    UnitId_WallBottom = 40,
    UnitId_WallLeft = 41,
    UnitId_WallRight = 42,
    UnitId_WallTop = 43,
    UnitId_ExplisonScreen = 44,  // the player's screen-clear explosion
    UnitId_ScopeEffect = 46,     // a skill's damage area
    UnitId_RedWeapon = 47,       // the red power-up, and the family of the red weapon's bullets
    UnitId_BlueWeapon = 48,
    UnitId_YellowWeapon = 49,
    UnitId_Gold1 = 51,  // gold coins worth 1, 5 and 10
    UnitId_Gold5 = 52,
    UnitId_Gold10 = 53,
    UnitId_Lightning = 54,  // a bolt of the lightning skill
    UnitId_InnerEdge = 55,  // crossing it is how a unit enters or leaves the screen
    UnitId_OuterEdge = 56,
    UnitId_EnemyPlaneBase = 57,  // 57 + type is an enemy plane of that type
    UnitId_MainPlane = 80,
};

// The id of an enemy plane of a type.
inline UnitId enemyPlaneUnitId(int planeType) {
    return static_cast<UnitId>(UnitId_EnemyPlaneBase + planeType);
}

// How a unit died. Only deaths by damage reward the player.
enum DeadType {
    DeadType_Alive = 0,
    DeadType_LeftScreen = 1,
    DeadType_Forced = 2,
    DeadType_Killed = 3,
};
