// The floors beside the bullet-hell benchmarks, in the same run: bare Chipmunk stepping the same
// bullets (same stream, same filters, the inner screen edge, a contact handler), removing those
// gone; and for the empty battle frame, an empty space stepped plus a scheduler with no timers.
#include <benchmark/benchmark.h>

#include <chipmunk/chipmunk.h>

#include <memory>
#include <vector>

#include "bench/game/BulletHellStream.h"
#include "engine/core/Scheduler.h"
#include "engine/physics/ChipmunkSpace.h"
#include "game/battle/ContactMasks.h"

namespace {

constexpr int kFrames = 4 * 60;
// The body of a bullet of the battle: a fifth of its 32 x 32 picture wide, three fifths high.
constexpr double kBulletWidth = 32.0 * 0.2, kBulletHeight = 32.0 * 0.6;

// How the bare scene indexes its bodies: the candidates the broad-phase benchmark weighs against
// each other, and the engine's own choice between the last two, the default.
enum class Index { FixedHash = 1, SizedHash, Tree, Engine };

// The engine's broad phase before it followed the number of bodies.
constexpr int kFixedCells = 20000;

class BareScene {
public:
    explicit BareScene(Index index = Index::Engine)
        : space_(engine::newChipmunkSpace()), broadPhase_(settingsFor(index)), index_(index) {
        if (index == Index::FixedHash)
            cpSpaceUseSpatialHash(space_, engine::ChipmunkSpaceSettings().hashCellSize, kFixedCells);
        cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(space_);
        handler->beginFunc = onBegin;
        handler->userData = this;
        const cpVect corners[] = {cpv(-50, bullethell::kExit), cpv(770, bullethell::kExit), cpv(770, 1330),
                                  cpv(-50, 1330)};
        for (int i = 0; i < 4; ++i) {
            cpShape* edge =
                cpSegmentShapeNew(cpSpaceGetStaticBody(space_), corners[i], corners[(i + 1) % 4], 1.0);
            filter(edge, contactmasks::kScreenEdgeMasks);
            cpSpaceAddShape(space_, edge);
            edges_.push_back(edge);
        }
    }
    ~BareScene() {
        for (cpBody* body : bullets_) free(body);
        for (cpShape* edge : edges_) {
            cpSpaceRemoveShape(space_, edge);
            cpShapeFree(edge);
        }
        cpSpaceFree(space_);
    }

    void fire(const bullethell::Launch& launch) {
        cpBody* body = cpSpaceAddBody(space_, cpBodyNew(1.0, INFINITY));
        cpShape* shape = cpSpaceAddShape(space_, cpBoxShapeNew(body, kBulletWidth, kBulletHeight, 0.0));
        filter(shape, contactmasks::kEnemyBulletPushingMasks);
        cpBodySetPosition(body, cpv(launch.position.x, launch.position.y));
        cpBodySetVelocity(body, cpv(launch.velocity.x, launch.velocity.y));
        cpBodySetUserData(body, shape);
        bullets_.push_back(body);
    }
    void frame() {
        std::size_t kept = 0;
        for (cpBody* body : bullets_) {
            if (bullethell::Stream::gone(engine::Vec2(0.f, static_cast<float>(cpBodyGetPosition(body).y))))
                free(body);
            else
                bullets_[kept++] = body;
        }
        bullets_.resize(kept);
        if (index_ != Index::FixedHash && index_ != Index::Tree) broadPhase_.fit(space_, bullets_.size());
        cpSpaceStep(space_, bullethell::kFrame);
    }
    std::size_t live() const { return bullets_.size(); }
    long long contacts = 0;

private:
    static engine::ChipmunkSpaceSettings settingsFor(Index index) {
        engine::ChipmunkSpaceSettings settings;
        if (index == Index::SizedHash) settings.hashFromBodies = settings.treeBelowBodies = 0;
        return settings;
    }
    static void filter(cpShape* shape, const contactmasks::UnitMasks& masks) {
        cpShapeSetFilter(shape,
                         cpShapeFilterNew(CP_NO_GROUP, masks.category, masks.collision | masks.contactTest));
    }
    void free(cpBody* body) {
        auto* shape = static_cast<cpShape*>(cpBodyGetUserData(body));
        cpSpaceRemoveShape(space_, shape);
        cpSpaceRemoveBody(space_, body);
        cpShapeFree(shape);
        cpBodyFree(body);
    }
    static cpBool onBegin(cpArbiter*, cpSpace*, cpDataPointer data) {
        ++static_cast<BareScene*>(data)->contacts;
        return cpFalse;
    }

    cpSpace* space_;
    engine::BroadPhaseFit broadPhase_;
    Index index_;
    std::vector<cpShape*> edges_;
    std::vector<cpBody*> bullets_;
};

void playBare(benchmark::State& state, bool falling, Index index = Index::Engine) {
    const int bullets = static_cast<int>(state.range(0));
    std::size_t live = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<BareScene>(index);
        bullethell::Stream stream(bullets, falling);
        for (const bullethell::Launch& launch : stream.initial()) scene->fire(launch);
        state.ResumeTiming();
        for (int frame = 0; frame < kFrames; ++frame) {
            for (const bullethell::Launch& launch : stream.spawns()) scene->fire(launch);
            scene->frame();
        }
        state.PauseTiming();
        live = scene->live();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["live"] = static_cast<double>(live);
    state.counters["per_frame"] = benchmark::Counter(
        kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["per_bullet"] =
        benchmark::Counter(static_cast<double>(kFrames) * bullets,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BulletHellBareChipmunk(benchmark::State& state) {
    playBare(state, true);
}
void BM_BulletHellStaticBareChipmunk(benchmark::State& state) {
    playBare(state, false);
}

// The candidates for the broad phase: arguments bodies, index (1 the fixed hash, 2 the hash sized
// to the bodies, 3 the tree, 4 the engine's choice), and 1 for a falling stream or 0 for bodies
// standing still.
void BM_BroadPhase(benchmark::State& state) {
    playBare(state, state.range(2) != 0, static_cast<Index>(state.range(1)));
}

// Chipmunk's own default index, the tree: the cheapest empty step it has.
void BM_EmptyFrameFloor(benchmark::State& state) {
    cpSpace* space = engine::newChipmunkSpace();
    engine::Scheduler scheduler;
    for (auto _ : state) {
        cpSpaceStep(space, bullethell::kFrame);
        scheduler.update(bullethell::kFrame);
    }
    cpSpaceFree(space);
}

}  // namespace

BENCHMARK(BM_BulletHellBareChipmunk)
    ->Arg(1024)
    ->Arg(2048)
    ->Arg(4096)
    ->Arg(8192)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BulletHellStaticBareChipmunk)
    ->Arg(1024)
    ->Arg(2048)
    ->Arg(4096)
    ->Arg(8192)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BroadPhase)
    ->ArgNames({"bodies", "index", "falling"})
    ->ArgsProduct({{0, 100, 1000, 8192}, {1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrameFloor)->Unit(benchmark::kMicrosecond);
