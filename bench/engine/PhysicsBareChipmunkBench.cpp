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

// The shapes carry a pointer to one of these as user data, and onBegin reads it back to decide
// about a pair.
struct Masks {
    std::uint32_t category, collision, contactTest;
};
// These have static storage, so the pointers held by the shapes stay valid for as long as any
// stage lives.
const Masks kBulletMasks{kBulletCategory, kBulletCollision, kBulletContactTest};
const Masks kPlaneMasks{kPlaneCategory, kPlaneCollision, kPlaneContactTest};

cpVect toCp(const engine::Vec2& v) {
    return cpv(v.x, v.y);
}

// A stage for runCrossing and runChurn whose handle is the raw cpBody. The links run one way: the
// body's user data is its single shape, and the shape's user data is its Masks. The stage owns
// bodies and shapes and frees both itself.
class BareStage {
public:
    using Handle = cpBody*;

    BareStage() : space(engine::newChipmunkSpace()) {
        cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(space);
        handler->beginFunc = onBegin;
        // The handler keeps this address for onBegin, so a stage must stay where it was
        // constructed.
        handler->userData = this;
    }
    ~BareStage() {
        // Bodies are gathered first and removed afterwards, because Chipmunk locks the space
        // during the iteration and does not allow removals then. They have to go before
        // cpSpaceFree, which does not free the bodies and shapes added to the space.
        std::vector<cpBody*> left;
        cpSpaceEachBody(
            space, [](cpBody* body, void* out) { static_cast<std::vector<cpBody*>*>(out)->push_back(body); },
            &left);
        for (cpBody* body : left) remove(body);
        cpSpaceFree(space);
    }

    cpBody* addBullet(const BulletLaunch& launch) {
        // The infinite moment of inertia keeps contacts from ever turning the body.
        cpBody* body = cpSpaceAddBody(space, cpBodyNew(1.0, INFINITY));
        cpShape* shape = launch.circle ? cpCircleShapeNew(body, kBulletRadius, cpvzero)
                                       : cpBoxShapeNew(body, kBulletBox.width, kBulletBox.height, 0.0);
        finish(body, shape, kBulletMasks, launch.position);
        cpBodySetVelocity(body, toCp(launch.velocity));
        return body;
    }
    cpBody* addPlane(const PlanePlacement& plane) {
        cpBody* body = cpSpaceAddBody(space, cpBodyNew(1.0, INFINITY));
        finish(body, cpBoxShapeNew(body, kPlaneBox.width, kPlaneBox.height, 0.0), kPlaneMasks, plane.base);
        return body;
    }
    // The shape is reached through the body, so it is fetched before the body is freed. Both leave
    // the space before their memory is released. Not to be called from within a step, while the
    // space is locked.
    void remove(cpBody* body) {
        cpShape* shape = shapeOf(body);
        cpSpaceRemoveShape(space, shape);
        cpSpaceRemoveBody(space, body);
        cpShapeFree(shape);
        cpBodyFree(body);
    }
    static engine::Vec2 position(cpBody* body) {
        cpVect p = cpBodyGetPosition(body);
        return engine::Vec2(static_cast<float>(p.x), static_cast<float>(p.y));
    }
    static void moveTo(cpBody* body, const engine::Vec2& position) {
        cpBodySetPosition(body, toCp(position));
    }
    void step() { cpSpaceStep(space, kFrame); }

    cpSpace* space;
    long long contacts = 0;

private:
    void finish(cpBody* body, cpShape* shape, const Masks& masks, const engine::Vec2& position) {
        // The const_cast is there only because Chipmunk takes a plain void pointer; onBegin reads
        // the masks as const. The masks passed in must outlive the shape.
        cpShapeSetUserData(shape, const_cast<Masks*>(&masks));
        // Chipmunk drops a pair unless each category meets the other's mask. The collision masks
        // are 0 here, so contactTest has to be joined in or no pair would reach onBegin. Bullet
        // and plane pass: 0x10001 & 0x10000 and 0x10000110 & 0x10 are both nonzero. Two bullets
        // fail, as 0x10001 & 0x10 is 0, and so do two planes.
        cpShapeSetFilter(shape,
                         cpShapeFilterNew(CP_NO_GROUP, masks.category, masks.collision | masks.contactTest));
        cpSpaceAddShape(space, shape);
        cpBodySetPosition(body, toCp(position));
        cpBodySetUserData(body, shape);
    }
    static cpShape* shapeOf(cpBody* body) { return static_cast<cpShape*>(cpBodyGetUserData(body)); }
    // Runs when two shapes start to touch, so a lasting overlap is counted once. With both
    // collision masks 0 the result is false, which makes Chipmunk ignore the pair until it
    // separates: the contact is counted but nothing is pushed.
    static cpBool onBegin(cpArbiter* arbiter, cpSpace*, cpDataPointer data) {
        CP_ARBITER_GET_SHAPES(arbiter, a, b);
        const auto* ma = static_cast<const Masks*>(cpShapeGetUserData(a));
        const auto* mb = static_cast<const Masks*>(cpShapeGetUserData(b));
        if ((ma->category & mb->contactTest) && (mb->category & ma->contactTest))
            ++static_cast<BareStage*>(data)->contacts;
        return (ma->category & mb->collision) && (mb->category & ma->collision);
    }
};

// Each run adds a tenth as many planes as bullets, so the arguments stand for 550, 2200 and 5500
// bodies.
void BM_PhysicsBareChipmunk(benchmark::State& state) {
    BareStage stage;
    runCrossing(state, stage);
}
BENCHMARK(BM_PhysicsBareChipmunk)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_PhysicsBareChipmunkChurn(benchmark::State& state) {
    BareStage stage;
    runChurn(state, stage);
}
BENCHMARK(BM_PhysicsBareChipmunkChurn)->Unit(benchmark::kMillisecond);

}  // namespace
