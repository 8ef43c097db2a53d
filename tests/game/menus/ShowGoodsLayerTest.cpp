#include <gtest/gtest.h>

#include "engine/ui/Layout.h"
#include "game/battle/PhysicsLayer.h"
#include "game/menus/ShowGoodsLayer.h"
#include "game/planes/MainPlane.h"
#include "tests/game/support/WidgetFixture.h"

class ShowGoodsLayerTest : public WidgetFixture {
protected:
    static ShowGoodsLayer* offer() { return dynamic_cast<ShowGoodsLayer*>(hud()->getChildByTag(1)); }
};

// Each mode lists the goods it stands for: the packs their non-zero parts in the order gold,
// skills, shields, lives; the bundles one line of their amount. The panel grows 100 a line.
TEST_F(ShowGoodsLayerTest, EachModeListsItsGoods) {
    using Line = ShowGoodsLayer::ItemLine;
    struct Case {
        int mode;
        int goodsId;
        std::vector<std::pair<int, int>> lines;  // kind, amount
    };
    const Case cases[] = {
        {0, 901, {{3, 2888}, {5, 1}, {4, 1}}},
        {1, 1001, {{3, 50000}, {5, 6}, {4, 6}, {6, 2}}},
        {2, 1101, {{3, 150000}, {5, 12}, {4, 12}, {6, 2}}},
        {3, 1201, {{3, 20000}}},
        {4, 1301, {{4, 5}}},
        {5, 1401, {{5, 5}}},
    };
    enterWith(3, 0, 0);
    holdTheWaves();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ShowGoodsLayer* screen = ShowGoodsLayer::getShowGoodsInfoLayer();
        screen->setShowInfoType(c.mode, 1);
        hud()->addChild(screen, 0, 1);
        EXPECT_EQ(screen->getGoodsId(), c.goodsId);
        std::vector<std::pair<int, int>> lines;
        for (const Line& line : screen->getItemLines()) lines.emplace_back(line.kind, line.amount);
        EXPECT_EQ(lines, c.lines);
        auto* panel = dynamic_cast<engine::ui::Layout*>(nodeOf(screen, "PanelShowGoods"));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getContentSize().height, 100.f * c.lines.size() + 300.f);
        EXPECT_EQ(nodeOf(screen, "ImgPack")->isVisible(), c.mode <= 2);
        screen->removeFromParent();
    }
}

// The empty shield button offers shields; buying them there adds them to the battle, closes the
// screen and, after the countdown, raises a shield and the battle goes on.
TEST_F(ShowGoodsLayerTest, ShieldsBoughtInBattleAreAddedAndTheBattleGoesOn) {
    enterWith(3, 0, 0);
    holdTheWaves();
    stepSeconds(PhysicsLayer::kPlaneDelay + 0.1f);
    press(hudNode("ButtonHuDun"));
    ASSERT_NE(offer(), nullptr);
    EXPECT_TRUE(paused());
    press(nodeOf(offer(), "ButtonBuy"));
    EXPECT_EQ(offer(), nullptr);
    EXPECT_EQ(stored(GoodsID_HuDun), 5);
    EXPECT_EQ(hud()->getShields(), 5);
    ASSERT_NE(countdown(), nullptr);
    EXPECT_EQ(countdown()->getActivateType(), PauseLayer::ActivateTag_Shield);
    stepSeconds(3.1f);
    EXPECT_FALSE(paused());
    ASSERT_NE(GameData::getInstance()->getMainPlane(), nullptr);
    EXPECT_NE(GameData::getInstance()->getMainPlane()->getProtect(), nullptr);
    // A win keeps every one of them.
    hud()->setUserItemNumWhenGameEnd(true);
    EXPECT_EQ(stored(GoodsID_HuDun), 5);
}

// Closing the screen in battle resumes it after the countdown, with nothing fired.
TEST_F(ShowGoodsLayerTest, ClosingInBattleResumesAfterTheCountdown) {
    enterWith(3, 0, 0);
    holdTheWaves();
    press(hudNode("ButtonPack"));
    ASSERT_NE(offer(), nullptr);
    press(nodeOf(offer(), "ButtonClose"));
    EXPECT_EQ(offer(), nullptr);
    ASSERT_NE(countdown(), nullptr);
    EXPECT_EQ(countdown()->getActivateType(), PauseLayer::ActivateTag_None);
    stepSeconds(3.1f);
    EXPECT_FALSE(paused());
    EXPECT_EQ(hud()->getShields(), 0);
}
