/*
 * Exercises the scene node: the order of its lifecycle hooks, what removal and destruction stop,
 * child ordering, lookup by name, coordinate conversion and the cascade of opacity and colour.
 * Lifecycle tests use a node that logs its hooks into a vector owned by the fixture, and compare
 * that log as a whole. Scene changes and the release of autoreleased nodes wait for a frame, so
 * those tests call step before they look at the result.
 */
#include <functional>
#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Node.h"
#include "tests/engine/support/MediaTestSupport.h"

using namespace engine;

namespace {

// Records its lifecycle hooks into a shared log.
class Probe : public Node {
public:
    // The new node is handed to the autorelease pool, so it must get a parent or another reference
    // before the next frame if it is to live on. The log is borrowed and must outlive it.
    static Probe* create(const std::string& name, std::vector<std::string>* log) {
        auto* p = new Probe();
        p->setName(name);
        p->log_ = log;
        p->autorelease();
        return p;
    }
    void onEnter() override {
        // The base call comes first because it enters the children; logging after it puts them
        // ahead of their parent in the log.
        Node::onEnter();
        log_->push_back("enter " + getName());
        if (onEntered) onEntered();
    }
    void onExit() override {
        // Logged before the base call passes the exit on to the children, so parents come first
        // here, the reverse of entering.
        log_->push_back("exit " + getName());
        Node::onExit();
    }
    void cleanup() override {
        log_->push_back("cleanup " + getName());
        Node::cleanup();
    }

    // Optional; lets a test change the tree from inside the enter pass, once this node has logged
    // its own entry.
    std::function<void()> onEntered;

private:
    // Not owned. The hooks use it unchecked, so it has to be set before the node enters a scene.
    std::vector<std::string>* log_ = nullptr;
};

}  // namespace

class NodeTest : public EngineFixture {
protected:
    // Outlives the probes: the last scene exits in TearDown.
    std::vector<std::string> log;
};

TEST_F(NodeTest, EnterAndExitRunOverWholeSubtreesInOrder) {
    Probe* root = Probe::create("root", &log);
    Probe* child = Probe::create("child", &log);
    // Attached before the root joins the running scene, so nothing enters yet and the single
    // addChild on the scene brings in all three.
    child->addChild(Probe::create("grandchild", &log));
    root->addChild(child);
    scene()->addChild(root);
    // Children have entered by the time a parent's own enter code runs.
    EXPECT_EQ(log, std::vector<std::string>({"enter grandchild", "enter child", "enter root"}));
    log.clear();
    // The whole subtree exits before any of it is cleaned up, so a cleanup hook never meets a
    // descendant that is still running.
    root->removeFromParent();
    EXPECT_EQ(log, std::vector<std::string>({"exit root", "exit child", "exit grandchild", "cleanup root",
                                             "cleanup child", "cleanup grandchild"}));
}

TEST_F(NodeTest, ASiblingAddedByAnEnterHookEntersWithTheScene) {
    // A menu that shows its first screen beside itself on the scene as it enters.
    Scene* next = Scene::create();
    Probe* menu = Probe::create("menu", &log);
    // Grows the scene's list of children while the scene is still entering them. The new sibling
    // must enter once: neither passed over nor entered twice.
    menu->onEntered = [this, next] { next->addChild(Probe::create("screen", &log)); };
    next->addChild(menu);
    director()->replaceScene(next);
    step(1);
    EXPECT_EQ(log, std::vector<std::string>({"enter menu", "enter screen"}));
    ASSERT_NE(next->getChildByName("screen"), nullptr);
    EXPECT_TRUE(next->getChildByName("screen")->isRunning());
}

TEST_F(NodeTest, ReplacingTheSceneRunsExitHooksAtTheStartOfTheNextFrame) {
    scene()->addChild(Probe::create("old", &log));
    Scene* next = Scene::create();
    next->addChild(Probe::create("new", &log));
    // Drops "enter old". The new probe has logged nothing so far, as its scene is not running.
    log.clear();
    director()->replaceScene(next);
    // The replacement is only noted here; until the next frame the old scene stays the running one
    // and no hook runs.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(director()->getRunningScene(), scene());
    step(1);
    EXPECT_EQ(log, std::vector<std::string>({"exit old", "cleanup old", "enter new"}));
    EXPECT_EQ(director()->getRunningScene(), next);
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndTimersButWithoutKeepsThem) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene()->addChild(a);
    scene()->addChild(b);
    int ticksA = 0, ticksB = 0;
    a->schedule([&](float) { ++ticksA; }, "t");
    b->schedule([&](float) { ++ticksB; }, "t");
    a->runAction(MoveBy::create(1.f, Vec2(100, 0)));
    b->runAction(MoveBy::create(1.f, Vec2(100, 0)));
    // Holds b through the time it has no parent, so its survival does not hang on the autorelease
    // pool.
    RefPtr<Node> keepB(b);
    a->removeFromParentAndCleanup(true);
    b->removeFromParentAndCleanup(false);
    // The action is still there while b is out of the scene, and picks up again once b is back.
    EXPECT_EQ(b->getNumberOfRunningActions(), 1u);
    scene()->addChild(b);
    step(6);
    // No frame passed before the removal, so a single tick here would mean the timer outlived the
    // cleanup.
    EXPECT_EQ(ticksA, 0);
    EXPECT_EQ(ticksB, 6);
    // Six frames at 60 a second are 0.1 s of a one-second move by 100, hence 10.
    EXPECT_NEAR(b->getPositionX(), 10.f, 1e-3);
}

// A node that never entered a scene never ran an exit hook: its destruction alone must leave
// nothing behind that could call into the freed memory.
TEST_F(NodeTest, ADestroyedNodeLeavesNoTimerListenerOrMessageBehind) {
    NotificationCenter* messages = NotificationCenter::getInstance();
    int calls = 0;
    Node* node = Node::create();
    node->schedule([&](float) { ++calls; }, "t");
    auto* listener = EventListenerTouchOneByOne::create();
    // Counts the call and claims the touch in one expression, since the raised count is above
    // zero.
    listener->onTouchBegan = [&](Touch*, Event*) { return ++calls > 0; };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    messages->addObserver(
        node, [&](void*) { ++calls; }, "probe message");
    // Makes sure the observer was really registered, or the zero at the end would prove nothing.
    ASSERT_EQ(messages->observerCount("probe message"), 1);

    step(1);  // the autorelease pool drops the only reference
    messages->postNotification("probe message");
    director()->getEventDispatcher()->touchBegan(0, Vec2(10, 10));
    // Gives a leftover timer three frames in which to show itself.
    step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(messages->observerCount("probe message"), 0);
}

TEST_F(NodeTest, TheNextNodeAtADestroyedNodesAddressRegistersAfresh) {
    NotificationCenter* messages = NotificationCenter::getInstance();
    std::vector<std::string> heard;
    RefPtr<Node> first = Node::create();
    messages->addObserver(
        first.get(), [&](void*) { heard.push_back("first"); }, "probe message");
    // Kept just to compare with the next node's address; it is not followed after the node is
    // gone.
    Node* const address = first.get();
    first.reset();
    // Resetting the pointer is not enough: the autorelease pool holds a reference too, until this
    // frame drops it.
    step(1);

    RefPtr<Node> second = Node::create();
    // The test means something only if both nodes share an address, so it stops here when they do
    // not.
    ASSERT_EQ(second.get(), address) << "the pool no longer reuses the freed block at once";
    messages->addObserver(
        second.get(), [&](void*) { heard.push_back("second"); }, "probe message");
    messages->postNotification("probe message");
    // A registration left from the first node would make the second look already registered, and
    // the post would be heard as "first".
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
    messages->removeAllObservers(second.get());
}

TEST_F(NodeTest, ChildrenSortByZThenByArrival) {
    Node* p = Node::create();
    std::vector<Node*> made;
    const int zs[] = {3, -1, 3, 0, -1};
    for (int i = 0; i < 5; ++i) {
        Node* c = Node::create();
        // The tag is the order of arrival, so the sorted tags show how equal z values were
        // settled.
        c->setTag(i);
        p->addChild(c, zs[i]);
    }
    p->sortAllChildren();
    std::vector<int> tags;
    for (Node* c : p->getChildren()) tags.push_back(c->getTag());
    // By z: tags 1 and 4 at -1, tag 3 at 0, then tags 0 and 2 at 3.
    EXPECT_EQ(tags, std::vector<int>({1, 4, 3, 0, 2}));
    p->reorderChild(p->getChildByTag(1), -1);  // re-set: now last among the -1s
    p->sortAllChildren();
    EXPECT_EQ(p->getChildren()[0]->getTag(), 4);
}

// Drawing goes by z then arrival, but leaves the children in the order the game put them: a run
// whose frames are drawn (a window) sees the same children as one whose frames are not (headless).
TEST_F(NodeTest, DrawingGoesInZOrderWithoutReorderingTheChildren) {
    struct DrawProbe : Node {
        explicit DrawProbe(std::vector<int>& drawn) : drawn_(drawn) {}
        // Notes the tag instead of drawing, which makes the order of the draw calls visible.
        void draw(Renderer&, const AffineTransform&) override { drawn_.push_back(getTag()); }
        std::vector<int>& drawn_;
    };
    std::vector<int> drawn;
    Node* p = Node::create();
    const int zs[] = {3, -1, 3, 0, -1};
    for (int i = 0; i < 5; ++i) {
        auto* c = new DrawProbe(drawn);
        c->autorelease();
        c->setTag(i);
        p->addChild(c, zs[i]);
    }
    mediatest::RecordingRenderer renderer;
    // Visited directly with no sort beforehand, so the z order of the drawing has to come from the
    // visit itself.
    p->visit(renderer, AffineTransform::identity(), true);
    EXPECT_EQ(drawn, std::vector<int>({1, 4, 3, 0, 2}));
    std::vector<int> tags;
    for (Node* c : p->getChildren()) tags.push_back(c->getTag());
    EXPECT_EQ(tags, std::vector<int>({0, 1, 2, 3, 4}));
}

TEST_F(NodeTest, FindsByNameDirectlyAndRecursively) {
    Node* p = Node::create();
    Node* a = Node::create();
    a->setName("a");
    Node* deep = Node::create();
    deep->setName("deep");
    a->addChild(deep);
    p->addChild(a);
    EXPECT_EQ(p->getChildByName("a"), a);
    // The plain lookup sees direct children only; "deep" is a grandchild and takes the recursive
    // search.
    EXPECT_EQ(p->getChildByName("deep"), nullptr);
    EXPECT_EQ(p->findChildByNameRecursive("deep"), deep);
    EXPECT_EQ(p->findChildByNameRecursive("none"), nullptr);
}

TEST_F(NodeTest, TransformsConvertBetweenSpaces) {
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    parent->setRotation(90);  // clockwise
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize(Size(10, 10));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 0);
    parent->addChild(child);
    // 10 along the parent's x axis, which points down after a clockwise quarter turn, scaled twice.
    Vec2 w = child->convertToWorldSpaceAR(Vec2());
    // The AR calls measure from the anchor, so the content size plays no part: (10, 0) scaled to
    // (20, 0) turns to (0, -20), and added to (100, 200) gives (100, 180).
    EXPECT_NEAR(w.x, 100.f, 1e-3);
    EXPECT_NEAR(w.y, 180.f, 1e-3);
    Vec2 back = child->convertToNodeSpaceAR(w);
    EXPECT_NEAR(back.x, 0.f, 1e-3);
    EXPECT_NEAR(back.y, 0.f, 1e-3);
}

// Each node shows its own opacity times its parent's shown one over 255, rounded down, at every
// depth and for leaves and inner nodes alike; a node that does not cascade stops it there.
TEST_F(NodeTest, OpacityReachesEveryDepthUntilANodeStopsCascading) {
    Node* root = Node::create();
    Node* inner = Node::create();
    Node* leaf = Node::create();
    Node* innerChild = Node::create();
    Node* deep = Node::create();
    Node* stop = Node::create();
    Node* behindStop = Node::create();
    root->addChild(inner);
    inner->addChild(leaf);
    inner->addChild(innerChild);
    innerChild->addChild(deep);
    root->addChild(stop);
    stop->addChild(behindStop);
    stop->setCascadeOpacityEnabled(false);
    inner->setOpacity(128);
    deep->setOpacity(100);
    // Set last, after the values further down, so the change has to travel through nodes that
    // already have an opacity of their own.
    root->setOpacity(200);
    EXPECT_EQ(inner->getDisplayedOpacity(), 100);  // 128 * 200 / 255
    EXPECT_EQ(leaf->getDisplayedOpacity(), 100);   // 255 * 100 / 255
    EXPECT_EQ(innerChild->getDisplayedOpacity(), 100);
    EXPECT_EQ(deep->getDisplayedOpacity(), 39);  // 100 * 100 / 255
    EXPECT_EQ(stop->getDisplayedOpacity(), 200);
    // The stopping node still takes 200 from the root but passes nothing on, so its child keeps
    // its full 255.
    EXPECT_EQ(behindStop->getDisplayedOpacity(), 255);
    root->setOpacity(255);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 128);
    EXPECT_EQ(deep->getDisplayedOpacity(), 50);  // 100 * 128 / 255
    stop->setCascadeOpacityEnabled(true);
    // Both ancestors are at 255 by now, so cascading again changes nothing until the next line
    // lowers one of them.
    EXPECT_EQ(behindStop->getDisplayedOpacity(), 255);
    stop->setOpacity(51);
    EXPECT_EQ(behindStop->getDisplayedOpacity(), 51);
}

TEST_F(NodeTest, OpacityCascadesColourOnlyWhenAsked) {
    Node* p = Node::create();
    Node* c = Node::create();
    p->addChild(c);
    c->setOpacity(128);
    p->setOpacity(128);
    // 128 * 128 / 255 is 64.25, rounded down. Opacity cascades without being switched on, unlike
    // the colour below.
    EXPECT_EQ(c->getDisplayedOpacity(), 64);
    p->setColor(Color3B(100, 100, 100));
    EXPECT_EQ(c->getDisplayedColor(), Color3B(255, 255, 255));
    // Switching it on applies the colour set earlier at once, with no second setColor: the white
    // child shows 255 * 100 / 255 = 100 in each channel.
    p->setCascadeColorEnabled(true);
    EXPECT_EQ(c->getDisplayedColor(), Color3B(100, 100, 100));
}
