// Bare Chipmunk with the same shapes, masks, motion, space settings and contact handler: the
// yardstick for the engine's own cost.
#include <benchmark/benchmark.h>

#include <chipmunk/chipmunk.h>

#include <cstdint>
#include <vector>

#include "PhysicsBenchScenario.h"
#include "engine/physics/ChipmunkSpace.h"

namespace {

using namespace bench;

struct Masks {
    std::uint32_t category, collision, contactTest;
};
const Masks kBulletMasks{kBulletCategory, kBulletCollision, kBulletContactTest};
const Masks kPlaneMasks{kPlaneCategory, kPlaneCollision, kPlaneContactTest};

cpVect toCp(const engine::Vec2& v) {
    return cpv(v.x, v.y);
}

class BareStage {
public:
    BareStage() : space(engine::newChipmunkSpace()) {
        cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(space);
        handler->beginFunc = onBegin;
        handler->userData = this;
    }
    ~BareStage() {
        std::vector<cpBody*> left;
        cpSpaceEachBody(
            space, [](cpBody* body, void* out) { static_cast<std::vector<cpBody*>*>(out)->push_back(body); },
            &left);
        for (cpBody* body : left) remove(body);
        cpSpaceFree(space);
    }

    cpBody* addBullet(const BulletSpec& spec) {
        cpBody* body = cpSpaceAddBody(space, cpBodyNew(1.0, INFINITY));
        cpShape* shape = spec.circle ? cpCircleShapeNew(body, kBulletRadius, cpvzero)
                                     : cpBoxShapeNew(body, kBulletBox.width, kBulletBox.height, 0.0);
        finish(body, shape, kBulletMasks, spec.position);
        cpBodySetVelocity(body, toCp(spec.velocity));
        return body;
    }
    cpBody* addPlane(const PlaneSpec& spec) {
        cpBody* body = cpSpaceAddBody(space, cpBodyNew(1.0, INFINITY));
        finish(body, cpBoxShapeNew(body, kPlaneBox.width, kPlaneBox.height, 0.0), kPlaneMasks, spec.base);
        return body;
    }
    void remove(cpBody* body) {
        cpShape* shape = shapeOf(body);
        cpSpaceRemoveShape(space, shape);
        cpSpaceRemoveBody(space, body);
        cpShapeFree(shape);
        cpBodyFree(body);
    }
    void step() { cpSpaceStep(space, kFrame); }

    cpSpace* space;
    long long contacts = 0;

private:
    void finish(cpBody* body, cpShape* shape, const Masks& masks, const engine::Vec2& position) {
        cpShapeSetUserData(shape, const_cast<Masks*>(&masks));
        cpShapeSetFilter(shape,
                         cpShapeFilterNew(CP_NO_GROUP, masks.category, masks.collision | masks.contactTest));
        cpSpaceAddShape(space, shape);
        cpBodySetPosition(body, toCp(position));
        cpBodySetUserData(body, shape);
    }
    static cpShape* shapeOf(cpBody* body) { return static_cast<cpShape*>(cpBodyGetUserData(body)); }
    static cpBool onBegin(cpArbiter* arbiter, cpSpace*, cpDataPointer data) {
        CP_ARBITER_GET_SHAPES(arbiter, a, b);
        const auto* ma = static_cast<const Masks*>(cpShapeGetUserData(a));
        const auto* mb = static_cast<const Masks*>(cpShapeGetUserData(b));
        if ((ma->category & mb->contactTest) && (mb->category & ma->contactTest))
            ++static_cast<BareStage*>(data)->contacts;
        return (ma->category & mb->collision) && (mb->category & ma->collision);
    }
};

void BM_PhysicsBareChipmunk(benchmark::State& state) {
    CrossingScenario scenario(static_cast<int>(state.range(0)));
    BareStage stage;
    std::vector<cpBody*> bullets, planes;
    for (const BulletSpec& b : scenario.bullets) bullets.push_back(stage.addBullet(b));
    for (const PlaneSpec& p : scenario.planes) planes.push_back(stage.addPlane(p));
    float time = 0;
    auto frame = [&] {
        time += kFrame;
        for (std::size_t i = 0; i < planes.size(); ++i)
            cpBodySetPosition(planes[i], toCp(CrossingScenario::planePosition(scenario.planes[i], time)));
        for (cpBody* bullet : bullets) {
            cpVect c = cpBodyGetPosition(bullet);
            engine::Vec2 p(static_cast<float>(c.x), static_cast<float>(c.y));
            if (scenario.wrap(p)) cpBodySetPosition(bullet, toCp(p));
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
BENCHMARK(BM_PhysicsBareChipmunk)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_PhysicsBareChipmunkChurn(benchmark::State& state) {
    ChurnScenario scenario;
    BareStage stage;
    std::vector<cpBody*> planes;
    for (const PlaneSpec& p : scenario.planes) planes.push_back(stage.addPlane(p));
    std::vector<cpBody*> bullets, kept;
    int spawned = 0;
    float time = 0;
    auto frame = [&] {
        time += kFrame;
        for (std::size_t i = 0; i < planes.size(); ++i)
            cpBodySetPosition(planes[i], toCp(CrossingScenario::planePosition(scenario.planes[i], time)));
        for (int i = 0; i < ChurnScenario::kSpawnsPerFrame; ++i)
            bullets.push_back(stage.addBullet(scenario.spawn(spawned++)));
        kept.clear();
        for (cpBody* bullet : bullets) {
            cpVect c = cpBodyGetPosition(bullet);
            if (ChurnScenario::offScreen(engine::Vec2(static_cast<float>(c.x), static_cast<float>(c.y))))
                stage.remove(bullet);
            else
                kept.push_back(bullet);
        }
        bullets.swap(kept);
        stage.step();
    };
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
BENCHMARK(BM_PhysicsBareChipmunkChurn)->Unit(benchmark::kMillisecond);

}  // namespace
