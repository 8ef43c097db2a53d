// The chain lightning of the biggest lightning buff (three links) striking over a field of N
// enemies for 3 s of game time, with nothing drawn: each strike looks for the nearest enemy not
// struck yet once per link, so the cost of the strikes must grow in step with N.
#include <benchmark/benchmark.h>

#include "bench/game/BattleBench.h"
#include "engine/physics/PhysicsBody.h"
#include "game/battle/ContactMasks.h"
#include "game/battle/GameData.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/PhysicsUnit.h"
#include "game/battle/UIController.h"
#include "game/effects/NewLightingLayer.h"

using namespace engine;

namespace {

constexpr int kLinks = 3;
constexpr int kColumns = 32;

// In a grid over the upper screen, all of them in reach of the chain.
void placeEnemy(int index) {
    PhysicsLayer* battle = UIController::getInstance()->getPhysicsLayer();
    PhysicsUnit* enemy = PhysicsUnit::createWithFile("weapon.png");
    if (!battle || !enemy) return;
    enemy->setMaxHp(1 << 30);
    enemy->setPosition(
        Vec2(20.f + 20.f * (index % kColumns), 500.f + 10.f * static_cast<float>(index / kColumns)));
    contactmasks::applyMasks(enemy->getPhysicsBody(), contactmasks::kEnemyPlaneMasks);
    enemy->getPhysicsBody()->setGravityEnable(false);
    battle->addChild(enemy);
    GameData::getInstance()->AddEnemyPlane(enemy);
}

void BM_ChainLightning(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    battlebench::BattleRun run;
    run.frames = 3 * 60;
    run.drawArgument = -1;
    run.setUp = [count] {
        for (int i = 0; i < count; ++i) placeEnemy(i);
        if (PhysicsLayer* battle = UIController::getInstance()->getPhysicsLayer())
            battle->addChild(NewLightingLayer::create(kLinks, -1), -2000);
    };
    battlebench::playBattle(state, run);
}

}  // namespace

BENCHMARK(BM_ChainLightning)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);
