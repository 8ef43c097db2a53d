/*
 * Checks that a node's additional transform is applied after its own rotation and position, and
 * can be cleared again.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"

namespace {

engine::AffineTransform translation(float x, float y) {
    engine::AffineTransform t;
    t.tx = x;
    t.ty = y;
    return t;
}

TEST(NodeAdditionalTransform, AppliesOnTheParentSideOfTheNodesOwnTransform) {
    engine::Node* parent = engine::Node::create();
    engine::Node* child = engine::Node::create();
    parent->addChild(child);
    child->setRotation(90.f);  // clockwise: local +x points down
    child->setPosition(10.f, 0.f);

    child->setAdditionalTransform(translation(100.f, 50.f));
    engine::Vec2 p = child->convertToWorldSpace(engine::Vec2(1.f, 0.f));
    // Local (1, 0) turns to (0, -1), the position makes it (10, -1) and the extra shift (110, 49).
    // Applied before the rotation, the shift would give (60, -101) instead.
    EXPECT_NEAR(p.x, 110.f, 1e-4f);
    EXPECT_NEAR(p.y, 49.f, 1e-4f);
    EXPECT_EQ(child->getPosition(), engine::Vec2(10.f, 0.f));  // the node's own fields stay

    child->clearAdditionalTransform();
    p = child->convertToWorldSpace(engine::Vec2(1.f, 0.f));
    EXPECT_NEAR(p.x, 10.f, 1e-4f);
    EXPECT_NEAR(p.y, -1.f, 1e-4f);
}

}  // namespace
