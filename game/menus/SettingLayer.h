#pragma once

#include "engine/scene/Layer.h"

class GameMainLayer;

// The battle's settings, over the paused battle: music and sound switches, leaving for the main
// menu, and continuing, which resumes the battle after the 3-2-1 countdown.
class SettingLayer : public engine::Layer {
public:
    static constexpr const char* kName = "SettingLayer";
    enum ButtonTag { ButtonTag_ExitGame = 0, ButtonTag_Close = 1 };

    static SettingLayer* create() { return engine::createAndInit<SettingLayer>(); }
    // Opens the settings on the HUD unless they are open already; the back key is off meanwhile.
    static void showLayout(GameMainLayer* hud);
    void onEnter() override;

    // Gives the level up: the HUD settles its counts and the main menu comes back.
    void exitGame();
    // Closes the settings and starts the countdown back into the battle.
    void closeLayer();

private:
    void bindLayout(engine::Node* root);
};
