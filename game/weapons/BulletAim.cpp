/*
 * Aiming helpers that keep no state: each call looks up the player, the enemies or the screen
 * afresh. A caller that wants to hold on to a target must keep the result itself. Typically a
 * position from closestEnemyOr goes through wayTo, whose result gives both the velocity and,
 * through rotationOf, the picture's angle.
 */
#include "game/weapons/BulletAim.h"

#include <cmath>

#include "engine/core/Director.h"
#include "game/battle/GameData.h"
#include "game/planes/BasePlane.h"
#include "game/planes/EnemyPlaneController.h"
#include "game/planes/MainPlane.h"
#include "game/weapons/AngleUnits.h"

using engine::Vec2;

namespace bulletaim {

Vec2 playerOr(const Vec2& fallback) {
    MainPlane* player = GameData::getInstance()->getMainPlane();
    return player ? player->convertToWorldSpaceAR(Vec2()) : fallback;
}

PhysicsUnit* closestEnemy(const Vec2& position) {
    if (EnemyPlaneController* runner = EnemyPlaneController::getInstance()) {
        // A plane found here wins even when a boss is nearer.
        if (BasePlane* plane = runner->getTheClosePlane(position)) return plane;
    }
    PhysicsUnit* nearest = nullptr;
    float best = 0.f;
    for (PhysicsUnit* enemy : GameData::getInstance()->getEnemyPlanes()) {
        if (enemy->isDead()) continue;
        const float distance = enemy->convertToWorldSpaceAR(Vec2()).distance(position);
        // The first living enemy is taken at any distance; at equal distances the earlier one
        // stays.
        if (!nearest || distance < best) {
            nearest = enemy;
            best = distance;
        }
    }
    return nearest;
}

Vec2 closestEnemyOr(const Vec2& position, const Vec2& fallback) {
    PhysicsUnit* enemy = closestEnemy(position);
    return enemy ? enemy->convertToWorldSpaceAR(Vec2()) : fallback;
}

Vec2 wayTo(const Vec2& from, const Vec2& to) {
    const Vec2 way = to - from;
    // A zero vector has no direction, so it must not be normalized.
    return way.lengthSquared() > 0.f ? way.normalized() : Vec2(0.f, -1.f);
}

float rotationOf(const Vec2& way) {
    // The x comes first, so that 0 is up and angles grow clockwise: (1, 0) gives 90. This is the
    // reverse of Bullet::directionOf.
    return std::atan2(way.x, way.y) * angleunits::kRadiansToDegrees;
}

engine::Size screen() {
    return engine::Director::getInstance()->getWinSize();
}

bool onScreen(const Vec2& point, float margin) {
    const engine::Size size = screen();
    // Points on the border count as inside. A negative margin widens the area: with -50, x may run
    // from -50 to the width plus 50.
    return point.x >= margin && point.x <= size.width - margin && point.y >= margin &&
           point.y <= size.height - margin;
}

}  // namespace bulletaim
