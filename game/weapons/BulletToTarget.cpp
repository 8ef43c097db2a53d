/*
 * Aims a shot once, at the moment it enters the scene. onEnter asks findTarget for a world
 * position, then turns the picture and sets the velocity along the same line. Nothing steers it
 * afterwards, so a target that moves away can be missed.
 */
#include "game/weapons/BulletToTarget.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "game/battle/ContactMasks.h"
#include "game/battle/GameData.h"
#include "game/planes/MainPlane.h"
#include "game/weapons/AngleUnits.h"
#include "game/weapons/Weapon.h"

using namespace engine;

namespace {
using angleunits::kRadiansToDegrees;
}  // namespace

BulletToTarget* BulletToTarget::create(const std::string& frameName, bool isPlayer) {
    BulletToTarget* bullet = createBulletOf<BulletToTarget>(frameName);
    if (!bullet) return nullptr;
    // Set after the bullet is made, so code that runs during creation sees the default true;
    // onEnter reads the final value.
    bullet->isPlayer_ = isPlayer;
    bullet->setHurts(kHurts);
    return bullet;
}

void BulletToTarget::initBody() {
    PhysicsUnit::initBody();
    PhysicsBody* body = getPhysicsBody();
    if (!body) return;
    body->setGravityEnable(false);
    contactmasks::applyMasks(body, contactmasks::kPlayerBulletMasks);
}

void BulletToTarget::onEnter() {
    // Runs first, so that what the base sets on entering can't overwrite the aim below.
    Bullet::onEnter();
    const Vec2 from = convertToWorldSpaceAR(Vec2());
    Vec2 target;
    if (!findTarget(from, target)) return;
    const Vec2 way = target - from;
    // A target exactly at the shot's own place gives no direction to normalize.
    if (way.lengthSquared() <= 0.f) return;
    // With x first, the angle is measured from straight up and grows clockwise: a target straight
    // above gives 0, one directly to the right gives 90 degrees.
    setRotation(std::atan2(way.x, way.y) * kRadiansToDegrees);
    if (PhysicsBody* body = getPhysicsBody())
        body->setVelocity(way.normalized() * static_cast<float>(bltFlySpeed_));
}

// Returns false and leaves target untouched when there is nobody to aim at.
bool BulletToTarget::findTarget(const Vec2& from, Vec2& target) const {
    GameData* data = GameData::getInstance();
    if (!isPlayer_) {
        MainPlane* player = data->getMainPlane();
        if (player) target = player->convertToWorldSpaceAR(Vec2());
        return player != nullptr;
    }
    const float middle = Director::getInstance()->getWinSize().width * 0.5f;
    // A gun at rotation 0, or no gun at all, counts as the right side.
    const bool leftSide = weapon_ && weapon_->getRotation() < 0.f;
    bool found = false;
    float best = 0.f;
    for (PhysicsUnit* enemy : data->getEnemyPlanes()) {
        const Vec2 at = enemy->convertToWorldSpaceAR(Vec2());
        // On a screen 640 wide the middle is 320: with a gun at -30 degrees an enemy at x 100 is
        // considered and one at 400 skipped. One exactly on the middle counts as right.
        if ((at.x < middle) != leftSide) continue;
        const float distance = at.distance(from);
        // The first enemy on the side is taken whatever its distance, so the starting 0 in best
        // does no harm. On a tie the earlier one stays.
        if (!found || distance < best) {
            found = true;
            best = distance;
            target = at;
        }
    }
    return found;
}
