#pragma once

#include "game/menus/GameResultScreen.h"

// The loss screen: the level, the battle's score and gold, a blinking hint to upgrade, and the
// way on: back to the bare menu, on to whatever screen waits next, or the same level again.
class GameResultFail : public GameResultScreen {
public:
    static constexpr const char* kName = "GameResultFail";

    GameResultFail();
    static void showLayout(engine::Node* parent, int tag) { showOn<GameResultFail>(parent, tag, kZOrder); }

protected:
    void showResult() override;
    // Only this screen closes: the next queued one, if any, comes up.
    void continueOn() override;
    void closeBeforeAgain() override;
};
