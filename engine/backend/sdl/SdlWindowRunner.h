#pragma once

#include <cstdint>
#include <functional>
#include <string>

union SDL_Event;

namespace engine {

class Application;

// Runs the game in a desktop window: the mouse is the finger, Esc and Backspace the back keys,
// minimising the window sends the app to the background. The window can be resized and made
// fullscreen (F11, Alt+Enter); the design area is letter-boxed in it, and game controllers are
// opened as they are plugged in.
class SdlWindowRunner {
public:
    struct WindowState {
        int width = 0;  // in window points; 0: from the scale
        int height = 0;
        bool fullscreen = false;
    };
    struct Options {
        // Window size as a multiple of the design size; 0 fits the window to the desktop.
        float scale = 0.f;
        // Overrides the scale when its size is given.
        WindowState window;
        // After the player resized the window (the size it has when not fullscreen) or toggled
        // fullscreen.
        std::function<void(const WindowState&)> windowChanged;
        // Sees every event first (keys, game controllers); true: it took the event.
        std::function<bool(const SDL_Event&)> onEvent;
        // Stop after this many frames (0: until the window is closed).
        std::uint64_t frames = 0;
        // Written after the last frame, drawn off screen at the design size times this scale
        // (the window's own size depends on the desktop).
        std::string screenshot;
        float screenshotScale = 1.f;
        // Background loads finish before each frame, as headless: a recorded run's loads then
        // complete on the frames they complete on in its replay.
        bool repeatableLoads = false;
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
