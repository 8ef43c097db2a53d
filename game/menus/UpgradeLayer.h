#pragma once

#include "engine/ui/Widget.h"
#include "game/menus/MenuScreen.h"

// The upgrade screen over the main menu: the six upgrade lines with their grades as stars, the
// price and effect of the chosen line's next grade, and the button that buys it. The first
// visit gives one upgrade free and walks the player through it. The screen shows a grade only
// once the goods system has granted it ("to upgrader"), so a purchase that fails changes
// nothing on it.
class UpgradeLayer : public MenuScreen {
public:
    static constexpr const char* kName = "UpgradeLayer";
    static constexpr int kZOrder = 500;
    static constexpr int kLineCount = 6;
    // The items carry tags 2 to 7 for lines 1 to 6.
    enum ButtonTag { ButtonTag_Back = 0, ButtonTag_Upgrade = 1, ButtonTag_FirstItem = 2 };

    static void showLayout(engine::Node* parent, int tag);

    void onEnter() override;

    // The grade, stars and marker of every line.
    void updateInterface();
    // The chosen line's price, effect, upgrade button and bouncing marker.
    void updateObjectInfo();
    // Buys the next grade of the line of an item tag.
    void upgradeItemPro(int tag);
    // Chooses the touched item as soon as the touch begins.
    void callFuncOptionItemEvent(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    // The sound, the burst over the chosen line and its flash.
    void playUpgradeAnim();

    // 1 to 6; 0 until a line is chosen.
    int getSelectedLine() const { return selectedLine_; }
    // Set during the first visit until its free upgrade is granted.
    bool getFreeUpgrade() const { return freeUpgrade_; }

protected:
    void callFuncButtonEvent(engine::ui::Widget* sender, int tag) override;
    void onMessageEvent(int code) override;

private:
    void buildInterface();
    void bounceSign(int line, bool upgradable);

    int selectedLine_ = 0;
    bool freeUpgrade_ = false;
};
