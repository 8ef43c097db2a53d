// Our engine: nodes carrying bodies in a physics scene, a contact listener, the world stepped by
// hand as the battle does.
#include <benchmark/benchmark.h>

#include "PhysicsBenchScenario.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;
using namespace bench;

// A stage for runCrossing and runChurn whose handle is a raw Node pointer. The layer keeps the
// nodes alive, so a handle is good until remove() is called on it.
class EngineStage {
public:
    using Handle = Node*;

    EngineStage() {
        Director* director = Director::getInstance();
        director->reset();
        Scene* scene = Scene::createWithPhysics();
        world = scene->getPhysicsWorld();
        // With automatic stepping off, only step() advances the world, once for each frame of the
        // scenario.
        world->setAutoStep(false);
        // Bullets and planes both switch gravity off for themselves, so this value does not bend
        // their paths, and bullets keep their launch velocity.
        world->setGravity(Vec2(0, -500));
        layer = Layer::create();
        scene->addChild(layer);
        auto* listener = EventListenerPhysicsContact::create();
        // Captures this, so the stage must not move while the listener is registered. Returning
        // true accepts the contact; the zero collision masks are what keep the bodies from pushing
        // each other.
        listener->onContactBegin = [this](PhysicsContact&) {
            ++contacts;
            return true;
        };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
        director->runWithScene(scene);
        // One frame of zero length runs with the scene in place before any body is added.
        director->mainLoop(0.f);
    }
    // The reset lets go of the scene along with its layer, nodes and listener, whose callback
    // would otherwise point at a destroyed stage.
    ~EngineStage() { Director::getInstance()->reset(); }

    // Shape, masks and velocity are those of the bare stage's bullets, and they are set before the
    // body is attached to its node.
    Node* addBullet(const BulletLaunch& launch) {
        PhysicsBody* body =
            launch.circle ? PhysicsBody::createCircle(kBulletRadius) : PhysicsBody::createBox(kBulletBox);
        body->setGravityEnable(false);
        body->setCategoryBitmask(kBulletCategory);
        body->setCollisionBitmask(kBulletCollision);
        body->setContactTestBitmask(kBulletContactTest);
        body->setVelocity(launch.velocity);
        return add(body, launch.position);
    }
    Node* addPlane(const PlanePlacement& plane) {
        PhysicsBody* body = PhysicsBody::createBox(kPlaneBox);
        body->setGravityEnable(false);
        body->setCategoryBitmask(kPlaneCategory);
        body->setCollisionBitmask(kPlaneCollision);
        body->setContactTestBitmask(kPlaneContactTest);
        return add(body, plane.base);
    }
    static Vec2 position(Node* node) { return node->getPosition(); }
    static void moveTo(Node* node, const Vec2& position) { node->setPosition(position); }
    // The pointer must not be used after this call; runChurn leaves a removed bullet out of the
    // list it keeps.
    static void remove(Node* node) { node->removeFromParent(); }
    // One frame of the battle: the step, then the pool drained as the director does.
    void step() {
        world->step(kFrame);
        // The director's loop does not run while frames are measured, so this is the only drain.
        // Without it the temporary references from runChurn's 40 new bullets a frame would pile
        // up, and memory would grow with the iterations.
        AutoreleasePool::getInstance()->drain();
    }

    PhysicsWorld* world;
    Layer* layer;
    long long contacts = 0;

private:
    // The node gets its position and body before it joins the layer, so it enters the scene
    // complete. As a child of the layer it outlives the next drain, which is why a raw pointer can
    // be returned.
    Node* add(PhysicsBody* body, const Vec2& position) {
        Node* node = Node::create();
        node->setPosition(position);
        node->setPhysicsBody(body);
        layer->addChild(node);
        return node;
    }
};

void BM_PhysicsEngine(benchmark::State& state) {
    EngineStage stage;
    runCrossing(state, stage);
}
BENCHMARK(BM_PhysicsEngine)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

// Takes no argument: the number of live bullets follows from the spawn rate and from how long a
// bullet takes to leave the screen.
void BM_PhysicsEngineChurn(benchmark::State& state) {
    EngineStage stage;
    runChurn(state, stage);
}
BENCHMARK(BM_PhysicsEngineChurn)->Unit(benchmark::kMillisecond);

}  // namespace
