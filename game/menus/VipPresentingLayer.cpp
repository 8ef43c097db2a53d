/*
 * Shows the number of VIP days and lets the player collect the VIP gift through GameBuySystem, or
 * close the screen without it.
 */
#include "game/menus/VipPresentingLayer.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/menus/ScreenGlow.h"
#include "game/menus/SignInShopAssets.h"
#include "game/persistence/GameBuySystem.h"
#include "game/persistence/NewDataMgr.h"

using namespace engine;

void VipPresentingLayer::onEnter() {
    MenuScreen::onEnter();
    // The set-up runs once: a later entry finds root_ and returns, and a failed load leaves out
    // the buttons, text and glow. The day count is therefore read a single time and doesn't follow
    // later changes while the screen is open.
    if (root_ || !loadLayout(menuassets::kVipGiftLayout)) return;
    setEventForNode(menuassets::kVipGiftClose, ButtonTag_Close, ButtonSound::Back);
    setEventForNode(menuassets::kVipGiftGet, ButtonTag_Get, ButtonSound::Back);
    if (auto* days = node<ui::Text>(menuassets::kVipGiftDays))
        days->setString(std::to_string(NewDataMgr::getInstance()->getVipDay()));
    spinGlow(node(menuassets::kVipGiftGlow));
}

void VipPresentingLayer::callFuncButtonEvent(ui::Widget*, int tag) {
    switch (tag) {
        case ButtonTag_Close:
            GameInterfaceMgr::getInstance()->closeCurInterface();
            break;
        case ButtonTag_Get:
            // The grant closes this screen: nothing of it is touched afterwards.
            if (GameBuySystem* goods = NewDataMgr::getInstance()->getGameBuySystem()) goods->collectVipGift();
            break;
        default:
            break;
    }
}
