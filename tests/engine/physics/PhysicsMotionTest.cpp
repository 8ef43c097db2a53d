// Bouncing, gravity, damping, forces and the world's speed, measured over simulated time.
#include <cmath>

#include "PhysicsFixture.h"

namespace engine::test {
namespace {

class PhysicsMotionTest : public PhysicsFixture {
protected:
    // A wall of the battle: a static box, restitution 1, no friction.
    Node* addWall(const char* name, const Vec2& centre) {
        // Half of 3000 is 1500, so a wall centred at x -1500 has its face at 0, and one centred at
        // 720 + 1500 has its face at 720. The density is 0, which is why the mass is set by hand.
        PhysicsBody* wall = PhysicsBody::createBox(Size(3000, 3000), PhysicsMaterial(0.f, 1.f, 0.f));
        wall->setDynamic(false);
        wall->setMass(100000);
        return addBody(name, wall, centre);
    }
};

TEST_F(PhysicsMotionTest, RestitutionOneKeepsTheSpeedOverManyBouncesBetweenWalls) {
    addWall("left", Vec2(-1500, 640));
    addWall("right", Vec2(720 + 1500, 640));
    PhysicsBody* ball = PhysicsBody::createCircle(10, PhysicsMaterial(0.1f, 1.f, 0.f));
    ball->setVelocity(Vec2(900, 0));
    Node* node = addBody("ball", ball, Vec2(360, 640));
    // The ball's centre travels between 10 and 710. Ten seconds at 900 cover 9000 units: 350 to
    // the first wall, then 700 for each further bounce, which makes about 13.
    int bounces = 0;
    float lastVx = 900;
    for (int i = 0; i < 600; ++i) {
        steps(1);
        if ((ball->getVelocity().x > 0) != (lastVx > 0)) ++bounces;
        lastVx = ball->getVelocity().x;
        // A step moves the ball 15 units, so its centre may sink a little into a wall but must not
        // get 20 past its face.
        ASSERT_GT(node->getPositionX(), -20.f);
        ASSERT_LT(node->getPositionX(), 740.f);
    }
    EXPECT_GE(bounces, 12);
    EXPECT_NEAR(std::fabs(ball->getVelocity().x), 900.f, 9.f);
    EXPECT_NEAR(ball->getVelocity().y, 0.f, 1e-3f);
}

// The wall's restitution is 1, so the product equals the ball's own value and 400 becomes 400, 200
// or 0.
TEST_F(PhysicsMotionTest, ABounceKeepsTheProductOfBothRestitutions) {
    struct Case {
        float restitution;
        float keptSpeed;
    };
    const Case cases[] = {{1.f, 400.f}, {0.5f, 200.f}, {0.f, 0.f}};
    addWall("right", Vec2(720 + 1500, 640));
    std::vector<PhysicsBody*> balls;
    float y = 100;
    for (const Case& c : cases) {
        PhysicsBody* ball = PhysicsBody::createCircle(10, PhysicsMaterial(0.1f, c.restitution, 0.f));
        ball->setVelocity(Vec2(400, 0));
        // Each ball gets its own height, 200, 300 and 400, so that they meet the wall and not each
        // other.
        addBody("ball", ball, Vec2(600, y += 100));
        balls.push_back(ball);
    }
    // The rim starts at x 610, 110 short of the wall, so the hit comes after about 0.28 seconds
    // and well within these 60 steps.
    steps(60);
    for (std::size_t i = 0; i < balls.size(); ++i)
        EXPECT_NEAR(-balls[i]->getVelocity().x, cases[i].keptSpeed, 4.f) << cases[i].restitution;
}

TEST_F(PhysicsMotionTest, GravityAndDampingOverTime) {
    struct Case {
        const char* name;
        bool gravity;
        float damping;
        Vec2 launch;
        float seconds;
        Vec2 expected;
    };
    // Damping has to follow the exponential closely. At 5, e^-5 leaves about 2.02 of 300, whereas
    // a plain factor of 1 - 5/60 per step would leave about 1.62 and fail.
    const Case cases[] = {
        {"falls at the world's gravity", true, 0.f, Vec2(0, 0), 1.f, Vec2(0, -500)},
        {"without gravity keeps its speed", false, 0.f, Vec2(30, 0), 2.f, Vec2(30, 0)},
        {"damping 0.8 takes e^-0.8 per second", false, 0.8f, Vec2(0, 300), 1.f,
         Vec2(0, 300 * std::exp(-0.8f))},
        {"damping 5 nearly stops it", false, 5.f, Vec2(300, 0), 1.f, Vec2(300 * std::exp(-5.f), 0)},
        {"gravity with damping ends at gravity / damping", true, 0.8f, Vec2(0, 0), 15.f, Vec2(0, -625)},
    };
    world->setGravity(Vec2(0, -500));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsBody* body = PhysicsBody::createCircle(5);
        body->setGravityEnable(c.gravity);
        body->setLinearDamping(c.damping);
        body->setVelocity(c.launch);
        addBody(c.name, body, Vec2(0, 0));
        // The margin of 1e-4 keeps rounding in the summed t from adding a step: one second is 60
        // steps.
        for (float t = 0; t < c.seconds - 1e-4f; t += kFrame) world->step(kFrame);
        // One per cent of the expected value, plus 0.01 so that an expected 0 still has some room.
        EXPECT_NEAR(body->getVelocity().x, c.expected.x, 0.01f * std::fabs(c.expected.x) + 0.01f);
        EXPECT_NEAR(body->getVelocity().y, c.expected.y, 0.01f * std::fabs(c.expected.y) + 0.01f);
        // The next case starts on the same spot, so this body has to be gone or the two would
        // collide.
        body->getNode()->removeFromParent();
    }
}

TEST_F(PhysicsMotionTest, GravityMovesTheNodeByTheDistanceFallen) {
    world->setGravity(Vec2(0, -500));
    Node* node = addBody("stone", PhysicsBody::createCircle(5), Vec2(100, 1000));
    steps(60);
    // Chipmunk moves by the previous step's velocity: 500 / 3600 * (60 * 59 / 2).
    EXPECT_NEAR(node->getPositionY(), 1000.f - 245.83f, 0.1f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.f);
}

TEST_F(PhysicsMotionTest, ForcesLastUntilResetAndImpulsesActAtOnce) {
    PhysicsBody* body = PhysicsBody::createCircle(5);
    body->setGravityEnable(false);
    body->setMass(2);
    addBody("puck", body, Vec2(0, 0));
    body->applyForce(Vec2(0, 6));
    body->applyForce(Vec2(0, 4));
    steps(60);
    // Both forces add up to 10, and on a mass of 2 that gives 5 after one second.
    EXPECT_NEAR(body->getVelocity().y, 5.f, 1e-3f);
    body->resetForces();
    steps(30);
    // Resetting the forces ends the acceleration but keeps the speed already gained.
    EXPECT_NEAR(body->getVelocity().y, 5.f, 1e-3f);
    body->applyImpulse(Vec2(4, 0));
    // 4 / 2 gives 2 with no step in between.
    EXPECT_FLOAT_EQ(body->getVelocity().x, 2.f);
}

TEST_F(PhysicsMotionTest, MassComesFromTheShapesUnlessSet) {
    PhysicsBody* body = PhysicsBody::createBox(Size(10, 20), PhysicsMaterial(0.5f, 0.f, 0.f));
    // Density times area: 0.5 * 10 * 20. The circle added next has density 0 and leaves the sum at
    // 100.
    EXPECT_FLOAT_EQ(body->getMass(), 100.f);
    EXPECT_DOUBLE_EQ(body->getFirstShape()->getArea(), 200.0);
    body->addShape(PhysicsShape::createCircle(1, PhysicsMaterial(0.f, 0.f, 0.f)));
    EXPECT_NEAR(body->getShapes().back()->getArea(), 3.14159, 1e-4);
    EXPECT_FLOAT_EQ(body->getMass(), 100.f);
    body->setMass(0.001f);
    // This shape has an area of 10000, yet a mass that was set by hand is not recomputed when
    // shapes are added.
    body->addShape(PhysicsShape::createBox(Size(100, 100)));
    EXPECT_FLOAT_EQ(body->getMass(), 0.001f);
    // No density at all still simulates.
    PhysicsBody* weightless = PhysicsBody::createBox(Size(10, 10), PhysicsMaterial(0.f, 0.f, 0.f));
    weightless->setVelocity(Vec2(60, 0));
    Node* node = addBody("weightless", weightless, Vec2(0, 0));
    steps(60);
    EXPECT_NEAR(node->getPositionX(), 60.f, 0.01f);
}

TEST_F(PhysicsMotionTest, BodiesThatCannotRotateKeepTheirAngleWhenHitOffCentre) {
    addWall("right", Vec2(720 + 1500, 640));
    for (bool rotates : {true, false}) {
        PhysicsBody* stick = PhysicsBody::createBox(Size(10, 80), PhysicsMaterial(0.1f, 0.5f, 0.5f));
        stick->setRotationEnable(rotates);
        stick->setVelocity(Vec2(300, 0));
        Node* node = addBody(rotates ? "turns" : "stays", stick, Vec2(650, 640));
        // The tilt makes the stick strike the wall with a corner, off its centre, which turns it
        // if it is free to rotate.
        node->setRotation(30);
        steps(60);
        EXPECT_EQ(std::fabs(node->getRotation() - 30.f) > 1.f, rotates) << node->getRotation();
    }
}

TEST_F(PhysicsMotionTest, WorldSpeedScalesTheStepAndZeroFreezesEverything) {
    world->setGravity(Vec2(0, -500));
    listen();
    PhysicsBody* body = PhysicsBody::createCircle(5);
    body->setCategoryBitmask(1);
    body->setContactTestBitmask(1);
    body->setCollisionBitmask(0);
    body->setVelocity(Vec2(60, 0));
    body->setGravityEnable(false);
    Node* node = addBody("runner", body, Vec2(0, 0));
    PhysicsBody* faller = PhysicsBody::createCircle(5);
    faller->setCategoryBitmask(1);
    faller->setContactTestBitmask(1);
    faller->setCollisionBitmask(0);
    Node* fallen = addBody("faller", faller, Vec2(0, 0));

    // The two circles already overlap, so a world at speed 0 must hold back new contacts as well
    // as motion and gravity.
    world->setSpeed(0);
    steps(60);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.f);
    EXPECT_FLOAT_EQ(fallen->getPositionY(), 0.f);
    EXPECT_EQ(faller->getVelocity(), Vec2(0, 0));
    EXPECT_TRUE(contacts.empty());

    world->setSpeed(0.5f);
    // At half speed 60 steps make half a second: 60 * 0.5 = 30 units travelled, and -500 * 0.5 =
    // -250 of falling speed.
    steps(60);
    EXPECT_NEAR(node->getPositionX(), 30.f, 0.01f);
    EXPECT_EQ(contacts.size(), 1u);
    EXPECT_NEAR(faller->getVelocity().y, -250.f, 0.01f);
}

}  // namespace
}  // namespace engine::test
