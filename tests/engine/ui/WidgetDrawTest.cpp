/*
 * Draws small scenes into a recording renderer and checks the quads and clips it received: their
 * source rectangles, sizes, colours and order. Each test builds a widget from plain test pictures,
 * adds it to the scene, draws, changes a property and draws again. The recorder belongs to the
 * fixture, so its contents must be read before the next draw replaces them.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/support/MediaTestSupport.h"

namespace {

using namespace engine::ui;
using engine::Rect;
using engine::Size;

class WidgetDrawTest : public mediatest::EngineTest {
protected:
    // Draws without stepping time, so a property change has to show in the very next draw. The
    // tests count quads afresh after each call, so they rely on the recorder holding the latest
    // frame only.
    mediatest::RecordingRenderer& draw() {
        director()->drawScene(r);
        return r;
    }
    // A button's own pictures (its picture and title) and one of the game's children (a badge).
    Button* titledButtonWithABadge() {
        mediatest::solidFrame("b.png", 100, 40);
        Button* b = Button::create("b.png");
        b->setTitleText("Go");
        // Added last, so the badge is drawn last and is found at the back of the quads, however
        // many quads the title needs.
        b->addChild(ImageView::create("b.png"));
        scene()->addChild(b);
        return b;
    }
    mediatest::RecordingRenderer r;
};

TEST_F(WidgetDrawTest, ALoadingBarShowsItsPercentFromEitherSide) {
    mediatest::solidFrame("bar.png", 200, 10);
    LoadingBar* bar = LoadingBar::create("bar.png", 25.f);
    scene()->addChild(bar);
    ASSERT_EQ(draw().quads.size(), 1u);
    // 25 percent of 200 is 50, taken from the left end of the picture.
    EXPECT_EQ(r.quads[0].source, Rect(0, 0, 50, 10));
    EXPECT_EQ(r.quads[0].size, Size(50, 10));
    bar->setDirection(LoadingBar::Direction::Right);
    ASSERT_EQ(draw().quads.size(), 1u);
    // Filled from the right, the bar shows the last 50 units of the picture, so the source starts
    // at 200 - 50 = 150.
    EXPECT_EQ(r.quads[0].source, Rect(150, 0, 50, 10));
    bar->setPercent(150.f);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100.f);
    // Below zero the bar is empty and sends no quad at all, not one of zero width.
    bar->setPercent(-5.f);
    EXPECT_TRUE(draw().quads.empty());
}

TEST_F(WidgetDrawTest, AnUnlitPictureShowsDimmed) {
    mediatest::solidFrame("star.png", 20, 20);
    ImageView* star = ImageView::create("star.png");
    scene()->addChild(star);
    star->setBright(false);
    ASSERT_EQ(draw().quads.size(), 1u);
    EXPECT_LT(r.quads[0].color.r, 128);
    star->setBright(true);
    EXPECT_EQ(draw().quads[0].color.r, 255);
}

TEST_F(WidgetDrawTest, ANineSlicedPictureKeepsItsCorners) {
    mediatest::solidTexture("panel.png", 30, 30);
    ImageView* view = ImageView::create();
    // The insets name the stretchable middle: 10 units in from each side of the 30 x 30 picture.
    view->setCapInsets(Rect(10, 10, 10, 10));
    view->loadTexture("panel.png");
    view->setContentSize(Size(100, 60));
    scene()->addChild(view);
    ASSERT_EQ(draw().quads.size(), 9u);
    // Top-left corner, the centre, the bottom-right corner.
    EXPECT_EQ(r.quads[0].source, Rect(0, 0, 10, 10));
    EXPECT_EQ(r.quads[0].size, Size(10, 10));
    EXPECT_EQ(r.quads[4].source, Rect(10, 10, 10, 10));
    // The corners keep their 10 units, so the middle takes the rest: 100 - 20 = 80 wide and 60 -
    // 20 = 40 high.
    EXPECT_EQ(r.quads[4].size, Size(80, 40));
    EXPECT_EQ(r.quads[8].size, Size(10, 10));
}

TEST_F(WidgetDrawTest, AWidgetsColourReachesItsPicturesButNotTheGamesChildrenUnlessCascading) {
    Button* b = titledButtonWithABadge();
    b->setColor(engine::Color3B(80, 80, 80));
    draw();
    ASSERT_GE(r.quads.size(), 3u);
    EXPECT_EQ(r.quads[0].color, engine::Color4B(80, 80, 80, 255));         // its picture
    EXPECT_EQ(r.quads[1].color.r, 80);                                     // its title
    EXPECT_EQ(r.quads.back().color, engine::Color4B(255, 255, 255, 255));  // the badge
    // Colour does not cascade to added children by default, unlike opacity in the next test, so it
    // has to be switched on here.
    b->setCascadeColorEnabled(true);
    draw();
    EXPECT_EQ(r.quads.back().color.r, 80);
}

TEST_F(WidgetDrawTest, AWidgetsOpacityReachesItsPicturesAndTheGamesChildrenOnlyWhileCascading) {
    Button* b = titledButtonWithABadge();
    b->setOpacity(128);
    draw();
    ASSERT_GE(r.quads.size(), 3u);
    EXPECT_EQ(r.quads[0].color.a, 128);      // its picture
    EXPECT_EQ(r.quads[1].color.a, 128);      // its title
    EXPECT_EQ(r.quads.back().color.a, 128);  // the badge's picture, through the badge
    b->setCascadeOpacityEnabled(false);
    draw();
    EXPECT_EQ(r.quads[0].color.a, 128);
    EXPECT_EQ(r.quads[1].color.a, 128);
    EXPECT_EQ(r.quads.back().color.a, 255);
    // A change made while cascading is off must still reach the button's own picture and title.
    b->setOpacity(64);
    draw();
    EXPECT_EQ(r.quads[0].color.a, 64);
    EXPECT_EQ(r.quads[1].color.a, 64);
    EXPECT_EQ(r.quads.back().color.a, 255);
}

TEST_F(WidgetDrawTest, AScrollViewClipsToItsBoxWithARectangle) {
    ScrollView* list = ScrollView::create();
    list->setContentSize(Size(200, 300));
    list->setPosition(10, 20);
    scene()->addChild(list);
    draw();
    EXPECT_EQ(r.clips, 1);
    EXPECT_TRUE(r.lastClip.rectangular);
    // The clip is in screen coordinates: the list's position followed by its size.
    EXPECT_EQ(r.lastClip.stencilBounds, Rect(10, 20, 200, 300));
    list->setRotation(10.f);  // no longer a plain rectangle on screen
    draw();
    EXPECT_FALSE(r.lastClip.rectangular);
}

}  // namespace
