/*
 * Checks the scripted entry flights that EnterAction hands out by index. Each row of a
 * hand-computed table gives a start point, a duration and the offsets expected halfway and at the
 * end. The test asks for the movement, runs it on a bare node in a running scene and compares
 * positions as time is stepped. Indices outside the table must yield no movement and leave the
 * node alone.
 */
#include <gtest/gtest.h>

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/battle/GameData.h"
#include "game/planes/EnterAction.h"
#include "tests/game/support/GameFixture.h"

using engine::Vec2;

namespace {

constexpr float W = 720.f, H = 1280.f;

// The point of a cubic curve from the origin at parameter t.
Vec2 bezier(const Vec2& c1, const Vec2& c2, const Vec2& end, float t) {
    // The curve starts at the origin, so the u cubed term drops out. At t = 0.5 the weights are
    // 0.375, 0.375 and 0.125: entry 9 gives x = -270 - 162 + 0 = -432 and y = -96 - 288 - 64 =
    // -448.
    const float u = 1.f - t;
    return c1 * (3.f * u * u * t) + c2 * (3.f * u * t * t) + end * (t * t * t);
}

// Only start is a screen position; the test adds it to the two offsets. Entry 13 starts at x = 820
// and ends 1220 further left, at -400.
struct EntryCase {
    int index;
    Vec2 start;
    float seconds;
    Vec2 halfway;  // relative to the start
    Vec2 end;      // relative to the start
};

// Straight from the table of entries, worked out by hand.
const EntryCase kCases[] = {
    {9,
     {W + 100, 0.95f * H},
     5,
     bezier({-W, -0.2f * H}, {-0.6f * W, -0.6f * H}, {0, -0.4f * H}, 0.5f),
     {0, -0.4f * H}},
    {10,
     {W + 100, 0.4f * H},
     5,
     bezier({-W, 0.2f * H}, {-0.6f * W, 0.6f * H}, {0, 0.4f * H}, 0.5f),
     {0, 0.4f * H}},
    {11,
     {-100, 0.9f * H},
     5,
     bezier({W, -0.2f * H}, {0.6f * W, -0.6f * H}, {0, -0.4f * H}, 0.5f),
     {0, -0.4f * H}},
    {12,
     {-100, 0.4f * H},
     5,
     bezier({W, 0.2f * H}, {0.6f * W, 0.6f * H}, {0, 0.4f * H}, 0.5f),
     {0, 0.4f * H}},
    {13,
     {W + 100, 0.8f * H},
     5,
     bezier({-0.5f * W - 150, -0.5f * H}, {-W - 200, 0}, {-W - 500, 0}, 0.5f),
     {-W - 500, 0}},
    {14,
     {-100, 0.8f * H},
     5,
     bezier({0.5f * W + 150, -0.5f * H}, {W + 200, 0}, {W + 500, 0}, 0.5f),
     {W + 500, 0}},
    {15,
     {100, H + 100},
     6,
     bezier({0.5f * W, -1.3f * H}, {W - 200, 0}, {W - 200, 500}, 0.5f),
     {W - 200, 500}},
    {16,
     {W - 100, H + 100},
     6,
     bezier({-0.5f * W, -1.3f * H}, {200 - W, 0}, {200 - W, 500}, 0.5f),
     {200 - W, 500}},
    // Halfway through three hops the plane is at the top of the second one.
    {17, {W + 100, 0.5f * H}, 5, {-(W + 200) * 0.5f, -25 + 100}, {-W - 200, -50}},
    {18, {-100, 0.5f * H}, 5, {(W + 200) * 0.5f, -25 + 100}, {W + 200, -50}},
};

}  // namespace

class EnterActionTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        scene_ = engine::Scene::create();
        director()->runWithScene(scene_);
        step(1);
    }

    // A plane stand-in on the running scene.
    engine::Node* plane() {
        engine::Node* node = engine::Node::create();
        scene_->addChild(node);
        return node;
    }

    engine::Scene* scene_ = nullptr;
};

TEST_F(EnterActionTest, EachEntryStartsOffScreenAndFliesItsPath) {
    const EnterAction* entries = GameData::getInstance()->getEnterAction();
    for (const EntryCase& c : kCases) {
        SCOPED_TRACE(c.index);
        engine::Node* node = plane();
        engine::FiniteTimeAction* movement = entries->AddEnemyActionByIdx(c.index, node);
        ASSERT_NE(movement, nullptr);
        EXPECT_FLOAT_EQ(movement->getDuration(), c.seconds);
        // Checked before the action runs, so the lookup itself must have moved the node to its
        // start.
        EXPECT_NEAR(node->getPosition().x, c.start.x, 0.01f);
        EXPECT_NEAR(node->getPosition().y, c.start.y, 0.01f);
        node->runAction(movement);
        stepSeconds(c.seconds * 0.5f);
        // Half a pixel of slack, since the node is still moving and frames need not land exactly
        // on the midpoint.
        EXPECT_NEAR(node->getPosition().x, c.start.x + c.halfway.x, 0.5f);
        EXPECT_NEAR(node->getPosition().y, c.start.y + c.halfway.y, 0.5f);
        // The extra 0.1 s carries the action past its end, so the final position can be held to
        // 0.01.
        stepSeconds(c.seconds * 0.5f + 0.1f);
        EXPECT_NEAR(node->getPosition().x, c.start.x + c.end.x, 0.01f);
        EXPECT_NEAR(node->getPosition().y, c.start.y + c.end.y, 0.01f);
    }
}

TEST_F(EnterActionTest, IndicesWithoutAnEntryGiveNothingAndLeaveThePlane) {
    const EnterAction* entries = GameData::getInstance()->getEnterAction();
    // 8 and 19 lie just outside the tabled range of 9 to 18.
    for (int index : {0, 8, 19, -1}) {
        engine::Node* node = plane();
        // A position off the origin, so that a reset to zero would show as well as a jump to an
        // entry's start.
        node->setPosition(Vec2(10, 20));
        EXPECT_EQ(entries->AddEnemyActionByIdx(index, node), nullptr) << index;
        EXPECT_EQ(node->getPosition(), Vec2(10, 20)) << index;
    }
}
