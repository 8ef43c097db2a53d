#pragma once

#include <cstdint>

#include "ReplayFile.h"

// Plays a replay file back: delivers its input on the frames it was recorded on and compares the
// battle's check values; the first that differs is logged and ends the run.
class ReplayPlayer {
public:
    explicit ReplayPlayer(const ReplayFile& file) : file_(file) {}
    // Before each frame: the check of that frame, then its input.
    void beforeFrame(std::uint64_t frame);
    // After the last frame: the run's length and final state against the recording's. True when
    // the whole replay matched.
    bool finish(std::uint64_t framesRun);
    bool differs() const { return differs_; }

private:
    void compare(std::uint64_t frame, std::uint64_t recorded, std::uint64_t now);

    const ReplayFile& file_;
    std::size_t nextInput_ = 0;
    std::size_t nextCheck_ = 0;
    bool differs_ = false;
};
