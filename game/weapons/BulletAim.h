#pragma once

#include "engine/base/Types.h"

class PhysicsUnit;

// Where the special bullets aim: at an enemy, at the player, or at a fixed point of their own
// when the player plane is gone. World coordinates throughout.
namespace bulletaim {

// The player plane's position, or the fallback when the player plane is gone.
engine::Vec2 playerOr(const engine::Vec2& fallback);
// The enemy closest to the position: the wave and gift planes first, else any enemy of the
// battle (the bosses). Null when no enemy is alive.
PhysicsUnit* closestEnemy(const engine::Vec2& position);
// The closest enemy's position, or the fallback when no enemy is alive.
engine::Vec2 closestEnemyOr(const engine::Vec2& position, const engine::Vec2& fallback);
// The unit vector from one point toward another; straight down when they meet.
engine::Vec2 wayTo(const engine::Vec2& from, const engine::Vec2& to);
// The rotation (clockwise degrees, 0 up) of a flight along the vector.
float rotationOf(const engine::Vec2& way);
// The point inside the screen less the margin on every side.
bool onScreen(const engine::Vec2& point, float margin);
// The screen size.
engine::Size screen();

}  // namespace bulletaim
