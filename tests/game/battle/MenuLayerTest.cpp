/*
 * Drives the battle's hidden menu by taps alone and checks when its entries show and what two of
 * them do. Each test starts inside a running battle; gesture() taps the four points in order with
 * a chosen pause between them, and shown() reads the outcome from the entries. Time passes only as
 * the tests step it, so the gaps between taps decide whether a gesture counts.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/NodeSearch.h"
#include "game/battle/CompleteGame.h"
#include "game/battle/GameMainLayer.h"
#include "game/battle/MenuLayer.h"
#include "game/battle/UIController.h"
#include "tests/game/support/GameFixture.h"

using engine::Vec2;

class MenuLayerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        enterBattle();
    }
    MenuLayer* menu() const { return UIController::getInstance()->getMenuLayer(); }
    bool shown() const {
        for (engine::ui::Button* entry : menu()->getMenus()) {
            // ADD_FAILURE records the mismatch without leaving the function, which still has a
            // bool to return.
            if (entry->isVisible() != entry->isEnabled())
                ADD_FAILURE() << "visible but disabled, or the opposite";
        }
        return menu()->getMenus().front()->isVisible();
    }
    // The four taps of the gesture, `gap` seconds apart, each a little off its point.
    void gesture(float gap) {
        const auto points = menu()->gesturePoints();
        // Off the entries, which would take the taps while they are shown.
        const Vec2 nudges[] = {{-30, -150}, {-150, 60}, {120, 150}, {150, 20}};
        for (int i = 0; i < MenuLayer::kGestureSteps; ++i) {
            tap(points[i] + nudges[i]);
            // Three waits for four taps: a gap of 0.5 spreads the gesture over 1.5 s.
            if (i + 1 < MenuLayer::kGestureSteps) stepSeconds(gap);
        }
    }
    static Vec2 entryAt(float y) { return Vec2(150, y); }
};

TEST_F(MenuLayerTest, TheEntriesStartHiddenAndTheGestureShowsAndHidesThem) {
    // Fatal on a mismatch, because shown() calls front(), which needs a list that is not empty.
    ASSERT_EQ(menu()->getMenus().size(), 6u);
    EXPECT_FALSE(shown());
    gesture(0.5f);
    EXPECT_TRUE(shown());
    stepSeconds(3.f);
    gesture(0.5f);
    EXPECT_FALSE(shown());
}

TEST_F(MenuLayerTest, TapsOutOfOrderOrSlowerThanTheWindowDoNothing) {
    gesture(1.1f);  // the last tap comes 3.3 s after the first
    EXPECT_FALSE(shown());

    stepSeconds(3.f);
    const auto points = menu()->gesturePoints();
    for (int i : {1, 0, 2, 3}) tap(points[i]);
    EXPECT_FALSE(shown());
}

// The first tap's window closes on time even when the first point is tapped again, and a first
// tap after it has closed opens a fresh one.
TEST_F(MenuLayerTest, AFirstTapOpensAWindowOfItsOwn) {
    const auto points = menu()->gesturePoints();
    tap(points[0]);
    stepSeconds(2.5f);
    tap(points[0]);
    tap(points[1]);
    // Now 3.5 s after the first tap but only 1 s after the repeated one, so a window restarted by
    // the repeat would accept the last two taps.
    stepSeconds(1.f);
    tap(points[2]);
    tap(points[3]);
    EXPECT_FALSE(shown());

    tap(points[0]);
    for (int i : {1, 2, 3}) tap(points[i]);
    EXPECT_TRUE(shown());
}

TEST_F(MenuLayerTest, TheSquaresAreOpen) {
    const Vec2 centre(100, 100);
    // 199.9 away on both axes: a circle of radius 200 would reject this corner, a square accepts
    // it.
    EXPECT_TRUE(MenuLayer::isTouchInArea(centre, Vec2(299.9f, -99.9f), 200));
    EXPECT_FALSE(MenuLayer::isTouchInArea(centre, Vec2(300, 100), 200));
    EXPECT_FALSE(MenuLayer::isTouchInArea(centre, Vec2(100, -100), 200));
}

TEST_F(MenuLayerTest, HiddenEntriesTakeNoTapsAndTheWinEntryEndsTheLevelWithTheGoldSoFar) {
    GameData::getInstance()->addGoldNum(42);
    tap(entryAt(500));
    EXPECT_EQ(director()->getNextScene(), nullptr);

    gesture(0.2f);
    tap(entryAt(500));
    const BattleResult& result = UIController::getInstance()->getLastResult();
    EXPECT_TRUE(result.recorded && result.won);
    EXPECT_EQ(result.gold, 42);
    EXPECT_EQ(GameSceneMgr::getInstance()->getCurScen(), GameSceneType_Role);
}

TEST_F(MenuLayerTest, TheLevelPassedEntryPlaysTheAnimationAndWinsThreeSecondsLater) {
    gesture(0.2f);
    // Leaves only the warnings logged from the tap onwards for the check below.
    engine::clearLoggedWarnings();
    tap(entryAt(300));
    GameMainLayer* hud = UIController::getInstance()->getMainUILayer();
    step(1);
    EXPECT_NE(engine::ui::findNodeByName(hud, "gongNode"), nullptr);
    bool passedShown = false;
    for (engine::Node* child : hud->getChildren())
        passedShown |= dynamic_cast<CompleteGame*>(child) != nullptr;
    EXPECT_TRUE(passedShown);
    // The streamed front() is evaluated only when the check fails, so not on an empty list.
    EXPECT_TRUE(engine::loggedWarnings().empty()) << engine::loggedWarnings().front();

    // Still short of 3 s after the tap; the 0.3 s that follow carry it past.
    stepSeconds(2.8f);
    EXPECT_EQ(GameSceneMgr::getInstance()->getCurScen(), GameSceneType_Battle);
    stepSeconds(0.3f);
    EXPECT_EQ(GameSceneMgr::getInstance()->getCurScen(), GameSceneType_Role);
    EXPECT_TRUE(UIController::getInstance()->getLastResult().won);
}
