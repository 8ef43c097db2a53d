#include <gtest/gtest.h>

#include <sqlite3.h>

#include <map>
#include <string>

#include "engine/ui/Widget.h"
#include "game/menus/CardInformatLayer.h"
#include "game/menus/CardOptionLayout.h"
#include "game/menus/HelpFeqLayer.h"
#include "game/menus/ShowGoodsLayer.h"
#include "game/persistence/GameCardSystem.h"
#include "tests/game/support/MenuFixture.h"

// The main menu with the card selection screen opened from the queue.
class CardScreensTest : public MenuFixture {
protected:
    // Opens the screen; past its tutorial unless asked for it.
    CardOptionLayout* openCards(bool tutorialSeen = true) {
        if (!menu()) enterMenu();
        if (tutorialSeen) store()->setFirstEntryCardState(true);
        return open<CardOptionLayout>(GameInterfaceMgr::InterfaceTag_CardOption, 1);
    }
    static CardOptionLayout* cardsScreen() { return shownScreen<CardOptionLayout>(); }
    static CardInformatLayer* infoScreen() { return shownScreen<CardInformatLayer>(); }
    static engine::ui::Widget* card(int i) {
        return dynamic_cast<engine::ui::Widget*>(nodeOf(cardsScreen(), "ButtonCard" + std::to_string(i)));
    }
    // Only the beginning of a touch, which is when the type filter acts.
    static void touchDown(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Vec2 at = node->convertToWorldSpaceAR(engine::Vec2());
        input()->touchBegan(0, at);
        input()->touchCancelled(0, at);
    }
    GameCardSystem* cards() { return store()->getGameCardSystem(); }
    void unlock(int id) {
        cards()->getCardConfigWithId(id)->lockState = 1;
        cards()->setCardLockWithId(id);
    }
    int gold() { return stored(GoodsID_Gold); }
    void setGold(int value) { setStored(GoodsID_Gold, value); }
    // The saved selection, type to card.
    std::map<int, int> savedSelection() const {
        std::map<int, int> rows;
        sqlite3* db = nullptr;
        const std::string path = dir_ + "/" + NewDataMgr::kDatabaseName;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT type, cardid FROM cardOption_Table", -1, &statement,
                                   nullptr) == SQLITE_OK)
                while (sqlite3_step(statement) == SQLITE_ROW)
                    rows[sqlite3_column_int(statement, 0)] = sqlite3_column_int(statement, 1);
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return rows;
    }
    static HelpFeqLayer* overlay() {
        HelpFeqLayer* newest = nullptr;
        if (menu())
            for (engine::Node* child : menu()->getChildren())
                if (auto* step = dynamic_cast<HelpFeqLayer*>(child)) newest = step;
        return newest;
    }
    // Touches the tutorial overlay and lets it go.
    static void dismissOverlay() {
        press(overlay());
        stepSeconds(0.2f);
    }
};

// Card 5 (type 2, two stars) is bought for goods 201's 8000 gold: the information screen stays
// and turns to the select button; selecting it changes the type-2 row only and flashes its slot.
TEST_F(CardScreensTest, ALockedCardBoughtThenSelectedChangesOnlyItsTypesRow) {
    openCards();
    ASSERT_NE(cardsScreen(), nullptr);
    EXPECT_FALSE(card(5)->isBright());
    EXPECT_TRUE(visible(cardsScreen(), "ImgCardLock5"));
    press(card(5));
    CardInformatLayer* info = infoScreen();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getLocalZOrder(), 1000);
    EXPECT_EQ(info->getCardIndex(), 5);
    EXPECT_FALSE(visible(info, "ImgConfirm"));
    EXPECT_TRUE(visible(info, "AtlasLabelLockPrice"));
    EXPECT_EQ(textOf(info, "AtlasLabelLockPrice"), "8000");
    EXPECT_EQ(textOf(info, "AtlasLabelAtk"), "280");
    EXPECT_TRUE(store()->getCardUseState());

    press(nodeOf(info, "ButtonConfirm"));
    ASSERT_EQ(infoScreen(), info);
    EXPECT_EQ(gold(), 20000 - 8000);
    EXPECT_EQ(cards()->getCardConfigWithId(5)->lockState, 1);
    EXPECT_TRUE(visible(info, "ImgConfirm"));
    EXPECT_FALSE(visible(info, "AtlasLabelLockPrice"));
    EXPECT_EQ(effectCount("Music/Music_buyCard.ogg"), 1);
    EXPECT_EQ(savedSelection(), (std::map<int, int>{{1, 1}, {2, 4}, {3, 7}}));

    press(nodeOf(info, "ButtonConfirm"));
    EXPECT_EQ(infoScreen(), nullptr);
    EXPECT_EQ(store()->getOptionCardId(2), 5);
    EXPECT_EQ(store()->getOptionCardId(1), 1);
    EXPECT_EQ(store()->getOptionCardId(3), 7);
    EXPECT_EQ(savedSelection(), (std::map<int, int>{{1, 1}, {2, 5}, {3, 7}}));
    EXPECT_EQ(effectCount("Music/Music_UserCard.ogg"), 1);
    EXPECT_TRUE(card(5)->isBright());
    EXPECT_FALSE(visible(cardsScreen(), "ImgCardLock5"));
    EXPECT_EQ(textOf(cardsScreen(), "AtlasLabelAtkCardType2"), "280");
    EXPECT_EQ(textOf(cardsScreen(), "AtlasLabelAtkCardType1"), "120");
    // The selected card's glow moved from card 4 to card 5.
    engine::Node* glow = card(5)->getParent()->getChildByName("Cardbg2");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getPosition(), card(5)->getPosition() + engine::Vec2(-2, 0));
    EXPECT_EQ(nodeOf(cardsScreen(), "ButtonCardOption2")->getChildrenCount(),
              nodeOf(cardsScreen(), "ButtonCardOption1")->getChildrenCount() + 1);
    stepSeconds(1.6f);
    EXPECT_EQ(nodeOf(cardsScreen(), "ButtonCardOption2")->getChildrenCount(),
              nodeOf(cardsScreen(), "ButtonCardOption1")->getChildrenCount());
}

// With too little gold the purchase opens the pack offer in place of the information screen;
// nothing is bought, charged or shown as owned.
TEST_F(CardScreensTest, AFailedPurchaseShowsNothingBought) {
    openCards();
    setGold(100);
    press(card(3));
    ASSERT_NE(infoScreen(), nullptr);
    EXPECT_EQ(textOf(infoScreen(), "AtlasLabelLockPrice"), "20000");
    press(nodeOf(infoScreen(), "ButtonConfirm"));
    EXPECT_EQ(infoScreen(), nullptr);
    EXPECT_NE(director()->getRunningScene()->getChildByName(ShowGoodsLayer::kName), nullptr);
    EXPECT_EQ(gold(), 100);
    EXPECT_EQ(cards()->getCardConfigWithId(3)->lockState, 0);
    EXPECT_EQ(cards()->getNewUnlockCard(), 0);
    EXPECT_EQ(effectCount("Music/Music_buyCard.ogg"), 0);
    EXPECT_FALSE(card(3)->isBright());
    EXPECT_TRUE(visible(cardsScreen(), "ImgCardLock3"));
    EXPECT_EQ(store()->getOptionCardId(1), 1);
}

// A first press of a type's slot leaves only that type's cards and marker lit and touchable; the
// next press, of any slot, brings all nine back.
TEST_F(CardScreensTest, TheTypeFilterShowsOneTypeThenAllAgain) {
    for (int type = 1; type <= 3; ++type) {
        SCOPED_TRACE(type);
        CardOptionLayout* screen = openCards();
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(screen->getAllTypesState());
        touchDown(nodeOf(screen, "ButtonCardOption" + std::to_string(type)));
        stepSeconds(0.2f);
        EXPECT_TRUE(screen->getAllTypesState());
        for (int i = 1; i <= 9; ++i) {
            const bool ofType = (i - 1) / 3 + 1 == type;
            EXPECT_EQ(card(i)->isTouchEnabled(), ofType) << "card " << i;
            EXPECT_EQ(card(i)->getColor().r, ofType ? 255 : 74) << "card " << i;
        }
        engine::Node* cardsParent = card(1)->getParent();
        for (int t = 1; t <= 3; ++t) {
            EXPECT_EQ(cardsParent->getChildByName("Cardbg" + std::to_string(t))->isVisible(), t == type);
            EXPECT_EQ(cardsParent->getChildByName("cardParticle" + std::to_string(t))->isVisible(),
                      t == type);
            EXPECT_EQ(nodeOf(screen, "ImgCard" + std::to_string(t))->getColor().r, t == type ? 255 : 74);
        }
        // A card of the type opened and closed leaves the filter as it was.
        press(card(3 * type));
        press(nodeOf(infoScreen(), "ButtonClose"));
        ASSERT_EQ(infoScreen(), nullptr);
        for (int i = 1; i <= 9; ++i)
            EXPECT_EQ(card(i)->isTouchEnabled(), (i - 1) / 3 + 1 == type) << "card " << i;
        touchDown(nodeOf(screen, "ButtonCardOption" + std::to_string(type % 3 + 1)));
        stepSeconds(0.2f);
        EXPECT_FALSE(screen->getAllTypesState());
        for (int i = 1; i <= 9; ++i) {
            EXPECT_TRUE(card(i)->isTouchEnabled()) << "card " << i;
            EXPECT_EQ(card(i)->getColor().r, 255) << "card " << i;
        }
        GameInterfaceMgr::getInstance()->closeCurInterface();
        step(1);
        ASSERT_EQ(cardsScreen(), nullptr);
    }
}

// Only cards 3, 5, 6, 8 and 9 count as cards won beyond the start; card 2 is the first reward.
TEST_F(CardScreensTest, CheckCardIsUnlockLooksAtTheLaterCardsOnly) {
    store();
    EXPECT_FALSE(CardOptionLayout::checkCardIsUnlock());
    unlock(2);
    EXPECT_FALSE(CardOptionLayout::checkCardIsUnlock());
    for (int id : {3, 5, 6, 8, 9}) {
        SCOPED_TRACE(id);
        for (int other : {3, 5, 6, 8, 9}) cards()->getCardConfigWithId(other)->lockState = 0;
        cards()->getCardConfigWithId(id)->lockState = 1;
        EXPECT_TRUE(CardOptionLayout::checkCardIsUnlock());
    }
}

// The card unlocked last carries the blinking marker until it is touched; then it is gone, also
// from the next opening.
TEST_F(CardScreensTest, TheNewCardMarkerGoesWhenTheCardIsTouched) {
    store()->setCurMaxLevel(3);
    cards()->unLockCard2();
    openCards();
    ASSERT_NE(card(2), nullptr);
    engine::Node* marker = card(2)->getChildByName("newCardTips");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getPosition(),
              engine::Vec2(card(2)->getContentSize().width, card(2)->getContentSize().height));
    for (int i : {1, 3, 4}) EXPECT_EQ(card(i)->getChildByName("newCardTips"), nullptr);
    press(card(2));
    EXPECT_EQ(card(2)->getChildByName("newCardTips"), nullptr);
    EXPECT_EQ(cards()->getNewUnlockCard(), 0);
    press(nodeOf(infoScreen(), "ButtonClose"));
    EXPECT_EQ(infoScreen(), nullptr);
    EXPECT_EQ(card(2)->getChildByName("newCardTips"), nullptr);
    GameInterfaceMgr::getInstance()->closeCurInterface();
    step(1);
    openCards();
    EXPECT_EQ(card(2)->getChildByName("newCardTips"), nullptr);
}

// The creature stands on its card where the table puts it.
TEST_F(CardScreensTest, TheCreatureIsPlacedByItsCard) {
    struct Case {
        int card;
        engine::Vec2 position;
        float scale;
    };
    const Case cases[] = {
        {1, {-83, 10}, 1.f},  {3, {-83, 138}, 1.f},  {5, {-83, 114}, 1.f},
        {6, {-83, 80}, 0.9f}, {7, {-80, 95}, 1.02f}, {9, {-83, 91}, 1.f},
    };
    openCards();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        press(card(c.card));
        engine::Node* role = nodeOf(infoScreen(), "ImgRoleCard");
        ASSERT_NE(role, nullptr);
        EXPECT_EQ(role->getPosition(), c.position);
        EXPECT_FLOAT_EQ(role->getScale(), c.scale);
        press(nodeOf(infoScreen(), "ButtonClose"));
        ASSERT_EQ(infoScreen(), nullptr);
    }
}

// The first visit before level 2 only explains the cards (step 9); it does not come again.
TEST_F(CardScreensTest, TheFirstVisitExplainsTheCards) {
    openCards(false);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->getType(), HelpFeqLayer::HelpFeq_Card1);
    EXPECT_FALSE(cardsScreen()->getCardGuideState());
    EXPECT_TRUE(store()->getFirstEntryCardState());
    for (int i = 0; i < 3; ++i) dismissOverlay();
    EXPECT_EQ(overlay(), nullptr);
    GameInterfaceMgr::getInstance()->closeCurInterface();
    step(1);
    openCards(false);
    EXPECT_EQ(overlay(), nullptr);
}

// With level 2 open and card 2 won, the first visit walks the player through: the texts of step
// 11 lead to the pointer on card 2, its information screen points at the select button, and
// selecting it flashes the type-1 slot and ends with step 17.
TEST_F(CardScreensTest, TheCardGuideLeadsFromCardTwoToSelectingIt) {
    store()->setCurMaxLevel(2);
    cards()->unLockCard2();
    openCards(false);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->getType(), HelpFeqLayer::HelpFeq_Card1Again);
    EXPECT_TRUE(cardsScreen()->getCardGuideState());
    dismissOverlay();
    dismissOverlay();
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->getType(), HelpFeqLayer::HelpFeq_Card2_2);
    EXPECT_EQ(overlay()->getGuidedNode(), card(2));
    dismissOverlay();
    press(card(2));
    ASSERT_NE(infoScreen(), nullptr);
    EXPECT_TRUE(infoScreen()->getGuideState());
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->getType(), HelpFeqLayer::HelpFeq_Card2_4);
    EXPECT_EQ(overlay()->getGuidedNode(), nodeOf(infoScreen(), "ButtonConfirm"));
    dismissOverlay();
    press(nodeOf(infoScreen(), "ButtonConfirm"));
    EXPECT_EQ(infoScreen(), nullptr);
    EXPECT_EQ(store()->getOptionCardId(1), 2);
    EXPECT_EQ(nodeOf(cardsScreen(), "ButtonCardOption1")->getChildrenCount(),
              nodeOf(cardsScreen(), "ButtonCardOption2")->getChildrenCount() + 1);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->getType(), HelpFeqLayer::HelpFeq_Card2_3);
    EXPECT_FALSE(cardsScreen()->getCardGuideState());
}

// A later visit on level 2, before any card was opened, points at card 2 at once; once a card
// was opened it does not.
TEST_F(CardScreensTest, ALaterVisitPointsAtCardTwoUntilACardWasOpened) {
    store()->setCurMaxLevel(2);
    openCards();
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->getType(), HelpFeqLayer::HelpFeq_Card2_2);
    EXPECT_TRUE(cardsScreen()->getCardGuideState());
    dismissOverlay();
    press(card(1));
    ASSERT_NE(infoScreen(), nullptr);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->getType(), HelpFeqLayer::HelpFeq_Card2_4);
    dismissOverlay();
    press(nodeOf(infoScreen(), "ButtonClose"));
    EXPECT_EQ(infoScreen(), nullptr);
    GameInterfaceMgr::getInstance()->closeCurInterface();
    step(1);
    openCards();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(cardsScreen()->getCardGuideState());
}
