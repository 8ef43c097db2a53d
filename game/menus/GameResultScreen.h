#pragma once

#include <string>

#include "game/menus/MenuScreen.h"

// What the win and the loss screens share: their three buttons, the level, score and gold of the
// battle just ended, and the rule that the last level offers no continue. Each screen names the
// nodes of its own layout and its message, shows the rest of its result and says where its
// continue button leads.
class GameResultScreen : public MenuScreen {
public:
    enum ButtonTag { ButtonTag_Back = 0, ButtonTag_Continue = 1, ButtonTag_Again = 2 };
    static constexpr int kZOrder = 500;
    // No level comes after it.
    static constexpr int kLastLevel = 16;

    static bool isLastLevel(int level) { return level >= kLastLevel; }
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

    GameResultScreen(const CommonNodes& nodes, const char* message) : nodes_(nodes), message_(message) {}

    // Hears the screen's message and, the first time, builds what both screens show: the layout,
    // the buttons with the back sound, the level with the battle's score and gold, and on the
    // last level no continue button and the again button in the middle; then the screen's own.
    void onEnter() override;
    virtual void showResult() = 0;
    virtual void continueOn() = 0;
    virtual void closeBeforeAgain() = 0;
    int getLevel() const { return level_; }

private:
    bool buildCommon();

    const CommonNodes nodes_;
    const char* message_;
    int level_ = 0;
};
