#pragma once

#include "game/menus/MenuScreen.h"

// The VIP offer: what the membership gives and a button that buys it. The purchase closes the
// screen; a failed one leaves it as it was.
class VipLayer : public MenuScreen {
public:
    static constexpr const char* kName = "VipLayer";
    static constexpr int kZOrder = 1000;
    static constexpr int kMembershipGoods = 1601;
    enum ButtonTag { ButtonTag_Close = 0, ButtonTag_Buy = 1 };

    static void showLayout(engine::Node* parent, int tag) { showOn<VipLayer>(parent, tag, kZOrder); }

    void onEnter() override;
    void callFuncButtonEvent(engine::ui::Widget* sender, int tag) override;
    void onMessageEvent(int code) override;
};
