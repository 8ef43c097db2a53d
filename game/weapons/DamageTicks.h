#pragma once

#include <functional>

namespace engine {
class PhysicsBody;
}
class PhysicsUnit;

// The one way a bullet hurts what it keeps overlapping: a contact deals damage only as it
// begins, so the bullet's body is rebuilt every tenth of a second and each new body starts new
// contacts with everything under it.
namespace damageticks {

constexpr float kInterval = 0.1f;

// Makes the body of the next tick (its shape; masks and motion come from the old body).
using BodyMaker = std::function<engine::PhysicsBody*()>;

// Rebuilds the unit's body every interval, from now until stop().
void start(PhysicsUnit* unit, BodyMaker makeBody);
void stop(PhysicsUnit* unit);
bool isTicking(const PhysicsUnit* unit);
// Swaps the unit's body for a new one with the old body's masks, motion and physics settings.
void rebuild(PhysicsUnit* unit, engine::PhysicsBody* body);

}  // namespace damageticks
