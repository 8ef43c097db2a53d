#pragma once

#include "engine/base/Types.h"

// How the homing shots turn: the flight vector is smoothed toward the way to the aim point, so a
// shot far from its aim turns gently and one close to it turns hard. The ice missile, the spiral
// missile and the firework shell all fly by it.
namespace steering {

// The vector moved from current toward target by elapsed / (elapsed + responseTime) of the way.
engine::Vec2 smooth(const engine::Vec2& current, const engine::Vec2& target, float elapsed,
                    float responseTime);

// One frame of a homing flight: the velocity smoothed toward the way from position to aim (the
// response time is the distance plus one, so the nearer the aim the sharper the turn), then set
// to the speed. A shot standing on its aim keeps its heading.
engine::Vec2 steer(const engine::Vec2& velocity, const engine::Vec2& position, const engine::Vec2& aim,
                   float elapsed, float speed);

}  // namespace steering
