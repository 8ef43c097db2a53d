// zuna: the game on the desktop, in a window or headless.

#include <cstdio>
#include <memory>

#include "CommandLine.h"
#include "DataPaths.h"
#include "DemoApp.h"
#include "DesktopGame.h"
#include "DesktopShell.h"
#include "RunReport.h"
#include "ScriptedInput.h"
#include "engine/backend/sdl/SdlAudioPlayer.h"
#include "engine/backend/sdl/SdlScreenshot.h"
#include "engine/backend/sdl/SdlWindowRunner.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/platform/FileUtils.h"

namespace {
constexpr std::uint64_t kDefaultHeadlessFrames = 600;

std::unique_ptr<engine::Application> makeApp(const CommandLine& cl) {
    if (!cl.demo.empty()) return std::make_unique<DemoApp>(cl.demo);
    DesktopGame::BattleStart start;
    start.enabled = cl.startBattle;
    start.level = cl.level;
    start.role = cl.role;
    return std::make_unique<DesktopGame>(start);
}

// The report describes the run as it ended, so it is written before the engine is shut down.
bool reportIfAsked(const CommandLine& cl) {
    if (cl.report.empty()) return true;
    return writeRunReport(cl.report, engine::Director::getInstance()->getTotalFrames());
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine cl;
    std::string error;
    if (!cl.parse(argc, argv, error)) {
        std::fprintf(stderr, "zuna: %s\n%s", error.c_str(), CommandLine::usage());
        return 2;
    }
    if (cl.help) {
        std::fputs(CommandLine::usage(), stdout);
        return 0;
    }
    if (!cl.demo.empty() && !DemoApp::isKnownDemo(cl.demo)) {
        std::fprintf(stderr, "zuna: unknown demo %s\n", cl.demo.c_str());
        return 2;
    }

    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(cl.resources.empty() ? defaultResourcesDir(argv[0]) : cl.resources);
    files->setWritablePath(cl.dataDir.empty() ? defaultDataDir() : cl.dataDir);
    DesktopShell::install();

    std::unique_ptr<engine::Application> app = makeApp(cl);

    int rc = 0;
    if (cl.headless) {
        engine::HeadlessRunner::Options options;
        options.frames = cl.frames ? cl.frames : kDefaultHeadlessFrames;
        ScriptedInput script(cl.drags);
        options.beforeFrame = [&script](std::uint64_t frame) { script.beforeFrame(frame); };
        long long ran = engine::HeadlessRunner::run(*app, options);
        if (ran < 0) rc = 1;
        if (rc == 0 && !cl.screenshot.empty() &&
            !engine::writeSoftwareScreenshot(cl.screenshot, cl.scale > 0 ? cl.scale : 1.f))
            rc = 1;
        if (!reportIfAsked(cl)) rc = 1;
        engine::Director::getInstance()->reset();
    } else {
        // Headless runs keep the silent player; a window gets sound.
        engine::AudioPlayer::setInstance(engine::SdlAudioPlayer::create());
        engine::SdlWindowRunner::Options options;
        options.scale = cl.scale;
        options.frames = cl.frames;
        options.screenshot = cl.screenshot;
        options.afterLastFrame = [&cl, &rc] {
            if (!reportIfAsked(cl)) rc = 1;
        };
        const int windowRc = engine::SdlWindowRunner::run(*app, options);
        if (windowRc != 0) rc = windowRc;
    }
    return rc;
}
