#pragma once

#include <string>

#include "game/menus/MenuScreen.h"

// What the win and the loss screens share: their three buttons, the level, score and gold of the
// battle just ended, and the rule that the last level offers no continue. Each screen names the
// nodes in its own layout and decides what its buttons do.
class GameResultScreen : public MenuScreen {
public:
    enum ButtonTag { ButtonTag_Back = 0, ButtonTag_Continue = 1, ButtonTag_Again = 2 };
    static constexpr int kZOrder = 500;
    // Levels above this one have no level after them.
    static constexpr int kLastLevelBefore = 15;

    static bool isLastLevel(int level) { return level > kLastLevelBefore; }
    // The level label's text: its character map draws "." and "/" as the words around the number.
    static std::string levelLabelText(int level);

    // Back closes every queued screen; again closes as the screen says and starts the level anew
    // through the loading scene; continue is the screen's own.
    void callFuncButtonEvent(engine::ui::Widget* sender, int tag) override;

protected:
    struct CommonNodes {
        const assets::Layout& layout;
        const assets::LayoutNode& back;
        const assets::LayoutNode& continueButton;
        const assets::LayoutNode& again;
        const assets::LayoutNode& level;
        const assets::LayoutNode& score;
        const assets::LayoutNode& gold;
    };

    // Loads the layout, wires the buttons with the back sound, shows the level with the battle's
    // score and gold, and on the last level takes the continue button away and centres the
    // again button. False when the layout cannot be loaded.
    bool buildCommon(const CommonNodes& nodes);
    int getLevel() const { return level_; }
    virtual void continueOn() = 0;
    virtual void closeBeforeAgain() = 0;

private:
    int level_ = 0;
};
