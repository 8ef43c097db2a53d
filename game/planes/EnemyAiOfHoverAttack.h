#pragma once

#include "engine/base/Types.h"
#include "game/planes/PlaneAI.h"

namespace engine {
class Sprite;
}

// The diving attacker: it sways to a quarter of the screen and back once or twice, puts a
// crosshair on the player, and dives at where the player was, again and again until it dies.
// Higher aggression shortens every step.
class EnemyAiOfHoverAttack : public PlaneAI {
public:
    static constexpr const char* kAimMarkerName = "aimMarker";
    static constexpr int kMarkerBlinks = 5;
    static constexpr float kMarkerAbovePlayer = 100.f;

    static EnemyAiOfHoverAttack* create(BasePlane* plane);
    // Aggression 2, no crosshair yet.
    bool init() override;
    // The level is not used: the cycle starts with a sway.
    void StartAI(int level) override;

    // The step durations at the current aggression, in seconds.
    float hoverSeconds() const { return 1.f - 0.1f * aggression_; }
    float aimSeconds() const { return 0.7f - 0.1f * aggression_; }
    float blinkFadeSeconds() const { return 0.07f - 0.01f * aggression_; }
    float diveSeconds() const { return 0.7f - 0.1f * aggression_; }

private:
    void hover();
    void aim();
    void dive();
    // A dead or missing plane stops the cycle.
    bool targetCanMove() const;

    engine::Vec2 aimOffset_;
    engine::Sprite* aimMarker_ = nullptr;  // a child of the plane once made
};
