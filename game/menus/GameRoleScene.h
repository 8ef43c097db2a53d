#pragma once

#include "engine/scene/Scene.h"
#include "game/menus/MenuScreen.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
class PageView;
}  // namespace ui
}  // namespace engine
class MainPlaneShowLayer;

// The main menu, the hub between battles: the three roles on a pager with a live demo of the
// selected one's plane and its attack figure, buying a locked role, the way into the next battle,
// and the screens of the queue on top (the day's sign-in and VIP gift, the result of the last
// battle, the level selection, the shop...).
class GameRoleScene : public MenuScreen {
public:
    static constexpr const char* kName = "GameRoleScene";
    // The menu's own buttons (the role indicators are tagged 0 to 2 by their page).
    enum ButtonTag {
        ButtonTag_LeftRoll = 3,
        ButtonTag_RightRoll = 4,
        ButtonTag_Vip = 5,
        ButtonTag_NewPack = 6,
        ButtonTag_Play = 8,
    };
    static constexpr int kRoleCount = 3;
    static constexpr float kGravity = -500.f;

    static engine::Scene* createScene();

    void onEnter() override;
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;
    void callFuncButtonEvent(engine::ui::Widget* sender, int tag) override;
    void onMessageEvent(int code) override;

    // Selects the role of page index (0 to 2): lights its indicator, shows its price or the play
    // label, follows the page with the arrows, and refreshes the figure and the demo.
    void updateOptionRole(int index);
    void updateRoleAtk();
    void updateDemoRole();
    // Plays an unlocked role (the tutorial level for a new player, else the level selection) or
    // buys a locked one.
    void playButtonPro(int role);

    int getSelectedRole() const { return selectedRole_; }

private:
    void initInterface();
    void initVipCorner();
    void initRolePager();
    void initArrowHints();
    void initDecorations();
    // The day's VIP gift (first visit only) and sign-in go under the top of the queue.
    void queueDailyScreens();
    void refreshVipCorner();
    void showRoleBadge(int role, bool animated);
    void rollPager(int step);

    engine::ui::PageView* pager_ = nullptr;
    engine::ui::Button* playButton_ = nullptr;
    engine::Sprite* vipCorner_ = nullptr;
    engine::ui::Button* vipButton_ = nullptr;
    MainPlaneShowLayer* demo_ = nullptr;
    int selectedRole_ = 1;
    // The role whose selection voice was played last; 0 before any.
    int voicedRole_ = 0;
};
