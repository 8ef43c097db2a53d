/*
 * Sends touches straight to the event dispatcher and checks what a button, a check box and a
 * clipping panel make of them. The fixture puts one button in the scene and records its touch
 * events and clicks; tests then press, move, lift or cancel and compare the records. Handlers run
 * inside the dispatcher's calls, so results are read without stepping frames. Tests that add their
 * own widgets count those clicks separately.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"
#include "tests/engine/support/MediaTestSupport.h"

namespace {

using namespace engine::ui;
using engine::Vec2;

class WidgetTouchTest : public mediatest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mediatest::solidFrame("n.png", 100, 40);
        mediatest::solidFrame("p.png", 100, 40);
        mediatest::solidFrame("d.png", 100, 40);
        button = Button::create("n.png", "p.png", "d.png");
        button->setPosition(200, 200);  // covers (150, 180) to (250, 220)
        scene()->addChild(button);
        button->addTouchEventListener([this](Widget*, TouchEventType t) { events.push_back(t); });
        button->addClickEventListener([this](Widget*) { ++clicks; });
    }
    static engine::EventDispatcher* input() { return engine::Director::getInstance()->getEventDispatcher(); }
    // Press and lift at one point with no frame in between, so a click must not depend on time
    // passing.
    void tap(const Vec2& at) {
        input()->touchBegan(1, at);
        input()->touchEnded(1, at);
    }

    Button* button = nullptr;
    // Events of the fixture's button in order of arrival; tests clear the list when only the later
    // ones matter.
    std::vector<TouchEventType> events;
    int clicks = 0;
};

using T = TouchEventType;

TEST_F(WidgetTouchTest, PressAndReleaseInsideClicks) {
    input()->touchBegan(1, Vec2(200, 200));
    EXPECT_TRUE(button->isHighlighted());
    // The pressed look follows the highlight at once, within the press itself.
    EXPECT_EQ(button->getLook(), Button::Look::Pressed);
    input()->touchMoved(1, Vec2(210, 205));
    input()->touchEnded(1, Vec2(210, 205));
    EXPECT_EQ(events, (std::vector<T>{T::Began, T::Moved, T::Ended}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(button->getLook(), Button::Look::Normal);
    // Both positions can still be read after the touch is over.
    EXPECT_EQ(button->getTouchBeganPosition(), Vec2(200, 200));
    EXPECT_EQ(button->getTouchEndPosition(), Vec2(210, 205));
}

TEST_F(WidgetTouchTest, ReleasingOutsideCancelsAndComingBackRestoresThePress) {
    input()->touchBegan(1, Vec2(200, 200));
    input()->touchMoved(1, Vec2(400, 400));
    EXPECT_FALSE(button->isHighlighted());
    // The press is only suspended while the finger is outside; coming back inside lights the
    // button again.
    input()->touchMoved(1, Vec2(201, 201));
    EXPECT_TRUE(button->isHighlighted());
    input()->touchMoved(1, Vec2(400, 400));
    input()->touchEnded(1, Vec2(400, 400));
    // Where the finger lifts decides the outcome: outside the box it is Canceled, and there is no
    // click.
    EXPECT_EQ(events.back(), T::Canceled);
    EXPECT_EQ(clicks, 0);

    events.clear();
    // A touch cancelled by the system ends the press the same way, even though the finger is still
    // inside the box.
    input()->touchBegan(2, Vec2(200, 200));
    input()->touchCancelled(2, Vec2(200, 200));
    EXPECT_EQ(events, (std::vector<T>{T::Began, T::Canceled}));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(WidgetTouchTest, TouchesMissOutsideTheBoxAndWhenTheWidgetCannotTakeThem) {
    // One unit beyond the right edge at 250, then one unit above the top edge at 220.
    tap(Vec2(251, 200));
    tap(Vec2(200, 221));
    EXPECT_TRUE(events.empty());

    struct Case {
        const char* why;
        std::function<void(bool)> set;  // false: the widget cannot take touches
    } cases[] = {
        {"disabled", [this](bool on) { button->setEnabled(on); }},
        {"untouchable", [this](bool on) { button->setTouchEnabled(on); }},
        {"hidden", [this](bool on) { button->setVisible(on); }},
        {"hidden parent", [this](bool on) { scene()->setVisible(on); }},
    };
    for (const Case& c : cases) {
        c.set(false);
        tap(Vec2(200, 200));
        EXPECT_EQ(clicks, 0) << c.why;
        // The same tap must click once the state is restored, which shows that the state alone
        // blocked it. The count then goes back to 0 so that the cases stay independent.
        c.set(true);
        tap(Vec2(200, 200));
        EXPECT_EQ(clicks, 1) << c.why;
        clicks = 0;
    }
}

TEST_F(WidgetTouchTest, DisabledAndUnlitButtonsShowTheirDisabledPicture) {
    button->setEnabled(false);
    EXPECT_EQ(button->getLook(), Button::Look::Disabled);
    button->setEnabled(true);
    button->setBright(false);
    EXPECT_EQ(button->getLook(), Button::Look::Disabled);
    // Both states share a look, but only disabling stops touches.
    tap(Vec2(200, 200));
    EXPECT_EQ(clicks, 1);  // unlit still takes touches
}

TEST_F(WidgetTouchTest, ARestAfterEachPressFromTheHandlerKeepsOneClickPerTap) {
    button->setSwallowTouches(false);  // a listener registered twice would hear each tap twice
    // This handler takes the place of the fixture's: if both ran, two taps would count 4 clicks,
    // not the 2 expected below. It turns touch off and on while the touch is still being
    // delivered, when a second registration could slip in.
    button->addClickEventListener([this](Widget* w) {
        ++clicks;
        w->setTouchEnabled(false);
        w->setTouchEnabled(true);
    });
    tap(Vec2(200, 200));
    events.clear();
    tap(Vec2(200, 200));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(events, (std::vector<T>{T::Began, T::Ended}));
}

TEST_F(WidgetTouchTest, DisablingDuringAPressCancelsIt) {
    input()->touchBegan(1, Vec2(200, 200));
    button->setEnabled(false);
    input()->touchEnded(1, Vec2(200, 200));
    // One Canceled and no Ended, though the finger lifts inside the box.
    EXPECT_EQ(events, (std::vector<T>{T::Began, T::Canceled}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTouchTest, TheTopmostWidgetSwallowsUnlessToldOtherwise) {
    // Added later at the same spot, so it lies above the fixture's button and hears the touch
    // first.
    Button* over = Button::create("n.png");
    over->setPosition(200, 200);
    scene()->addChild(over);
    int overClicks = 0;
    over->addClickEventListener([&](Widget*) { ++overClicks; });
    tap(Vec2(200, 200));
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(clicks, 0);
    // Now the touch passes on to the button below, so both counts rise by one.
    over->setSwallowTouches(false);
    tap(Vec2(200, 200));
    EXPECT_EQ(overClicks, 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTouchTest, AClippingPanelHidesTouchesOutsideItsBox) {
    Layout* panel = Layout::create();
    panel->setContentSize(engine::Size(100, 100));
    panel->setClippingEnabled(true);
    scene()->addChild(panel);
    Button* inside = Button::create("n.png");
    // The button spans x from 40 to 140 and the panel ends at 100. So x = 120 is on the button but
    // clipped away, while x = 80 is inside both.
    inside->setPosition(90, 50);  // sticks out of the panel on the right
    panel->addChild(inside);
    int insideClicks = 0;
    inside->addClickEventListener([&](Widget*) { ++insideClicks; });
    tap(Vec2(120, 50));
    EXPECT_EQ(insideClicks, 0);
    tap(Vec2(80, 50));
    EXPECT_EQ(insideClicks, 1);
    panel->setClippingEnabled(false);
    tap(Vec2(120, 50));
    EXPECT_EQ(insideClicks, 2);
}

TEST_F(WidgetTouchTest, AHandlerMayRemoveTheWidget) {
    // Removes the widget while its own click is being delivered, so the dispatcher has to cope
    // with a listener leaving in the middle of a touch. The fixture's pointer is not used after
    // this.
    button->addClickEventListener([this](Widget* w) {
        ++clicks;
        w->removeFromParent();
    });
    tap(Vec2(200, 200));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(scene()->getChildren().empty());
    step(1);
    // The removed button must no longer hear touches, so the count stays at 1.
    tap(Vec2(200, 200));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTouchTest, ACheckBoxTogglesOnClickAndReportsTheNewState) {
    mediatest::solidFrame("box.png", 40, 40);
    mediatest::solidFrame("cross.png", 20, 20);
    CheckBox* box = CheckBox::create("box.png", "cross.png");
    box->setPosition(500, 500);
    scene()->addChild(box);
    std::vector<CheckBox::EventType> seen;
    box->addEventListener([&](CheckBox*, CheckBox::EventType t) { seen.push_back(t); });
    tap(Vec2(500, 500));
    EXPECT_TRUE(box->isSelected());
    tap(Vec2(500, 500));
    EXPECT_FALSE(box->isSelected());
    input()->touchBegan(1, Vec2(500, 500));
    // The box covers 480 to 520 both ways, so this lift is well outside.
    input()->touchEnded(1, Vec2(600, 600));  // released outside: no change
    EXPECT_FALSE(box->isSelected());
    box->setSelected(true);  // from the game: no event
    EXPECT_EQ(seen, (std::vector<CheckBox::EventType>{CheckBox::EventType::Selected,
                                                      CheckBox::EventType::Unselected}));
}

}  // namespace
