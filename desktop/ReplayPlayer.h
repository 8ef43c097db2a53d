#pragma once

#include <cstdint>

#include "ReplayFile.h"

// Plays a replay file back: delivers its input on the frames it was recorded on and compares the
// battle's check values; the first that differs is logged and ends the run.
class ReplayPlayer {
public:
    // Frames count from now.
    explicit ReplayPlayer(const ReplayFile& file);
    // Before each frame: the check of that frame, then its input.
    void beforeFrame();
    // After the last frame: the run's length and final state against the recording's. True when
    // the whole replay matched.
    bool finish();
    bool differs() const { return differs_; }

private:
    void compare(std::uint64_t frame, std::uint64_t recorded, std::uint64_t now);

    std::uint64_t frame() const;

    const ReplayFile& file_;
    std::uint64_t startFrame_ = 0;
    std::size_t nextInput_ = 0;
    std::size_t nextCheck_ = 0;
    bool differs_ = false;
};
