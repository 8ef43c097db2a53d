#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/app/CProtocolManager.h"
#include "game/app/MessageNames.h"
#include "game/menus/ShopBuyLayer.h"
#include "game/persistence/GameCardSystem.h"
#include "tests/game/support/GoldPricedGoods.h"
#include "tests/game/support/MenuFixture.h"

class ShopBuyLayerTest : public MenuFixture {
protected:
    ShopBuyLayer* openShop() { return open<ShopBuyLayer>(GameInterfaceMgr::InterfaceTag_Shop); }
    // Whether the large pack shows its first-purchase card bonus, as all three of its nodes say.
    static void expectBonusShown(ShopBuyLayer* shop, bool shown) {
        EXPECT_EQ(visible(shop, "ImgRewardYellowCard"), shown);
        EXPECT_EQ(visible(shop, "PanelFirstReward"), shown);
        EXPECT_EQ(visible(shop, "ImgTuHaoPack"), !shown);
    }
    bool bonusCardUnlocked() {
        for (int card : {3, 6, 9})
            if (store()->getGameCardSystem()->getCardConfigWithId(card)->lockState == 1) return true;
        return false;
    }
};

// Each goods shows its table price; buttons 1 to 5 open the goods screen in the mode of the same
// number over the shop, and the back button closes the shop.
TEST_F(ShopBuyLayerTest, PricesAndGoodsButtons) {
    enterBareMenu();
    ShopBuyLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getLocalZOrder(), 500);
    const std::pair<const char*, const char*> prices[] = {{"TextChaoZhiPackPrice", "￥20"},
                                                          {"TextTuhaoPackPrice", "￥30"},
                                                          {"TextGoldPrice", "￥6"},
                                                          {"TextHudunPrice", "￥6"},
                                                          {"TextDaZhaoPrice", "￥6"}};
    for (const auto& [name, price] : prices) {
        auto* text = dynamic_cast<engine::ui::Text*>(nodeOf(shop, name));
        ASSERT_NE(text, nullptr) << name;
        EXPECT_EQ(text->getString(), price) << name;
    }
    const char* buttons[] = {"ButtonOverflowPack", "ButtonTyrantPack", "ButtonBuyGold", "ButtonBuyShield",
                             "ButtonBuyDaZhao"};
    for (int mode = 1; mode <= 5; ++mode) {
        SCOPED_TRACE(mode);
        press(nodeOf(shop, buttons[mode - 1]));
        ShowGoodsLayer* goods = shownScreen<ShowGoodsLayer>();
        ASSERT_NE(goods, nullptr);
        EXPECT_EQ(goods->getShowInfoType(), mode);
        EXPECT_EQ(goods->getLocalZOrder(), 1000);
        EXPECT_EQ(shop->getOpenGoodsLayer(), goods);
        goods->removeFromParent();
    }
    press(nodeOf(shop, "ButtonBack"));
    EXPECT_EQ(shownScreen<ShopBuyLayer>(), nullptr);
    EXPECT_EQ(GameInterfaceMgr::getInstance()->getCurInterfaceNum(), 0);
}

// The large pack shows its card bonus until it is used up: bought once, or the three bonus cards
// already unlocked when the shop opens.
TEST_F(ShopBuyLayerTest, TheCardBonusShowsUntilItIsUsedUp) {
    struct Case {
        bool bought;
        bool cardsUnlocked;
        bool bonusShown;
    };
    const Case cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bought << c.cardsUnlocked);
        enterBareMenu();
        store()->setTyrantPackBuyState(c.bought);
        for (int card : {3, 6, 9})
            store()->getGameCardSystem()->getCardConfigWithId(card)->lockState = c.cardsUnlocked;
        ShopBuyLayer* shop = openShop();
        ASSERT_NE(shop, nullptr);
        expectBonusShown(shop, c.bonusShown);
        EXPECT_EQ(store()->getTyrantPackBuyState(), !c.bonusShown);
        GameInterfaceMgr::getInstance()->closeCurInterface();
    }
}

// Buying the large pack while its bonus lasts unlocks a bonus card, closes the goods screen and
// shows the pack without the bonus at once, with the bonus used up.
TEST_F(ShopBuyLayerTest, BuyingTheLargePackEndsTheBonusAtOnce) {
    enterBareMenu();
    const int gold = stored(GoodsID_Gold);
    ShopBuyLayer* shop = openShop();
    expectBonusShown(shop, true);
    press(nodeOf(shop, "ButtonTyrantPack"));
    press(nodeOf(shownScreen<ShowGoodsLayer>(), "ButtonBuy"));
    EXPECT_EQ(shownScreen<ShowGoodsLayer>(), nullptr);
    expectBonusShown(shop, false);
    EXPECT_TRUE(store()->getTyrantPackBuyState());
    EXPECT_TRUE(bonusCardUnlocked());
    EXPECT_EQ(stored(GoodsID_Gold), gold + 150000);
    EXPECT_EQ(shownScreen<ShopBuyLayer>(), shop);
}

// A purchase the goods system refuses for want of gold changes nothing the shop shows: the
// bonus stays on offer and nothing is granted.
TEST_F(ShopBuyLayerTest, AFailedPurchaseChangesNothingShown) {
    enterBareMenu();
    const GoldPricedGoods pricey(1101, stored(GoodsID_Gold) + 1);
    const int gold = stored(GoodsID_Gold);
    ShopBuyLayer* shop = openShop();
    press(nodeOf(shop, "ButtonTyrantPack"));
    ShowGoodsLayer* goods = shownScreen<ShowGoodsLayer>();
    press(nodeOf(goods, "ButtonBuy"));
    EXPECT_EQ(shownScreen<ShowGoodsLayer>(), goods);
    expectBonusShown(shop, true);
    EXPECT_FALSE(store()->getTyrantPackBuyState());
    EXPECT_FALSE(bonusCardUnlocked());
    EXPECT_EQ(stored(GoodsID_Gold), gold);
    EXPECT_EQ(goodsScreenCount(), 2);
}

// The news of the large pack alone ends the bonus on the shop and in the store.
TEST_F(ShopBuyLayerTest, ThePackMessageEndsTheBonus) {
    enterBareMenu();
    ShopBuyLayer* shop = openShop();
    CProtocolManager::sendNotificationMsg(msg::kToShop, EProtocolID_PackBought);
    expectBonusShown(shop, false);
    EXPECT_TRUE(store()->getTyrantPackBuyState());
}
