#include <gtest/gtest.h>

#include <functional>

#include "../EngineFixture.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

// A node that reports, while its own destructor runs, what a handle to it reads.
class WatchedNode : public Node {
public:
    static WatchedNode* create() { return createAndInit<WatchedNode>(); }
    std::function<void()> onDestroy;
    ~WatchedNode() override {
        if (onDestroy) onDestroy();
    }
};

}  // namespace

class WeakRefTest : public EngineFixture {};

TEST_F(WeakRefTest, ReadsTheNodeWhileItLivesAndNullOnceItIsDestroyed) {
    Node* node = Node::create();
    scene()->addChild(node);
    WeakRef<Node> handle = node;
    WeakRef<Node> copy = handle;
    step(2);  // the autorelease pool gave its reference back; the scene keeps the node
    EXPECT_EQ(handle.get(), node);
    EXPECT_TRUE(copy);

    node->removeFromParent();
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(handle.refersTo(node));
}

TEST_F(WeakRefTest, AStaleHandleStaysGoneWhenTheNextNodeGetsTheSameAddress) {
    RefPtr<Node> first = Node::create();
    WeakRef<Node> stale = first.get();
    Node* const address = first.get();
    first.reset();
    step(1);

    RefPtr<Node> second = Node::create();
    ASSERT_EQ(second.get(), address) << "the pool no longer reuses the freed block at once";
    EXPECT_EQ(stale.get(), nullptr);
    EXPECT_FALSE(stale.refersTo(second.get()));

    // The second node may take the first one's slot as well: its own handles see it.
    WeakRef<Node> fresh = second.get();
    EXPECT_EQ(fresh.get(), second.get());
    EXPECT_EQ(stale.get(), nullptr);
}

TEST_F(WeakRefTest, ManyRoundsOfReuseNeverRevivesAnOldHandle) {
    std::vector<WeakRef<Node>> old;
    for (int round = 0; round < 100; ++round) {
        Node* node = Node::create();  // the autorelease pool holds it until the frame ends
        for (const WeakRef<Node>& h : old) ASSERT_EQ(h.get(), nullptr) << "round " << round;
        old.emplace_back(node);
        old.emplace_back(node);  // a second handle of the same node shares its slot
        EXPECT_EQ(old.back().get(), node);
        step(1);
    }
    for (const WeakRef<Node>& h : old) EXPECT_EQ(h.get(), nullptr);
}

TEST_F(WeakRefTest, IsGoneAlreadyWhileTheNodeTearsDown) {
    WatchedNode* node = WatchedNode::create();
    scene()->addChild(node);
    WeakRef<WatchedNode> handle = node;
    Node* readInDestructor = node;
    node->onDestroy = [&] { readInDestructor = handle.get(); };
    step(1);
    node->removeFromParent();
    EXPECT_EQ(readInDestructor, nullptr);
}

TEST_F(WeakRefTest, ANodeDeletedWithoutItsLastReleaseIsGoneToo) {
    // The failure path of create() deletes the object directly.
    auto* node = new Node();
    WeakRef<Node> handle = node;
    EXPECT_EQ(handle.get(), node);
    delete node;
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(WeakRefTest, AnEmptyOrResetHandleReadsNull) {
    WeakRef<Node> empty;
    EXPECT_EQ(empty.get(), nullptr);
    EXPECT_FALSE(empty.refersTo(nullptr));

    RefPtr<Node> node = Node::create();
    WeakRef<Node> handle = node.get();
    handle.reset();
    EXPECT_EQ(handle.get(), nullptr);
    handle = node.get();
    EXPECT_EQ(handle.get(), node.get());
}
