#pragma once

#include "game/app/AppDelegate.h"

// The game as the desktop program starts it: from the splash, or for scripted runs straight
// into the battle of a level and role.
class DesktopGame : public AppDelegate {
public:
    struct BattleStart {
        bool enabled = false;
        int level = 1;
        int role = 1;
    };

    explicit DesktopGame(const BattleStart& start) : start_(start) {}
    bool applicationDidFinishLaunching() override;

private:
    BattleStart start_;
};
