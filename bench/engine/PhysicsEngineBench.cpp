// Our engine: nodes carrying bodies in a physics scene, a contact listener, the world stepped by
// hand as the battle does.
#include <benchmark/benchmark.h>

#include <vector>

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

class EngineStage {
public:
    EngineStage() {
        Director* director = Director::getInstance();
        director->reset();
        Scene* scene = Scene::createWithPhysics();
        world = scene->getPhysicsWorld();
        world->setAutoStep(false);
        world->setGravity(Vec2(0, -500));
        layer = Layer::create();
        scene->addChild(layer);
        auto* listener = EventListenerPhysicsContact::create();
        listener->onContactBegin = [this](PhysicsContact&) {
            ++contacts;
            return true;
        };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
        director->runWithScene(scene);
        director->mainLoop(0.f);
    }
    ~EngineStage() { Director::getInstance()->reset(); }

    Node* addBullet(const BulletSpec& spec) {
        PhysicsBody* body =
            spec.circle ? PhysicsBody::createCircle(kBulletRadius) : PhysicsBody::createBox(kBulletBox);
        body->setGravityEnable(false);
        body->setCategoryBitmask(kBulletCategory);
        body->setCollisionBitmask(kBulletCollision);
        body->setContactTestBitmask(kBulletContactTest);
        body->setVelocity(spec.velocity);
        return add(body, spec.position);
    }
    Node* addPlane(const PlaneSpec& spec) {
        PhysicsBody* body = PhysicsBody::createBox(kPlaneBox);
        body->setGravityEnable(false);
        body->setCategoryBitmask(kPlaneCategory);
        body->setCollisionBitmask(kPlaneCollision);
        body->setContactTestBitmask(kPlaneContactTest);
        return add(body, spec.base);
    }
    // One frame of the battle: the step, then the pool drained as the director does.
    void step() {
        world->step(kFrame);
        AutoreleasePool::getInstance()->drain();
    }

    PhysicsWorld* world;
    Layer* layer;
    long long contacts = 0;

private:
    Node* add(PhysicsBody* body, const Vec2& position) {
        Node* node = Node::create();
        node->setPosition(position);
        node->setPhysicsBody(body);
        layer->addChild(node);
        return node;
    }
};

void BM_PhysicsEngine(benchmark::State& state) {
    CrossingScenario scenario(static_cast<int>(state.range(0)));
    EngineStage stage;
    std::vector<Node*> bullets, planes;
    for (const BulletSpec& b : scenario.bullets) bullets.push_back(stage.addBullet(b));
    for (const PlaneSpec& p : scenario.planes) planes.push_back(stage.addPlane(p));
    float time = 0;
    auto frame = [&] {
        time += kFrame;
        for (std::size_t i = 0; i < planes.size(); ++i)
            planes[i]->setPosition(CrossingScenario::planePosition(scenario.planes[i], time));
        for (Node* bullet : bullets) {
            Vec2 p = bullet->getPosition();
            if (scenario.wrap(p)) bullet->setPosition(p);
        }
        stage.step();
    };
    for (int i = 0; i < 30; ++i) frame();
    stage.contacts = 0;
    for (auto _ : state) frame();
    state.counters["contacts/frame"] =
        benchmark::Counter(static_cast<double>(stage.contacts) / state.iterations());
    state.counters["per_body"] =
        benchmark::Counter(static_cast<double>(bullets.size() + planes.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PhysicsEngine)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_PhysicsEngineChurn(benchmark::State& state) {
    ChurnScenario scenario;
    EngineStage stage;
    std::vector<Node*> planes;
    for (const PlaneSpec& p : scenario.planes) planes.push_back(stage.addPlane(p));
    std::vector<Node*> bullets, kept;
    int spawned = 0;
    float time = 0;
    auto frame = [&] {
        time += kFrame;
        for (std::size_t i = 0; i < planes.size(); ++i)
            planes[i]->setPosition(CrossingScenario::planePosition(scenario.planes[i], time));
        for (int i = 0; i < ChurnScenario::kSpawnsPerFrame; ++i)
            bullets.push_back(stage.addBullet(scenario.spawn(spawned++)));
        kept.clear();
        for (Node* bullet : bullets) {
            if (ChurnScenario::offScreen(bullet->getPosition()))
                bullet->removeFromParent();
            else
                kept.push_back(bullet);
        }
        bullets.swap(kept);
        stage.step();
    };
    // Until the stream has filled the screen.
    for (int i = 0; i < 150; ++i) frame();
    stage.contacts = 0;
    std::size_t live = 0;
    for (auto _ : state) {
        frame();
        live += bullets.size();
    }
    state.counters["live"] = benchmark::Counter(static_cast<double>(live) / state.iterations());
    state.counters["contacts/frame"] =
        benchmark::Counter(static_cast<double>(stage.contacts) / state.iterations());
}
BENCHMARK(BM_PhysicsEngineChurn)->Unit(benchmark::kMillisecond);

}  // namespace
