#pragma once

#include "game/effects/AttackContinuous.h"

// The fire dragon's breath: a blaze in front of its mouth with a ring of fire and sparks, whose
// reach grows to its size and which burns everything in it ten times a second.
class Flaming : public AttackContinuous {
public:
    // 0 small, 1 middle, 2 big, as the dragon.
    using FireType = int;
    static constexpr float kStartRadius = 20.f;
    static constexpr float kGrowTime = 1.f;
    static constexpr float kSparkInterval = 0.12f;
    static constexpr float kSparkFrameTime = 1.f / 24.f;

    // Burns for `lifetime` seconds; null for a type outside 0 to 2.
    static Flaming* create(FireType type, int hurts, float lifetime);
    // The reach it grows to.
    static float fullRadius(FireType type);

    void FuncAfterEnter() override;
    void update(float dt) override;
    FireType getFireType() const { return type_; }

private:
    void addSpark();

    FireType type_ = 0;
};
