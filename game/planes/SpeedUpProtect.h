#pragma once

#include "game/battle/PhysicsUnit.h"

// The ramming shield in front of a dashing player plane: an arrow-shaped body that destroys the
// enemy planes and bullets it touches, pulsing, with speed streaks.
class SpeedUpProtect : public PhysicsUnit {
public:
    static constexpr int kHurts = -2010;

    static SpeedUpProtect* create();
    // The arrow, in proportion to the picture.
    void initBody() override;
    void onEnter() override;

    // The dash's tail on a node: a burst that repeats every few seconds and a steady flame.
    static void addTail(engine::Node* node);
};
