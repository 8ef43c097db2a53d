#include <gtest/gtest.h>

#include "engine/core/View.h"

using namespace engine;

// A drag maps window pixels to design points through pixel centres, so a window of any size or
// scale gives the same design positions and never drifts.
TEST(ViewTest, FramePixelsMapThroughTheirCentres) {
    struct Case {
        Size frame;
        Vec2 pixel;
        Vec2 design;
    };
    const Case cases[] = {
        {{720, 1280}, {0, 0}, {0.5f, 1279.5f}},        {{720, 1280}, {719, 1279}, {719.5f, 0.5f}},
        {{360, 640}, {0, 0}, {1.f, 1279.f}},           {{360, 640}, {180, 320}, {361.f, 639.f}},
        {{1080, 1280}, {539, 0}, {359.666f, 1279.5f}},  // exact fit stretches each axis on its own
    };
    for (const Case& c : cases) {
        View* v = View::create("t", c.frame);
        v->setDesignResolutionSize(720, 1280, ResolutionPolicy::ExactFit);
        Vec2 d = v->framePixelToDesign(c.pixel.x, c.pixel.y);
        EXPECT_NEAR(d.x, c.design.x, 1e-2) << c.frame.width;
        EXPECT_NEAR(d.y, c.design.y, 1e-2) << c.frame.width;
    }
}
