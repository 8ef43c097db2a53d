#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"
#include "game/menus/HelpFeqLayer.h"
#include "game/menus/ShowGoodsLayer.h"
#include "game/menus/UpgradeLayer.h"
#include "game/persistence/GameGradeMsg.h"
#include "tests/game/support/MenuFixture.h"

// The upgrade screen opened from the main menu's queue, with the goods system's screens as the
// game installs them.
class UpgradeLayerTest : public MenuFixture {
protected:
    // The main menu with this much gold and these grades, then the upgrade screen over it.
    UpgradeLayer* open(int gold, bool visitedBefore, std::initializer_list<std::pair<int, int>> grades = {}) {
        setStored(GoodsID_Gold, gold);
        store()->setFirstEntryUpgradeState(visitedBefore);
        for (const auto& [line, grade] : grades)
            store()->getGameGradeMsg()->setObjectGradeWithType(line, grade);
        enterMenu();
        return MenuFixture::open<UpgradeLayer>(GameInterfaceMgr::InterfaceTag_Upgrade, 1);
    }
    static UpgradeLayer* screen() { return shownScreen<UpgradeLayer>(); }
    static HelpFeqLayer* tutorial() { return shownScreen<HelpFeqLayer>(); }
    static engine::Node* find(const std::string& name) { return nodeOf(screen(), name); }
    static void press(const std::string& name) {
        engine::Node* node = find(name);
        ASSERT_NE(node, nullptr) << name;
        tap(node->convertToWorldSpaceAR(engine::Vec2()));
    }
    // Reads the tutorial step and touches it away.
    static int readTutorial() {
        HelpFeqLayer* step = tutorial();
        if (!step) return -1;
        const int type = step->getType();
        tap(engine::Vec2(360, 640));
        stepSeconds(0.2f);
        return type;
    }
    static std::string text(const std::string& name) {
        if (auto* label = dynamic_cast<engine::ui::Text*>(find(name))) return label->getString();
        return textOf(screen(), name);
    }
    static bool shown(const std::string& name) { return visible(screen(), name); }
    static engine::ui::Widget* upgradeButton() {
        return dynamic_cast<engine::ui::Widget*>(find("ButtonUpgrade"));
    }
    // How many stars of a line are lit (a line has at most ten).
    static int litStars(int line) {
        int lit = 0;
        for (int j = 1; j <= 10; ++j) {
            auto* star = dynamic_cast<engine::ui::ImageView*>(
                find("ImgStar" + std::to_string(line) + "_" + std::to_string(j)));
            if (star && star->getTextureName() == "ccsRes/resUpgrade/starOn.png") ++lit;
        }
        return lit;
    }
    int gold() { return stored(GoodsID_Gold); }
    int grade(int line) { return store()->getGameGradeMsg()->getGradeWithType(line); }
    int upgradeSounds() const { return effectCount("Music/UpgradeObject.ogg"); }
};

// The first visit walks the player through one free upgrade: step 6 on the first line, step 8 on
// the upgrade button once a line is picked, step 7 after the gift. The next grade costs its
// price, and both grades and gold are what the saved game holds afterwards.
TEST_F(UpgradeLayerTest, TheFirstUpgradeIsFreeAndTheNextCostsItsPrice) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(
        "animation/UpgradeAnim/upgradeAmin.plist");
    ASSERT_NE(open(20000, false), nullptr);
    EXPECT_TRUE(store()->getFirstEntryUpgradeState());
    EXPECT_TRUE(screen()->getFreeUpgrade());
    ASSERT_NE(tutorial(), nullptr);
    EXPECT_EQ(tutorial()->getGuidedNode(), find("ButtonItem1"));
    EXPECT_EQ(readTutorial(), 6);
    // Before a line is picked only the hint shows.
    EXPECT_TRUE(shown("TextUpgrdeTips"));
    EXPECT_FALSE(shown("NodeUpgrade"));

    press("ButtonItem1");
    ASSERT_NE(tutorial(), nullptr);
    EXPECT_EQ(tutorial()->getGuidedNode(), find("ButtonUpgrade"));
    EXPECT_EQ(readTutorial(), 8);
    EXPECT_EQ(text("AtlasLabelUpgradePrice"), "3000");

    press("ButtonUpgrade");
    EXPECT_EQ(grade(1), 1);
    EXPECT_EQ(gold(), 20000);
    EXPECT_FALSE(screen()->getFreeUpgrade());
    EXPECT_EQ(readTutorial(), 7);
    EXPECT_EQ(text("TextItemGrade1"), "1");
    EXPECT_EQ(litStars(1), 1);
    EXPECT_EQ(text("AtlasLabelUpgradePrice"), "12000");
    EXPECT_EQ(text("TextItemUpgradeTips"), "开局主武器提升至3级");
    EXPECT_EQ(upgradeSounds(), 1);
    // The burst plays even though no menu loaded its frames.
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("Upgrade_0.png"), nullptr);

    press("ButtonItem1");
    EXPECT_EQ(tutorial(), nullptr);  // the walk-through is over
    stepSeconds(3.5f);
    const std::size_t onScreen = screen()->getChildrenCount(),
                      onItem = find("ButtonItem1")->getChildrenCount();
    press("ButtonUpgrade");
    EXPECT_EQ(grade(1), 2);
    EXPECT_EQ(gold(), 8000);
    EXPECT_EQ(tutorial(), nullptr);
    EXPECT_EQ(text("TextItemGrade1"), "2");
    EXPECT_EQ(text("AtlasLabelUpgradePrice"), "30000");
    // The burst over the screen and the flash on the line, gone once played.
    EXPECT_EQ(screen()->getChildrenCount(), onScreen + 1);
    EXPECT_EQ(find("ButtonItem1")->getChildrenCount(), onItem + 1);
    stepSeconds(3.5f);
    EXPECT_EQ(screen()->getChildrenCount(), onScreen);
    EXPECT_EQ(find("ButtonItem1")->getChildrenCount(), onItem);

    NewDataMgr::destroyInstance();
    EXPECT_EQ(grade(1), 2);
    EXPECT_EQ(gold(), 8000);
}

// The gift belongs to the first visit: leaving without it forfeits it.
TEST_F(UpgradeLayerTest, LeavingTheFirstVisitForfeitsTheFreeUpgrade) {
    ASSERT_NE(open(20000, false), nullptr);
    EXPECT_EQ(readTutorial(), 6);
    press("ButtonBack");
    EXPECT_EQ(screen(), nullptr);
    EXPECT_TRUE(store()->getFirstEntryUpgradeState());
    ASSERT_NE(open(20000, true), nullptr);
    EXPECT_EQ(tutorial(), nullptr);
    EXPECT_FALSE(screen()->getFreeUpgrade());
    press("ButtonItem1");
    press("ButtonUpgrade");
    EXPECT_EQ(grade(1), 1);
    EXPECT_EQ(gold(), 17000);
}

// A line at its top grade shows it finished: "满级", every star lit, no marker, price 0 and an
// untouchable grey button that buys nothing. One grade below, buying the last grade finishes it.
TEST_F(UpgradeLayerTest, ALineAtItsTopGradeCannotBeBought) {
    struct Case {
        int line;
        int grade;
        int maxGrade;
        bool buyLast;  // start one below the top and buy the last grade
    };
    const Case cases[] = {
        {1, 3, 3, false}, {2, 10, 10, false}, {3, 5, 5, false}, {3, 4, 5, true}, {6, 9, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line * 100 + c.grade);
        ASSERT_NE(open(100000, true, {{c.line, c.grade}}), nullptr);
        EXPECT_EQ(tutorial(), nullptr);
        const std::string item = "ButtonItem" + std::to_string(c.line);
        press(item);
        if (c.buyLast) {
            EXPECT_TRUE(shown("ImgSign" + std::to_string(c.line)));
            EXPECT_TRUE(upgradeButton()->isTouchEnabled());
            press("ButtonUpgrade");
        }
        const int goldBefore = gold();
        EXPECT_EQ(grade(c.line), c.maxGrade);
        EXPECT_EQ(text("TextItemGrade" + std::to_string(c.line)), "满级");
        EXPECT_EQ(litStars(c.line), c.maxGrade);
        EXPECT_FALSE(shown("ImgSign" + std::to_string(c.line)));
        EXPECT_EQ(text("AtlasLabelUpgradePrice"), "0");
        EXPECT_FALSE(upgradeButton()->isTouchEnabled());
        EXPECT_EQ(upgradeButton()->getColor(), engine::Color3B(74, 74, 74));
        press("ButtonUpgrade");
        EXPECT_EQ(grade(c.line), c.maxGrade);
        EXPECT_EQ(gold(), goldBefore);
        press("ButtonBack");
        EXPECT_EQ(screen(), nullptr);
    }
}

// Short of gold, nothing is charged or raised and the screen stays as it was; the gold offer
// opens over it.
TEST_F(UpgradeLayerTest, ABuyShortOfGoldChangesNothingShown) {
    ASSERT_NE(open(2999, true), nullptr);
    press("ButtonItem1");
    press("ButtonUpgrade");
    EXPECT_EQ(grade(1), 0);
    EXPECT_EQ(gold(), 2999);
    EXPECT_EQ(text("TextItemGrade1"), "0");
    EXPECT_EQ(litStars(1), 0);
    EXPECT_EQ(text("AtlasLabelUpgradePrice"), "3000");
    EXPECT_EQ(upgradeSounds(), 0);
    auto* offer =
        dynamic_cast<ShowGoodsLayer*>(director()->getRunningScene()->getChildByName(ShowGoodsLayer::kName));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getShowInfoType(), ShowGoodsLayer::Mode_OverflowPack);
}

// Picking a line shows its next grade's price and effect, marks it as chosen, and the upgrade
// button then buys that line.
TEST_F(UpgradeLayerTest, PickingALineShowsItsPriceAndText) {
    struct Case {
        int line;
        int grade;
        const char* price;
        const char* text;
    };
    const Case cases[] = {
        {1, 0, "3000", "开局主武器提升至2级"},   {2, 0, "2000", "必杀伤害提升至110%"},
        {2, 4, "9000", "必杀伤害提升至150%"},    {3, 0, "3000", "胜利后额外获得20%金币"},
        {4, 0, "1500", "红色卡牌战力提升至2倍"}, {5, 2, "4000", "蓝色卡牌战力提升至4倍，伤害+6%"},
        {6, 0, "1500", "黄色卡牌战力提升至2倍"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line * 100 + c.grade);
        ASSERT_NE(open(50000, true, {{c.line, c.grade}}), nullptr);
        press("ButtonItem" + std::to_string(c.line));
        EXPECT_EQ(screen()->getSelectedLine(), c.line);
        EXPECT_TRUE(shown("NodeUpgrade"));
        EXPECT_FALSE(shown("TextUpgrdeTips"));
        EXPECT_EQ(text("AtlasLabelUpgradePrice"), c.price);
        EXPECT_EQ(text("TextItemUpgradeTips"), c.text);
        EXPECT_EQ(text("TextItemGrade" + std::to_string(c.line)), std::to_string(c.grade));
        EXPECT_EQ(litStars(c.line), c.grade);
        for (int line = 1; line <= 6; ++line) {
            auto* item = dynamic_cast<engine::ui::Widget*>(find("ButtonItem" + std::to_string(line)));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->isBright(), line != c.line);
        }
        press("ButtonUpgrade");
        EXPECT_EQ(grade(c.line), c.grade + 1);
        EXPECT_EQ(gold(), 50000 - std::stoi(c.price));
        for (int line = 1; line <= 6; ++line) {
            if (line != c.line) {
                EXPECT_EQ(grade(line), 0);
            }
        }
        press("ButtonBack");
        store()->getGameGradeMsg()->setObjectGradeWithType(c.line, 0);
    }
    // Every node the screen names is in its layout.
    for (const std::string& warning : engine::loggedWarnings())
        EXPECT_EQ(warning.find("UpgradeLayer"), std::string::npos) << warning;
}
