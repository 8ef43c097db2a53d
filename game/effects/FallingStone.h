#pragma once

#include "game/battle/PhysicsUnit.h"

// A stone of the boss time-out: a warning blinks down its column for two seconds, then the stone
// drops through it at 1700 points a second and hits the player plane like an enemy bullet. It
// goes once it has fallen out of the bottom of the screen.
class FallingStone : public PhysicsUnit {
public:
    static constexpr float kWarningTime = 2.f;
    static constexpr float kFallSpeed = 1700.f;
    static constexpr int kWarningBlinks = 10;
    static constexpr float kMass = 10000.f;
    static constexpr int kHurts = -1;

    static FallingStone* create();

    void initBody() override;
    void onEnter() override;
    void update(float dt) override;
    bool isFalling() const { return falling_; }

private:
    void warn();
    void fall();

    engine::Node* looks_ = nullptr;  // the stone, its tail and its fire: shown when it falls
    bool falling_ = false;
};
