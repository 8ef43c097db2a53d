#pragma once

#include <string>

// Which of the catalogued pictures, armatures and sounds (ConfigAssets.h) a plane type or a level
// stands for.
namespace assetnames {

// Boss plane types; odd types are the first stage of a boss, even types its second stage.
constexpr int kFirstBossType = 1001;
constexpr int kLastBossType = 1016;
constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 16;

bool isBossType(int planeType);
// Ordinary enemies below 1000 that wear a skeletal armature "plane_<type>" instead of the sprite
// frame "plane_<type>.png".
bool isArmatureEnemyType(int planeType);

// "plane/armat/plane_<n>/plane_<n>", the stem of the enemy's armature files.
std::string enemyArmaturePath(int planeType);
// "plane_<type>", the name the armature is registered under.
std::string enemyArmatureName(int planeType);
std::string enemyFrameName(int planeType);

// The boss a level ends with (1 to 16), or 0 for other levels.
int bossTypeOfLevel(int level);
// The armature path stem the loading of that level registers, empty outside 1 to 16.
std::string bossArmaturePathOfLevel(int level);
std::string bossDeathSound(int planeType);

// "bullet_<index>.png", shared by the player's bullet table and the barrage pictures.
std::string bulletFrameName(const std::string& index);

}  // namespace assetnames
