/*
 * Homing keeps no state here: steer blends the old velocity with the way to the aim, then rescales
 * it, so only the heading carries over between frames.
 */
#include "game/weapons/Steering.h"

using engine::Vec2;

namespace steering {

Vec2 smooth(const Vec2& current, const Vec2& target, float elapsed, float responseTime) {
    // Two zero times would divide 0 by 0, so the target is taken at once.
    if (elapsed + responseTime <= 0.f) return target;
    return current + (target - current) * (elapsed / (elapsed + responseTime));
}

Vec2 steer(const Vec2& velocity, const Vec2& position, const Vec2& aim, float elapsed, float speed) {
    const Vec2 desired = aim - position;
    const Vec2 turned = smooth(velocity, desired, elapsed, desired.length() + 1.f);
    if (turned.lengthSquared() <= 0.f) return velocity;
    return turned.normalized() * speed;
}

}  // namespace steering
