/*
 * Drives page views and scroll views with simulated touches and frame steps, then checks where the
 * inner container comes to rest and which page events were sent. Touches enter through the
 * director's event dispatcher, and the tests let frames pass before reading a final position,
 * because settling and sliding take time. Positions are those of the inner container within its
 * view: page n of a page view rests at x = -300n, and a vertical list goes from a negative y at
 * its top to 0 at its bottom.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "tests/engine/support/MediaTestSupport.h"

namespace {

using namespace engine::ui;
using engine::Size;
using engine::Vec2;

class ScrollAndPageViewTest : public mediatest::EngineTest {
protected:
    static engine::EventDispatcher* input() { return engine::Director::getInstance()->getEventDispatcher(); }
    // A drag in steps of one frame each.
    void drag(const Vec2& from, const Vec2& to, int steps = 10, bool lift = true) {
        input()->touchBegan(1, from);
        for (int i = 1; i <= steps; ++i) {
            // The cast keeps the division out of integers, where it would give 0 until the last
            // step. At i == steps the fraction is 1, so the last move lands exactly on the end
            // point.
            input()->touchMoved(1, Vec2::lerp(from, to, static_cast<float>(i) / steps));
            // The frame between moves gives the drag a speed: 100 units in 3 steps is a flick,
            // while 10 steps make it much slower.
            step(1);
        }
        if (lift) input()->touchEnded(1, to);
    }
};

class PageViewTest : public ScrollAndPageViewTest {
protected:
    void SetUp() override {
        ScrollAndPageViewTest::SetUp();
        // The view covers (100, 100) to (400, 300) on the screen, so the drags below start inside
        // it.
        pages = PageView::create();
        pages->setContentSize(Size(300, 200));
        pages->setPosition(100, 100);
        for (int i = 0; i < 3; ++i) pages->addPage(Layout::create());
        scene()->addChild(pages);
        // Stores the index as it is when the event arrives, so the list shows both how many events
        // came and in what order.
        pages->addPageEventListener(
            [this](PageView* p, PageView::EventType) { turned.push_back(p->getCurrentPageIndex()); });
    }
    PageView* pages = nullptr;
    std::vector<int> turned;
};

TEST_F(PageViewTest, ALongDragTurnsOnePageAndReportsItOnceAtRest) {
    drag(Vec2(350, 200), Vec2(250, 200));  // a third of a page to the left
    // The index already changes on release, while the event waits until the page is at rest.
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_TRUE(turned.empty());  // still moving
    stepSeconds(0.5f);
    EXPECT_EQ(turned, (std::vector<int>{1}));
    EXPECT_NEAR(pages->getInnerContainerPosition().x, -300.f, 1e-3f);
    // A second wait, to catch an event that is sent twice.
    stepSeconds(0.5f);
    EXPECT_EQ(turned.size(), 1u);
}

TEST_F(PageViewTest, AShortDragSpringsBackWithoutAnEvent) {
    // 30 units is a tenth of a page, too little to turn it.
    drag(Vec2(350, 200), Vec2(320, 200));
    stepSeconds(0.5f);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_NEAR(pages->getInnerContainerPosition().x, 0.f, 1e-3f);
    EXPECT_TRUE(turned.empty());
    // Past the first page: nothing to turn to.
    drag(Vec2(150, 200), Vec2(390, 200));
    stepSeconds(0.5f);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_TRUE(turned.empty());
}

TEST_F(PageViewTest, CaughtInTheMiddleOfATurnAndLetGoItLandsOnTheNearestPage) {
    pages->scrollToPage(2, 1.f);
    stepSeconds(0.15f);
    input()->touchBegan(1, Vec2(250, 200));  // a still press stops the turn
    stepSeconds(0.2f);
    // The expected page comes from the place where the press held the turn, so the test does not
    // depend on how the scroll is eased. Caught at 200, for example, 200 / 300 rounds to 1 and the
    // view must rest at -300.
    const float caught = -pages->getInnerContainerPosition().x;
    input()->touchEnded(1, Vec2(250, 200));
    stepSeconds(0.5f);
    const int nearest = static_cast<int>(std::lround(caught / 300.f));
    EXPECT_EQ(pages->getCurrentPageIndex(), nearest);
    EXPECT_NEAR(pages->getInnerContainerPosition().x, -300.f * nearest, 1e-3f);
    // A drag that starts on page 1 turns from page 1.
    pages->setCurrentPageIndex(1);
    // Forgets what the interrupted turn and the jump to page 1 may have reported, so only the next
    // drag counts.
    turned.clear();
    drag(Vec2(350, 200), Vec2(280, 200));
    stepSeconds(0.5f);
    EXPECT_EQ(turned, (std::vector<int>{2}));
}

TEST_F(PageViewTest, ScrollingFromCodeReportsTheNewPageToo) {
    pages->scrollToPage(2);
    EXPECT_EQ(pages->getCurrentPageIndex(), 2);
    stepSeconds(0.5f);
    EXPECT_EQ(turned, (std::vector<int>{2}));
    // Adds no event, which is why the list below holds 2 only once before the 0.
    pages->setCurrentPageIndex(2);  // already there
    pages->setCurrentPageIndex(0);
    pages->scrollToPage(7);  // clamped to the last page
    stepSeconds(0.5f);
    EXPECT_EQ(turned, (std::vector<int>{2, 0, 2}));
}

TEST_F(PageViewTest, DraggingOverAButtonTurnsThePageWithoutAClick) {
    mediatest::solidFrame("b.png", 100, 100);
    Button* b = Button::create("b.png");
    b->setPosition(150, 100);  // the middle of page 0
    pages->getPage(0)->addChild(b);
    std::vector<TouchEventType> events;
    int clicks = 0;
    b->addTouchEventListener([&](Widget*, TouchEventType t) { events.push_back(t); });
    b->addClickEventListener([&](Widget*) { ++clicks; });

    // Starts on the button's centre: (100, 100) of the view plus (150, 100) within the page. The
    // button gets the press first and loses it to the page view as the drag goes on, so its last
    // event is Canceled and no click follows.
    drag(Vec2(250, 200), Vec2(150, 200));
    EXPECT_EQ(events.front(), TouchEventType::Began);
    EXPECT_EQ(events.back(), TouchEventType::Canceled);
    EXPECT_EQ(clicks, 0);
    stepSeconds(0.5f);
    EXPECT_EQ(turned, (std::vector<int>{1}));

    // A still tap on the same button (back on page 0) clicks.
    pages->setCurrentPageIndex(0);
    input()->touchBegan(1, Vec2(250, 200));
    input()->touchMoved(1, Vec2(253, 200));  // within the drag threshold
    input()->touchEnded(1, Vec2(253, 200));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollAndPageViewTest, AScrollViewStaysInRangeAndSpringsBack) {
    ScrollView* list = ScrollView::create();
    list->setContentSize(Size(200, 300));
    list->setInnerContainerSize(Size(200, 900));
    scene()->addChild(list);
    // The range of y is 300 - 900 = -600 at the top to 0 at the bottom.
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -600));  // showing the top

    // Dragging down past the top moves half as far, then springs back.
    drag(Vec2(100, 200), Vec2(100, 100));
    // 100 units of drag count as 50 beyond the end: -600 - 50 = -650.
    EXPECT_NEAR(list->getInnerContainerPosition().y, -650.f, 1e-3f);
    stepSeconds(1.f);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -600.f);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().x, 0.f);  // vertical only

    // Up by 200 (slowly, so it does not slide on).
    input()->touchBegan(1, Vec2(100, 50));
    for (int i = 1; i <= 20; ++i) {
        input()->touchMoved(1, Vec2(100, 50 + 10.f * i));
        step(1);
    }
    // Holding the finger still lets the drag's speed die away, so the list stays at -600 + 200 =
    // -400 after the lift.
    step(30);
    input()->touchEnded(1, Vec2(100, 250));
    stepSeconds(1.f);
    EXPECT_NEAR(list->getInnerContainerPosition().y, -400.f, 1e-3f);

    list->jumpToBottom();
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, 0.f);
    // Half of the 600 units of travel, hence -300.
    list->scrollToPercentVertical(50.f, 0.2f);
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -300.f);
}

TEST_F(ScrollAndPageViewTest, AFlickKeepsSlidingAndStopsAtTheEnd) {
    ScrollView* list = ScrollView::create();
    list->setContentSize(Size(200, 300));
    list->setInnerContainerSize(Size(200, 3000));
    scene()->addChild(list);
    // 100 units in only three frames, fast enough to go on sliding after the lift. The list starts
    // at 300 - 3000 = -2700, so there is plenty of room.
    drag(Vec2(100, 50), Vec2(100, 150), 3);
    float released = list->getInnerContainerPosition().y;
    EXPECT_TRUE(list->isScrolling());
    stepSeconds(0.5f);
    EXPECT_GT(list->getInnerContainerPosition().y, released + 50.f);
    stepSeconds(5.f);
    EXPECT_FALSE(list->isScrolling());
    EXPECT_LE(list->getInnerContainerPosition().y, 0.f);
}

}  // namespace
