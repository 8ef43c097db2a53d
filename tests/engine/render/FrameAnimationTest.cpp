/*
 * Checks how a pattern and a number make a frame name, and how the frames found under such names
 * become an animation. The frames are looked up by name in the shared SpriteFrameCache, so the
 * second test first registers small solid ones there.
 */
#include <gtest/gtest.h>

#include "engine/render/FrameAnimation.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/engine/support/MediaTestSupport.h"

namespace {

TEST(FrameNameForIndex, ExpandsOnlyTheNumberPlaceholder) {
    struct Case {
        const char* pattern;
        int index;
        const char* name;
    } cases[] = {
        {"gold_1_%d.png", 3, "gold_1_3.png"},
        {"VipAnim%d.png", 13, "VipAnim13.png"},
        {"frame_%03d.png", 7, "frame_007.png"},
        {"100%%_%d.png", 2, "100%_2.png"},
        {"%s%d.png", 1, "%s1.png"},    // no printf: "%s" stays as written
        {"%d_%d.png", 4, "4_%d.png"},  // one number only
        {"plain.png", 9, "plain.png"},
        {"trailing%", 1, "trailing%"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::frameNameForIndex(c.pattern, c.index), c.name) << c.pattern;
}

class FrameAnimationTest : public mediatest::EngineTest {};

TEST_F(FrameAnimationTest, ARangeSkipsMissingFramesAndCountingStopsAtTheFirstGap) {
    // Number 3 is left out: the range 1 to 5 then gives frames 1, 2 and 4, while counting up from
    // 1 stops after 2.
    for (int i : {1, 2, 4}) mediatest::solidFrame("gold_1_" + std::to_string(i) + ".png", 4, 4);

    std::vector<engine::SpriteFrame*> range = engine::collectFrames("gold_1_%d.png", 1, 5);
    ASSERT_EQ(range.size(), 3u);
    EXPECT_EQ(range[2], engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("gold_1_4.png"));
    EXPECT_EQ(engine::collectFramesUntilMissing("gold_1_%d.png", 1).size(), 2u);

    engine::Animation* anim = engine::createFrameAnimation("gold_1_%d.png", 1, 5, 0.1f, 3);
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->getFrames().size(), 3u);
    // Missing frames take no time: three frames of 0.1 seconds each, not five.
    EXPECT_FLOAT_EQ(anim->getDuration(), 0.3f);
    EXPECT_EQ(anim->getLoops(), 3u);
    EXPECT_EQ(engine::createFrameAnimation("none_%d.png", 1, 5, 0.1f), nullptr);
    // Counting starts at the gap itself, so no frame is found, and the result is null instead of
    // an empty animation.
    EXPECT_EQ(engine::createFrameAnimationUntilMissing("gold_1_%d.png", 3, 0.1f), nullptr);
}

}  // namespace
