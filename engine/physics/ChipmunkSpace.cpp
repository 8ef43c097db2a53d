#include "engine/physics/ChipmunkSpace.h"

#include <fcntl.h>
#include <unistd.h>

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

}  // namespace

cpSpace* newChipmunkSpace(const ChipmunkSpaceSettings& settings) {
    cpSpace* space;
    {
        MutedStdout muted;
        space = cpSpaceNew();
    }
    cpSpaceUseSpatialHash(space, settings.hashCellSize, settings.hashCellCount);
    cpSpaceSetIterations(space, settings.iterations);
    return space;
}

}  // namespace engine
