/*
 * Sets up a physics world with walls, screen edges and moving planes, then fires a shot into it
 * every 0.05 seconds. Each body hangs on a plain node whose tag holds its Kind, and its masks
 * settle which pairs bounce and which only report a contact. The contact listener reads the kinds
 * back from the tags and removes straight bullets that hit something; bouncing bullets remove
 * themselves after a fixed time.
 */
#include "PhysicsDemo.h"

#include <cstdint>
#include <memory>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// The battle's kinds of bodies, as far as this demo needs them.
enum class Kind { Wall = 1, InnerEdge, OuterEdge, Plane, Bullet, BouncingBullet };

// Each mask is compared bit by bit with the other body's category.
struct Masks {
    std::uint32_t category, collision, contactTest;
};
const Masks kWallMasks{0x1000000, 0x10100020, 0x10100020};
const Masks kEdgeMasks{0x11111111, 0, 0x11111111};
const Masks kPlaneMasks{0x10000, 0, 0x10000110};
// With a collision mask of 0 the bullet is never pushed. Its contact mask holds the plane's
// 0x10000 and the plane's holds 0x10, so the pair is reported and the listener ends the bullet.
const Masks kBulletMasks{0x10, 0, 0x10001};
// Only walls and bouncing bullets name each other for collision: 0x1000000 is the wall's category,
// and the wall's 0x10100020 contains 0x20. Changing one side alone breaks the bounce.
const Masks kBouncingMasks{0x20, 0x1000000, 0x1000100};

constexpr float kBouncingLife = 6.f;

Node* addUnit(Node* parent, Kind kind, PhysicsBody* body, const Masks& masks, const Vec2& position) {
    body->setCategoryBitmask(masks.category);
    body->setCollisionBitmask(masks.collision);
    body->setContactTestBitmask(masks.contactTest);
    Node* node = Node::create();
    node->setTag(static_cast<int>(kind));
    node->setPosition(position);
    node->setPhysicsBody(body);
    parent->addChild(node);
    return node;
}

// Works only for bodies attached through addUnit, which stores the kind as the node's tag; the
// node is used without a null check.
Kind kindOf(PhysicsShape* shape) {
    return static_cast<Kind>(shape->getBody()->getNode()->getTag());
}

void addBoundaries(Node* layer, const Size& w) {
    const PhysicsMaterial wallMaterial(0.f, 1.f, 0.f);
    // Each centre lies half a box outside the screen, so the inner faces meet the screen's borders
    // exactly: the bottom wall spans y from -3000 to 0. The walls overlap at the corners as long
    // as the screen is under 3000 wide and high.
    const Vec2 wallCentres[] = {{w.width / 2, -1500},
                                {w.width / 2, w.height + 1500},
                                {-1500, w.height / 2},
                                {w.width + 1500, w.height / 2}};
    for (const Vec2& centre : wallCentres) {
        PhysicsBody* wall = PhysicsBody::createBox(Size(3000, 3000), wallMaterial);
        wall->setDynamic(false);
        addUnit(layer, Kind::Wall, wall, kWallMasks, centre);
    }
    const Vec2 centre(w.width / 2, w.height / 2);
    // The inner edge is 100 larger than the screen and centred on it, so it runs 50 outside each
    // side and straight bullets leave the view before they die there.
    const struct {
        Kind kind;
        Size size;
    } edges[] = {{Kind::InnerEdge, Size(w.width + 100, w.height + 100)},
                 {Kind::OuterEdge, Size(w.width * 4, w.height * 3)}};
    for (const auto& e : edges) {
        PhysicsBody* edge = PhysicsBody::createEdgeBox(e.size, kDefaultPhysicsMaterial, 20);
        edge->setGravityEnable(false);
        edge->setRotationEnable(false);
        addUnit(layer, e.kind, edge, kEdgeMasks, centre);
    }
}

void addPlanes(Node* layer, const Size& w) {
    for (int i = 0; i < 4; ++i) {
        PhysicsBody* body = PhysicsBody::createBox(Size(90, 70));
        body->setGravityEnable(false);
        Node* plane =
            addUnit(layer, Kind::Plane, body, kPlaneMasks, Vec2(120 + 160 * i, w.height * 0.7f - 90 * i));
        // Even planes start to the right, odd ones to the left. The second move undoes the first,
        // so the path does not drift; plane 3 needs 2.9 seconds each way.
        float sweep = i % 2 == 0 ? 200.f : -200.f;
        plane->runAction(
            RepeatForever::create(Sequence::create(MoveBy::create(2.f + 0.3f * i, Vec2(sweep, 0)),
                                                   MoveBy::create(2.f + 0.3f * i, Vec2(-sweep, 0)))));
    }
}

// Straight bullets rise from the bottom; bouncing ones fall from the top and bounce around.
void fire(Node* layer, const Size& w, unsigned shot) {
    // Shots 0, 3, 6 and so on bounce. At 20 shots a second and 6 seconds of life, about 40
    // bouncing bullets exist at once.
    if (shot % 3 == 0) {
        PhysicsBody* body = PhysicsBody::createCircle(10, PhysicsMaterial(0.1f, 1.f, 0.f));
        body->setLinearDamping(0.05f);
        body->setVelocity(Vec2(randomReal(-300.f, 300.f), randomReal(-200.f, 0.f)));
        Node* bullet = addUnit(layer, Kind::BouncingBullet, body, kBouncingMasks,
                               Vec2(randomReal(60.f, w.width - 60.f), w.height - 40));
        // The contact listener leaves bouncing bullets alone, so this timer is what keeps their
        // number bounded.
        bullet->runAction(Sequence::create(DelayTime::create(kBouncingLife), RemoveSelf::create()));
        return;
    }
    PhysicsBody* body = PhysicsBody::createBox(Size(6, 16));
    body->setGravityEnable(false);
    float angle = randomReal(-20.f, 20.f);
    body->setRotation(angle);
    // The minus sign turns the upward velocity clockwise for a positive angle, and the speed stays
    // 700: an angle of 20 gives about (239, 658).
    body->setVelocity(Vec2(0, 700).rotated(degreesToRadians(-angle)));
    addUnit(layer, Kind::Bullet, body, kBulletMasks, Vec2(randomReal(40.f, w.width - 40.f), 30));
}

}  // namespace

Scene* createPhysicsDemoScene() {
    Scene* scene = Scene::createWithPhysics();
    if (!scene) return nullptr;
    PhysicsWorld* world = scene->getPhysicsWorld();
    world->setGravity(Vec2(0, -500));
    world->setDebugDrawEnabled(true);
    // Zoomed out, so that the walls and the inner screen edge around the screen show too.
    scene->setScale(0.45f);
    Size w = Director::getInstance()->getWinSize();
    scene->addChild(LayerColor::create(Color4B(12, 16, 28, 255)));
    Layer* layer = Layer::create();
    scene->addChild(layer);
    addBoundaries(layer, w);
    addPlanes(layer, w);

    auto* listener = EventListenerPhysicsContact::create();
    listener->onContactBegin = [](PhysicsContact& contact) {
        PhysicsShape* shapes[2] = {contact.getShapeA(), contact.getShapeB()};
        // The bullet can be either shape of the contact, so both orders are tried.
        for (int i = 0; i < 2; ++i) {
            Kind self = kindOf(shapes[i]), other = kindOf(shapes[1 - i]);
            bool hit = self == Kind::Bullet && (other == Kind::Plane || other == Kind::InnerEdge);
            if (hit) shapes[i]->getBody()->getNode()->removeFromParent();
        }
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);

    // Held through a shared pointer so that copies of the callback would go on with the same
    // count. It starts at 0, so the first shot is a bouncing one.
    auto shots = std::make_shared<unsigned>(0);
    layer->schedule([layer, w, shots](float) { fire(layer, w, (*shots)++); }, 0.05f, "fire");
    return scene;
}
