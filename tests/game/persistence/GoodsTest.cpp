// Buying and granting goods: the gold check, what every id range gives or charges, the tips and
// the messages that refresh the screens, the packs, the large pack's card bonus and the VIP days.
#include <set>

#include "StoreFixture.h"
#include "engine/base/Random.h"
#include "game/persistence/GameCardSystem.h"
#include "game/persistence/GameGradeMsg.h"
#include "game/persistence/GameRoleSystem.h"

namespace {

class GoodsTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store_ = start();
        goods_ = store_->getGameBuySystem();
        messages_.clear();
    }
    void TearDown() override {
        GameBuySystem::installScreens({});
        StoreTest::TearDown();
    }

    // Gold, lives, skill charges, shields.
    std::array<int, 4> counts() const {
        return {store_->getGoodsNumWithID(GoodsID_Gold), store_->getGoodsNumWithID(GoodsID_Life),
                store_->getGoodsNumWithID(GoodsID_DaZhao), store_->getGoodsNumWithID(GoodsID_HuDun)};
    }
    void setCounts(const std::array<int, 4>& values) {
        const int ids[] = {GoodsID_Gold, GoodsID_Life, GoodsID_DaZhao, GoodsID_HuDun};
        for (int i = 0; i < 4; ++i) store_->addGoodsNumWithID(ids[i], values[i] - counts()[i], true);
    }
    void setGold(int gold) { setCounts({gold, counts()[1], counts()[2], counts()[3]}); }

    NewDataMgr* store_ = nullptr;
    GameBuySystem* goods_ = nullptr;
};

using Strings = std::vector<std::string>;

// Each range grants its own; prices and amounts are the goods table's (a fresh player has 20000
// gold, 3 lives, 5 skill charges and 5 shields).
TEST_F(GoodsTest, EveryRangeGrantsOrChargesWhatItShould) {
    struct Case {
        int goodsId;
        int gold;  // the player's gold before
        std::array<int, 4> after;
        Strings tips;
        Strings messages;
    };
    const Case cases[] = {
        {101, 40000, {2000, 3, 5, 5}, {"6 雷鸣号"}, {"to taskbar 3", "to Role 5", "to Role 6"}},
        {102, 90000, {2000, 3, 5, 5}, {"6 炽焰号"}, {"to taskbar 3", "to Role 5", "to Role 6"}},
        {201, 8000, {0, 3, 5, 5}, {"7 2"}, {"to taskbar 3", "to cardInfo 13"}},
        {301, 20000, {17000, 3, 5, 5}, {}, {"to taskbar 3", "to upgrader 12"}},
        {901, 0, {2888, 3, 6, 6}, {"1 2888", "2 1", "3 1"}, {"to taskbar 3", "to Role 5"}},
        {1001,
         0,
         {50000, 5, 11, 11},
         {"1 50000", "4 2", "2 6", "3 6"},
         {"to taskbar 3", "to Role 5", "to goodsInfo 16"}},
        {1201, 0, {20000, 3, 5, 5}, {"1 20000"}, {"to taskbar 3", "to Role 5", "to goodsInfo 16"}},
        {1202, 100, {60100, 3, 5, 5}, {"1 60000"}, {"to taskbar 3", "to Role 5", "to goodsInfo 16"}},
        {1301, 0, {0, 3, 5, 10}, {"3 5"}, {"to Role 5", "to goodsInfo 16", "to MainLayer 20"}},
        {1402, 0, {0, 3, 20, 5}, {"2 15"}, {"to Role 5", "to goodsInfo 16", "to MainLayer 19"}},
        {1501, 0, {0, 6, 5, 5}, {"4 3"}, {"to Role 5", "to goodsInfo 16"}},
        {1701, 0, {0, 4, 5, 5}, {}, {"to FuHuo 21"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goodsId);
        setCounts({c.gold, 3, 5, 5});
        tips_.clear();
        messages_.clear();
        if (c.goodsId == 201) {
            EXPECT_TRUE(store_->getGameCardSystem()->buyCardWithID(5));
        } else if (c.goodsId == 301) {
            EXPECT_TRUE(store_->getGameGradeMsg()->buyObjectGradeWithType(1, false));
        } else {
            EXPECT_TRUE(goods_->buyGoodsWithKey(c.goodsId, 1, false));
        }
        EXPECT_EQ(counts(), c.after);
        EXPECT_EQ(tips_, c.tips);
        EXPECT_EQ(messages_, c.messages);
        // Everything granted is on file.
        EXPECT_EQ(queryFile("SELECT gold FROM userData_Table"), c.after[0]);
        EXPECT_EQ(queryFile("SELECT life + dazhao + hudun FROM userData_Table"),
                  c.after[1] + c.after[2] + c.after[3]);
    }
    // The two gold bundles count for daily task 101.
    EXPECT_EQ(store_->getGameTaskSystem()->getTaskPropertyWithKey(GameProperty_GoldBought), 2);
}

TEST_F(GoodsTest, WhatIsGrantedIsKept) {
    store_->addGoodsNumWithID(GoodsID_Gold, 200000, true);
    ASSERT_TRUE(goods_->buyGoodsWithKey(102, 1, false));
    ASSERT_TRUE(goods_->buyGoodsWithKey(1201, 1, false));
    ASSERT_TRUE(goods_->buyGoodsWithKey(1202, 1, false));
    EXPECT_EQ(store_->getGameTaskSystem()->getTaskPropertyWithKey(GameProperty_GoldBought), 2);
    store_ = restart();
    EXPECT_EQ(store_->getGameRoleSystem()->getRoleConfigWithID(3)->isUnlock, 1);
    EXPECT_EQ(store_->getGoodsNumWithID(GoodsID_Gold), 220000 - 88000 + 20000 + 60000);
    EXPECT_EQ(store_->getGameTaskSystem()->getTaskPropertyWithKey(GameProperty_GoldBought), 2);
}

// Short of gold nothing is granted or charged and the goods information screen opens: mode 2
// above 50000, else mode 1. Until the screen is installed a warning says the tips are not shown.
TEST_F(GoodsTest, ShortOfGoldOpensTheGoodsInformationAndChangesNothing) {
    std::vector<std::pair<int, int>> opened;
    GameBuySystem::installScreens({[&opened](int mode, int price) { opened.push_back({mode, price}); }, {}});
    struct Case {
        int goodsId, count, gold;
        bool bought;
        int mode, price;
    };
    const Case cases[] = {
        {101, 1, 37999, false, 1, 38000}, {101, 1, 38000, true, 0, 0}, {102, 1, 87999, false, 2, 88000},
        {201, 2, 15999, false, 1, 16000}, {1301, 3, 0, true, 0, 0},    {99999, 1, 100000, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goodsId);
        opened.clear();
        setGold(c.gold);
        const auto before = counts();
        EXPECT_EQ(goods_->buyGoodsWithKey(c.goodsId, c.count, false), c.bought);
        if (c.mode) {
            EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{c.mode, c.price}}));
            EXPECT_EQ(counts(), before);
        } else {
            EXPECT_TRUE(opened.empty());
        }
    }
    EXPECT_EQ(store_->getGameRoleSystem()->getRoleConfigWithID(3)->isUnlock, 0);
    EXPECT_EQ(counts()[0], 100000);

    GameBuySystem::installScreens({});
    setGold(0);
    EXPECT_FALSE(goods_->buyGoodsWithKey(101, 1, false));
    EXPECT_EQ(warningsContaining("the tips are not shown yet"), 1);
}

// A free upgrade raises the grade and leaves the gold; its analytics event names the line's grade.
TEST_F(GoodsTest, AFreeUpgradeChargesNothing) {
    EXPECT_TRUE(store_->getGameGradeMsg()->buyObjectGradeWithType(2, true));
    EXPECT_EQ(store_->getGameGradeMsg()->getGradeWithType(2), 1);
    EXPECT_EQ(counts()[0], 20000);
    EXPECT_TRUE(goods_->getFreeState());
    EXPECT_NE(std::find(shellCalls_.begin(), shellCalls_.end(), "onEvent|bisha_1||"), shellCalls_.end());
}

// The large pack gives its contents, one of cards 3, 6 and 9 the first time, and tells the
// battle, the shop and the level selection.
TEST_F(GoodsTest, TheLargePackGivesACardTheFirstTimeOnly) {
    engine::seedRandom(5);
    ASSERT_TRUE(goods_->buyGoodsWithKey(1101, 1, false));
    EXPECT_EQ(counts(), (std::array<int, 4>{170000, 5, 17, 17}));
    const int card = store_->getGameCardSystem()->getNewUnlockCard();
    EXPECT_TRUE(card == 3 || card == 6 || card == 9) << card;
    EXPECT_EQ(store_->getGameCardSystem()->getCardConfigWithId(card)->lockState, 1);
    EXPECT_EQ(tips_, (Strings{"1 150000", "4 2", "2 12", "3 12", "7 3"}));
    EXPECT_EQ(messages_, (Strings{"to taskbar 3", "to Role 5", "to goodsInfo 16", "to MainLayer 18",
                                  "to shop 18", "to LevelOption 18"}));
    EXPECT_TRUE(store_->getTyrantPackBuyState());

    tips_.clear();
    store_->getGameCardSystem()->setNewUnlockCard(0);
    ASSERT_TRUE(goods_->buyGoodsWithKey(1101, 1, false));
    EXPECT_EQ(store_->getGameCardSystem()->getNewUnlockCard(), 0);
    EXPECT_EQ(tips_.size(), 4u);
}

// The bonus ends by itself once cards 3, 6 and 9 are all owned.
TEST_F(GoodsTest, TheCardBonusEndsWhenItsCardsAreOwned) {
    GameCardSystem* cards = store_->getGameCardSystem();
    for (int card : {3, 6}) {
        cards->getCardConfigWithId(card)->lockState = 1;
        goods_->checkFirstBuyPackState();
        EXPECT_FALSE(store_->getTyrantPackBuyState());
    }
    cards->getCardConfigWithId(9)->lockState = 1;
    goods_->checkFirstBuyPackState();
    EXPECT_TRUE(store_->getTyrantPackBuyState());
}

// VIP: thirty days and a pack at once, then one gift a day while days are left.
TEST_F(GoodsTest, TheVipMembershipGivesThirtyDailyGifts) {
    int closed = 0;
    GameBuySystem::installScreens({{}, [&closed] { ++closed; }});
    ASSERT_TRUE(goods_->buyGoodsWithKey(1601, 1, false));
    EXPECT_EQ(store_->getVipDay(), 30);
    EXPECT_EQ(counts(), (std::array<int, 4>{40000, 3, 8, 8}));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(messages_, (Strings{"to taskbar 3", "to Role 5", "to taskbar 7", "to Role 7", "to VIP 7"}));

    // The first entry of a process, outside the guide, on a day without the gift.
    store_->setGuideNewUser(false);
    EXPECT_TRUE(goods_->vipGiftDue());
    store_->setVipDay(1);
    messages_.clear();
    goods_->collectVipGift();
    EXPECT_EQ(counts(), (std::array<int, 4>{50000, 3, 9, 9}));
    EXPECT_EQ(store_->getVipDay(), 0);
    EXPECT_EQ(store_->getVipGetDate(), 17);
    EXPECT_EQ(messages_, (Strings{"to taskbar 3", "to VIPPresenting 11"}));
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(goods_->vipGiftDue());

    // Days left, but today's gift taken; then a new day; then after a battle.
    store_->setVipDay(5);
    EXPECT_FALSE(goods_->vipGiftDue());
    setToday(18);
    EXPECT_TRUE(goods_->vipGiftDue());
    store_->setFirstEntryState(false);
    EXPECT_FALSE(goods_->vipGiftDue());
}

TEST_F(GoodsTest, PackContentsAndRowsByKey) {
    const PackGoodsInfo* pack = goods_->getPackGoodsInfoWithKey(1602);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->gold, 10000);
    EXPECT_EQ(pack->dazhao, 1);
    EXPECT_EQ(pack->hudun, 1);
    EXPECT_EQ(goods_->getPackGoodsInfoWithKey(1201), nullptr);
    EXPECT_EQ(goods_->getBuyGoodsDataWithID(1701)->goodsNum, 1);
    EXPECT_EQ(goods_->getBuyGoodsDataWithID(5), nullptr);
}

}  // namespace
