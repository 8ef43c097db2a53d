// Values Chipmunk's debug build would abort on are refused with a log line; its banner stays
// out of standard output.
#include <cmath>
#include <functional>
#include <limits>

#include "PhysicsFixture.h"
#include "engine/base/Log.h"

namespace engine::test {
namespace {

// The cases use both values because a range check written as a comparison can stop one and let the
// other through: NaN makes every ordered comparison false, while infinity passes a plain "greater
// than zero".
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// One circle moving at 10 units per second along x is there in every test, so a refused value
// shows as motion that goes on unchanged.
class PhysicsSafetyTest : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        // The sink swallows the refusals the tests provoke. The checks count them through
        // loggedWarnings(), which fills whatever the sink does.
        setLogSink([](LogLevel, const std::string&) {});
        clearLoggedWarnings();
        body = PhysicsBody::createCircle(5);
        body->setVelocity(Vec2(10, 0));
        node = addBody("unit", body, Vec2(50, 50));
    }
    void TearDown() override {
        // The sink is set for the whole process, so the silent one has to go or later tests would
        // log nothing.
        setLogSink(nullptr);
        PhysicsFixture::TearDown();
    }
    PhysicsBody* body = nullptr;
    Node* node = nullptr;
};

// Each case makes one bad call and then runs one frame, which gives a value that slipped through
// the chance to show in velocity, mass or position. Zero and negative values are covered too, not
// just those that are not finite.
TEST_F(PhysicsSafetyTest, ValuesThatAreNotFiniteAreRefusedAndChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(PhysicsBody&, PhysicsWorld&)> misuse;
    };
    const Case cases[] = {
        {"velocity NaN", [](PhysicsBody& b, PhysicsWorld&) { b.setVelocity(Vec2(kNaN, 0)); }},
        {"velocity infinite", [](PhysicsBody& b, PhysicsWorld&) { b.setVelocity(Vec2(0, kInf)); }},
        {"force infinite", [](PhysicsBody& b, PhysicsWorld&) { b.applyForce(Vec2(kInf, 0)); }},
        {"impulse NaN", [](PhysicsBody& b, PhysicsWorld&) { b.applyImpulse(Vec2(0, kNaN)); }},
        {"mass zero", [](PhysicsBody& b, PhysicsWorld&) { b.setMass(0); }},
        {"mass negative", [](PhysicsBody& b, PhysicsWorld&) { b.setMass(-1); }},
        {"mass infinite", [](PhysicsBody& b, PhysicsWorld&) { b.setMass(kInf); }},
        {"moment NaN", [](PhysicsBody& b, PhysicsWorld&) { b.setMoment(kNaN); }},
        {"damping NaN", [](PhysicsBody& b, PhysicsWorld&) { b.setLinearDamping(kNaN); }},
        {"body position NaN", [](PhysicsBody& b, PhysicsWorld&) { b.setPosition(Vec2(kNaN, 1)); }},
        {"body rotation infinite", [](PhysicsBody& b, PhysicsWorld&) { b.setRotation(kInf); }},
        {"gravity NaN", [](PhysicsBody&, PhysicsWorld& w) { w.setGravity(Vec2(kNaN, 0)); }},
        {"world speed negative", [](PhysicsBody&, PhysicsWorld& w) { w.setSpeed(-1); }},
        {"step NaN", [](PhysicsBody&, PhysicsWorld& w) { w.step(kNaN); }},
        {"density negative", [](PhysicsBody& b, PhysicsWorld&) { b.getFirstShape()->setDensity(-1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearLoggedWarnings();
        // All cases share one body that keeps drifting, so the start is taken afresh for each: one
        // frame must add exactly 10 * kFrame to x.
        Vec2 before = body->getPosition();
        float mass = body->getMass();
        c.misuse(*body, *world);
        EXPECT_EQ(loggedWarnings().size(), 1u);
        steps(1);
        // The exact comparison also catches a force, impulse, damping or gravity that was stored
        // by the bad call and applied only by the step.
        EXPECT_EQ(body->getVelocity(), Vec2(10, 0));
        EXPECT_FLOAT_EQ(body->getMass(), mass);
        EXPECT_NEAR(body->getPosition().x, before.x + 10 * kFrame, 1e-3f);
    }
}

TEST_F(PhysicsSafetyTest, ANodeMovedToANonFinitePlaceLeavesItsBodyWhereItWas) {
    for (Vec2 bad : {Vec2(kNaN, 0), Vec2(0, kInf)}) {
        Vec2 before = body->getPosition();
        node->setPosition(bad);
        // The body goes on from its own last place, not from the node's bad one: two frames at 10
        // units per second make 20 * kFrame.
        steps(2);
        EXPECT_NEAR(body->getPosition().x, before.x + 20 * kFrame, 1e-3f);
        EXPECT_FALSE(loggedWarnings().empty());
    }
    node->setRotation(kNaN);
    steps(1);
    EXPECT_TRUE(std::isfinite(body->getRotation()));
}

TEST_F(PhysicsSafetyTest, UnusableGeometryMakesNoShapeButTheBodyStillWorks) {
    EXPECT_EQ(PhysicsShape::createCircle(kNaN), nullptr);
    EXPECT_EQ(PhysicsShape::createCircle(0), nullptr);
    EXPECT_EQ(PhysicsShape::createBox(Size(0, 10)), nullptr);
    // Three points on the line y = x enclose no area.
    EXPECT_EQ(PhysicsShape::createPolygon({{0, 0}, {1, 1}, {2, 2}}), nullptr);
    EXPECT_EQ(PhysicsShape::createEdgeBox(Size(10, 10), kDefaultPhysicsMaterial, -1), nullptr);
    // The shape factories above return null for bad sizes, but the body factory still returns a
    // body, only without shapes. It has to move all the same: 60 frames at 60 units per second
    // carry its node to x = 60.
    PhysicsBody* empty = PhysicsBody::createBox(Size(kInf, 10));
    EXPECT_TRUE(empty->getShapes().empty());
    empty->setVelocity(Vec2(60, 0));
    Node* n = addBody("empty", empty, Vec2(0, 0));
    steps(60);
    EXPECT_NEAR(n->getPositionX(), 60.f, 1e-2f);
}

// Chipmunk prints its banner once per process, so only a fresh process can show it.
TEST(PhysicsBannerTest, ANewWorldPrintsNothingOnStandardOutput) {
    // In this style the death test runs the test binary again for the statement below, instead of
    // only forking a process in which a world may have been made already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // EXPECT_EXIT matches what the child writes to standard error, so the captured output is
    // passed on there in brackets. "[]" means nothing was printed, and a failure shows the text
    // that was.
    EXPECT_EXIT(
        {
            ::testing::internal::CaptureStdout();
            RefPtr<Scene> scene(Scene::createWithPhysics());
            std::string out = ::testing::internal::GetCapturedStdout();
            std::fprintf(stderr, "[%s]", out.c_str());
            std::exit(out.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "\\[\\]");
}

}  // namespace
}  // namespace engine::test
