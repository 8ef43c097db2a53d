#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/app/CProtocolManager.h"
#include "game/app/MessageNames.h"
#include "game/menus/VipLayer.h"
#include "game/menus/VipPresentingLayer.h"
#include "tests/game/support/GoldPricedGoods.h"
#include "tests/game/support/MenuFixture.h"

class VipScreensTest : public MenuFixture {
protected:
    VipPresentingLayer* openGift(int daysLeft) {
        store()->setVipDay(daysLeft);
        return open<VipPresentingLayer>(GameInterfaceMgr::InterfaceTag_VipPresenting);
    }
};

// Taking the daily gift grants its pack, counts the day off the membership and stores today as
// the day it was taken; with the last day taken no days are left.
TEST_F(VipScreensTest, TakingTheGiftCountsTheDay) {
    for (int daysLeft : {30, 1}) {
        SCOPED_TRACE(daysLeft);
        enterBareMenu();
        const int gold = stored(GoodsID_Gold), skills = stored(GoodsID_DaZhao),
                  shields = stored(GoodsID_HuDun);
        VipPresentingLayer* gift = openGift(daysLeft);
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(gift->getLocalZOrder(), 1000);
        EXPECT_EQ(textOf<engine::ui::Text>(gift, "TextVIPDay"), std::to_string(daysLeft));
        press(nodeOf(gift, "ButtonGet"));
        EXPECT_EQ(shownScreen<VipPresentingLayer>(), nullptr);
        EXPECT_EQ(store()->getVipDay(), daysLeft - 1);
        EXPECT_EQ(store()->getVipGetDate(), kToday);
        EXPECT_EQ(stored(GoodsID_Gold), gold + 10000);
        EXPECT_EQ(stored(GoodsID_DaZhao), skills + 1);
        EXPECT_EQ(stored(GoodsID_HuDun), shields + 1);
    }
}

// Closing the gift leaves it; a gift the goods system could not grant leaves the day and the
// screen as they were.
TEST_F(VipScreensTest, AGiftNotTakenLeavesTheDay) {
    enterBareMenu();
    VipPresentingLayer* gift = openGift(5);
    press(nodeOf(gift, "ButtonClose"));
    EXPECT_EQ(shownScreen<VipPresentingLayer>(), nullptr);
    EXPECT_EQ(store()->getVipDay(), 5);
    EXPECT_EQ(store()->getVipGetDate(), 0);

    const GoldPricedGoods pricey(1602, stored(GoodsID_Gold) + 1);
    const int gold = stored(GoodsID_Gold);
    gift = openGift(5);
    press(nodeOf(gift, "ButtonGet"));
    EXPECT_EQ(shownScreen<VipPresentingLayer>(), gift);
    EXPECT_EQ(store()->getVipDay(), 5);
    EXPECT_EQ(store()->getVipGetDate(), 0);
    EXPECT_EQ(stored(GoodsID_Gold), gold);
    EXPECT_EQ(goodsScreenCount(), 1);
}

// The offer shows the membership's price; buying it starts 30 days and closes the offer.
TEST_F(VipScreensTest, BuyingTheMembershipStartsThirtyDays) {
    enterBareMenu();
    const int gold = stored(GoodsID_Gold);
    VipLayer* offer = open<VipLayer>(GameInterfaceMgr::InterfaceTag_Vip);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getLocalZOrder(), 1000);
    EXPECT_EQ(textOf<engine::ui::Text>(offer, "TextVipPrice"), "￥30");
    press(nodeOf(offer, "ButtonBuy"));
    EXPECT_EQ(shownScreen<VipLayer>(), nullptr);
    EXPECT_EQ(GameInterfaceMgr::getInstance()->getCurInterfaceNum(), 0);
    EXPECT_EQ(store()->getVipDay(), 30);
    EXPECT_EQ(stored(GoodsID_Gold), gold + 20000);
}

// A membership the goods system could not grant leaves the offer open and no days; the
// "to VIP" refresh takes the offer away wherever it stands.
TEST_F(VipScreensTest, AFailedMembershipLeavesTheOfferOpen) {
    enterBareMenu();
    const GoldPricedGoods pricey(1601, stored(GoodsID_Gold) + 1);
    VipLayer* offer = open<VipLayer>(GameInterfaceMgr::InterfaceTag_Vip);
    press(nodeOf(offer, "ButtonBuy"));
    EXPECT_EQ(shownScreen<VipLayer>(), offer);
    EXPECT_EQ(store()->getVipDay(), 0);
    EXPECT_EQ(goodsScreenCount(), 1);

    CProtocolManager::sendNotificationMsg(msg::kToVip, EProtocolID_RefreshVip);
    EXPECT_EQ(shownScreen<VipLayer>(), nullptr);
}
