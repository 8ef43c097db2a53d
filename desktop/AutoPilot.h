#pragma once

#include <unordered_map>

#include "PilotPlanner.h"
#include "engine/base/Types.h"

namespace engine {
class Node;
}
class MainPlane;

// The bot of `--autoplay`: it flies the player plane as a fair player would, through the same
// input a player gives: one finger dragged at a finger's speed, lifted and put down again when
// it reaches the edge of the screen. It reads the battle and never changes it.
class AutoPilot {
public:
    // The finger it drags with; the mouse is touch 0.
    static constexpr int kFinger = 9;
    // Fastest finger movement, in points per frame (1200 points a second).
    static constexpr float kFingerSpeed = 20.f;

    // Looks at the battle and moves the finger; before each frame.
    void beforeFrame();

private:
    PilotView look(const MainPlane& plane);
    // Moves the finger so that the plane goes by `step`.
    void drag(const engine::Vec2& step);
    void lift();

    bool fingerDown_ = false;
    engine::Vec2 finger_;
    // Where each unit was a frame ago, to tell how fast it goes. Looked up, never iterated.
    std::unordered_map<const engine::Node*, engine::Vec2> lastSeen_;
};
