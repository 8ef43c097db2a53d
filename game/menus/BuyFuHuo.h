#pragma once

#include "game/menus/MenuScreen.h"

class GameMainLayer;

// The revive offer over the HUD when the last life is gone: buy a revive (goods 1701) and fly on
// after the 3-2-1 countdown, or give up and lose the level. The back key stays off while it is up.
class BuyFuHuo : public MenuScreen {
public:
    static constexpr const char* kName = "BuyFuHuo";
    static constexpr int kReviveGoods = 1701;
    enum ButtonTag { ButtonTag_FuHuo = 0, ButtonTag_Close = 1 };

    static BuyFuHuo* create() { return engine::createAndInit<BuyFuHuo>(); }
    // Opens the offer on the HUD unless it is open already.
    static void showLayout(GameMainLayer* hud);
    void onEnter() override;
    void onExit() override;

    // Buys the revive; the goods system grants it through "to FuHuo" 21.
    void buyFuhuo();
    // Gives up: the HUD settles its counts and the level is lost.
    void buyFuhuoCancel();
    // The revive was granted: the battle plays again and the plane comes back after the countdown.
    void BuyFuHuoConfirm();

    void callFuncButtonEvent(engine::ui::Widget* sender, int tag) override;
    void onMessageEvent(int code) override;

private:
    void startLights();
};
