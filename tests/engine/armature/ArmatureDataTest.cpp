/*
 * Checks how a JSON description becomes ArmatureData and how a track of keyframes is sampled into
 * a pose. Parsing is tried on a good skeleton, on unusable ones and on an enormous frame range;
 * sampling is tried on tracks built by hand, without the parser. Warnings collect in a log shared
 * by the process, and the parser tests compare its exact size, so it has to be emptied before a
 * parse whose warnings are counted.
 */
#include <gtest/gtest.h>

#include "engine/armature/ArmatureParser.h"
#include "engine/base/Log.h"
#include "tests/engine/armature/ArmatureTestData.h"

namespace {

using engine::ArmatureData;
using engine::BonePose;
using engine::Keyframe;
using engine::KeyframeEasing;

class ArmatureDataTest : public ::testing::Test {
protected:
    void SetUp() override { engine::clearLoggedWarnings(); }
};

TEST_F(ArmatureDataTest, ReadsBonesParentsFirstWithRestPosesAndDisplays) {
    ArmatureData d;
    ASSERT_TRUE(engine::parseArmatureData(armaturetest::planeJson(), "plane/armat/plane_test.ExportJson", d));
    EXPECT_EQ(d.name, "plane_test");
    ASSERT_EQ(d.bones.size(), 4u);
    // The JSON lists gun before its parent body, so this order has to come from the parser. With
    // parents first, one forward pass can work out the bones from their parents.
    for (std::size_t i = 0; i < d.bones.size(); ++i) {
        // A negative parent marks a bone without one.
        if (d.bones[i].parent >= 0) {
            EXPECT_LT(d.bones[i].parent, static_cast<int>(i)) << d.bones[i].name;
        }
    }
    // Bones are looked up by name because sorting moves them away from their places in the JSON.
    const engine::BoneData& gun = d.bones[static_cast<std::size_t>(d.boneIndex("gun"))];
    EXPECT_EQ(d.bones[static_cast<std::size_t>(gun.parent)].name, "body");
    EXPECT_EQ(gun.z, 2);
    EXPECT_EQ(gun.rest.position, engine::Vec2(0, 20));
    EXPECT_EQ(gun.display.kind, engine::DisplayData::Kind::Image);
    const engine::BoneData& wing = d.bones[static_cast<std::size_t>(d.boneIndex("wing"))];
    EXPECT_FLOAT_EQ(wing.rest.opacity, 200.f);
    EXPECT_EQ(wing.display.anchor, engine::Vec2(0, 0.5f));
    EXPECT_EQ(wing.display.offset, engine::Vec2(2, 0));
    EXPECT_EQ(d.bones[static_cast<std::size_t>(d.boneIndex("empty"))].display.kind,
              engine::DisplayData::Kind::None);

    ASSERT_EQ(d.animations.size(), 3u);
    EXPECT_TRUE(d.animations[0].loop);
    EXPECT_FALSE(d.animations[1].loop);
    EXPECT_EQ(d.animations[0].events.front().name, "shoot");  // sorted by frame
    EXPECT_EQ(d.animations[2].tracks.size(), 1u);             // the unknown bone's track is dropped
    // The one warning belongs to the track of "nobody", a bone the skeleton does not have.
    EXPECT_EQ(engine::loggedWarnings().size(), 1u);

    // Keyframes hold offsets from the rest pose: the wing rests at x -10 with opacity 200.
    const Keyframe& k = d.animations[2].tracks[0].keyframes[1];
    // The key gives y 8 and no x, so the pose is rest x -10 + 0 and rest y 0 + 8. It gives no
    // opacity either, and the rest value of 200 stays.
    EXPECT_EQ(k.pose.position, engine::Vec2(-10, 8));
    EXPECT_FLOAT_EQ(k.pose.opacity, 200.f);
    const Keyframe& g = d.animations[1].tracks[0].keyframes[1];
    EXPECT_FLOAT_EQ(g.pose.scaleX, 2.f);
    EXPECT_FLOAT_EQ(g.pose.opacity, 0.f);
}

TEST_F(ArmatureDataTest, RejectsFilesThatAreNoUsableSkeleton) {
    struct Case {
        const char* why;
        const char* json;
    } cases[] = {
        {"not JSON", "{\"bones\": ["},
        {"no bones", "{\"bones\": []}"},
        {"unnamed bone", "{\"bones\": [{\"z\": 1}]}"},
        {"repeated name", "{\"bones\": [{\"name\": \"a\"}, {\"name\": \"a\"}]}"},
        {"unknown parent", "{\"bones\": [{\"name\": \"a\", \"parent\": \"b\"}]}"},
        {"cycle",
         "{\"bones\": [{\"name\": \"a\", \"parent\": \"b\"}, {\"name\": \"b\", \"parent\": \"a\"}]}"},
        {"array root", "[1, 2]"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the count of one below belongs to this case alone.
        engine::clearLoggedWarnings();
        ArmatureData d;
        // A marker value: a failed parse has to leave the caller's data as it was, not half
        // filled.
        d.name = "untouched";
        EXPECT_FALSE(engine::parseArmatureData(c.json, "x.ExportJson", d)) << c.why;
        EXPECT_EQ(d.name, "untouched") << c.why;
        EXPECT_EQ(engine::loggedWarnings().size(), 1u) << c.why;
    }
    ArmatureData named;
    ASSERT_TRUE(engine::parseArmatureData("{\"bones\": [{\"name\": \"a\"}]}",
                                          "animation/boss1/kaijia.ExportJson", named));
    EXPECT_EQ(named.name, "kaijia");  // the file's stem without a "name"
}

// A broken file must not stall the game looking up billions of frame names.
TEST_F(ArmatureDataTest, AFrameRangeOfABoneIsCutToAThousandFrames) {
    ArmatureData d;
    ASSERT_TRUE(engine::parseArmatureData(
        R"({"bones": [{"name": "fire", "display": {"frames": "fire_%d.png", "first": 5, "last": 2e12}},
                      {"name": "smoke", "display": {"frames": "smoke_%d.png", "first": 1, "last": 1000}}]})",
        "x.ExportJson", d));
    // The last frame 2e12 does not fit an int and is first brought down to 2147483647, as the
    // warning shows. The range is then cut to a thousand frames counted from the first: 5 + 1000 -
    // 1 = 1004. Frames 1 to 1000 are exactly a thousand, so the second bone is left alone and adds
    // no warning.
    EXPECT_EQ(d.bones[0].display.firstFrame, 5);
    EXPECT_EQ(d.bones[0].display.lastFrame, 1004);
    EXPECT_EQ(d.bones[1].display.lastFrame, 1000);
    ASSERT_EQ(engine::loggedWarnings().size(), 1u);
    EXPECT_NE(engine::loggedWarnings()[0].find("bone fire shows frames 5 to 2147483647"), std::string::npos);
}

TEST(SampleTrack, InterpolatesBetweenKeyframesAndHoldsOutside) {
    // Position, rotation and opacity all take the same number, so one expected value per case
    // checks the three of them.
    auto key = [](float frame, float x, KeyframeEasing e = KeyframeEasing::Linear) {
        Keyframe k;
        k.frame = frame;
        k.pose.position = engine::Vec2(x, 0);
        k.pose.rotation = x;
        k.pose.opacity = x;
        k.easing = e;
        return k;
    };
    // The track runs from 0 at frame 0 to 100 at frame 10. At frame 5 the time is 0.5: ease in
    // gives 0.5 * 0.5 = 0.25, ease out 1 - 0.25 = 0.75. Ease in and out at frame 2.5 gives 2 *
    // 0.25 * 0.25 = 0.125, so 12.5.
    struct Case {
        KeyframeEasing easing;
        float frame;
        float x;
    } cases[] = {
        {KeyframeEasing::Linear, -5.f, 0.f},      {KeyframeEasing::Linear, 0.f, 0.f},
        {KeyframeEasing::Linear, 5.f, 50.f},      {KeyframeEasing::Linear, 10.f, 100.f},
        {KeyframeEasing::Linear, 15.f, 100.f},    {KeyframeEasing::Step, 9.9f, 0.f},
        {KeyframeEasing::EaseIn, 5.f, 25.f},      {KeyframeEasing::EaseOut, 5.f, 75.f},
        {KeyframeEasing::EaseInOut, 2.5f, 12.5f},
    };
    for (const Case& c : cases) {
        // The easing sits on the key that begins the stretch; the second key keeps the linear
        // default.
        std::vector<Keyframe> track = {key(0, 0, c.easing), key(10, 100)};
        BonePose p = engine::sampleTrack(track, c.frame);
        EXPECT_NEAR(p.position.x, c.x, 1e-3f) << static_cast<int>(c.easing) << " at " << c.frame;
        EXPECT_NEAR(p.rotation, c.x, 1e-3f);
        EXPECT_NEAR(p.opacity, c.x, 1e-3f);
    }
    // A single key leaves no stretch to interpolate, so its value holds even before its own frame.
    std::vector<Keyframe> one = {key(3, 7)};
    EXPECT_FLOAT_EQ(engine::sampleTrack(one, 0).position.x, 7.f);
}

}  // namespace
