#pragma once

#include "game/menus/MenuScreen.h"

namespace engine {
class Label;
}

// The main menu's bottom bar: the gold count with its buy button, the member days, the music
// and sound switches, the finished-task badge and the four buttons that open the upgrade, card,
// task and shop screens. It slides away while the level selection is up and comes back with
// the other screens.
class MainSceneTaskBar : public MenuScreen {
public:
    static constexpr const char* kName = "MainSceneTaskBar";
    static constexpr int kZOrder = 1000;
    enum ButtonTag {
        ButtonTag_Upgrade = 0,
        ButtonTag_Card = 1,
        ButtonTag_Task = 2,
        ButtonTag_Shop = 3,
        ButtonTag_BuyGold = 7,
    };

    // Adds the bar to the parent, shown or slid away, unless the parent has one already.
    static void showLayout(engine::Node* parent, bool shown);
    static MainSceneTaskBar* create(bool shown);

    void onEnter() override;

    void updataShowData();
    void checkTaskFinish();
    void MsgProShowButtomBar();
    void MsgProHideButtomBar();

    void callFuncButtonEvent(engine::ui::Widget* sender, int tag) override;
    void onMessageEvent(int code) override;

private:
    void build();
    void bindSwitches();
    void startLights();
    // Opens the screen unless it is the one shown; every other screen closes first.
    static void openScreen(int tag);
    void slideBarTo(const engine::Vec2& position);
    void showVipDays();
    void shineVipBadge();
    // The main menu's member corner: moved away and its button locked once a membership runs.
    void refreshMenuVipCorner();

    bool shown_ = true;
    engine::Label* vipDays_ = nullptr;
};
