/*
 * Opens an SDL window, runs the application in it until the director ends, the frame limit is
 * reached or something fails, and returns an exit code. Events pass through the controllers, the
 * fullscreen keys and the caller's hook; what is left becomes touches and key presses for the
 * director's dispatcher. Each pass of the loop drains the event queue, measures the time step,
 * then draws and presents a frame if the director is animating. The window size and the fullscreen
 * flag are locals shared by the lambdas and the loop.
 */
#include "engine/backend/sdl/SdlWindowRunner.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/backend/sdl/SdlGameControllers.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlScreenshot.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/BackgroundLoads.h"
#include "engine/core/Director.h"
#include "engine/core/LetterBox.h"
#include "engine/core/View.h"
#include "engine/events/EventDispatcher.h"

namespace engine {
namespace {

// The back button of a phone acts as Escape. A key with no entry still reaches the game, as Other,
// so different keys can arrive under that one code.
KeyCode keyFor(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_RETURN:
            return KeyCode::Enter;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_MENU:
            return KeyCode::Menu;
        case SDLK_F1:
            return KeyCode::F1;
        case SDLK_F2:
            return KeyCode::F2;
        default:
            return KeyCode::Other;
    }
}

// SDL falls back on drivers that show nothing when there is no display; they count only when
// asked for by name.
bool showsWindows(const char* driver) {
    // SDL names no driver while video is not initialised.
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && name == asked;
}

// Smaller than this, nothing on the screen can be read.
constexpr int kSmallestWindowWidth = 180;
constexpr int kSmallestWindowHeight = 320;

// F11, or Enter with either Alt key held; Enter alone stays a key for the game.
bool isFullscreenToggle(const SDL_KeyboardEvent& key) {
    return key.keysym.sym == SDLK_F11 || (key.keysym.sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT));
}

// Tries again without game controllers, so that a failure there costs the controllers and not the
// window.
bool startVideo() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0) return true;
    // Copied, because the second SDL_Init can overwrite SDL's error text.
    const std::string why = SDL_GetError();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    logWarning("game controllers cannot be used: %s", why.c_str());
    return true;
}

// The scale at which the design fills 92% of the first display's usable area in its tighter
// direction. For 720 x 1280 on 1920 x 1040 the height decides: 0.92 x 1040 / 1280 = 0.7475, a
// window of 538 x 957.
float fitScale(const Size& design) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 0.5f;
    float s = std::min(0.92f * usable.h / design.height, 0.92f * usable.w / design.width);
    return std::clamp(s, 0.2f, 2.f);
}

}  // namespace

int SdlWindowRunner::run(Application& app, const Options& options) {
    if (!startVideo()) {
        logError("no display to open a window on: %s", SDL_GetError());
        return kNoDisplay;
    }
    if (!showsWindows(SDL_GetCurrentVideoDriver())) {
        logError("no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY leads to one)");
        SDL_Quit();
        return kNoDisplay;
    }
    // SDL reads this hint when a renderer is created, so it has to be set before that.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    Director* director = Director::getInstance();
    // Called before the window is opened: GL attributes given to SDL count only for windows
    // created later.
    app.initGLContextAttrs();

    // Used for the first window size only; drawing takes the design size from the director after
    // the launch.
    const Size design(720, 1280);
    float scale = options.scale > 0 ? options.scale : fitScale(design);
    int winW = static_cast<int>(std::lround(design.width * scale));
    int winH = static_cast<int>(std::lround(design.height * scale));
    // A given size replaces the scaled one only if both sides are positive, and each side is
    // raised to its minimum: 100 x 900 becomes 180 x 900.
    if (options.window.width > 0 && options.window.height > 0) {
        winW = std::max(kSmallestWindowWidth, options.window.width);
        winH = std::max(kSmallestWindowHeight, options.window.height);
    }
    bool fullscreen = options.window.fullscreen;
    // A view that is already set is kept, and its title goes on the window.
    if (!director->getView())
        director->setView(View::create("My Game", Size(static_cast<float>(winW), static_cast<float>(winH))));
    SDL_Window* window = SDL_CreateWindow(
        director->getView()->getTitle().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW, winH,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window) {
        logError("cannot open a window: %s", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_SetWindowMinimumSize(window, kSmallestWindowWidth, kSmallestWindowHeight);
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl) {
        logError("cannot create a renderer: %s", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(sdl, &info);
    // What the renderer really got, which can differ from what was asked for; without vsync the
    // loop paces itself.
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    log("renderer: %s%s", info.name, vsync ? " (vsync)" : "");

    int outW = winW, outH = winH;
    SDL_GetRendererOutputSize(sdl, &outW, &outH);
    // Once this is not zero the frame loop is skipped or left, but the clean-up below still runs.
    int rc = 0;
    if (!app.applicationDidFinishLaunching()) {
        logError("the application failed to launch");
        rc = 1;
    }
    {
        // Made after the launch, which sets the design size.
        const Size designSize = director->getWinSize();
        // This block ends before SDL_DestroyRenderer, so the objects declared in it are destroyed
        // while SDL is still running.
        SdlRenderer renderer(sdl, outW, outH, designSize);
        auto fitOutput = [&] {
            SDL_GetRendererOutputSize(sdl, &outW, &outH);
            const LetterBox box = LetterBox::fit(outW, outH, designSize);
            renderer.setOutputArea(SDL_Rect{box.x, box.y, box.width, box.height});
        };
        fitOutput();
        director->setRenderer(&renderer);
        // Touches are mapped in window points, which differ from output pixels on dense screens.
        auto windowBox = [&] {
            int w = 1, h = 1;
            SDL_GetWindowSize(window, &w, &h);
            const LetterBox box = LetterBox::fit(w, h, designSize);
            // Set on each call, so that toDesign converts a point with the frame size of the box
            // it was just held to.
            director->getView()->setFrameSize(
                Size(static_cast<float>(box.width), static_cast<float>(box.height)));
            return box;
        };
        windowBox();
        // The size kept is the window's when not fullscreen: the one to come back to.
        auto reportWindow = [&] {
            if (options.windowChanged) options.windowChanged(WindowState{winW, winH, fullscreen});
        };
        auto toggleFullscreen = [&] {
            if (SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
                logWarning("fullscreen cannot be toggled: %s", SDL_GetError());
                return;
            }
            // Flipped only after SDL has agreed, so the flag keeps matching the window.
            fullscreen = !fullscreen;
            // Not every desktop gives the window its size back by itself.
            if (!fullscreen) SDL_SetWindowSize(window, winW, winH);
            reportWindow();
        };
        SdlGameControllers controllers;

        EventDispatcher* input = director->getEventDispatcher();
        bool mouseDown = false;
        // The last known point of the touch; a minimise event brings none, and the cancel needs
        // one.
        Vec2 mouseAt;
        bool background = false;
        Uint64 last = SDL_GetPerformanceCounter();
        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        std::uint64_t frame = 0;
        // A point in a bar is held to the edge of the design area, as a finger is to the screen.
        auto toDesign = [&](int x, int y) {
            const Vec2 inBox = windowBox().clampedInside(static_cast<float>(x), static_cast<float>(y));
            return director->getView()->framePixelToDesign(inBox.x, inBox.y);
        };
        auto inBox = [&](int x, int y) {
            return windowBox().contains(static_cast<float>(x), static_cast<float>(y));
        };

        while (rc == 0 && !director->isEndRequested() && (options.frames == 0 || frame < options.frames)) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                // Sees each event first, even those that the toggle or the hook keeps from the
                // game.
                controllers.handle(e);
                if ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && isFullscreenToggle(e.key)) {
                    // Holding the key toggles once; its repeats and its release are swallowed too.
                    if (e.type == SDL_KEYDOWN && !e.key.repeat) toggleFullscreen();
                    continue;
                }
                if (options.onEvent && options.onEvent(e)) continue;
                switch (e.type) {
                    case SDL_QUIT:
                        director->end();
                        break;
                    case SDL_MOUSEBUTTONDOWN:
                        // A click on a bar is not on the screen of the game.
                        if (e.button.button == SDL_BUTTON_LEFT && !mouseDown &&
                            inBox(e.button.x, e.button.y)) {
                            // Only the press has to be inside the box: a drag may leave it, and
                            // the release counts anywhere.
                            mouseDown = true;
                            mouseAt = toDesign(e.button.x, e.button.y);
                            input->touchBegan(0, mouseAt);
                        }
                        break;
                    case SDL_MOUSEMOTION:
                        if (mouseDown) {
                            mouseAt = toDesign(e.motion.x, e.motion.y);
                            input->touchMoved(0, mouseAt);
                        }
                        break;
                    case SDL_MOUSEBUTTONUP:
                        if (e.button.button == SDL_BUTTON_LEFT && mouseDown) {
                            mouseDown = false;
                            input->touchEnded(0, toDesign(e.button.x, e.button.y));
                        }
                        break;
                    case SDL_KEYDOWN:
                        // SDL repeats a held key; the game gets a single press for it.
                        if (!e.key.repeat) input->keyPressed(keyFor(e.key.keysym.sym));
                        break;
                    case SDL_KEYUP:
                        input->keyReleased(keyFor(e.key.keysym.sym));
                        break;
                    case SDL_WINDOWEVENT:
                        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !background) {
                            // The flag pairs the two calls: restored and shown can both arrive,
                            // but only the first brings the application back.
                            background = true;
                            if (mouseDown) {
                                mouseDown = false;
                                // A platform input like any other, so that recordings keep it.
                                input->touchCancelled(0, mouseAt);
                            }
                            app.applicationDidEnterBackground();
                        } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED ||
                                    e.window.event == SDL_WINDOWEVENT_SHOWN) &&
                                   background) {
                            background = false;
                            app.applicationWillEnterForeground();
                        } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                            fitOutput();
                            windowBox();
                            // In fullscreen the size is the display's, so winW and winH keep the
                            // window's own.
                            if (!fullscreen) {
                                SDL_GetWindowSize(window, &winW, &winH);
                                reportWindow();
                            }
                        }
                        break;
                    default:
                        break;
                }
            }
            Uint64 now = SDL_GetPerformanceCounter();
            float dt = static_cast<float>((now - last) / freq);
            last = now;
            // After a stall of two seconds the scene moves on by 0.1 s instead of jumping.
            dt = std::clamp(dt, 0.f, 0.1f);
            if (director->isAnimating()) {
                // Comes before the hook and the frame, so that both run after the loads.
                if (options.repeatableLoads) finishBackgroundLoads();
                if (options.beforeFrame) options.beforeFrame(frame);
                director->mainLoop(dt);
                // Counted after drawing: with a limit of 3 the hook gets 0, 1 and 2, and the
                // screenshot follows when the count reaches 3.
                ++frame;
                const bool lastFrame = options.frames != 0 && frame >= options.frames;
                if (lastFrame && !options.screenshot.empty() &&
                    !writeSoftwareScreenshot(options.screenshot, options.screenshotScale))
                    rc = 1;
                SDL_RenderPresent(sdl);
            } else {
                // Nothing is drawn while not animating, and the frame count stands still; events
                // are still polled about 20 times a second.
                SDL_Delay(50);
            }
            if (!vsync) {
                double spent = (SDL_GetPerformanceCounter() - now) / freq;
                // Sleeps for what is left of the interval, in whole milliseconds: 1/60 s less 5 ms
                // spent gives 11 ms.
                double wait = director->getAnimationInterval() - spent;
                if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
            }
        }
        // Also called when the launch or the screenshot failed.
        if (options.afterLastFrame) options.afterLastFrame();
        // Reset while the renderer still exists; the director's pointer is then cleared before the
        // local object goes.
        director->reset();
        director->setRenderer(nullptr);
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return rc;
}

}  // namespace engine
