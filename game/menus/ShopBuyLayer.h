#pragma once

#include "engine/base/WeakRef.h"
#include "game/menus/MenuScreen.h"

class ShowGoodsLayer;

// The shop: the value pack, the large pack (with its first-purchase card bonus while that lasts)
// and the gold, shield and skill bundles, each with its price. A goods button opens the goods
// information screen, where the buying happens.
class ShopBuyLayer : public MenuScreen {
public:
    static constexpr const char* kName = "ShopBuyLayer";
    static constexpr int kZOrder = 500;
    // Over the shop, like every goods information screen the menus open.
    static constexpr int kGoodsInfoZOrder = 1000;
    // Tags 1 to 5 open the goods information screen in the mode of the same number.
    enum ButtonTag {
        ButtonTag_Back = 0,
        ButtonTag_OverflowPack = 1,
        ButtonTag_TyrantPack = 2,
        ButtonTag_BuyGold = 3,
        ButtonTag_BuyShield = 4,
        ButtonTag_BuyDaZhao = 5,
    };

    static void showLayout(engine::Node* parent, int tag) { showOn<ShopBuyLayer>(parent, tag, kZOrder); }

    void onEnter() override;
    void callFuncButtonEvent(engine::ui::Widget* sender, int tag) override;
    void onMessageEvent(int code) override;

    void showGoodsInfo(int tag);
    // The goods information screen the shop opened last, while it is up.
    ShowGoodsLayer* getOpenGoodsLayer() const { return openGoods_.get(); }

private:
    // The large pack with its card bonus, or plain once the bonus is used up.
    void showTyrantPack(bool bonusUsedUp);
    void showPrices();

    engine::WeakRef<ShowGoodsLayer> openGoods_;
};
