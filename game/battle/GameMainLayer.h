#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

// The battle's heads-up display. The full HUD (its layout, lives, shields, skills and buttons)
// comes with the player's side of the battle; until then it shows the score and the gold, and a
// pause that a tap ends. The level-passed animation is its own already.
class GameMainLayer : public engine::Layer {
public:
    static constexpr const char* kPassSucceedNode = "NodePassSuccee";

    static GameMainLayer* create() { return engine::createAndInit<GameMainLayer>(); }
    bool init() override;

    void updateUIScore(int total);
    // Shows the battle's gold; the amount just added is not shown.
    void updateUIGold(int added);
    bool shieldIsEnough() const { return false; }
    void setUserItemNumWhenGameEnd(bool) {}
    // Pauses the battle and shows the pause notice.
    void GamePause();

    // The level-passed animation: four glowing pictures, two light strokes, then the group
    // slides away.
    void playPassSucceed();
    void callFuncGuang1(engine::Node* picture);
    void callFuncNodeMove();

private:
    engine::Label* score_ = nullptr;
    engine::Label* gold_ = nullptr;
};
