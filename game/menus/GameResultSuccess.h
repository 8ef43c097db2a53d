#pragma once

#include "game/menus/GameResultScreen.h"

// The win screen: the level's stars as the store now holds them landing one after another under
// a winged, glittering star, the battle's score and gold with the gold upgrade's bonus, and the
// way on: back to the menu, on to the level selection, or the same level again.
class GameResultSuccess : public GameResultScreen {
public:
    static constexpr const char* kName = "GameResultSuccess";

    GameResultSuccess();
    static void showLayout(engine::Node* parent, int tag) { showOn<GameResultSuccess>(parent, tag, kZOrder); }

protected:
    void showResult() override;
    // On to the level selection, every other screen closed.
    void continueOn() override;
    void closeBeforeAgain() override;

private:
    // The first time the last level is won, the all-levels-passed notice.
    void showPassAllNotice();
    void showMainStar();
    void showRewardGold();
    void showStars();
    void addWings();
    void addTitleFlashes();
    // After the second level is reached: card 2 is given, and its guide is asked for while the
    // card screen was never opened.
    void deleyGuideCard();
};
