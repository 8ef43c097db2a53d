/*
 * Runs actions on nodes in a live scene and checks where they end, on which frame, and with what
 * exact progress. Time moves only when a test calls step(), at 60 frames a second, so durations
 * turn into frame counts: 0.5 s is 30 steps. Some tests skip that path and call update() on an
 * action or on the action manager directly. ProgressProbe records the raw progress values for the
 * tests that compare them bit for bit with a recomputed division.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../EngineFixture.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

using namespace engine;

// Gives each test one shared node, made on first use, so state such as position and opacity
// carries over between calls within a test.
class ActionsTest : public EngineFixture {
protected:
    // The new node goes into the scene at once, because the autorelease pool gives up its
    // reference when the frame ends. The pointer is not cleared when the node leaves the scene, so
    // don't call this after removing it.
    Node* node() {
        if (!node_) {
            node_ = Node::create();
            scene()->addChild(node_);
        }
        return node_;
    }
    Node* node_ = nullptr;
};

// Writes down the progress it is given, with the frame it came on.
class ProgressProbe : public ActionInterval {
public:
    struct Seen {
        int frame;
        float t;
    };
    // The action keeps both pointers without owning them, and clones share them. The counter and
    // the list must outlive every copy that may still be stepped.
    static ProgressProbe* create(float duration, const int* frame, std::vector<Seen>* seen) {
        auto* p = new ProgressProbe();
        p->initWithDuration(duration);
        p->frame_ = frame;
        p->seen_ = seen;
        p->autorelease();
        return p;
    }
    // Reads the counter at the moment of the call, so the test has to raise it before the step it
    // belongs to.
    void update(float t) override { seen_->push_back({*frame_, t}); }
    ProgressProbe* clone() const override { return create(getDuration(), frame_, seen_); }

private:
    const int* frame_ = nullptr;
    std::vector<Seen>* seen_ = nullptr;
};

struct EndStateCase {
    const char* name;
    // A factory rather than a finished action: actions are autoreleased, so ones built with the
    // table would be gone after the first frames stepped for an earlier case.
    std::function<Action*()> make;
    float seconds;  // the action's length
    std::function<void(Node*)> check;
};

// Every case starts from a new white node at (10, 10), and the relative actions are expected to
// add to that: MoveBy(-30, 20) ends at (-20, 30), and TintBy(-55, -100, 0) at (200, 155, 255).
TEST_F(ActionsTest, EachKindReachesItsEndStateExactlyOnTime) {
    const std::vector<EndStateCase> cases = {
        {"MoveTo", [] { return MoveTo::create(0.5f, Vec2(100, 50)); }, 0.5f,
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(100, 50)); }},
        {"MoveBy", [] { return MoveBy::create(0.5f, Vec2(-30, 20)); }, 0.5f,
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(-20, 30)); }},
        {"JumpTo", [] { return JumpTo::create(0.5f, Vec2(40, 0), 80, 2); }, 0.5f,
         [](Node* n) {
             EXPECT_NEAR(n->getPositionX(), 40, 1e-3);
             EXPECT_NEAR(n->getPositionY(), 0, 1e-3);
         }},
        {"BezierTo",
         [] {
             return BezierTo::create(0.5f, {Vec2(0, 100), Vec2(100, 100), Vec2(100, 0)});
         },
         0.5f,
         [](Node* n) {
             EXPECT_NEAR(n->getPositionX(), 100, 1e-3);
             EXPECT_NEAR(n->getPositionY(), 0, 1e-3);
         }},
        {"CardinalSplineBy",
         [] {
             return CardinalSplineBy::create(0.5f, {Vec2(), Vec2(50, 50), Vec2(100, 0)}, 0);
         },
         0.5f,
         [](Node* n) {
             // The last spline point is an offset from the start: (100, 0) plus (10, 10).
             EXPECT_NEAR(n->getPositionX(), 110, 1e-3);
             EXPECT_NEAR(n->getPositionY(), 10, 1e-3);
         }},
        {"ScaleTo", [] { return ScaleTo::create(0.25f, 2.f, 3.f); }, 0.25f,
         [](Node* n) {
             EXPECT_FLOAT_EQ(n->getScaleX(), 2.f);
             EXPECT_FLOAT_EQ(n->getScaleY(), 3.f);
         }},
        {"ScaleBy", [] { return ScaleBy::create(0.25f, 2.f); }, 0.25f,
         [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleX(), 2.f); }},
        {"RotateTo short way", [] { return RotateTo::create(0.25f, -90.f); }, 0.25f,
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), -90.f); }},
        {"RotateBy", [] { return RotateBy::create(0.25f, 720.f); }, 0.25f,
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 720.f); }},
        {"FadeOut", [] { return FadeOut::create(0.3f); }, 0.3f,
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"FadeTo", [] { return FadeTo::create(0.3f, 100); }, 0.3f,
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 100); }},
        {"TintTo", [] { return TintTo::create(0.3f, 80, 80, 80); }, 0.3f,
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(80, 80, 80)); }},
        {"TintBy", [] { return TintBy::create(0.3f, -55, -100, 0); }, 0.3f,
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(200, 155, 255)); }},
        {"Blink restores visibility", [] { return Blink::create(0.5f, 3); }, 0.5f,
         [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"Hide", [] { return Hide::create(); }, 0.f, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"Place", [] { return Place::create(Vec2(7, 8)); }, 0.f,
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(7, 8)); }},
        {"Sequence",
         [] {
             return Sequence::create(MoveBy::create(0.25f, Vec2(10, 0)), MoveBy::create(0.25f, Vec2(0, 10)));
         },
         0.5f, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(20, 20)); }},
        {"Spawn",
         [] { return Spawn::create(MoveBy::create(0.5f, Vec2(10, 0)), ScaleTo::create(0.25f, 2.f)); }, 0.5f,
         [](Node* n) {
             // A spawn lasts as long as its longest part. The scale is done after 0.25 s and must
             // hold its end value for the other half.
             EXPECT_EQ(n->getPosition(), Vec2(20, 10));
             EXPECT_FLOAT_EQ(n->getScale(), 2.f);
         }},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.1f, Vec2(5, 0)), 4); }, 0.4f,
         [](Node* n) { EXPECT_NEAR(n->getPositionX(), 30, 1e-3); }},
        {"Eased move ends where the plain one does",
         [] { return EaseElasticIn::create(MoveTo::create(0.5f, Vec2(60, 60))); }, 0.5f,
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(60, 60)); }},
    };
    for (const EndStateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        n->setPosition(10, 10);
        n->setColor(Color3B(255, 255, 255));
        scene()->addChild(n);
        Action* a = n->runAction(c.make());
        // Adding a half rounds to the nearest frame, so a product a hair under a whole number
        // doesn't lose one: 0.3 s gives 18 frames.
        int frames = static_cast<int>(c.seconds * 60.f + 0.5f);
        // Hide and Place have length 0 and no earlier frame to check; they run and finish within
        // the single step below.
        if (frames > 0) {
            // Stops one frame short of the end, so the two counts together pin the finish to
            // exactly one frame.
            step(frames - 1);
            EXPECT_EQ(n->getNumberOfRunningActions(), 1u) << "finished a frame early";
        }
        step(1);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u) << "still running when due";
        c.check(n);
        (void)a;
        n->removeFromParent();
    }
}

TEST_F(ActionsTest, SequenceCarriesLeftoverTimeAndRunsInstantsInOrder) {
    std::vector<std::string> log;
    // The string pointer is captured by value, since the parameter is gone by the time the action
    // runs.
    auto mark = [&](const char* s) { return CallFunc::create([&log, s] { log.push_back(s); }); };
    node()->runAction(
        Sequence::create(mark("a"), DelayTime::create(0.1f), mark("b"), mark("c"), DelayTime::create(0.1f),
                         CallFuncN::create([&](Node* n) { log.push_back(n == node_ ? "n" : "?"); })));
    step(1);
    EXPECT_EQ(log, std::vector<std::string>({"a"}));
    // The delay of 0.1 s is over on frame 6, and both instants after it run in that same frame.
    // The second delay then ends on frame 12, not a frame later.
    step(5);
    EXPECT_EQ(log, std::vector<std::string>({"a", "b", "c"}));
    step(6);
    EXPECT_EQ(log, std::vector<std::string>({"a", "b", "c", "n"}));
}

TEST_F(ActionsTest, RepeatForeverLoopsWithoutLosingTime) {
    int loops = 0;
    node()->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++loops; }))));
    // One round is 15 frames, so 180 frames hold 12 of them. Dropping the leftover time at each
    // restart would push the later rounds back and lower the count.
    step(60 * 3);
    EXPECT_EQ(loops, 12);
}

// A fade writes the byte nearest to where it is, halves going up (away from zero), exactly as
// std::lround rounds; below 0 and above 255 it stops at the ends.
TEST_F(ActionsTest, FadesRoundToTheNearestByteLikeLround) {
    struct Case {
        int from, to;
        float t;
        int expected;
    };
    // The products are exact in float (2 * 0.25, 255 * 0.5), so these cases really sit on the half
    // and test the rounding direction alone.
    const Case halfWays[] = {
        {0, 2, 0.25f, 1},     // 0.5
        {0, 10, 0.25f, 3},    // 2.5: away from zero, not to the even byte
        {0, 255, 0.5f, 128},  // 127.5
        {255, 0, 0.5f, 128},  // 127.5 coming down
        {0, 255, 0.f, 0},    {0, 255, 1.f, 255}, {100, 100, 0.7f, 100},
    };
    // Drives the fade by hand, without the action manager. The opacity has to be set before
    // startWithTarget(), since the fade begins from the value the node has then.
    auto fadeAt = [&](int from, int to, float t) {
        node()->setOpacity(static_cast<uint8_t>(from));
        FadeTo* fade = FadeTo::create(1.f, static_cast<uint8_t>(to));
        fade->startWithTarget(node());
        fade->update(t);
        return static_cast<int>(node()->getOpacity());
    };
    for (const Case& c : halfWays)
        EXPECT_EQ(fadeAt(c.from, c.to, c.t), c.expected) << c.from << " to " << c.to << " at " << c.t;
    // Just under a half rounds down, even where adding a half in float would carry it up.
    EXPECT_EQ(fadeAt(0, 1, std::nextafter(0.5f, 0.f)), 0);
    for (auto [from, to] : {std::pair{0, 255}, std::pair{255, 0}, std::pair{37, 211}, std::pair{250, 3}}) {
        // This counter hides the fixture's step() inside the loop; no frame passes here.
        for (int step = 0; step <= 4096; ++step) {
            const float t = step / 4096.f;
            // Steps of 1/4096 times a byte difference need at most 21 bits, so float holds the
            // product and the sum exactly and lround sees the true value.
            const long nearest = std::lround(from + (to - from) * t);
            ASSERT_EQ(fadeAt(from, to, t), nearest) << from << " to " << to << " at " << t;
        }
    }
}

// The HUD's endless blink: out in half a second, in again in the next, on exact frames.
TEST_F(ActionsTest, AnEndlessFadeOutAndInKeepsItsBeat) {
    node()->runAction(RepeatForever::create(Sequence::create(FadeOut::create(0.5f), FadeIn::create(0.5f))));
    // Ten full beats, so that even a small error per round would add up and miss the exact frames.
    for (int frame = 1; frame <= 60 * 10; ++frame) {
        step(1);
        const int inBeat = frame % 60;  // frames into the current out-and-in
        // The fade falls for 30 frames and rises for 30: frames 15 and 45 of a beat both give
        // 127.5.
        const float ideal = inBeat <= 30 ? 255.f * (30 - inBeat) / 30.f : 255.f * (inBeat - 30) / 30.f;
        if (inBeat == 30) {
            ASSERT_EQ(node()->getOpacity(), 0) << "frame " << frame;
        } else if (inBeat == 0) {
            ASSERT_EQ(node()->getOpacity(), 255) << "frame " << frame;
        } else {
            // The opacity is a whole byte, so between the turning points it can only come near the
            // ideal value. At the turns it must be exact.
            ASSERT_NEAR(node()->getOpacity(), ideal, 1.f) << "frame " << frame;
        }
    }
    EXPECT_EQ(node()->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, EasesHitTheirKeyPoints) {
    using namespace easing;
    struct Case {
        const char* name;
        float (*fn)(float);
        float at;
        float expected;
    };
    // The expected values follow from the curves: cubic in gives 0.5 * 0.5 * 0.5 = 0.125, and
    // exponential out at 0.1 gives 1 - 2^-1 = 0.5.
    const Case cases[] = {
        {"sine in", sineIn, 0.5f, 1.f - std::cos(kPi / 4)},
        {"sine out", sineOut, 0.5f, std::sin(kPi / 4)},
        {"sine in-out", sineInOut, 0.5f, 0.5f},
        {"exponential out", exponentialOut, 0.1f, 0.5f},
        {"back out overshoots", backOut, 0.7f, 1.0802f},
        {"cubic in", cubicIn, 0.5f, 0.125f},
        {"circle in-out", circleInOut, 0.5f, 0.5f},
        {"bounce out", bounceOut, 1.f, 1.f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.fn(c.at), c.expected, 2e-3) << c.name;
    for (auto fn :
         {sineIn, sineOut, sineInOut, exponentialOut, backOut, cubicIn, circleInOut, bounceIn, bounceOut}) {
        EXPECT_NEAR(fn(0.f), 0.f, 1e-3);
        EXPECT_NEAR(fn(1.f), 1.f, 1e-3);
    }
    // The elastic curves take a second argument, so they don't fit the list of one-argument
    // functions above.
    EXPECT_NEAR(elasticOut(0.f, 0.3f), 0.f, 1e-6);
    EXPECT_NEAR(elasticIn(1.f, 0.3f), 1.f, 1e-6);
    EXPECT_LT(elasticIn(0.9f, 0.3f), 0.f);  // the wind-up dips below the start
}

TEST_F(ActionsTest, TagsFindAndStopActions) {
    Action* a = MoveBy::create(1.f, Vec2(10, 0));
    a->setTag(7);
    Action* b = FadeOut::create(1.f);
    b->setTag(7);
    node()->runAction(a);
    node()->runAction(b);
    node()->runAction(ScaleTo::create(1.f, 2.f));
    // Two actions share tag 7. Lookup and single stop both take the one added first, and only
    // stopAllActionsByTag() clears the rest. The untagged scale must survive both.
    EXPECT_EQ(node()->getActionByTag(7), a);
    node()->stopActionByTag(7);
    EXPECT_EQ(node()->getActionByTag(7), b);
    node()->stopAllActionsByTag(7);
    EXPECT_EQ(node()->getActionByTag(7), nullptr);
    EXPECT_EQ(node()->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, PausedTargetsFreezeAndActionsStartedDuringAPauseRun) {
    Node* before = node();
    before->runAction(MoveBy::create(1.f, Vec2(60, 0)));
    std::vector<Node*> paused = director()->getActionManager()->pauseAllRunningActions();
    // Only nodes with running actions are returned, so the list holds exactly the one to resume
    // later.
    ASSERT_EQ(paused.size(), 1u);
    Node* during = Node::create();
    scene()->addChild(during);
    during->runAction(MoveBy::create(1.f, Vec2(60, 0)));
    step(30);
    EXPECT_EQ(before->getPositionX(), 0.f);
    EXPECT_NEAR(during->getPositionX(), 30.f, 1e-3);
    director()->getActionManager()->resumeTargets(paused);
    // The paused time is not made up: after 30 more frames the first node stands at 30, not at 60.
    step(30);
    EXPECT_NEAR(before->getPositionX(), 30.f, 1e-3);
}

TEST_F(ActionsTest, ActionManagerCanBeAdvancedByHandWhileTheSchedulerIsPaused) {
    node()->runAction(MoveBy::create(1.f, Vec2(60, 0)));
    std::vector<void*> paused = scheduler()->pauseAllTargets();  // the action manager is one of them
    step(30);
    EXPECT_EQ(node()->getPositionX(), 0.f);
    // A direct call bypasses the paused scheduler. Half a second of a one-second move by 60 gives
    // 30.
    director()->getActionManager()->update(0.5f);
    EXPECT_NEAR(node()->getPositionX(), 30.f, 1e-3);
    scheduler()->resumeTargets(paused);
}

TEST_F(ActionsTest, RemovingTheTargetInsideItsSequenceStopsTheRest) {
    int after = 0;
    node()->runAction(
        Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([&] { ++after; })));
    // The delay ends on frame 6; the frames after it would give the last callback time to run if
    // the sequence had survived. The fixture's node pointer is stale from here on.
    step(10);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    EXPECT_EQ(after, 0);
}

TEST_F(ActionsTest, ProgressAndAnimateDriveTheirTargets) {
    Image img;
    img.width = img.height = 4;
    // 4 by 4 pixels at 4 bytes each.
    img.pixels.assign(64, 255);
    Texture2D* tex = Texture2D::createWithImage(img);
    Sprite* s = Sprite::createWithTexture(tex);
    ProgressTimer* p = ProgressTimer::create(s);
    scene()->addChild(p);
    p->runAction(ProgressFromTo::create(0.5f, 100, 0));
    step(15);
    EXPECT_NEAR(p->getPercentage(), 50.f, 0.5f);
    step(15);
    EXPECT_EQ(p->getPercentage(), 0.f);

    std::vector<SpriteFrame*> frames;
    // Each frame is one pixel wide and starts at its own index, so the x of the texture rectangle
    // tells which frame is showing.
    for (int i = 0; i < 3; ++i)
        frames.push_back(SpriteFrame::create(tex, Rect(static_cast<float>(i), 0, 1, 1)));
    Animation* anim = Animation::createWithSpriteFrames(frames, 0.1f, 2);
    anim->setRestoreOriginalFrame(true);
    Sprite* target = Sprite::createWithTexture(tex);
    scene()->addChild(target);
    Animate* animate = Animate::create(anim);
    target->runAction(animate);
    // The step counts land between frame changes, not on them: 7 frames lie past 0.1 s, and 19 lie
    // past 0.3 s, where the second loop begins.
    step(7);  // 0.117 s: the second frame
    EXPECT_EQ(target->getTextureRect().origin.x, 1.f);
    step(12);  // 0.317 s: the first frame of the second loop
    EXPECT_EQ(target->getTextureRect().origin.x, 0.f);
    step(20);  // done: the original frame is back
    // The animation's frames are 1 wide, so a width of 4 can only be the original picture.
    EXPECT_EQ(target->getTextureRect().size.width, 4.f);

    // A sprite that had no picture has none again.
    Animation* once = Animation::createWithSpriteFrames({SpriteFrame::create(tex, Rect(0, 0, 2, 2))}, 0.1f);
    once->setRestoreOriginalFrame(true);
    Sprite* blank = Sprite::create();
    scene()->addChild(blank);
    blank->runAction(Animate::create(once));
    step(1);
    EXPECT_EQ(blank->getTexture(), tex);
    step(10);
    EXPECT_EQ(blank->getTexture(), nullptr);
    EXPECT_EQ(blank->getContentSize(), Size());
}

// The elapsed time over the duration, rounded once as the division rounds it, for durations the
// hardware can divide by multiplying (powers of two) and for the others alike.
TEST_F(ActionsTest, ProgressIsTheElapsedTimeOverTheDurationToTheBit) {
    for (float duration : {0.5f, 1.f, 0.25f, 2.f, 0.3f, 0.1f, 7.f / 60.f, 3.f}) {
        SCOPED_TRACE(duration);
        int frame = 0;
        std::vector<ProgressProbe::Seen> seen;
        node()->runAction(ProgressProbe::create(duration, &frame, &seen));
        // The limit of 1000 frames turns an action that never ends into a failed check instead of
        // a hang. The action has to finish within the round, because it points at this round's
        // locals.
        while (node()->getNumberOfRunningActions() > 0 && frame < 1000) {
            ++frame;
            step(1);
        }
        // One update per step, the first step included; the action makes no extra call when it
        // starts.
        ASSERT_EQ(seen.size(), static_cast<std::size_t>(frame));
        EXPECT_EQ(seen.back().t, 1.f);
        double elapsed = 0.0;
        // The last value is left out: it is held at 1, while the summed time may already lie past
        // the duration.
        for (std::size_t i = 0; i + 1 < seen.size(); ++i) {
            elapsed += kFrame;
            // The time is summed in double, and only the finished quotient is rounded to float.
            // Summing in float or rounding twice would differ in the last bit.
            ASSERT_EQ(seen[i].t, static_cast<float>(elapsed / duration)) << "frame " << seen[i].frame;
        }
    }
}

// Inside a sequence, a part's progress is the sequence's time since the part began over the
// part's length, rounded once as the division rounds it.
TEST_F(ActionsTest, SequencePartsSplitTheirTimeToTheBit) {
    struct Case {
        float first, second;
    };
    for (const Case& c : {Case{0.5f, 0.5f}, Case{0.25f, 0.75f}, Case{0.3f, 0.2f}, Case{1.f, 2.f}}) {
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
        int frame = 0;
        std::vector<ProgressProbe::Seen> first, second;
        node()->runAction(Sequence::create(ProgressProbe::create(c.first, &frame, &first),
                                           ProgressProbe::create(c.second, &frame, &second)));
        const float total = static_cast<float>(static_cast<double>(c.first) + c.second);
        // Indexed by frame number; entry 0 is the time before the first step, so frame numbers
        // from the probe can be used directly.
        std::vector<double> elapsedOn = {0.0};
        while (node()->getNumberOfRunningActions() > 0 && frame < 1000) {
            ++frame;
            elapsedOn.push_back(elapsedOn.back() + kFrame);
            step(1);
        }
        int inside = 0;
        for (auto [part, start, length] :
             {std::tuple{&first, 0.0, c.first}, std::tuple{&second, double(c.first), c.second}}) {
            ASSERT_FALSE(part->empty());
            EXPECT_EQ(part->back().t, 1.f);
            for (const ProgressProbe::Seen& s : *part) {
                // Values at the very ends come from starting or finishing a part and needn't match
                // the quotient.
                if (s.t <= 0.f || s.t >= 1.f) continue;
                // The sequence's own progress is rounded to float first and the parts are computed
                // from it, so the check has to go the same way. For 0.5 then 0.5, a progress of
                // 0.75 gives the second part (0.75 - 0.5) / 0.5 = 0.5.
                const float sequenceT = static_cast<float>(elapsedOn[s.frame] / total);
                const double now = sequenceT * static_cast<double>(total);
                ASSERT_EQ(s.t, static_cast<float>((now - start) / length)) << "frame " << s.frame;
                ++inside;
            }
        }
        // Guards against a pass in which every value was skipped and nothing was compared.
        EXPECT_GT(inside, 0);
    }
}

// An action removed while the manager steps, by its own step or another's, is stopped at once
// but freed only when the pass ends: the step that removed it may still be running in it.
TEST_F(ActionsTest, AnActionRemovedDuringAnUpdateIsFreedWhenTheUpdateEnds) {
    std::vector<std::string> log;
    // The callback holds a copy of the token, so the weak pointer expires exactly when the action
    // holding that callback is freed.
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> alive = token;
    Node* first = node();
    first->runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create([&log, first, token] {
                                          log.push_back("first stops itself");
                                          first->stopAllActions();
                                      }),
                                      CallFunc::create([&log] { log.push_back("after the stop"); })));
    // Drops the test's own reference; from here only the action keeps the token alive.
    token.reset();
    Node* second = Node::create();
    scene()->addChild(second);
    // Started later, so it is stepped after the first node's action in the same pass and can look
    // at the token between the stop and the end of that pass.
    second->runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] {
                                           log.push_back(alive.expired() ? "second: freed" : "second: alive");
                                       })));
    step(2);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(alive.expired());
    // The delays of 0.05 s end on frame 3, where both callbacks run.
    step(1);
    EXPECT_EQ(log, std::vector<std::string>({"first stops itself", "second: alive"}));
    EXPECT_TRUE(alive.expired());
    EXPECT_EQ(first->getNumberOfRunningActions(), 0u);
    step(5);
    EXPECT_EQ(log.size(), 2u);
}
