// Each boss's busiest action, played over and over for 20 s of game time at a player that cannot
// be hurt and does not fire, with nothing drawn: the frame cost of the boss, its guns and its
// bullets, and the most bullets alive at once. The argument is the boss, 0 (Iron Man) to 7.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/game/BattleBench.h"
#include "engine/core/Director.h"
#include "game/battle/GameData.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/bosses/BaseBoss.h"
#include "game/bosses/BossAI.h"
#include "game/config/LevelPlaneConfigData.h"
#include "game/effects/EffectsManager.h"
#include "game/planes/MainPlane.h"
#include "game/planes/PlaneFactory.h"
#include "game/weapons/Bullet.h"

using namespace engine;

namespace {

constexpr int kFightFrames = 20 * 60;
constexpr int kTough = 100000000;

// The boss's plane type and the action that fills the screen most.
struct BusiestAction {
    int type;
    int tag;
};
const BusiestAction kBusiest[] = {
    {1002, 7},  // Iron Man: random explosions
    {1003, 3},  // bone warrior: four skulls of three bounces
    {1006, 5},  // ninja: the curse's spinning guns
    {1008, 5},  // Poseidon: eight spinning guns
    {1010, 6},  // female gunner: wing pairs with bursts
    {1011, 4},  // eye boss: spinning sprays
    {1014, 5},  // Yizhi: ring volleys
    {1016, 4},  // double gun: the volley of child barrages
};

int liveBullets(const Node* layer) {
    if (!layer) return 0;
    int n = 0;
    for (const Node* child : layer->getChildren()) n += dynamic_cast<const Bullet*>(child) != nullptr;
    return n;
}

void BM_BossFight(benchmark::State& state) {
    const BusiestAction busiest = kBusiest[state.range(0)];
    BossAI* ai = nullptr;
    int actions = 0;
    int peak = 0;
    battlebench::BattleRun run;
    run.level = 1;
    run.frames = kFightFrames;
    run.drawArgument = -1;
    run.setUp = [&] {
        peak = 0;
        Director* director = Director::getInstance();
        for (int frame = 0; frame < 40; ++frame) director->mainLoop(battlebench::kFrame);
        if (MainPlane* player = GameData::getInstance()->getMainPlane()) {
            player->setInvincibleAbsolutely(1);
            player->setShootAble(false);
        }
        LevelPlaneConfigData* entry = LevelPlaneConfigData::create();
        entry->name = busiest.type;
        entry->health = kTough;
        entry->attack = 2.f;
        auto* boss =
            dynamic_cast<BaseBoss*>(GameData::getInstance()->getPlaneFactory()->createEnemyPlane(entry));
        if (!boss) return;
        boss->setPosition(Vec2(360.f, 1400.f));
        UIController::getInstance()->getPhysicsLayer()->addChild(boss, -1000);
        for (int frame = 0; frame < 140; ++frame) director->mainLoop(battlebench::kFrame);
        ai = boss->getBossAI();
        if (!ai) return;
        ai->stopAllActions();
        ai->SelectAction(busiest.tag);
        actions = ai->getActionCount();
    };
    run.everySecond = [&] {
        UIController* ui = UIController::getInstance();
        peak = std::max(peak, liveBullets(ui->getEffectsLayer()) + liveBullets(ui->getPhysicsLayer()));
        // Once the action is over it starts again.
        if (ai && ai->getActionCount() != actions) {
            ai->stopAllActions();
            ai->SelectAction(busiest.tag);
            actions = ai->getActionCount();
        }
    };
    run.report = [&](benchmark::State& s) { s.counters["peak_bullets"] = peak; };
    battlebench::playBattle(state, run);
}

}  // namespace

BENCHMARK(BM_BossFight)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
