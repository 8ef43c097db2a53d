#include <gtest/gtest.h>

#include "engine/core/LetterBox.h"
#include "engine/core/View.h"

using namespace engine;

namespace {

const Size kDesign(720, 1280);

// A window point through the box and the view, as the window maps a click.
Vec2 designPointOf(const LetterBox& box, float px, float py) {
    View* view = View::create("t", Size(static_cast<float>(box.width), static_cast<float>(box.height)));
    view->setDesignResolutionSize(kDesign.width, kDesign.height, ResolutionPolicy::ExactFit);
    const Vec2 inBox = box.clampedInside(px, py);
    return view->framePixelToDesign(inBox.x, inBox.y);
}

}  // namespace

// The design area keeps its 9:16 proportions in any window: bars at the sides of a wide window,
// above and below in a tall one, none at exactly 9:16.
TEST(LetterBoxTest, TheDesignAreaIsCentredBetweenBars) {
    struct Case {
        int width, height;
        LetterBox box;
    };
    const Case cases[] = {
        {720, 1280, {0, 0, 720, 1280}},
        {360, 640, {0, 0, 360, 640}},
        {1920, 1080, {656, 0, 608, 1080}},
        {1000, 1000, {218, 0, 563, 1000}},
        {720, 1600, {0, 160, 720, 1280}},
        {640, 480, {185, 0, 270, 480}},
        {1, 1, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        const LetterBox box = LetterBox::fit(c.width, c.height, kDesign);
        EXPECT_EQ(box.x, c.box.x) << c.width << " x " << c.height;
        EXPECT_EQ(box.y, c.box.y) << c.width << " x " << c.height;
        EXPECT_EQ(box.width, c.box.width) << c.width << " x " << c.height;
        EXPECT_EQ(box.height, c.box.height) << c.width << " x " << c.height;
    }
}

// A click lands on the design point drawn under it, whatever the window's size: the box's corners
// and centre map to the design area's, and a point in a bar is held to the nearest edge.
TEST(LetterBoxTest, ClicksLandWhereTheyAreDrawn) {
    for (const Size& window : {Size(720, 1280), Size(1920, 1080), Size(1000, 1000), Size(720, 1600)}) {
        const LetterBox box =
            LetterBox::fit(static_cast<int>(window.width), static_cast<int>(window.height), kDesign);
        const float right = static_cast<float>(box.x + box.width - 1);
        const float bottom = static_cast<float>(box.y + box.height - 1);
        const float sx = kDesign.width / box.width, sy = kDesign.height / box.height;
        struct Case {
            float px, py;
            Vec2 design;
        };
        const Case cases[] = {
            {static_cast<float>(box.x), static_cast<float>(box.y), {0.5f * sx, 1280 - 0.5f * sy}},
            {right, bottom, {720 - 0.5f * sx, 0.5f * sy}},
            {box.x + box.width * 0.5f - 0.5f, box.y + box.height * 0.5f - 0.5f, {360, 640}},
            {0, box.y + box.height * 0.5f - 0.5f, {0.5f * sx, 640}},  // the left bar, if any
        };
        for (const Case& c : cases) {
            const Vec2 d = designPointOf(box, c.px, c.py);
            EXPECT_NEAR(d.x, c.design.x, 0.01f) << window.width << " x " << window.height << " at " << c.px;
            EXPECT_NEAR(d.y, c.design.y, 0.01f) << window.width << " x " << window.height << " at " << c.py;
        }
        if (box.x > 0) {
            EXPECT_FALSE(box.contains(static_cast<float>(box.x) - 1, static_cast<float>(box.y)));
        }
        EXPECT_FALSE(box.contains(right + 1, bottom));
        EXPECT_TRUE(box.contains(right, bottom));
    }
}
