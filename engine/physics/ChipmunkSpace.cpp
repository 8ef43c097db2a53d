#include "engine/physics/ChipmunkSpace.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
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

constexpr std::size_t kMostCells = INT_MAX / 4;

}  // namespace

cpSpace* newChipmunkSpace(const ChipmunkSpaceSettings& settings) {
    cpSpace* space;
    {
        MutedStdout muted;
        space = cpSpaceNew();
    }
    if (settings.spatialHash) cpSpaceUseSpatialHash(space, settings.hashCellSize, settings.fewestHashCells);
    cpSpaceSetIterations(space, settings.iterations);
    return space;
}

void SpatialHashFit::fit(cpSpace* space, std::size_t bodies) {
    const std::size_t wanted =
        std::max(static_cast<std::size_t>(settings_.fewestHashCells), bodies * settings_.hashCellsPerBody);
    const auto cells = static_cast<std::size_t>(cells_);
    // Growing and shrinking at factors two apart: a count that wavers never rebuilds every step.
    if (wanted <= cells && wanted * 4 >= cells) return;
    cells_ = static_cast<int>(std::min<std::size_t>(wanted * 2, kMostCells));
    cpSpaceUseSpatialHash(space, settings_.hashCellSize, cells_);
}

}  // namespace engine
