/*
 * Drives the event dispatcher with made-up touches and keys, and the notification center with
 * posts, then compares what the handlers wrote down with the exact expected order. The touch tests
 * hang recording listeners on nodes of the fixture's scene, and these append to one shared log, so
 * a missing, extra or misplaced call fails the comparison. The notification tests need no scene,
 * but they share one global center, so each must take out its observers before it ends.
 */
#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Node.h"

using namespace engine;

class EventsTest : public EngineFixture {
protected:
    EventDispatcher* input() { return director()->getEventDispatcher(); }

    // A node with a touch listener that records what it hears under `name`.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // Copies name and claim, because the handler runs long after this call has returned. The
        // returned claim decides whether the moved, ended and cancelled handlers hear the rest of
        // the touch.
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            heard.push_back(name + " began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { heard.push_back(name + " moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { heard.push_back(name + " ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { heard.push_back(name + " cancelled"); };
        input()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    Node* add(int z) {
        Node* n = Node::create();
        scene()->addChild(n, z);
        return n;
    }
    // One whole gesture of touch 0, with a move of 2 to the right, so a claiming listener logs
    // began, moved and ended.
    void tap() {
        input()->touchBegan(0, Vec2(10, 10));
        input()->touchMoved(0, Vec2(12, 10));
        input()->touchEnded(0, Vec2(12, 10));
    }

    std::vector<std::string> heard;
};

TEST_F(EventsTest, TopmostNodeHearsFirstAndOnlyClaimersGetTheRest) {
    Node* back = add(0);
    Node* front = add(10);
    // Registered before the front one on purpose: if the order of registration counted instead of
    // z, "back began" would come first.
    listen(back, "back", true, false);
    listen(front, "front", false, false);
    tap();
    EXPECT_EQ(heard, std::vector<std::string>({"front began", "back began", "back moved", "back ended"}));
}

TEST_F(EventsTest, SwallowingClaimHidesTheTouchFromListenersBehind) {
    Node* back = add(0);
    Node* front = add(10);
    listen(back, "back", true, false);
    // Takes both flags: the claim alone, without swallowing, would still let the back listener
    // hear the touch.
    listen(front, "front", true, true);
    tap();
    EXPECT_EQ(heard, std::vector<std::string>({"front began", "front moved", "front ended"}));
}

TEST_F(EventsTest, FixedPrioritiesGoAroundTheSceneGraph) {
    Node* n = add(0);
    listen(n, "graph", true, false);
    auto* early = EventListenerTouchOneByOne::create();
    early->onTouchBegan = [this](Touch*, Event*) {
        heard.push_back("early");
        // Declines the touch, so it goes on to the scene graph and then to the late listener.
        return false;
    };
    input()->addEventListenerWithFixedPriority(early, -5);
    auto* late = EventListenerTouchOneByOne::create();
    late->onTouchBegan = [this](Touch*, Event*) {
        heard.push_back("late");
        return false;
    };
    input()->addEventListenerWithFixedPriority(late, 5);
    input()->touchBegan(0, Vec2());
    input()->touchEnded(0, Vec2());
    // The graph listener was registered first, yet -5 runs before it and 5 after it. Its claim
    // does not keep the touch from the late one, since it does not swallow.
    EXPECT_EQ(heard, std::vector<std::string>({"early", "graph began", "late", "graph ended"}));
    // These two belong to no node and their handlers capture the fixture, so the test takes them
    // out itself.
    input()->removeEventListener(early);
    input()->removeEventListener(late);
}

TEST_F(EventsTest, ListenersPauseWithTheirNodeAndVanishWithIt) {
    Node* n = add(0);
    listen(n, "n", true, false);
    // The listener stays registered while its node is paused, which is why resume alone is enough
    // to make it hear again.
    n->pause();
    tap();
    EXPECT_TRUE(heard.empty());
    n->resume();
    input()->touchBegan(0, Vec2());
    n->removeFromParent();  // the claimed touch goes on; nobody is left to hear it
    input()->touchEnded(0, Vec2());
    EXPECT_EQ(heard, std::vector<std::string>({"n began"}));
}

TEST_F(EventsTest, RemovingAListenerDuringDispatchIsSafe) {
    Node* front = add(10);
    Node* back = add(0);
    // Kept for the front handler, which takes this listener out while the same touch is still
    // being handed round.
    EventListenerTouchOneByOne* backListener = listen(back, "back", true, false);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        heard.push_back("front began");
        // At z 10 the front node hears first, so the back listener goes before its turn has come
        // in this dispatch.
        input()->removeEventListener(backListener);
        return false;
    };
    input()->addEventListenerWithSceneGraphPriority(l, front);
    tap();
    // Nothing claimed the touch, so the move and end of the tap add no entries either.
    EXPECT_EQ(heard, std::vector<std::string>({"front began"}));
}

TEST_F(EventsTest, KeyReleasedReachesKeyboardListeners) {
    Node* n = add(0);
    auto* k = EventListenerKeyboard::create();
    std::vector<KeyCode> keys;
    k->onKeyReleased = [&](KeyCode key, Event*) { keys.push_back(key); };
    input()->addEventListenerWithSceneGraphPriority(k, n);
    input()->keyReleased(KeyCode::Back);
    input()->keyReleased(KeyCode::Backspace);
    // A released Back key must compare equal to Escape when it reaches the listener, while
    // Backspace stays a key of its own.
    EXPECT_EQ(keys, std::vector<KeyCode>({KeyCode::Escape, KeyCode::Backspace}));
}

// What a recording hears: every platform input once, in order, and nothing the engine does by
// itself (a touch begun over one in progress, the cancels of a scene swap).
TEST_F(EventsTest, TheInputObserverHearsPlatformInputOnly) {
    listen(add(0), "n", true, true);
    std::vector<std::string> observed;
    input()->setInputObserver([&](const InputEvent& e) {
        // Indexed by the numeric value of the event's kind, so the names must stand in the order
        // of that enum.
        static const char* kNames[] = {"began", "moved", "ended", "cancelled", "pressed", "released"};
        // Writes kind, touch id, x and key, with x cut to a whole number; y is left out. A touch
        // begun at (10, 20) with id 3 becomes "began 3 10 0".
        observed.push_back(std::string(kNames[static_cast<int>(e.kind)]) + " " + std::to_string(e.touchId) +
                           " " + std::to_string(static_cast<int>(e.location.x)) + " " +
                           std::to_string(static_cast<int>(e.key)));
    });
    input()->touchBegan(3, Vec2(10, 20));
    // Touch 3 is still down, so the listener hears a cancel before the new began, while the
    // observer gets just the second began.
    input()->touchBegan(3, Vec2(11, 20));
    input()->touchMoved(3, Vec2(15, 20));
    // A cancel from inside the engine: the listener hears it, the observer does not. The
    // touchCancelled call further down counts as platform input and reaches both.
    input()->cancelAllTouches();
    input()->touchBegan(1, Vec2(30, 20));
    input()->touchCancelled(1, Vec2(31, 20));
    input()->keyPressed(KeyCode::Back);
    input()->keyReleased(KeyCode::Back);
    EXPECT_EQ(observed,
              std::vector<std::string>({"began 3 10 0", "began 3 11 0", "moved 3 15 0", "began 1 30 0",
                                        "cancelled 1 31 0", "pressed 0 0 1", "released 0 0 1"}));
    // The first two cancels are the engine's own, from the repeated began and from
    // cancelAllTouches; the last is the platform's.
    EXPECT_EQ(heard, std::vector<std::string>({"n began", "n cancelled", "n began", "n moved", "n cancelled",
                                               "n began", "n cancelled"}));
    // The reset must also drop the observer, which refers to the local vector and would outlive it
    // otherwise. The tap below shows that it is gone.
    director()->reset();
    observed.clear();
    tap();
    EXPECT_TRUE(observed.empty());
}

TEST(NotificationCenterTest, ObserversRemovedDuringAPostAreNotCalled) {
    NotificationCenter* nc = NotificationCenter::getInstance();
    int a = 0, b = 0, c = 0;
    // Only their addresses matter, as the keys observers are registered under; the values are
    // never read.
    int ta, tb, tc;
    nc->addObserver(
        &ta,
        [&](void*) {
            ++a;
            // tb registered after ta, so its turn in this very post is still to come and must be
            // skipped.
            nc->removeAllObservers(&tb);
            nc->addObserver(
                &tc, [&](void*) { ++c; }, "boom");
        },
        "boom");
    nc->addObserver(
        &tb, [&](void*) { ++b; }, "boom");
    nc->postNotification("boom");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0);  // added during the post: hears the next one
    // The first handler runs again and registers tc once more, but c still counts one call.
    nc->postNotification("boom");
    EXPECT_EQ(c, 1);
    EXPECT_EQ(nc->removeAllObservers(&ta), 1);
    nc->removeAllObservers(&tc);
    EXPECT_EQ(nc->observerCount("boom"), 0);
}

// Many targets, each under two names: a post reaches them in the order they registered, a
// target that registers again stays where it was, and one that leaves and comes back goes last.
TEST(NotificationCenterTest, PostsFollowRegistrationOrderAcrossRemovals) {
    NotificationCenter* nc = NotificationCenter::getInstance();
    constexpr int kTargets = 50;
    int targets[kTargets];
    std::vector<int> heard;
    auto listen = [&](int i) {
        nc->addObserver(
            &targets[i], [&heard, i](void*) { heard.push_back(i); }, "order");
    };
    for (int i = 0; i < kTargets; ++i) {
        listen(i);
        nc->addObserver(
            &targets[i], [](void*) {}, "other");
    }
    listen(3);  // already there: no second registration
    // Leaves target 7 registered under "other", so only its place in "order" changes.
    nc->removeObserver(&targets[7], "order");
    listen(7);
    // The result is the number of registrations dropped: one for each name the first time, none
    // the second.
    EXPECT_EQ(nc->removeAllObservers(&targets[20]), 2);
    EXPECT_EQ(nc->removeAllObservers(&targets[20]), 0);
    nc->removeObserver(&targets[30], "other");
    nc->postNotification("order");
    std::vector<int> expected;
    for (int i = 0; i < kTargets; ++i)
        if (i != 7 && i != 20) expected.push_back(i);
    // The list now has 49 entries: 0 to 49 without 7 and 20, then 7 at the end. Target 30 is still
    // in it, having lost just "other".
    expected.push_back(7);
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(nc->observerCount("other"), kTargets - 2);
    for (int& target : targets) nc->removeAllObservers(&target);
    EXPECT_EQ(nc->observerCount("order"), 0);
    EXPECT_EQ(nc->observerCount("other"), 0);
}

TEST(NotificationCenterTest, NamesAreExactAndCodesTravelAsTheObject) {
    NotificationCenter* nc = NotificationCenter::getInstance();
    long got = -1;
    int t;
    nc->addObserver(
        &t, [&](void* o) { got = NotificationCenter::objectToCode(o); }, "MainPl\tFuhuo");
    // Differs from the registered name only in a space where that has a tab, so nothing is called
    // and got keeps its -1.
    nc->postNotification("MainPl Fuhuo", NotificationCenter::codeToObject(3));
    EXPECT_EQ(got, -1);
    nc->postNotification("MainPl\tFuhuo", NotificationCenter::codeToObject(21));
    EXPECT_EQ(got, 21);
    nc->removeAllObservers(&t);
}
