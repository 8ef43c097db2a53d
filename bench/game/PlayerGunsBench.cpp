// A battle with the guns of role 3 at weapon level 4 (the fastest of the layouts that play
// reaches) firing for 20 s of game time and nothing to hit: the frame cost of the guns, their
// bullets and the physics, with nothing drawn and with the software backend drawing each frame.
#include <benchmark/benchmark.h>

#include "bench/engine/SoftwareTarget.h"
#include "engine/audio/NullAudioPlayer.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "game/app/GameSceneMgr.h"
#include "game/battle/GameData.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/config/DecryptUtil.h"
#include "game/persistence/NewDataMgr.h"
#include "game/planes/BasePlane.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/WeaponFactory.h"
#include "tests/tools/TempDir.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kFrames = 20 * 60;

// A plane that only carries guns.
class GunCarrier : public BasePlane {
public:
    static GunCarrier* create() {
        return createUnit<GunCarrier>([](GunCarrier* plane) {
            if (!plane->init()) return false;
            plane->setContentSize(Size(100, 100));
            return true;
        });
    }
};

// The battle of level 1 with the role-3 plane near the bottom, its guns not yet fired.
void startBattle(const TempDir& folder) {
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
    store->setCurLevel(1);
    store->setOptionRoleId(3);
    GameSceneMgr::getInstance()->changeScene(GameSceneType_Battle);
    director->mainLoop(kFrame);
    GunCarrier* plane = GunCarrier::create();
    plane->setPosition(Vec2(360, 300));
    UIController::getInstance()->getPhysicsLayer()->addChild(plane);
    GameData::getInstance()->getWeaponFactory()->AddMainPlaneWp(3, 4, plane, false);
}

int bulletsFlying() {
    int bullets = 0;
    for (Node* child : UIController::getInstance()->getPhysicsLayer()->getChildren())
        if (dynamic_cast<Bullet*>(child)) ++bullets;
    return bullets;
}

void playGuns(benchmark::State& state, Renderer* renderer) {
    setLogQuiet(true);
    TempDir folder;
    Director* director = Director::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        startBattle(folder);
        director->setRenderer(renderer);
        state.ResumeTiming();
        for (int frame = 0; frame < kFrames; ++frame) director->mainLoop(kFrame);
    }
    state.counters["per_frame"] = benchmark::Counter(
        kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["bullets"] = static_cast<double>(bulletsFlying());
    director->setRenderer(nullptr);
    director->reset();
    NewDataMgr::destroyInstance();
    UserDefault::destroyInstance();
    setLogQuiet(false);
}

void BM_BattlePlayerGuns(benchmark::State& state) {
    if (state.range(0) == 0) {
        playGuns(state, nullptr);
        return;
    }
    SoftwareTarget target;
    SdlRenderer renderer(target.renderer, 720, 1280, Size(720, 1280));
    playGuns(state, &renderer);
}

}  // namespace

// 0: nothing drawn; 1: the software backend.
BENCHMARK(BM_BattlePlayerGuns)->ArgName("software")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
