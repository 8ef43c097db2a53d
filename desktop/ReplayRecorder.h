#pragma once

#include <cstdint>
#include <string>

#include "ReplayFile.h"

// Records a run for replaying: every platform input with its frame, and the check value of the
// battle every 5 s and after the last frame.
class ReplayRecorder {
public:
    // `file` carries how the run starts; the recorder fills in the rest.
    explicit ReplayRecorder(ReplayFile file) : file_(std::move(file)) {}
    // Listens to the input from now on.
    void start();
    // Before each frame.
    void beforeFrame(std::uint64_t frame);
    // After the last frame: writes the file; false (with a log line) when it cannot.
    bool finish(std::uint64_t framesRun, const std::string& path);

private:
    // The run has come to the frame: its check is taken, once, before any of its input, which in
    // a window arrives before the frame's hook.
    void reach(std::uint64_t frame);

    ReplayFile file_;
    std::uint64_t checkedUpTo_ = 0;
};
