/*
 * Follows an armature from parsed data through playback to the quads it draws. Tests start an
 * animation of planeJson by index, advance the engine with step or longFrame, and then read the
 * playhead, the bone poses, the collected events or the quads a recording renderer received. The
 * animations run at 60 frames a second, so one step moves the playhead one frame at speed 1, and
 * the expected frame numbers follow from counting steps times speed.
 */
#include <gtest/gtest.h>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureParser.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/armature/ArmatureTestData.h"
#include "tests/engine/support/MediaTestSupport.h"

namespace {

using engine::Armature;
using engine::ArmatureAnimation;
using engine::Vec2;

class ArmatureTest : public mediatest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The frames must be registered before the armature is built from data that names them.
        // Their sizes differ, so tests can tell by size which bone a quad came from.
        mediatest::solidFrame("body.png", 40, 20);
        mediatest::solidFrame("gun.png", 10, 10);
        mediatest::solidFrame("wing.png", 20, 6);
        auto data = std::make_shared<engine::ArmatureData>();
        ASSERT_TRUE(engine::parseArmatureData(armaturetest::planeJson(), "plane_test.ExportJson", *data));
        armature = Armature::createWithData(data);
        ASSERT_NE(armature, nullptr);
        // Being in the running scene is what gets the armature stepped and drawn.
        scene()->addChild(armature);
        anim = armature->getAnimation();
        // Events are kept as name@frame, for example "shoot@10", so one comparison checks names,
        // frames and order.
        anim->setFrameEventCallback([this](Armature*, const std::string& e, int frame) {
            events.push_back(e + "@" + std::to_string(frame));
        });
    }
    Vec2 bodyWorld() const { return armature->getBoneWorldPosition("body"); }

    // Borrowed pointers: the armature lives in the scene, and a test that removes it must not use
    // either of them afterwards.
    Armature* armature = nullptr;
    ArmatureAnimation* anim = nullptr;
    std::vector<std::string> events;
};

TEST_F(ArmatureTest, BonesAreFoundByNameWithTheirDisplaysAndZOrder) {
    engine::Bone* gun = armature->getBone("gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->getParentBone(), armature->getBone("body"));
    EXPECT_EQ(gun->getArmature(), armature);
    ASSERT_NE(gun->getDisplay(), nullptr);
    EXPECT_EQ(gun->getDisplay()->getContentSize(), engine::Size(10, 10));
    // Two different nulls: this bone exists but has no display, while an unknown name on the next
    // line gives no bone at all.
    EXPECT_EQ(armature->getBone("empty")->getDisplay(), nullptr);
    EXPECT_EQ(armature->getBone("nobody"), nullptr);

    // Drawn by bone z (body 0, wing 1, gun 2), whatever the nesting.
    mediatest::RecordingRenderer r;
    director()->drawScene(r);
    ASSERT_EQ(r.quads.size(), 3u);
    EXPECT_EQ(r.quads[0].size, engine::Size(40, 20));
    EXPECT_EQ(r.quads[1].size, engine::Size(20, 6));
    EXPECT_EQ(r.quads[1].color.a, 200);  // the wing's rest opacity
    EXPECT_EQ(r.quads[2].size, engine::Size(10, 10));

    // Hides the bone's picture without hiding the bone itself, which leaves the quads of body and
    // wing.
    gun->setDisplayVisible(false);
    EXPECT_FALSE(gun->isDisplayVisible());
    // The same recorder is used again: the counts go 3, 2, 0, so a drawing starts from an empty
    // list and does not add to the last one.
    director()->drawScene(r);
    EXPECT_EQ(r.quads.size(), 2u);
    armature->getBone("body")->setVisible(false);  // a hidden bone hides its children too
    director()->drawScene(r);
    EXPECT_TRUE(r.quads.empty());
}

TEST_F(ArmatureTest, TheBoxCoversTheRestPoseAndIsCentredOnThePosition) {
    // Body 40 x 20 round the origin, gun 10 x 10 round (0, 20), wing from x -8 to 12.
    EXPECT_EQ(armature->getBox(), engine::Rect(-20, -10, 40, 35));
    // The height runs from the body's bottom at -10 to the gun's top at 20 + 5 = 25, which is 35.
    // The width is the body's 40, as the wing's -8 to 12 lies inside it.
    EXPECT_EQ(armature->getContentSize(), engine::Size(40, 35));
    EXPECT_EQ(armature->getAnchorPoint(), Vec2(0.5f, 0.5f));
    armature->setPosition(100, 100);
    // The box's centre sits on the position, so the skeleton's origin is below it.
    Vec2 origin = bodyWorld();
    EXPECT_NEAR(origin.x, 100.f, 1e-3f);
    // The box's middle is at y -10 + 35 / 2 = 7.5 above the skeleton's origin, hence the 7.5 taken
    // off here; in x the middle is 0.
    EXPECT_NEAR(origin.y, 100.f - 7.5f, 1e-3f);
}

TEST_F(ArmatureTest, KeyframesPoseTheBonesAndUserTransformsStackOnTop) {
    anim->playWithIndex(0);
    Vec2 start = bodyWorld();
    step(15);  // half way to frame 30: x 15, turned 45
    EXPECT_NEAR(bodyWorld().x - start.x, 15.f, 1e-3f);
    EXPECT_NEAR(armature->getBone("body")->getPose().rotation, 45.f, 1e-3f);
    // The gun sits 20 above the body's origin, turned with it.
    Vec2 gun = armature->getBoneWorldPosition("gun") - bodyWorld();
    // Positive rotation turns clockwise: the offset (0, 20) turned by 45 degrees becomes about
    // (14.1, 14.1).
    EXPECT_NEAR(gun.x, 20.f * std::sin(engine::degreesToRadians(45.f)), 1e-3f);
    EXPECT_NEAR(gun.y, 20.f * std::cos(engine::degreesToRadians(45.f)), 1e-3f);

    // A game turn of the gun bone itself does not move its origin, and survives the animation.
    engine::Bone* g = armature->getBone("gun");
    // The game's offset adds to the rest position along the same axis, 20 + 5 = 25.
    g->setPosition(0, 5);
    step(1);
    Vec2 moved = armature->getBoneWorldPosition("gun") - bodyWorld();
    // The extra frame has turned the body further, so the distance is compared, which does not
    // depend on the angle.
    EXPECT_NEAR(moved.length(), 25.f, 1e-3f);
}

TEST_F(ArmatureTest, PlaySpeedLoopingAndCompletion) {
    anim->playWithIndex(0, 2.f);
    // 15 steps at speed 2 make 30 frames.
    step(15);
    EXPECT_NEAR(anim->getCurrentFrame(), 30.f, 1e-3f);
    step(20);  // 70 frames in: looped round
    EXPECT_NEAR(anim->getCurrentFrame(), 10.f, 1e-3f);
    EXPECT_TRUE(anim->isPlaying());

    anim->playWithIndex(1);
    EXPECT_EQ(anim->getCurrentMovementIndex(), 1);
    EXPECT_EQ(anim->getCurrentMovementName(), "shoot");
    // 25 steps go past the 20 frames of an animation that plays once.
    step(25);
    EXPECT_TRUE(anim->isComplete());
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(anim->getCurrentFrame(), 20.f);  // holds the last frame
    EXPECT_EQ(armature->getBone("gun")->getDisplay()->getOpacity(), 0);

    // The third argument overrides the description's "loop": false, so 25 steps end at 25 - 20 =
    // 5.
    anim->playWithIndex(1, 1.f, 1);  // told to loop
    step(25);
    EXPECT_FALSE(anim->isComplete());
    EXPECT_NEAR(anim->getCurrentFrame(), 5.f, 1e-3f);
    // There are three animations, 0 to 2. A refused index returns false and leaves the current one
    // in place.
    EXPECT_FALSE(anim->playWithIndex(3));
    EXPECT_EQ(anim->getCurrentMovementIndex(), 1);
}

// A broken file's tiny looping animation at an absurd frame rate would have reported millions of
// loops in one step: it plays at 60 frames a second and reports one loop a step.
TEST_F(ArmatureTest, ABrokenFilesLoopsDoNotStallAStep) {
    engine::clearLoggedWarnings();
    auto data = std::make_shared<engine::ArmatureData>();
    ASSERT_TRUE(engine::parseArmatureData(
        R"({"frameRate": 6e40, "bones": [{"name": "body"}],
            "animations": [{"name": "blink", "duration": 0.0001, "loop": true,
                            "tracks": {"body": [{"frame": 0}]}}]})",
        "broken.ExportJson", *data));
    EXPECT_FLOAT_EQ(data->frameRate, 60.f);
    ASSERT_EQ(engine::loggedWarnings().size(), 1u);
    Armature* broken = Armature::createWithData(data);
    ASSERT_NE(broken, nullptr);
    scene()->addChild(broken);
    int loops = 0;
    broken->getAnimation()->setMovementEventCallback(
        [&loops](Armature*, ArmatureAnimation::MovementEvent e, const std::string&) {
            // The comparison adds 1 for a completed loop and 0 for other movement events.
            loops += e == ArmatureAnimation::MovementEvent::LoopComplete;
        });
    broken->getAnimation()->playWithIndex(0);
    // One step covers about one frame, ten thousand times the duration of 0.0001, and still
    // reports a single loop, so three steps give three.
    step(3);
    EXPECT_EQ(loops, 3);
    EXPECT_TRUE(broken->getAnimation()->isPlaying());
}

TEST_F(ArmatureTest, PauseResumeTimeScaleAndTheNodesPause) {
    anim->playWithIndex(0);
    step(10);
    // Ten steps pass while paused and the playhead stays at 10.
    anim->pause();
    step(10);
    EXPECT_NEAR(anim->getCurrentFrame(), 10.f, 1e-3f);
    anim->resume();
    // At half time scale ten steps add five frames, 10 + 5 = 15.
    engine::Director::getInstance()->getScheduler()->setTimeScale(0.5f);
    step(10);
    EXPECT_NEAR(anim->getCurrentFrame(), 15.f, 1e-3f);
    // This pauses the node, not the animation as above, and stops the playhead as well.
    armature->pause();
    step(10);
    EXPECT_NEAR(anim->getCurrentFrame(), 15.f, 1e-3f);
}

TEST_F(ArmatureTest, FrameEventsFireOnceWhenThePlayheadReachesThem) {
    anim->playWithIndex(1);
    // One step short of frame 10, to show that "shoot" does not come early.
    step(9);
    EXPECT_EQ(events, (std::vector<std::string>{"start@0"}));
    step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"start@0", "shoot@10"}));
    // The steps beyond frame 20 add nothing, as the animation has ended.
    step(30);
    EXPECT_EQ(events, (std::vector<std::string>{"start@0", "shoot@10", "end@20"}));

    // Looping: every lap fires its events once, the last frame's too.
    events.clear();
    anim->playWithIndex(0, 3.f);
    step(40);  // 120 frames: two laps
    EXPECT_EQ(events, (std::vector<std::string>{"shoot@10", "end@60", "shoot@10", "end@60"}));

    // One long step passes several events at once, in order.
    events.clear();
    anim->playWithIndex(1);
    // Half a second is 30 frames, more than the whole animation of 20.
    longFrame(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"start@0", "shoot@10", "end@20"}));
}

TEST_F(ArmatureTest, AHandlerThatStartsAnotherAnimationEndsTheOldOnesEvents) {
    // The game's usual "end": back to the rest animation.
    anim->setFrameEventCallback([this](Armature* a, const std::string& e, int) {
        events.push_back(e);
        if (e == "shoot") a->getAnimation()->playWithIndex(0);
    });
    anim->playWithIndex(1);
    longFrame(0.5f);  // passes start, shoot and end at once
    // "end" at frame 20 was within the same long step, but the handler had replaced the animation
    // at "shoot", so it must not be reported. The rest of the step is not spent on the new
    // animation either: it stands at frame 0, short of its own "shoot".
    EXPECT_EQ(events, (std::vector<std::string>{"start", "shoot"}));
    EXPECT_EQ(anim->getCurrentMovementIndex(), 0);
    EXPECT_FLOAT_EQ(anim->getCurrentFrame(), 0.f);
}

TEST_F(ArmatureTest, AHandlerMayRemoveTheArmature) {
    // The armature leaves the scene while its own animation is still delivering the event, so
    // playback has to cope with losing its owner in the middle of a callback.
    anim->setFrameEventCallback([](Armature* a, const std::string&, int) { a->removeFromParent(); });
    anim->setMovementEventCallback([](Armature*, ArmatureAnimation::MovementEvent, const std::string&) {});
    anim->playWithIndex(1);
    step(2);
    EXPECT_TRUE(scene()->getChildren().empty());
    // More frames after the removal would trip over an update still scheduled for the removed
    // armature.
    step(2);
}

TEST_F(ArmatureTest, MovementEventsReportStartLoopsAndCompletion) {
    std::vector<int> kinds;
    anim->setMovementEventCallback([&](Armature*, ArmatureAnimation::MovementEvent k, const std::string&) {
        kinds.push_back(static_cast<int>(k));
    });
    // The JSON gives this animation no "loop" entry, and it loops all the same.
    anim->playWithIndex(2);
    // 25 steps over 10 frames finish laps at 10 and 20, hence two loop events. Starting the next
    // animation in the middle of the third lap reports no completion for this one.
    step(25);
    anim->playWithIndex(1);
    step(25);
    using M = ArmatureAnimation::MovementEvent;
    EXPECT_EQ(kinds, (std::vector<int>{static_cast<int>(M::Start), static_cast<int>(M::LoopComplete),
                                       static_cast<int>(M::LoopComplete), static_cast<int>(M::Start),
                                       static_cast<int>(M::Complete)}));
}

TEST_F(ArmatureTest, StepEasingHoldsUntilTheNextKeyframe) {
    anim->playWithIndex(2);
    engine::Bone* wing = armature->getBone("wing");
    // Frame 4 still shows the first key's y 0; the next step lands on frame 5, where the second
    // key takes over without a blend.
    step(4);
    EXPECT_FLOAT_EQ(wing->getPose().position.y, 0.f);
    step(1);
    EXPECT_FLOAT_EQ(wing->getPose().position.y, 8.f);
}

TEST_F(ArmatureTest, ColourAndOpacityCascadeToTheDisplays) {
    armature->setColor(engine::Color3B(255, 0, 0));
    armature->setOpacity(128);
    mediatest::RecordingRenderer r;
    director()->drawScene(r);
    ASSERT_EQ(r.quads.size(), 3u);
    for (const auto& q : r.quads) {
        EXPECT_EQ(q.color.r, 255);
        EXPECT_EQ(q.color.g, 0);
    }
    EXPECT_EQ(r.quads[0].color.a, 128);
    // 200 * 128 / 255 is about 100.4, stored as 100.
    EXPECT_EQ(r.quads[1].color.a, 100);  // 200 of the wing's own, halved
}

TEST_F(ArmatureTest, ChildrenOfTheArmatureAreDrawnAmongTheBonesByZ) {
    engine::Sprite* between = engine::Sprite::createWithSpriteFrameName("gun.png");
    // The child shows the same picture as the gun bone, so the scale of 3 is what identifies its
    // quad below.
    between->setScale(3.f);
    armature->addChild(between, 1);
    mediatest::RecordingRenderer r;
    director()->drawScene(r);
    ASSERT_EQ(r.quads.size(), 4u);
    // body (0), wing (1, before the child on a tie), the child (1), gun (2)
    EXPECT_EQ(r.quads[1].size, engine::Size(20, 6));
    EXPECT_NEAR(r.quads[2].transform.a, 3.f, 1e-4f);
    EXPECT_EQ(r.quads[3].size, engine::Size(10, 10));
}

}  // namespace
