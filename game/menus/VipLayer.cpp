/*
 * Offers the membership at its current price text and sends the purchase to GameBuySystem; the
 * layer goes away when the refresh message arrives, not at the press.
 */
#include "game/menus/VipLayer.h"

#include "engine/ui/Text.h"
#include "game/app/CProtocolManager.h"
#include "game/app/MessageNames.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/menus/GoodsPriceText.h"
#include "game/menus/ScreenGlow.h"
#include "game/menus/SignInShopAssets.h"
#include "game/persistence/GameBuySystem.h"
#include "game/persistence/NewDataMgr.h"

using namespace engine;

void VipLayer::onEnter() {
    MenuScreen::onEnter();
    // An existing root_ means the screen is already set up, so a second entry neither loads the
    // layout nor starts the glow again. If loading fails, the steps that need its nodes are
    // skipped.
    if (root_ || !loadLayout(menuassets::kVipOfferLayout)) return;
    setEventForNode(menuassets::kVipOfferClose, ButtonTag_Close, ButtonSound::Back);
    setEventForNode(menuassets::kVipOfferBuy, ButtonTag_Buy, ButtonSound::Back);
    if (auto* price = node<ui::Text>(menuassets::kVipOfferPrice))
        price->setString(goodsPriceText(kMembershipGoods));
    spinGlow(node(menuassets::kVipOfferGlow));
    observe(msg::kToVip);
}

void VipLayer::callFuncButtonEvent(ui::Widget*, int tag) {
    switch (tag) {
        case ButtonTag_Close:
            GameInterfaceMgr::getInstance()->closeCurInterface();
            break;
        case ButtonTag_Buy:
            // The grant closes this screen.
            if (GameBuySystem* goods = NewDataMgr::getInstance()->getGameBuySystem())
                goods->buyGoodsWithKey(kMembershipGoods, 1, false);
            break;
        default:
            break;
    }
}

void VipLayer::onMessageEvent(int code) {
    // Other codes are ignored. Removal can destroy this layer, so nothing may follow it here.
    if (code == EProtocolID_RefreshVip) removeFromParent();
}
