#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/CommonWidget.h"
#include "tests/game/support/WidgetFixture.h"

class CommonWidgetTest : public WidgetFixture {
protected:
    // A box over the battle with a callback on each button that counts its clicks.
    CommonWidget* openBox() {
        enterWith(3, 0, 0);
        holdTheWaves();
        CommonWidget* box = CommonWidget::create();
        box->addBtnExitClickEventListener([this] { ++exits_; });
        box->addBtn1ClickEventListener([this] { ++confirms_; });
        hud()->addChild(box, 10);
        return box;
    }
    static std::string text(CommonWidget* box, const char* name) {
        auto* label = dynamic_cast<engine::ui::Text*>(nodeOf(box, name));
        return label ? label->getString() : "<missing>";
    }
    static bool boxShown() { return hud()->getChildByName(CommonWidget::kName) != nullptr; }
    int exits_ = 0;
    int confirms_ = 0;
};

// The two lines take their texts; a null one stays as it was.
TEST_F(CommonWidgetTest, TheTextsAreSetLineByLine) {
    CommonWidget* box = openBox();
    EXPECT_EQ(text(box, "TextWidgetTips"), "");
    box->setContent("金币不足", "是否前往购买？");
    box->setContent(nullptr, "去商店看看");
    EXPECT_EQ(text(box, "TextWidgetTips"), "金币不足");
    EXPECT_EQ(text(box, "TextWidgetTips2"), "去商店看看");
}

// Each button runs its own callback, once, and the box goes; a hidden close button takes nothing.
TEST_F(CommonWidgetTest, EachButtonRunsItsCallbackAndClosesTheBox) {
    CommonWidget* box = openBox();
    box->setCloseButtonState(false);
    auto* close = dynamic_cast<engine::ui::Button*>(nodeOf(box, "ButtonClose"));
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->isVisible());
    EXPECT_FALSE(close->isEnabled());
    box->setCloseButtonState(true);
    EXPECT_TRUE(close->isVisible());
    press(close);
    EXPECT_EQ(exits_, 1);
    EXPECT_EQ(confirms_, 0);
    EXPECT_FALSE(boxShown());

    box = openBox();
    press(nodeOf(box, "ButtonConfirm"));
    EXPECT_EQ(confirms_, 1);
    EXPECT_EQ(exits_, 1);
    EXPECT_FALSE(boxShown());
}
