// Node and body kept in step both ways, through nested and turned parents.
#include "PhysicsFixture.h"
#include "engine/actions/MoveActions.h"

namespace engine::test {
namespace {

using PhysicsNodeSyncTest = PhysicsFixture;

void expectNear(const Vec2& actual, const Vec2& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(PhysicsNodeSyncTest, ABodyJoinsWithItsNodeAndLeavesWithIt) {
    Node* node = addBody("unit", PhysicsBody::createBox(Size(10, 10)), Vec2(5, 5));
    PhysicsBody* body = node->getPhysicsBody();
    EXPECT_EQ(body->getWorld(), world);
    EXPECT_EQ(world->getBodies().size(), 1u);

    RefPtr<Node> keep(node);
    node->removeFromParent();
    EXPECT_EQ(body->getWorld(), nullptr);
    EXPECT_TRUE(world->getBodies().empty());

    // A replaced body leaves, and the new one joins, while the node stays on the stage.
    scene->addChild(node);
    PhysicsBody* next = PhysicsBody::createCircle(3);
    node->setPhysicsBody(next);
    EXPECT_EQ(body->getNode(), nullptr);
    EXPECT_EQ(body->getWorld(), nullptr);
    ASSERT_EQ(world->getBodies().size(), 1u);
    EXPECT_EQ(world->getBodies()[0], next);

    // Off a physics scene nothing joins.
    Scene* plain = Scene::create();
    RefPtr<Node> moved(node);
    node->removeFromParent();
    plain->addChild(node);
    EXPECT_EQ(next->getWorld(), nullptr);
}

TEST_F(PhysicsNodeSyncTest, ANodeMovedByAnActionCarriesItsBodyIntoAContact) {
    world->setAutoStep(true);
    listen();
    PhysicsBody* bullet = PhysicsBody::createBox(Size(4, 4));
    bullet->setDynamic(false);
    bullet->setContactTestBitmask(1);
    addBody("bullet", bullet, Vec2(300, 300));
    PhysicsBody* plane = PhysicsBody::createBox(Size(50, 50));
    plane->setGravityEnable(false);
    plane->setContactTestBitmask(1);
    plane->setCollisionBitmask(0);
    Node* planeNode = addBody("plane", plane, Vec2(0, 300));
    planeNode->runAction(MoveTo::create(1.f, Vec2(600, 300)));
    Director* director = Director::getInstance();
    for (int i = 0; i < 30; ++i) director->mainLoop(kFrame);
    expectNear(plane->getPosition(), planeNode->getPosition());
    EXPECT_NEAR(plane->getPosition().x, 300.f, 1.f);
    for (int i = 0; i < 35; ++i) director->mainLoop(kFrame);
    EXPECT_EQ(contacts, std::vector<std::string>{"plane+bullet"});
    expectNear(planeNode->getPosition(), Vec2(600, 300));
}

TEST_F(PhysicsNodeSyncTest, AStepMovesTheNodeOfAMovingBody) {
    PhysicsBody* body = PhysicsBody::createCircle(5);
    body->setVelocity(Vec2(60, -30));
    Node* node = addBody("bullet", body, Vec2(100, 100));
    steps(60);
    expectNear(node->getPosition(), Vec2(160, 70), 1e-2f);
    expectNear(body->getPosition(), node->getPosition());
}

TEST_F(PhysicsNodeSyncTest, NestedNodesConvertThroughWorldSpace) {
    // A plane at (100, 100) turned 90 degrees clockwise: its local +x points down the screen.
    Node* plane = Node::create();
    plane->setPosition(100, 100);
    plane->setRotation(90);
    scene->addChild(plane);
    PhysicsBody* body = PhysicsBody::createBox(Size(4, 20));
    Node* gun = addBody("gun", body, Vec2(10, 0), plane);
    gun->setRotation(15);
    expectNear(body->getPosition(), Vec2(100, 90));
    EXPECT_NEAR(body->getRotation(), 105.f, 1e-3f);

    // Moving or turning the parent moves the child's body.
    plane->setPosition(200, 100);
    expectNear(body->getPosition(), Vec2(200, 90));
    plane->setRotation(0);
    steps(1);
    expectNear(body->getPosition(), Vec2(210, 100));
    EXPECT_NEAR(body->getRotation(), 15.f, 1e-3f);

    // A body moving in world space puts its node where the parent's space says.
    plane->setRotation(-90);
    body->setVelocity(Vec2(0, 60));
    steps(60);
    expectNear(gun->convertToWorldSpaceAR(Vec2()), Vec2(200, 170), 1e-2f);
    expectNear(gun->getPosition(), Vec2(70, 0), 1e-2f);

    // Setting the body's pose in world space moves the node accordingly.
    body->setPosition(Vec2(200, 100));
    body->setRotation(0);
    expectNear(gun->getPosition(), Vec2(0, 0));
    EXPECT_NEAR(gun->getRotation(), 90.f, 1e-3f);
}

TEST_F(PhysicsNodeSyncTest, TheWorldIsTheScenesSpaceSoMovingTheSceneMovesNothingInIt) {
    PhysicsBody* body = PhysicsBody::createCircle(5);
    body->setVelocity(Vec2(60, 0));
    Node* node = addBody("bullet", body, Vec2(100, 100));
    scene->setPosition(Vec2(30, -40));
    scene->setScale(0.5f);
    scene->setRotation(10);
    steps(60);
    expectNear(body->getPosition(), Vec2(160, 100), 1e-2f);
    expectNear(node->getPosition(), Vec2(160, 100), 1e-2f);
}

}  // namespace
}  // namespace engine::test
