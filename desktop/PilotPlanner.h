#pragma once

#include <vector>

#include "engine/base/Types.h"

// What the bot sees of a battle in one frame, in design points and points per frame.
struct PilotView {
    struct Thing {
        engine::Vec2 at;
        engine::Vec2 velocity;
        float radius = 0;
        // Enemies only: health left.
        int health = 0;
    };
    engine::Vec2 plane;
    // The plane's radius for collisions (its body is a 30 x 50 box).
    float planeRadius = 18;
    // The box the plane's centre may be in.
    engine::Rect bounds;
    // Whatever destroys the plane on contact: enemy bullets and enemy planes.
    std::vector<Thing> threats;
    // Enemy planes, to line up under: the toughest on the screen first, since the next wave
    // waits for it.
    std::vector<Thing> enemies;
    std::vector<Thing> pickups;
};

// Where the plane should head this frame, and how bad the best choice still is.
struct PilotDecision {
    engine::Vec2 target;
    // Frames until the first contact the best choice still runs into; kNoContact when none does.
    int framesToContact = 0;
    static constexpr int kNoContact = 1 << 20;
};

// Picks, among places the plane can reach, the one that keeps it clear of what is coming, low on
// the screen under an enemy, and near pickups. `maxStep` is the farthest the plane moves in one
// frame. The choice depends only on the view, never on its order of things beyond ties.
PilotDecision planPilotMove(const PilotView& view, float maxStep);
