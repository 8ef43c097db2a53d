#pragma once

#include <cstdint>
#include <string>

#include "ReplayFile.h"

// Records a run for replaying: every platform input with its frame, and the check value of the
// battle every 5 s and after the last frame. Frames count from the recorder's start; the run
// ends when it reaches the longest a replay may be.
class ReplayRecorder {
public:
    // `file` carries how the run starts; the recorder fills in the rest. It listens to the input
    // from now on.
    explicit ReplayRecorder(ReplayFile file);
    ~ReplayRecorder();
    // Before each frame.
    void beforeFrame() { reach(frame()); }
    // After the last frame: writes the file; false (with a log line) when it cannot.
    bool finish(const std::string& path);

private:
    // The frame the director is about to run.
    std::uint64_t frame() const;
    // The run has come to the frame: its check is taken, once, before any of its input, which in
    // a window arrives before the frame's hook.
    void reach(std::uint64_t frame);

    ReplayFile file_;
    std::uint64_t startFrame_ = 0;
    std::uint64_t checkedUpTo_ = 0;
};
