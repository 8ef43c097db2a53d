#pragma once

#include "game/menus/MenuScreen.h"

// The VIP daily gift: the days of membership left and a button that takes today's gift pack.
// Closing it leaves the gift; taking it counts the day.
class VipPresentingLayer : public MenuScreen {
public:
    static constexpr const char* kName = "VipPresentingLayer";
    static constexpr int kZOrder = 1000;
    enum ButtonTag { ButtonTag_Close = 0, ButtonTag_Get = 1 };

    static void showLayout(engine::Node* parent, int tag) {
        showOn<VipPresentingLayer>(parent, tag, kZOrder);
    }

    void onEnter() override;
    void callFuncButtonEvent(engine::ui::Widget* sender, int tag) override;
};
