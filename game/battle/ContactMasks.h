#pragma once

#include <cstdint>

namespace engine {
class PhysicsBody;
}

// The contact categories of every kind of unit, and their masks. A contact is reported when each
// body's category shares a bit with the other's contact-test mask; two bodies push each other
// apart when each category shares a bit with the other's collision mask.
namespace contactmasks {

constexpr std::uint32_t kSpareTest = 0x1;      // held by no unit; named only in contact-test masks
constexpr std::uint32_t kSpareCollide = 0x2;   // held by no unit; named only in the darts' collision mask
constexpr std::uint32_t kPlayerAttack = 0x10;  // player bullets, damage areas of player skills
constexpr std::uint32_t kEnemyBouncer = 0x20;  // enemy bullets that bounce off the walls
constexpr std::uint32_t kMainPlane = 0x100;
constexpr std::uint32_t kEnemyBullet = 0x1000;
constexpr std::uint32_t kEnemyPlane = 0x10000;  // enemy planes and bosses
constexpr std::uint32_t kDrop = 0x100000;
constexpr std::uint32_t kWall = 0x1000000;
constexpr std::uint32_t kPlayerDart = 0x10000000;  // the player's bouncing darts
constexpr std::uint32_t kScreenEdge = 0x11111111;  // all eight nibbles: everything can touch the edges

struct UnitMasks {
    std::uint32_t category;
    std::uint32_t collision;
    std::uint32_t contactTest;
};

// Walls stop only the bouncing bullets, the darts and the scattered pickups.
constexpr UnitMasks kWallMasks{kWall, kPlayerDart | kDrop | kEnemyBouncer,
                               kPlayerDart | kDrop | kEnemyBouncer};
constexpr UnitMasks kScreenEdgeMasks{kScreenEdge, 0, kScreenEdge};
constexpr UnitMasks kMainPlaneMasks{kMainPlane, 0,
                                    kDrop | kEnemyPlane | kEnemyBullet | kEnemyBouncer | kSpareTest};
constexpr UnitMasks kEnemyPlaneMasks{kEnemyPlane, 0, kPlayerDart | kMainPlane | kPlayerAttack};
// A boss before its behaviour starts, during an angry phase and after its health has run out.
constexpr UnitMasks kBossIdleMasks{kEnemyPlane, 0, 0};
// A boss while its behaviour runs.
constexpr UnitMasks kBossFightingMasks{kEnemyPlane, kPlayerDart | kPlayerAttack,
                                       kPlayerDart | kMainPlane | kPlayerAttack};
// Player attacks hit enemy planes and bosses, never enemy bullets.
constexpr UnitMasks kPlayerBulletMasks{kPlayerAttack, 0, kEnemyPlane | kSpareTest};
constexpr UnitMasks kEnemyBulletMasks{kEnemyBullet, 0, kPlayerDart | kMainPlane | kSpareTest};
// Enemy bullets that also push the player's darts about.
constexpr UnitMasks kEnemyBulletPushingMasks{kEnemyBullet, kPlayerDart | kMainPlane | kSpareTest,
                                             kPlayerDart | kMainPlane | kSpareTest};
constexpr UnitMasks kEnemyBouncerMasks{kEnemyBouncer, kWall, kWall | kMainPlane};
constexpr UnitMasks kPlayerDartMasks{kPlayerDart, kPlayerDart | kWall | kSpareCollide,
                                     kPlayerDart | kWall | kEnemyPlane | kEnemyBullet | kSpareCollide};
// Drops touch only the player plane.
constexpr UnitMasks kDropMasks{kDrop, kMainPlane, kMainPlane};
// The pickups a lost player plane scatters bounce off the walls.
constexpr UnitMasks kScatteredPickupMasks{kDrop, kWall, kWall};
// The screen-clear explosion (and the bow) hits enemy planes and enemy bullets.
constexpr UnitMasks kExplisonScreenMasks{kMainPlane | kPlayerAttack, 0,
                                         kEnemyPlane | kEnemyBullet | kEnemyBouncer | kSpareTest};
constexpr UnitMasks kSpeedUpShieldMasks{kMainPlane | kPlayerAttack,
                                        kEnemyPlane | kEnemyBullet | kEnemyBouncer | kSpareTest,
                                        kEnemyPlane | kEnemyBullet | kEnemyBouncer | kSpareTest};
// The scope, the big lightning and the flame of the skills.
constexpr UnitMasks kSkillAreaMasks{kPlayerAttack, 0, kEnemyPlane | kSpareTest};

void applyMasks(engine::PhysicsBody* body, const UnitMasks& masks);

}  // namespace contactmasks
