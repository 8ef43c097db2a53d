/*
 * Times stretches of a real battle, with or without drawing. playBattle chooses the renderer and
 * passes it to play, which starts a new battle for each iteration with the clock stopped and then
 * times run.frames frames together with the caller's hooks. The battle lives in process-wide
 * singletons, so startBattle rebuilds them before each iteration and play tears them down at the
 * end. The renderer belongs to playBattle and has to outlive play.
 */
#include "bench/game/BattleBench.h"

#include "bench/engine/SoftwareTarget.h"
#include "engine/audio/NullAudioPlayer.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "game/app/GameSceneMgr.h"
#include "game/config/DecryptUtil.h"
#include "game/persistence/NewDataMgr.h"
#include "game/planes/EnemyPlaneController.h"
#include "tests/tools/TempDir.h"

using namespace engine;

namespace battlebench {

namespace {

constexpr int kFramesPerSecond = 60;

// The battle of the level with the role picked, a fresh store in the folder, its first frame run.
// The level's own waves are held back: each benchmark sets up the scene it measures.
void startBattle(const TempDir& folder, const BattleRun& run) {
    // The paths and the file hook come first, because the stores created below are meant to work
    // with them. Destroying the old UserDefault and NewDataMgr instances makes getInstance build
    // new ones, so level, role and progress held in memory do not pass from one iteration to the
    // next.
    FileUtils* files = FileUtils::getInstance();
    files->setResourceRoot(ZUNA_BENCH_RESOURCES);
    files->setWritablePath(folder.path());
    DecryptUtil::installFileReadHook();
    NullAudioPlayer::install();
    UserDefault::destroyInstance();
    NewDataMgr::destroyInstance();
    Director* director = Director::getInstance();
    director->reset();
    director->setFixedStep(true);
    NewDataMgr* store = NewDataMgr::getInstance();
    store->initGameData();
    store->setCurLevel(run.level);
    store->setOptionRoleId(run.role);
    GameSceneMgr::getInstance()->changeScene(GameSceneType_Battle);
    director->mainLoop(kFrame);
    EnemyPlaneController::getInstance()->endLoop();
}

void play(benchmark::State& state, const BattleRun& run, Renderer* renderer) {
    setLogQuiet(true);
    TempDir folder;
    Director* director = Director::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        startBattle(folder, run);
        if (run.setUp) run.setUp();
        // Set again in every iteration, after startBattle has reset the director and the set-up
        // hook has run.
        director->setRenderer(renderer);
        state.ResumeTiming();
        // Counts from 1 so that everySecond runs after frames 60, 120 and so on, and not at the
        // start: 150 frames call it twice. everyFrame runs before its frame, everySecond after it,
        // and both are timed.
        for (int frame = 1; frame <= run.frames; ++frame) {
            if (run.everyFrame) run.everyFrame();
            director->mainLoop(kFrame);
            if (run.everySecond && frame % kFramesPerSecond == 0) run.everySecond();
        }
    }
    // Comes out as time / (frames * iterations), the mean cost of one battle frame with its hooks.
    state.counters["per_frame"] = benchmark::Counter(
        run.frames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // Runs before the teardown, so the report can still look at the last battle.
    if (run.report) run.report(state);
    // The pointer refers to a local of playBattle, so the director must let go of it before that
    // function returns.
    director->setRenderer(nullptr);
    director->reset();
    NewDataMgr::destroyInstance();
    UserDefault::destroyInstance();
    setLogQuiet(false);
}

}  // namespace

void playBattle(benchmark::State& state, const BattleRun& run) {
    // A negative drawArgument means that the benchmark has no such argument, and nothing is drawn.
    const std::int64_t draw = run.drawArgument >= 0 ? state.range(run.drawArgument) : 0;
    // Tested first, because the call below reduces the remaining values to yes or no. This branch
    // leaves the target surface unset, so the drawing goes through SDL.
    if (draw == kThroughSdlAlone) {
        SoftwareTarget target;
        SdlRenderer renderer(target.renderer, 720, 1280, Size(720, 1280));
        play(state, run, &renderer);
        return;
    }
    playBattle(state, run, draw != 0);
}

// Without software the battle runs with a null renderer, which leaves the cost of the update.
void playBattle(benchmark::State& state, const BattleRun& run, bool software) {
    if (!software) {
        play(state, run, nullptr);
        return;
    }
    SoftwareTarget target;
    SdlRenderer renderer(target.renderer, 720, 1280, Size(720, 1280));
    renderer.setTargetSurface(target.surface);  // as a screenshot draws
    play(state, run, &renderer);
}

}  // namespace battlebench
