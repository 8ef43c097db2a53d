#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {
int target;  // an opaque scheduling key
}

class SchedulerTest : public EngineFixture {};

TEST_F(SchedulerTest, IntervalTimerFiresOnTheFrameItIsDue) {
    std::vector<unsigned long long> fired;
    scheduler()->schedule([&](float) { fired.push_back(director()->getTotalFrames()); }, &target, 0.1f, false,
                          "t");
    auto start = director()->getTotalFrames();
    step(30);
    ASSERT_EQ(fired.size(), 5u);
    // A 0.1 s timer at 60 fps fires every sixth frame, never drifting to the seventh.
    for (std::size_t i = 0; i < fired.size(); ++i) EXPECT_EQ(fired[i] - start, 6 * i + 5) << i;
}

TEST_F(SchedulerTest, RepeatCountsExtraRunsAndDelayComesFirst) {
    struct Case {
        float interval;
        unsigned repeat;
        float delay;
        int frames;
        int expectedFires;
    };
    const Case cases[] = {
        {0.1f, 0, 0.f, 60, 1},               // runs once
        {0.1f, 2, 0.f, 60, 3},               // 1 + repeat runs
        {0.1f, 2, 0.5f, 36, 2},              // after 0.5 s, then 0.1 s apart: 0.5 and 0.6 s
        {0.f, kRepeatForever, 0.f, 10, 10},  // every frame
        {0.f, 0, 1.0f, 59, 0},               // once after a second: not yet
        {0.f, 0, 1.0f, 60, 1},
    };
    for (const Case& c : cases) {
        director()->reset();
        int fires = 0;
        scheduler()->schedule([&](float) { ++fires; }, &target, c.interval, c.repeat, c.delay, false, "t");
        step(c.frames);
        EXPECT_EQ(fires, c.expectedFires)
            << "interval " << c.interval << " repeat " << c.repeat << " delay " << c.delay;
        scheduler()->unscheduleAllForTarget(&target);
    }
}

TEST_F(SchedulerTest, TimeScaleScalesEveryDt) {
    float total = 0.f;
    scheduler()->scheduleUpdate(&target, 0, false, [&](float dt) { total += dt; });
    scheduler()->setTimeScale(0.3f);
    step(60);
    EXPECT_NEAR(total, 0.3f, 1e-4f);
    int fires = 0;
    scheduler()->schedule([&](float) { ++fires; }, &target, 0.1f, false, "slow");
    step(60);  // one real second is 0.3 s of game time
    EXPECT_EQ(fires, 3);
    scheduler()->setTimeScale(1.f);
    scheduler()->unscheduleAllForTarget(&target);
}

TEST_F(SchedulerTest, PauseAllReturnsExactlyThePausedTargetsAndResumesThem) {
    int a = 0, b = 0, c = 0;
    int ta, tb, tc;
    scheduler()->scheduleUpdate(&ta, 0, false, [&](float) { ++a; });
    scheduler()->schedule([&](float) { ++b; }, &tb, 0.f, false, "b");
    scheduler()->schedule([&](float) { ++c; }, &tc, 0.f, false, "c");
    scheduler()->pauseTarget(&tc);  // already paused: not part of the returned set
    std::vector<void*> paused = scheduler()->pauseAllTargets();
    int extra = 0;
    int te;
    scheduler()->scheduleUpdate(&te, 0, false, [&](float) { ++extra; });  // scheduled during the pause: runs
    step(5);
    EXPECT_EQ(a + b + c, 0);
    EXPECT_EQ(extra, 5);
    EXPECT_EQ(std::count(paused.begin(), paused.end(), &tc), 0);
    EXPECT_EQ(std::count(paused.begin(), paused.end(), &ta), 1);
    scheduler()->resumeTargets(paused);
    step(5);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(c, 0);  // it was paused before, and stays so
    for (void* t :
         {static_cast<void*>(&ta), static_cast<void*>(&tb), static_cast<void*>(&tc), static_cast<void*>(&te)})
        scheduler()->unscheduleAllForTarget(t);
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleAndScheduleDuringUpdate) {
    int self = 0, other = 0, added = 0;
    int t1, t2;
    scheduler()->schedule(
        [&](float) {
            ++self;
            scheduler()->unschedule("self", &t1);
            scheduler()->unscheduleAllForTarget(&t2);
            scheduler()->schedule([&](float) { ++added; }, &t1, 0.f, false, "added");
        },
        &t1, 0.f, false, "self");
    scheduler()->schedule([&](float) { ++other; }, &t2, 0.f, false, "other");
    step(3);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(other, 0);  // removed before its turn in the same frame
    EXPECT_EQ(added, 2);  // starts on the next frame
    scheduler()->unscheduleAllForTarget(&t1);
}

TEST_F(SchedulerTest, NodeTimersStopWithCleanupAndPauseWithTheNode) {
    Node* n = Node::create();
    scene()->addChild(n);
    int ticks = 0, updates = 0;
    struct Counter : Node {
        int* updates;
        void update(float) override { ++*updates; }
    };
    n->schedule([&](float) { ++ticks; }, 0.f, "tick");
    n->pause();
    step(3);
    EXPECT_EQ(ticks, 0);
    n->resume();
    step(3);
    EXPECT_EQ(ticks, 3);
    auto* c = new Counter();
    c->updates = &updates;
    c->autorelease();
    scene()->addChild(c);
    c->scheduleUpdate();
    step(2);
    EXPECT_EQ(updates, 2);
    c->removeFromParent();  // cleanup
    n->removeFromParent();
    step(3);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(updates, 2);
}

TEST_F(SchedulerTest, TimersRunTargetByTargetInTheOrderTheTargetsWereFirstScheduled) {
    std::vector<std::string> log;
    auto logs = [&](const char* what) { return [&log, what](float) { log.push_back(what); }; };
    int first, early, middle, late, fresh;
    // `early` and `late` begin with an update alone and get their timers after `middle`; `first`
    // has no timer yet.
    scheduler()->scheduleUpdate(&first, 0, false, [](float) {});
    scheduler()->scheduleUpdate(&early, 0, false, [](float) {});
    scheduler()->schedule(logs("middle"), &middle, 0.f, false, "m");
    scheduler()->scheduleUpdate(&late, 0, false, [](float) {});
    scheduler()->schedule(logs("late"), &late, 0.f, false, "l");
    scheduler()->schedule(logs("early"), &early, 0.f, false, "e");
    step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "middle", "late"}));

    // Timers added during the pass: a target still to come runs its new timer in this frame, one
    // already passed or first scheduled now waits for the next.
    log.clear();
    bool added = false;
    scheduler()->schedule(
        [&](float) {
            log.push_back("middle");
            if (added) return;
            added = true;
            scheduler()->scheduleOnce(logs("first once"), &first, 0.f, "once");
            scheduler()->scheduleOnce(logs("early once"), &early, 0.f, "once");
            scheduler()->scheduleOnce(logs("late once"), &late, 0.f, "once");
            scheduler()->scheduleOnce(logs("fresh once"), &fresh, 0.f, "once");
        },
        &middle, 0.f, false, "m");
    step(2);
    EXPECT_EQ(
        log, (std::vector<std::string>{"early", "middle", "late", "late once",  // first frame
                                       "first once", "early", "early once", "middle", "late", "fresh once"}));
    for (void* t : {static_cast<void*>(&first), static_cast<void*>(&early), static_cast<void*>(&middle),
                    static_cast<void*>(&late), static_cast<void*>(&fresh)})
        scheduler()->unscheduleAllForTarget(t);
}

TEST_F(SchedulerTest, WorkRemovedOrPausedByAnEarlierCallbackDoesNotRunLaterInTheFrame) {
    struct Case {
        const char* what;
        bool byTimer;  // else by an update of higher priority
        void (*act)(void* target);
        int updatesRun;
        int timersRun;
    };
    const Case cases[] = {
        {"paused", false, [](void* t) { scheduler()->pauseTarget(t); }, 0, 0},
        {"paused by a timer", true, [](void* t) { scheduler()->pauseTarget(t); }, 1, 0},
        {"update removed", false, [](void* t) { scheduler()->unscheduleUpdate(t); }, 0, 1},
        {"update replaced", false, [](void* t) { scheduler()->scheduleUpdate(t, 0, false, [](float) {}); }, 0,
         1},
        {"timers removed", false, [](void* t) { scheduler()->unscheduleAllTimersForTarget(t); }, 1, 0},
        {"all removed", false, [](void* t) { scheduler()->unscheduleAllForTarget(t); }, 0, 0},
    };
    for (const Case& c : cases) {
        int earlier, later;
        int updates = 0, timers = 0;
        if (c.byTimer)
            scheduler()->schedule([&](float) { c.act(&later); }, &earlier, 0.f, 0, 0.f, false, "act");
        else
            scheduler()->scheduleUpdate(&earlier, -1, false, [&](float) { c.act(&later); });
        scheduler()->scheduleUpdate(&later, 0, false, [&](float) { ++updates; });
        scheduler()->schedule([&](float) { ++timers; }, &later, 0.f, false, "t");
        step(1);
        EXPECT_EQ(updates, c.updatesRun) << c.what;
        EXPECT_EQ(timers, c.timersRun) << c.what;
        scheduler()->unscheduleAllForTarget(&earlier);
        scheduler()->unscheduleAllForTarget(&later);
    }
}

TEST_F(SchedulerTest, AStallRunsATimerAtMostSixtyFourTimesAndDropsTheRest) {
    Scheduler own;
    int target;
    std::vector<float> passed;
    own.schedule([&](float dt) { passed.push_back(dt); }, &target, 0.1f, false, "t");
    own.update(10.f);  // a hundred intervals
    ASSERT_EQ(passed.size(), 64u);
    for (float dt : passed) EXPECT_EQ(dt, 0.1f);
    own.update(0.05f);  // nothing of the stall is left over
    EXPECT_EQ(passed.size(), 64u);
    own.update(0.05f);
    EXPECT_EQ(passed.size(), 65u);

    // A timer that pauses its own target stops its catch-up at once.
    int runs = 0;
    own.schedule(
        [&](float) {
            ++runs;
            own.pauseTarget(&target);
        },
        &target, 0.1f, false, "t");
    own.update(0.5f);
    EXPECT_EQ(runs, 1);
}

// Updates scheduled during the pass, and targets paused or removed after others moved in the
// running order, each keep exactly their own place and state.
TEST_F(SchedulerTest, UpdatesJoinByPriorityAndKeepTheirStateWhileOthersMove) {
    Scheduler own;
    std::vector<std::string> log;
    struct Named {
        std::vector<std::string>* log;
        std::string name;
        static void run(void* self, float) {
            auto* n = static_cast<Named*>(self);
            n->log->push_back(n->name);
        }
    };
    int a, b, x, y, z, w;
    Named na{&log, "a"}, nb{&log, "b"}, nx{&log, "x"}, ny{&log, "y"}, nz{&log, "z"}, nw{&log, "w"};
    const auto add = [&](int& target, int priority, Named& named) {
        own.scheduleUpdate(&target, priority, false, &Named::run, &named);
    };
    add(b, 1, nb);
    bool added = false;
    own.scheduleUpdate(&a, 0, false, [&](float) {
        log.push_back("a");
        if (added) return;
        added = true;
        add(x, 1, nx);
        add(y, -1, ny);
        add(z, 0, nz);
        add(w, 1, nw);
        own.pauseTarget(&x);
        own.unscheduleUpdate(&w);
    });
    own.update(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));  // the new ones start next frame

    log.clear();
    own.update(kFrame);  // lower priorities first, equal ones in order of scheduling
    EXPECT_EQ(log, (std::vector<std::string>{"y", "a", "z", "b"}));

    log.clear();
    own.unscheduleUpdate(&y);  // everything after it moves up one
    own.pauseTarget(&b);
    own.resumeTarget(&x);
    own.update(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "z", "x"}));

    log.clear();
    add(w, 0, nw);
    own.resumeTarget(&b);
    own.pauseTarget(&z);
    own.update(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "w", "b", "x"}));
    EXPECT_TRUE(own.hasUpdate(&z));
    EXPECT_FALSE(own.hasUpdate(&y));
}
