/*
 * Shows the shop, fills in its prices and turns taps on goods into goods information screens. The
 * tables kButtons and kPrices drive onEnter, which builds the screen once. callFuncButtonEvent
 * then sorts the tags, and showGoodsInfo opens the chosen item. The purchase itself comes back as
 * a message to onMessageEvent, which switches the large pack to its plain look.
 */
#include "game/menus/ShopBuyLayer.h"

#include "engine/ui/Text.h"
#include "game/app/CProtocolManager.h"
#include "game/app/MessageNames.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/menus/GoodsPriceText.h"
#include "game/menus/ShowGoodsLayer.h"
#include "game/menus/SignInShopAssets.h"
#include "game/persistence/GameBuySystem.h"
#include "game/persistence/NewDataMgr.h"

using namespace engine;

namespace {

struct ShopButton {
    const assets::LayoutNode* button;
    int tag;
};
// The tag of a goods button is passed on as the mode of the goods screen, so the two numberings
// must stay equal.
const ShopButton kButtons[] = {
    {&menuassets::kShopBack, ShopBuyLayer::ButtonTag_Back},
    {&menuassets::kShopOverflowPack, ShopBuyLayer::ButtonTag_OverflowPack},
    {&menuassets::kShopTyrantPack, ShopBuyLayer::ButtonTag_TyrantPack},
    {&menuassets::kShopBuyGold, ShopBuyLayer::ButtonTag_BuyGold},
    {&menuassets::kShopBuyShield, ShopBuyLayer::ButtonTag_BuyShield},
    {&menuassets::kShopBuyDaZhao, ShopBuyLayer::ButtonTag_BuyDaZhao},
};

struct ShopPrice {
    const assets::LayoutNode* text;
    int goodsId;
};
// These ids also stand in kModes in ShowGoodsLayer.cpp; change both together, or a button shows
// one item's price and opens another.
const ShopPrice kPrices[] = {
    {&menuassets::kShopOverflowPrice, 1001}, {&menuassets::kShopTyrantPrice, 1101},
    {&menuassets::kShopGoldPrice, 1201},     {&menuassets::kShopShieldPrice, 1301},
    {&menuassets::kShopDaZhaoPrice, 1401},
};

}  // namespace

void ShopBuyLayer::onEnter() {
    MenuScreen::onEnter();
    if (root_ || !loadLayout(menuassets::kShopLayout)) return;
    for (const ShopButton& b : kButtons) setEventForNode(*b.button, b.tag, ButtonSound::Back);
    NewDataMgr* store = NewDataMgr::getInstance();
    // Runs before the flag is read below, so any change it makes to the flag is already in what
    // gets drawn.
    if (GameBuySystem* goods = store->getGameBuySystem()) goods->checkFirstBuyPackState();
    showTyrantPack(store->getTyrantPackBuyState());
    showPrices();
    observe(msg::kToShop);
}

void ShopBuyLayer::showTyrantPack(bool bonusUsedUp) {
    // The card and the first reward show together, and the plain pack only in their place.
    if (Node* card = node(menuassets::kShopYellowCard)) card->setVisible(!bonusUsedUp);
    if (Node* pack = node(menuassets::kShopTuHaoPack)) pack->setVisible(bonusUsedUp);
    if (Node* bonus = node(menuassets::kShopFirstReward)) bonus->setVisible(!bonusUsedUp);
}

void ShopBuyLayer::showPrices() {
    for (const ShopPrice& p : kPrices)
        if (auto* text = node<ui::Text>(*p.text)) text->setString(goodsPriceText(p.goodsId));
}

void ShopBuyLayer::callFuncButtonEvent(ui::Widget*, int tag) {
    if (tag == ButtonTag_Back) {
        GameInterfaceMgr::getInstance()->closeCurInterface();
    } else if (tag >= ButtonTag_OverflowPack && tag <= ButtonTag_BuyDaZhao) {
        showGoodsInfo(tag);
    }
}

void ShopBuyLayer::showGoodsInfo(int tag) {
    Node* parent = GameInterfaceMgr::getInstance()->getParentNode();
    ShowGoodsLayer* goods = ShowGoodsLayer::getShowGoodsInfoLayer();
    if (!parent || !goods) return;
    // The mode must be set before addChild, because the screen picks its goods and builds its
    // lines on entering.
    goods->setShowInfoType(tag, 1);
    openGoods_ = goods;
    parent->addChild(goods, kGoodsInfoZOrder);
}

void ShopBuyLayer::onMessageEvent(int code) {
    if (code != EProtocolID_PackBought) return;
    // The goods system may have used the bonus up before telling: the pack shows plain from the
    // moment it was bought, whoever set the flag.
    showTyrantPack(true);
    NewDataMgr* store = NewDataMgr::getInstance();
    if (!store->getTyrantPackBuyState()) store->setTyrantPackBuyState(true);
}
