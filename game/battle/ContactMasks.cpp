/*
 * Checks the combined masks of the header at compile time and copies a chosen set onto a physics
 * body. Changing a mask that is checked here means changing its number as well, or the build
 * stops.
 */
#include "game/battle/ContactMasks.h"

#include "engine/physics/PhysicsBody.h"

namespace contactmasks {

// The composites spelled out as numbers, so that a slip in a name shows at compile time.
static_assert(kWallMasks.collision == 0x10100020 && kWallMasks.contactTest == 0x10100020);
// The sum of kDrop 0x100000, kEnemyPlane 0x10000, kEnemyBullet 0x1000, kEnemyBouncer 0x20 and
// kSpareTest 0x1.
static_assert(kMainPlaneMasks.contactTest == 0x111021);
static_assert(kEnemyPlaneMasks.contactTest == 0x10000110);
static_assert(kBossFightingMasks.collision == 0x10000010 && kBossFightingMasks.contactTest == 0x10000110);
static_assert(kPlayerBulletMasks.contactTest == 0x10001);
static_assert(kEnemyBulletMasks.contactTest == 0x10000101 &&
              kEnemyBulletPushingMasks.collision == 0x10000101);
static_assert(kEnemyBouncerMasks.contactTest == 0x1000100);
static_assert(kPlayerDartMasks.collision == 0x11000002 && kPlayerDartMasks.contactTest == 0x11011002);
static_assert(kExplisonScreenMasks.category == 0x110 && kExplisonScreenMasks.contactTest == 0x11021);
static_assert(kSpeedUpShieldMasks.collision == 0x11021 && kSkillAreaMasks.contactTest == 0x10001);

void applyMasks(engine::PhysicsBody* body, const UnitMasks& masks) {
    // A null body is ignored; otherwise all three masks are replaced together, so no bit of an
    // earlier set remains.
    if (!body) return;
    body->setCategoryBitmask(masks.category);
    body->setCollisionBitmask(masks.collision);
    body->setContactTestBitmask(masks.contactTest);
}

}  // namespace contactmasks
