#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Application;

// Runs the game in a desktop window: the mouse is the finger, Esc and Backspace the back keys,
// minimising the window sends the app to the background.
class SdlWindowRunner {
public:
    struct Options {
        // Window size as a multiple of the design size; 0 fits the window to the desktop.
        float scale = 0.f;
        // Stop after this many frames (0: until the window is closed).
        std::uint64_t frames = 0;
        // Written after the last frame, drawn off screen at the design size times this scale
        // (the window's own size depends on the desktop).
        std::string screenshot;
        float screenshotScale = 1.f;
        // Called once per frame before the frame runs.
        std::function<void(std::uint64_t)> beforeFrame;
        // Called once after the last frame, while the game is still as that frame left it.
        std::function<void()> afterLastFrame;
    };

    // What run() returns when there is no display to open a window on (SDL found none, or only
    // its off-screen drivers, which it was not asked for).
    static constexpr int kNoDisplay = 5;

    static int run(Application& app, const Options& options);
};

}  // namespace engine
