/*
 * Sets up the shared director before the application launches, then steps it frame by frame until
 * the requested count or an end request is reached.
 */
#include "engine/core/HeadlessRunner.h"

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/BackgroundLoads.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"

namespace engine {

long long HeadlessRunner::run(Application& app, const Options& options) {
    Director* director = Director::getInstance();
    director->setFixedStep(true);
    director->setRenderer(nullptr);
    // A view set earlier is kept. The new one is autoreleased, so the director's reference is what
    // carries it past the first drain.
    if (!director->getView()) {
        View* view = View::create("headless", Size(720, 1280));
        director->setView(view);
    }
    app.initGLContextAttrs();
    if (!app.applicationDidFinishLaunching()) {
        logError("the application failed to launch");
        return -1;
    }
    std::uint64_t frame = 0;
    // The end request is tested between frames, so the frame that raises it still runs and counts.
    for (; frame < options.frames && !director->isEndRequested(); ++frame) {
        finishBackgroundLoads();
        if (options.beforeFrame) options.beforeFrame(frame);
        director->mainLoop(static_cast<float>(director->getAnimationInterval()));
    }
    return static_cast<long long>(frame);
}

}  // namespace engine
