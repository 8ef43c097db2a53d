#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class Application;

// Runs the game without a window or sound: a fixed 1/60 s per frame, nothing drawn, and every
// background load requested in a frame completed in the next one.
class HeadlessRunner {
public:
    struct Options {
        std::uint64_t frames = 60;
        // Called before each frame with its index (scripted input goes here).
        std::function<void(std::uint64_t)> beforeFrame;
    };

    // Launches the application and runs the frames (fewer if the game ends itself). Returns
    // the number of frames run, or -1 when the launch failed.
    static long long run(Application& app, const Options& options);
};

}  // namespace engine
