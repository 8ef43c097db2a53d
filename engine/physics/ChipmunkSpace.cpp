#include "engine/physics/ChipmunkSpace.h"

#include <chipmunk/chipmunk_private.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// Points standard output at /dev/null for its lifetime.
class MutedStdout {
public:
    MutedStdout() {
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        int sink = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && sink >= 0) dup2(sink, STDOUT_FILENO);
        if (sink >= 0) close(sink);
    }
    ~MutedStdout() {
        std::fflush(stdout);
        if (saved_ < 0) return;
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }

private:
    int saved_ = -1;
};

constexpr std::size_t kFewestCells = 64;
constexpr std::size_t kMostCells = INT_MAX / 4;

// Chipmunk can move a space onto a hash but offers no way back: this mirrors what it does for
// the hash, with the trees it builds for a new space (moving shapes judged by their velocity).
cpVect shapeVelocity(cpShape* shape) {
    return cpBodyGetVelocity(cpShapeGetBody(shape));
}

void copyShape(void* shape, void* index) {
    auto* s = static_cast<cpShape*>(shape);
    cpSpatialIndexInsert(static_cast<cpSpatialIndex*>(index), s, s->hashid);
}

void useTree(cpSpace* space) {
    auto bounds = reinterpret_cast<cpSpatialIndexBBFunc>(cpShapeGetBB);
    cpSpatialIndex* staticShapes = cpBBTreeNew(bounds, nullptr);
    cpSpatialIndex* dynamicShapes = cpBBTreeNew(bounds, staticShapes);
    cpBBTreeSetVelocityFunc(dynamicShapes, reinterpret_cast<cpBBTreeVelocityFunc>(shapeVelocity));
    cpSpatialIndexEach(space->staticShapes, copyShape, staticShapes);
    cpSpatialIndexEach(space->dynamicShapes, copyShape, dynamicShapes);
    cpSpatialIndexFree(space->staticShapes);
    cpSpatialIndexFree(space->dynamicShapes);
    space->staticShapes = staticShapes;
    space->dynamicShapes = dynamicShapes;
}

// How many cells of the given size the boxes of the space's shapes cover, all told.
double coveredCells(cpSpace* space, double cellSize) {
    struct Tally {
        double cellSize;
        double cells;
    } tally{cellSize, 0.0};
    cpSpaceEachShape(
        space,
        [](cpShape* shape, void* data) {
            auto* t = static_cast<Tally*>(data);
            const cpBB box = cpShapeGetBB(shape);
            t->cells += (std::floor((box.r - box.l) / t->cellSize) + 1.0) *
                        (std::floor((box.t - box.b) / t->cellSize) + 1.0);
        },
        &tally);
    return tally.cells;
}

// A space keeps its contacts in a ring of 32 KB buffers, one per step it remembers them for
// (its collision persistence, and the current step), and allocates one in each of its first
// steps until the ring is full, contacts or not: every battle paid for those allocations in its
// first frames. Steps of the space while it is still empty fill the ring at once and change
// nothing else a later step reads (a new contact carries no impulse from the step before);
// the length of the last step is set back to none, as in a new space.
void warmContactBuffers(cpSpace* space) {
    constexpr double kWarmingStep = 1.0 / 60.0;
    for (cpTimestamp step = 0; step <= cpSpaceGetCollisionPersistence(space); ++step)
        cpSpaceStep(space, kWarmingStep);
    space->curr_dt = 0.0;
}

}  // namespace

cpSpace* newChipmunkSpace(const ChipmunkSpaceSettings& settings) {
    cpSpace* space;
    {
        MutedStdout muted;
        space = cpSpaceNew();
    }
    cpSpaceSetIterations(space, settings.iterations);
    warmContactBuffers(space);
    return space;
}

void BroadPhaseFit::refit(cpSpace* space, std::size_t bodies) {
    if (bodies < (usesHash() ? settings_.treeBelowBodies : settings_.hashFromBodies)) {
        if (usesHash()) useTree(space);
        hashCells_ = 0;
        return;
    }
    // A hash pays for every cell a shape's box covers: long lasers and wide rings would crowd a
    // table sized for bullets into long chains, where the tree stays linear.
    const double covered = coveredCells(space, settings_.hashCellSize);
    if (covered > static_cast<double>(bodies) * settings_.mostCellsPerBody) {
        if (usesHash()) useTree(space);
        hashCells_ = 0;
        return;
    }
    const std::size_t wanted = bodies * static_cast<std::size_t>(settings_.hashCellsPerBody);
    const auto cells = static_cast<std::size_t>(hashCells_);
    // Growing and shrinking at factors two apart: a count that wavers never rebuilds every step.
    if (!usesHash() || wanted > cells || (wanted * 4 < cells && cells > kFewestCells)) useHash(space, bodies);
}

void BroadPhaseFit::useHash(cpSpace* space, std::size_t bodies) {
    const std::size_t cells = bodies * static_cast<std::size_t>(settings_.hashCellsPerBody) * 2;
    hashCells_ = static_cast<int>(std::min<std::size_t>(std::max(cells, kFewestCells), kMostCells));
    cpSpaceUseSpatialHash(space, settings_.hashCellSize, hashCells_);
}

}  // namespace engine
