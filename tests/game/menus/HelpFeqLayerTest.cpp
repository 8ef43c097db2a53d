#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/menus/HelpFeqLayer.h"
#include "tests/game/support/WidgetFixture.h"

class HelpFeqLayerTest : public WidgetFixture {
protected:
    static HelpFeqLayer* overlay() { return onHud<HelpFeqLayer>(HelpFeqLayer::kName); }
    static std::string text() {
        auto* label = dynamic_cast<engine::ui::Text*>(nodeOf(overlay(), "TextTips"));
        return label ? label->getString() : "<missing>";
    }
    static bool visible(const char* name) {
        engine::Node* node = nodeOf(overlay(), name);
        return node && node->isVisible();
    }
    std::string xml(const char* key) { return store()->getXmlStringWithKey(key); }
};

// The HUD's steps pause the battle under an overlay that points at the button they hand over;
// a touch takes it away and the battle goes on.
TEST_F(HelpFeqLayerTest, TheBattlesStepsPauseItUntilTheOverlayIsTouched) {
    struct Case {
        void (GameMainLayer::*step)();
        int type;
        const char* button;  // null: none guided
        const char* key;
    };
    const Case cases[] = {
        {&GameMainLayer::helpFeqHuDun, 4, "ButtonHuDun", "helpFeq_UseHudun"},
        {&GameMainLayer::helpFeqDaZhao, 5, "ButtonDaZhao", "helpFeq_UseDazhao"},
        {&GameMainLayer::helpFeqCard, 3, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        enterWith(3, 1, 1, 0);
        holdTheWaves();
        (hud()->*c.step)();
        EXPECT_TRUE(paused());
        ASSERT_NE(overlay(), nullptr);
        EXPECT_EQ(overlay()->getType(), c.type);
        EXPECT_EQ(overlay()->getGuidedNode(), c.button ? hudNode(c.button) : nullptr);
        EXPECT_TRUE(store()->getGuideState());
        EXPECT_EQ(visible("ImgTips"), c.button != nullptr);
        EXPECT_EQ(visible("TextTouchContinue"), c.button == nullptr);
        EXPECT_EQ(visible("PanelBallTips"), c.type == 3);
        if (c.key) {
            EXPECT_EQ(text(), xml(c.key));
        }
        if (c.button) {
            EXPECT_TRUE(dynamic_cast<engine::ui::Widget*>(hudNode(c.button))->isTouchEnabled());
        }
        stepSeconds(1.f);
        EXPECT_TRUE(paused());
        press(c.button ? hudNode(c.button) : hud());
        EXPECT_FALSE(paused());
        EXPECT_FALSE(store()->getGuideState());
        stepSeconds(0.2f);
        EXPECT_EQ(overlay(), nullptr);
    }
}

// A touch on the pointed button takes the step away and reaches the button too; a touch
// elsewhere only takes the step away.
TEST_F(HelpFeqLayerTest, TheGuidedButtonTakesTheTouchThatClosesTheStep) {
    for (bool onTheButton : {true, false}) {
        SCOPED_TRACE(onTheButton);
        // With no charge left the skill button offers some: what shows that the button heard it.
        enterWith(3, 1, 0, 0);
        holdTheWaves();
        hud()->helpFeqDaZhao();
        ASSERT_NE(overlay(), nullptr);
        press(onTheButton ? hudNode("ButtonDaZhao") : hud());
        EXPECT_EQ(hud()->getChildByName("ShowGoodsLayer") != nullptr, onTheButton);
        if (engine::Node* offer = hud()->getChildByName("ShowGoodsLayer")) {
            offer->removeFromParent();
            GameData::getInstance()->GameResume();
        }
        stepSeconds(0.2f);
        EXPECT_EQ(overlay(), nullptr);
    }
}

// A step with follow-ups shows their texts on the next touches, and goes on the last.
TEST_F(HelpFeqLayerTest, FollowUpTextsComeOnTheNextTouches) {
    enterWith(3, 0, 0);
    holdTheWaves();
    GameData::getInstance()->GamePause();
    ASSERT_NE(HelpFeqLayer::showHelpFeq(HelpFeqLayer::HelpFeq_Card1, nullptr), nullptr);
    EXPECT_EQ(text(), xml("helpFeq_Card1_1"));
    for (const char* key : {"helpFeq_Card1_2", "helpFeq_Card1_3"}) {
        press(hud());
        EXPECT_EQ(text(), xml(key));
        EXPECT_TRUE(paused());
    }
    press(hud());
    EXPECT_FALSE(paused());
    stepSeconds(0.2f);
    EXPECT_EQ(overlay(), nullptr);
}

// Outside the menu and the battle there is nothing to show a step on: the guide flag stays clear,
// so that the back key keeps working.
TEST_F(HelpFeqLayerTest, WithNoScreenToShowOnTheGuideFlagStaysClear) {
    store();
    GameSceneMgr::getInstance()->changeScene(GameSceneType_Frist);
    step(1);
    EXPECT_EQ(HelpFeqLayer::showHelpFeq(HelpFeqLayer::HelpFeq_ChuJi, nullptr), nullptr);
    EXPECT_FALSE(store()->getGuideState());
}
