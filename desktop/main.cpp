// zuna: the game on the desktop, in a window or headless.

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "ControlBindings.h"
#include "DataPaths.h"
#include "DemoApp.h"
#include "DesktopGame.h"
#include "DesktopShell.h"
#include "MissingDataApp.h"
#include "ReplayFile.h"
#include "ReplayScratch.h"
#include "RunReport.h"
#include "RunSession.h"
#include "SavedGameCopy.h"
#include "WindowSettings.h"
#include "engine/backend/sdl/SdlAudioPlayer.h"
#include "engine/backend/sdl/SdlScreenshot.h"
#include "engine/backend/sdl/SdlWindowRunner.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/platform/FileUtils.h"

namespace {
constexpr std::uint64_t kDefaultHeadlessFrames = 600;
// A battle flown by the bot runs until it ends, but never longer than this.
constexpr std::uint64_t kLongestAutoplayFrames = 20 * 60 * 60;
// The exit status of a replay that did not play as recorded.
constexpr int kReplayDiffers = 3;
// The exit status of a run that ended before a named tap found its node.
constexpr int kTapNotFound = 3;
// The exit status of a run that found no game data.
constexpr int kNoGameData = 4;

std::unique_ptr<engine::Application> makeApp(const CommandLine& cl) {
    if (!cl.demo.empty()) return std::make_unique<DemoApp>(cl.demo);
    DesktopGame::BattleStart start;
    start.enabled = cl.startBattle;
    start.level = cl.level;
    start.role = cl.role;
    return std::make_unique<DesktopGame>(start);
}

// The report describes the run as it ended, so it is written before the engine is shut down.
bool reportIfAsked(const CommandLine& cl, RunSession& session) {
    if (cl.report.empty()) return true;
    return writeRunReport(cl.report, engine::Director::getInstance()->getTotalFrames(), session.planesLost());
}

// The replay's start takes the place of the options it excludes; its saved game goes into a
// scratch folder. False with a message when the file cannot be used.
bool loadReplay(CommandLine& cl, ReplayFile& replay, ReplayScratch& scratch) {
    engine::Bytes bytes;
    std::string error;
    std::error_code ec;
    if (std::filesystem::file_size(cl.replay, ec) > ReplayFile::kMostBytes && !ec) {
        std::fprintf(stderr, "zuna: the replay %s is larger than a replay may be (%zu bytes)\n",
                     cl.replay.c_str(), ReplayFile::kMostBytes);
        return false;
    }
    switch (engine::FileUtils::readFile(cl.replay, bytes)) {
        case engine::FileUtils::ReadResult::Read:
            break;
        case engine::FileUtils::ReadResult::NotAFile:
            std::fprintf(stderr, "zuna: the replay %s is not a file\n", cl.replay.c_str());
            return false;
        default:
            std::fprintf(stderr, "zuna: the replay %s cannot be read\n", cl.replay.c_str());
            return false;
    }
    if (!ReplayFile::fromText(std::string(bytes.begin(), bytes.end()), replay, error)) {
        std::fprintf(stderr, "zuna: %s is not a usable replay: %s\n", cl.replay.c_str(), error.c_str());
        return false;
    }
    cl.startBattle = replay.start.battle;
    cl.level = replay.start.level;
    cl.role = replay.start.role;
    cl.god = replay.god;
    if (!scratch.create()) return false;
    cl.dataDir = scratch.path() + "/data";
    if (writeSavedGame(cl.dataDir, replay.savedGame)) return true;
    scratch.remove();
    return false;
}

// Every random source starts from a known state: the replay's, the seed's, or (recording an
// unseeded run) the state the C library and the engine begin with.
void startRandomSources(const CommandLine& cl, const ReplayFile* replay) {
    if (replay) {
        std::srand(replay->cSeed);
        engine::setRandomState(replay->engineRandom);
        DesktopShell::setFixedTime(replay->clock);
    } else if (cl.seeded) {
        std::srand(cl.seed);
        engine::seedRandom(cl.seed);
    }
}

RunSession::Setup sessionSetup(const CommandLine& cl, const ReplayFile* replay) {
    RunSession::Setup setup;
    setup.drags = cl.drags;
    setup.keys = cl.keys;
    setup.taps = cl.taps;
    setup.god = cl.god;
    setup.autoplay = cl.autoplay;
    // Frames asked for are run in full: past the battle, into the menu and its result screen.
    setup.endWithBattle = cl.headless && cl.startBattle && !replay && !cl.frames;
    setup.playback = replay;
    if (!cl.record.empty()) {
        ReplayFile& start = setup.recordStart;
        start.start.battle = cl.startBattle;
        start.start.level = cl.level;
        start.start.role = cl.role;
        start.god = cl.god;
        // Unseeded, the C generator runs as if seeded with 1.
        start.cSeed = cl.seeded ? cl.seed : 1;
        start.engineRandom = engine::getRandomState();
        start.clock = DesktopShell::localTimeText();
        start.savedGame = readSavedGame(engine::FileUtils::getInstance()->getWritablePath());
        DesktopShell::setFixedTime(start.clock);
        setup.recordPath = cl.record;
    }
    return setup;
}

std::uint64_t headlessFrames(const CommandLine& cl, const ReplayFile* replay) {
    if (replay) return replay->end.frame;
    if (cl.frames) return cl.frames;
    return cl.autoplay && cl.startBattle ? kLongestAutoplayFrames : kDefaultHeadlessFrames;
}

engine::SdlWindowRunner::Options windowOptions(const CommandLine& cl) {
    engine::SdlWindowRunner::Options options;
    options.scale = cl.scale;
    options.frames = cl.frames;
    options.screenshot = cl.screenshot;
    options.screenshotScale = cl.scale > 0 ? cl.scale : 1.f;
    return options;
}

// A window's exit status; without a display the terminal says what to do instead.
int runInWindow(engine::Application& app, const engine::SdlWindowRunner::Options& options) {
    const int rc = engine::SdlWindowRunner::run(app, options);
    if (rc == engine::SdlWindowRunner::kNoDisplay)
        std::fprintf(stderr, "zuna: there is no display for a window; --headless runs without one\n");
    return rc;
}

// Said once, on the terminal and (in a window) on the screen, in place of a game of nothing but
// warnings.
int runWithoutGameData(const CommandLine& cl, const std::vector<std::string>& folders) {
    const std::string message = missingDataMessage(folders);
    std::fprintf(stderr, "zuna: %s\n", message.c_str());
    if (cl.headless) return kNoGameData;
    MissingDataApp app(message);
    runInWindow(app, windowOptions(cl));
    return kNoGameData;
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
    if (!cl.outputFoldersExist(error)) {
        std::fprintf(stderr, "zuna: %s\n", error.c_str());
        return 2;
    }
    if (!cl.demo.empty() && !DemoApp::isKnownDemo(cl.demo)) {
        std::fprintf(stderr, "zuna: unknown demo %s\n", cl.demo.c_str());
        return 2;
    }
    const std::vector<std::string> folders =
        cl.resources.empty() ? resourcesCandidates(argv[0]) : std::vector<std::string>{cl.resources};
    const std::string resources = firstGameDataFolder(folders);
    if (resources.empty()) return runWithoutGameData(cl, folders);

    ReplayFile replay;
    ReplayScratch scratch;
    const bool replaying = !cl.replay.empty();
    if (replaying && !loadReplay(cl, replay, scratch)) return 2;

    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(resources);
    files->setWritablePath(cl.dataDir.empty() ? defaultDataDir() : cl.dataDir);
    DesktopShell::install();
    if (!cl.clock.empty()) DesktopShell::setFixedTime(cl.clock);
    startRandomSources(cl, replaying ? &replay : nullptr);
    // A recorded run has to be replayable frame by frame, so even a window keeps the fixed step.
    if (!cl.record.empty()) engine::Director::getInstance()->setFixedStep(true);

    std::unique_ptr<engine::Application> app = makeApp(cl);
    RunSession session(sessionSetup(cl, replaying ? &replay : nullptr));
    auto finish = [&cl, &session]() {
        bool ok = session.finish();
        if (!reportIfAsked(cl, session)) ok = false;
        return ok;
    };

    int rc = 0;
    if (cl.headless) {
        engine::HeadlessRunner::Options options;
        options.frames = headlessFrames(cl, replaying ? &replay : nullptr);
        options.beforeFrame = [&session](std::uint64_t frame) {
            // A replay asked to stop ends here, so that its scratch folder goes with it.
            if (ReplayScratch::stopSignal()) engine::Director::getInstance()->end();
            session.beforeFrame(frame);
        };
        long long ran = engine::HeadlessRunner::run(*app, options);
        if (ran < 0) rc = 1;
        if (!finish() && rc == 0) rc = 1;
        if (rc == 0 && !cl.screenshot.empty() &&
            !engine::writeSoftwareScreenshot(cl.screenshot, cl.scale > 0 ? cl.scale : 1.f))
            rc = 1;
        engine::Director::getInstance()->reset();
    } else {
        // Headless runs keep the silent player; a window gets sound.
        engine::AudioPlayer::setInstance(engine::SdlAudioPlayer::create());
        engine::SdlWindowRunner::Options options = windowOptions(cl);
        options.repeatableLoads = !cl.record.empty();
        options.beforeFrame = [&session](std::uint64_t frame) { session.beforeFrame(frame); };
        // The window comes back as the player left it, unless the command line asks for a size.
        if (cl.scale <= 0) options.window = windowsettings::load();
        options.windowChanged = windowsettings::save;
        ControlEvents controls(session.controls());
        options.onEvent = [&controls](const SDL_Event& e) { return controls.handle(e); };
        options.afterLastFrame = [&finish, &rc] {
            if (!finish()) rc = 1;
        };
        const int windowRc = runInWindow(*app, options);
        if (windowRc != 0) rc = windowRc;
    }
    if (session.playbackDiffers()) rc = kReplayDiffers;
    const std::string unfound = session.unfoundTap();
    if (!unfound.empty()) {
        std::fprintf(stderr, "zuna: the run ended before a node named %s showed for --tap\n",
                     unfound.c_str());
        if (rc == 0) rc = kTapNotFound;
    }
    if (const int signal = ReplayScratch::stopSignal()) {
        std::fprintf(stderr, "zuna: stopped by signal %d\n", signal);
        rc = 128 + signal;
    }
    return rc;
}
