#pragma once

#include <functional>

namespace engine {
class PhysicsBody;
}
class PhysicsUnit;

// The one way a bullet hurts what it keeps overlapping: a contact deals damage only as it
// begins, so every tenth of a second the bullet's contacts begin again with everything under it,
// on the same body, or on a new one where the shape has changed.
namespace damageticks {

constexpr float kInterval = 0.1f;

// Makes the body of the next tick (its shape; masks and motion come from the old body), or
// returns null when the shape stays as it is.
using BodyMaker = std::function<engine::PhysicsBody*()>;

// Every interval, from now until stop(), restarts the contacts of the unit's body, or swaps in
// the maker's new body.
void start(PhysicsUnit* unit, BodyMaker makeBody = {});
void stop(PhysicsUnit* unit);
bool isTicking(const PhysicsUnit* unit);
// Swaps the unit's body for a new one with the old body's masks, motion and physics settings.
void rebuild(PhysicsUnit* unit, engine::PhysicsBody* body);

}  // namespace damageticks
