// When contacts begin, who hears them, and changing the world from inside a contact.
#include "PhysicsFixture.h"

namespace engine::test {
namespace {

class PhysicsContactTest : public PhysicsFixture {
protected:
    // A body that reports every contact and pushes nothing.
    static PhysicsBody* sensor(PhysicsBody* body) {
        body->setCategoryBitmask(1);
        body->setContactTestBitmask(1);
        body->setCollisionBitmask(0);
        body->setGravityEnable(false);
        return body;
    }
    Node* addSensor(const std::string& name, const Vec2& position, float size = 20) {
        return addBody(name, sensor(PhysicsBody::createBox(Size(size, size))), position);
    }
};

TEST_F(PhysicsContactTest, AnOverlapBeginsOnceAndARebuiltBodyBeginsAgain) {
    listen();
    Node* laser = addSensor("laser", Vec2(0, 0));
    addSensor("plane", Vec2(5, 5));
    steps(10);
    EXPECT_EQ(contacts.size(), 1u);

    // The same shape and masks on a new body: a new contact while still overlapping.
    laser->setPhysicsBody(sensor(PhysicsBody::createBox(Size(20, 20))));
    steps(10);
    EXPECT_EQ(contacts.size(), 2u);

    // So does a new shape on the same body.
    PhysicsBody* body = laser->getPhysicsBody();
    body->removeAllShapes();
    body->addShape(PhysicsShape::createCircle(10));
    steps(10);
    EXPECT_EQ(contacts.size(), 3u);

    // And clearing the masks, then giving them back.
    body->setContactTestBitmask(0);
    body->setCollisionBitmask(0);
    steps(1);
    body->setContactTestBitmask(1);
    steps(10);
    EXPECT_EQ(contacts.size(), 4u);
}

TEST_F(PhysicsContactTest, RestartedContactsBeginAgainForWhatStillTouchesInTheOrderMade) {
    listen();
    Node* laser = addSensor("laser", Vec2(0, 0), 40);
    addSensor("near", Vec2(12, 0));
    addSensor("far", Vec2(200, 0));
    Node* leaving = addSensor("leaving", Vec2(-22, 0));
    steps(2);
    ASSERT_EQ(contacts.size(), 2u);
    const std::vector<std::string> begun = contacts;
    auto reported = [&begun](const std::string& partner) {
        for (const std::string& c : begun)
            if (c.find(partner) != std::string::npos) return c;
        return std::string("none");
    };

    // Everything it touches, each pair as it was first reported, in the order the partners
    // were made.
    contacts.clear();
    laser->getPhysicsBody()->restartContacts();
    steps(1);
    EXPECT_EQ(contacts, (std::vector<std::string>{reported("near"), reported("leaving")}));

    // One that has let go is not reported again; twice before a step is once.
    leaving->removeFromParent();
    steps(1);
    contacts.clear();
    laser->getPhysicsBody()->restartContacts();
    laser->getPhysicsBody()->restartContacts();
    steps(1);
    EXPECT_EQ(contacts, (std::vector<std::string>{reported("near")}));

    // Restarted from the partner's side, the pair is the same.
    contacts.clear();
    scene->getChildByName("near")->getPhysicsBody()->restartContacts();
    steps(1);
    EXPECT_EQ(contacts, (std::vector<std::string>{reported("near")}));
}

TEST_F(PhysicsContactTest, AGrowingCircleBeginsWithWhatItReachesAndKeepsWhatItTouched) {
    listen();
    Node* ring = addBody("ring", sensor(PhysicsBody::createCircle(10)), Vec2(0, 0));
    addSensor("inner", Vec2(15, 0), 10);
    addSensor("outer", Vec2(80, 0), 10);
    steps(2);
    EXPECT_EQ(contacts, (std::vector<std::string>{"ring+inner"}));

    PhysicsShape* circle = ring->getPhysicsBody()->getFirstShape();
    ASSERT_TRUE(circle->setRadius(80));
    EXPECT_NEAR(circle->getArea(), 3.14159265 * 80 * 80, 1.0);
    steps(2);
    EXPECT_EQ(contacts, (std::vector<std::string>{"ring+inner", "ring+outer"}));
    // Only circles, and only usable radii.
    EXPECT_FALSE(circle->setRadius(0));
    EXPECT_FALSE(scene->getChildByName("inner")->getPhysicsBody()->getFirstShape()->setRadius(5));
}

TEST_F(PhysicsContactTest, RemovingBothNodesInsideACallbackSilencesEveryLaterContactOfThem) {
    // Three units on one spot: three contacts begin in the same step.
    addSensor("a", Vec2(0, 0));
    addSensor("b", Vec2(1, 0));
    addSensor("c", Vec2(2, 0));
    std::vector<std::string> heardLater;
    std::vector<Node*> removed;
    int calls = 0;
    listen([&](PhysicsContact& c) {
        ++calls;
        Node* a = c.getShapeA()->getBody()->getNode();
        Node* b = c.getShapeB()->getBody()->getNode();
        removed = {a, b};
        a->removeFromParent();
        b->removeFromParent();
        // Both are still usable until the callback returns.
        EXPECT_FALSE(a->isRunning());
        EXPECT_FALSE(b->isRunning());
    });
    auto* later = EventListenerPhysicsContact::create();
    later->onContactBegin = [&](PhysicsContact& c) {
        heardLater.push_back(nameOf(c.getShapeA()) + "+" + nameOf(c.getShapeB()));
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(later, 5);
    steps(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(heardLater.empty());
    // Whichever pair Chipmunk reports first goes; the third stays.
    ASSERT_EQ(world->getBodies().size(), 1u);
    Node* survivor = world->getBodies()[0]->getNode();
    EXPECT_TRUE(survivor->isRunning());
    EXPECT_TRUE(survivor != removed[0] && survivor != removed[1]);
    steps(5);
    EXPECT_EQ(calls, 1);
    Director::getInstance()->getEventDispatcher()->removeEventListener(later);
}

TEST_F(PhysicsContactTest, ABodyAddedInsideACallbackTakesPartFromTheNextStep) {
    addSensor("mine", Vec2(0, 0));
    addSensor("plane", Vec2(5, 0));
    bool spawned = false;
    listen([&](PhysicsContact&) {
        if (spawned) return;
        spawned = true;
        addSensor("shard", Vec2(0, 5));
        EXPECT_EQ(world->getBodies().size(), 3u);
    });
    steps(1);
    EXPECT_EQ(contacts.size(), 1u);
    steps(1);
    EXPECT_EQ(contacts.size(), 3u);
}

TEST_F(PhysicsContactTest, AnEdgeBoxReportsEachCrossingOnceEvenAtACorner) {
    // The inner screen edge: a hollow rectangle 50 points outside a 720 x 1280 screen.
    PhysicsBody* edge = sensor(PhysicsBody::createEdgeBox(Size(820, 1380), kDefaultPhysicsMaterial, 20));
    edge->setRotationEnable(false);
    addBody("edge", edge, Vec2(360, 640));
    listen();
    // Inside the hollow, nothing touches.
    addSensor("inside", Vec2(360, 640), 10);
    steps(2);
    EXPECT_TRUE(contacts.empty());
    // Leaving diagonally through the bottom-left corner touches two sides at once.
    PhysicsBody* runner = sensor(PhysicsBody::createCircle(5));
    runner->setVelocity(Vec2(-300, -300));
    addBody("runner", runner, Vec2(-20, -20));
    steps(30);
    EXPECT_EQ(contacts.size(), 1u);
    // Coming back in is a new crossing.
    runner->setVelocity(Vec2(300, 300));
    steps(60);
    EXPECT_EQ(contacts.size(), 2u);
}

TEST_F(PhysicsContactTest, OnlyListenersWhoseNodeIsOnThisWorldsStageHear) {
    addSensor("a", Vec2(0, 0));
    addSensor("b", Vec2(5, 0));
    Node* holder = Node::create();
    scene->addChild(holder);
    int heardByHolder = 0, heardElsewhere = 0;
    auto* mine = EventListenerPhysicsContact::create();
    mine->onContactBegin = [&](PhysicsContact&) { return ++heardByHolder > 0; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(mine, holder);
    RefPtr<Scene> other(Scene::createWithPhysics());
    auto* foreign = EventListenerPhysicsContact::create();
    foreign->onContactBegin = [&](PhysicsContact&) { return ++heardElsewhere > 0; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(foreign,
                                                                                          other.get());
    steps(1);
    EXPECT_EQ(heardByHolder, 1);
    EXPECT_EQ(heardElsewhere, 0);

    holder->removeFromParent();
    addSensor("c", Vec2(0, 5));
    steps(1);
    EXPECT_EQ(heardByHolder, 1);
}

// The world goes with its scene once the step is over, not while it hands out contacts.
TEST_F(PhysicsContactTest, AListenerLettingGoOfItsSceneLastReferenceEndsTheStepUnharmed) {
    RefPtr<Scene> own(Scene::createWithPhysics());
    PhysicsWorld* ownWorld = own->getPhysicsWorld();
    ownWorld->setGravity(Vec2(0, 0));
    for (const char* name : {"a", "b", "c"}) {
        Node* node = Node::create();
        node->setName(name);
        node->setPhysicsBody(sensor(PhysicsBody::createBox(Size(20, 20))));
        own->addChild(node);
    }
    // On stage as if the director ran it, while held here alone.
    own->onEnter();
    ASSERT_EQ(ownWorld->getBodies().size(), 3u);
    int heard = 0;
    auto* l = EventListenerPhysicsContact::create();
    l->onContactBegin = [&](PhysicsContact&) {
        ++heard;
        own = nullptr;
        return true;
    };
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithFixedPriority(l, 1);
    ownWorld->step(kFrame);
    // The hand-out went on to the last of the three pairs, then the scene went.
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(own.get(), nullptr);
    dispatcher->removeEventListener(l);
}

TEST_F(PhysicsContactTest, TheListenersAnswerDoesNotOverrideTheMasks) {
    auto* refuser = EventListenerPhysicsContact::create();
    refuser->onContactBegin = [](PhysicsContact&) { return false; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(refuser, scene);
    PhysicsBody* wall = PhysicsBody::createBox(Size(40, 400));
    wall->setDynamic(false);
    wall->setContactTestBitmask(1);
    addBody("wall", wall, Vec2(0, 0));
    PhysicsBody* ball = PhysicsBody::createCircle(10);
    ball->setContactTestBitmask(1);
    ball->setVelocity(Vec2(600, 0));
    Node* node = addBody("ball", ball, Vec2(-100, 0));
    steps(30);
    EXPECT_LT(node->getPositionX(), -20.f);
}

// The broad phase is rebuilt as the world fills with thousands of bodies and empties again: an
// overlap that lasts through both rebuilds never begins again, and new overlaps still begin.
TEST_F(PhysicsContactTest, ContactsSurviveTheWorldGrowingToThousandsAndShrinking) {
    listen();
    addSensor("a", Vec2(0, 0));
    addSensor("b", Vec2(5, 5));
    steps(1);
    ASSERT_EQ(contacts.size(), 1u);

    // Far from a and b and 30 apart: they touch nothing.
    std::vector<Node*> crowd;
    for (int i = 0; i < 3000; ++i)
        crowd.push_back(addSensor("crowd", Vec2(100.f + 30.f * (i % 60), 100.f + 30.f * (i / 60)), 10));
    steps(2);
    EXPECT_EQ(contacts.size(), 1u);
    addSensor("c", Vec2(-5, 0));
    Node* last = crowd.back();
    addSensor("d", last->getPosition() + Vec2(2, 2), 10);
    steps(1);
    EXPECT_EQ(contacts.size(), 4u);  // a, b and the last of the crowd each meet a newcomer

    for (Node* node : crowd) node->removeFromParent();
    steps(2);
    EXPECT_EQ(contacts.size(), 4u);
    addSensor("e", Vec2(0, 5));
    steps(1);
    EXPECT_EQ(contacts.size(), 7u);  // e meets a, b and c
}

}  // namespace
}  // namespace engine::test
