#pragma once

#include "engine/base/Types.h"

// A finger dragged by a program (the bot, the keys, a gamepad) through the same touches a
// player's finger gives: it goes down clear of the HUD's buttons, moves in steps, and is lifted
// when it would run off the screen, to come down again at home on the next step. The plane
// follows the finger's movement, not its place, so nothing is lost but one step.
class VirtualFinger {
public:
    explicit VirtualFinger(int touchId) : touchId_(touchId) {}

    // Puts the finger down if it is up, then moves it by `step` (design points).
    void move(const engine::Vec2& step);
    void lift();
    bool isDown() const { return down_; }

private:
    int touchId_;
    bool down_ = false;
    engine::Vec2 at_;
};
