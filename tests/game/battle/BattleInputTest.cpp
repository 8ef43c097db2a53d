/*
 * Drives key events through a running battle and checks whether the game ends up paused. SetUp
 * enters a battle after the fixture's own set-up, and each table row enters a new one, so a widget
 * added for one row is not there for the next. The outcome is read from GameData's pause flag.
 */
#include <gtest/gtest.h>

#include "engine/actions/ActionManager.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "tests/game/support/GameFixture.h"

using engine::KeyCode;

class BattleInputTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        enterBattle();
    }
    PhysicsLayer* battle() const { return UIController::getInstance()->getPhysicsLayer(); }
    static bool paused() { return GameData::getInstance()->isGamePaused(); }
};

// The back key opens the settings 0.15 s later, unless keys are off, the battle is paused or a
// pause widget is open already.
TEST_F(BattleInputTest, TheBackKeyPausesTheBattleUnlessSomethingIsInTheWay) {
    struct Case {
        const char* what;
        KeyCode key;
        bool disabledKey, widget;
        bool pauses;
    };
    const Case cases[] = {
        {"back", KeyCode::Back, false, false, true},
        {"backspace", KeyCode::Backspace, false, false, true},
        {"another key", KeyCode::Enter, false, false, false},
        {"keys off", KeyCode::Back, true, false, false},
        {"pause widget open", KeyCode::Back, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterBattle();
        GameData::getInstance()->setisDisabledKey(c.disabledKey);
        if (c.widget) battle()->addChild(engine::Layer::create(), 0, PhysicsLayer::kPauseWidgetName);
        input()->keyPressed(c.key);
        input()->keyReleased(c.key);
        // The two 0.1 s steps lie on either side of the delay: at 0.1 s no row may be paused yet,
        // at 0.2 s only the rows marked so.
        stepSeconds(0.1f);
        EXPECT_FALSE(paused());
        stepSeconds(0.1f);
        EXPECT_EQ(paused(), c.pauses);
        GameData::getInstance()->GameResume();
    }
}

TEST_F(BattleInputTest, TheBackKeyWhilePausedDoesNothing) {
    GameData::getInstance()->GamePause();
    // The battle is already paused, so the flag could not show a second opening; an unchanged
    // action count shows that none was queued.
    const std::size_t actions = director()->getActionManager()->getNumberOfRunningActions();
    input()->keyReleased(KeyCode::Back);
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), actions);
}
