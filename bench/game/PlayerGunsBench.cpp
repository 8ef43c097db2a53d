// A battle with the guns of role 3 at weapon level 4 (the fastest of the layouts that play
// reaches) firing for 20 s of game time and nothing to hit: the frame cost of the guns, their
// bullets and the physics, with nothing drawn and with the software backend drawing each frame.
#include <benchmark/benchmark.h>

#include "bench/game/BattleBench.h"
#include "game/battle/GameData.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/planes/BasePlane.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/WeaponFactory.h"

using namespace engine;

namespace {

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

// The role-3 plane near the bottom, its guns not yet fired.
void armPlane() {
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

void BM_BattlePlayerGuns(benchmark::State& state) {
    battlebench::BattleRun run;
    run.role = 3;
    run.frames = 20 * 60;
    run.setUp = armPlane;
    run.report = [](benchmark::State& s) { s.counters["bullets"] = static_cast<double>(bulletsFlying()); };
    battlebench::playBattle(state, run);
}

}  // namespace

// 0: nothing drawn; 1: the software backend, as a screenshot draws; 2: the same through SDL alone.
BENCHMARK(BM_BattlePlayerGuns)->ArgName("software")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
