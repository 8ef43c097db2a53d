// The heaviest barrage scene of the shipped levels: the wave whose planes carry the most barrages
// with child barrages (ties go to the wave with the most weapons), its planes side by side at the
// top of the screen firing for 30 s of game time at a player that cannot be hurt. The frame
// cost of the weapons, their bullets, the bullets' own barrages and the physics, with nothing
// drawn and with the software backend, and how many barrage bullets fly.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/game/BattleBench.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "game/battle/GameData.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/config/BarrageList.h"
#include "game/config/DecryptUtil.h"
#include "game/config/LevelConfigLoader.h"
#include "game/effects/EffectsManager.h"
#include "game/planes/BasePlane.h"
#include "game/planes/MainPlane.h"
#include "game/weapons/EditorBullet.h"
#include "game/weapons/EditorWeaponFactory.h"

using namespace engine;

namespace {

constexpr int kLastLevel = 16;
constexpr float kPlanesY = 1000.f;
constexpr float kPlanesMargin = 120.f;

struct HeaviestWave {
    int level = -1;
    int wave = -1;                          // counted from 0
    std::vector<std::string> barrageLists;  // one per plane
    int childBarrages = 0;
    int weapons = 0;
};

// Reads every level's waves and weighs their barrages by the barrage file.
HeaviestWave findHeaviestWave() {
    FileUtils::getInstance()->setResourceRoot(ZUNA_BENCH_RESOURCES);
    DecryptUtil::installFileReadHook();
    LevelConfigLoader barrages;
    barrages.loadBarrages();
    HeaviestWave heaviest;
    for (int level = 0; level <= kLastLevel; ++level) {
        LevelConfigLoader waves;
        if (!waves.loadWaves(LevelConfigLoader::getEnemyConfigFileName(level))) continue;
        const auto& list = waves.getWaves();
        for (std::size_t index = 0; index < list.size(); ++index) {
            HeaviestWave candidate{level, static_cast<int>(index), {}, 0, 0};
            for (const auto& plane : list[index]->planes) {
                candidate.barrageLists.push_back(plane->barrageArr);
                for (const BarrageListItem& item : parseBarrageList(plane->barrageArr)) {
                    const WeaponInfoObjList* barrage = barrages.getWeaponConfigDataFromId(item.barrageId);
                    if (!barrage) continue;
                    for (const auto& entry : barrage->entries) {
                        ++candidate.weapons;
                        if (entry->childBarrageRule) ++candidate.childBarrages;
                    }
                }
            }
            if (std::make_pair(candidate.childBarrages, candidate.weapons) >
                std::make_pair(heaviest.childBarrages, heaviest.weapons))
                heaviest = candidate;
        }
    }
    return heaviest;
}

// A plane that only carries barrages and touches nothing.
class BarrageCarrier : public BasePlane {
public:
    static BarrageCarrier* create() {
        BarrageCarrier* plane = createUnit<BarrageCarrier>([](BarrageCarrier* p) { return p->init(); });
        plane->setCantContact();
        return plane;
    }
};

void armWave(const HeaviestWave& wave) {
    // The player plane has come by then.
    Director* director = Director::getInstance();
    const int arrival = static_cast<int>(PhysicsLayer::kPlaneDelay / battlebench::kFrame) + 2;
    for (int frame = 0; frame < arrival; ++frame) director->mainLoop(battlebench::kFrame);
    if (MainPlane* player = GameData::getInstance()->getMainPlane()) player->setInvincibleAbsolutely(1);
    const float width = director->getVisibleSize().width - 2.f * kPlanesMargin;
    const std::size_t count = wave.barrageLists.size();
    for (std::size_t i = 0; i < count; ++i) {
        BarrageCarrier* plane = BarrageCarrier::create();
        const float share = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
        plane->setPosition(Vec2(kPlanesMargin + width * share, kPlanesY));
        UIController::getInstance()->getPhysicsLayer()->addChild(plane);
        EditorWeaponFactory::createAndAddWeapon(plane, wave.barrageLists[i], false);
    }
}

int barrageBullets() {
    int bullets = 0;
    if (EffectsManager* layer = UIController::getInstance()->getEffectsLayer())
        for (Node* child : layer->getChildren())
            if (dynamic_cast<EditorBullet*>(child)) ++bullets;
    return bullets;
}

void BM_BattleHeaviestBarrage(benchmark::State& state) {
    const HeaviestWave wave = findHeaviestWave();
    if (wave.level < 0) {
        state.SkipWithError("no level has a wave with barrages");
        return;
    }
    int peak = 0;
    battlebench::BattleRun run;
    run.level = wave.level;
    run.frames = 30 * 60;
    run.setUp = [&wave, &peak] {
        armWave(wave);
        peak = 0;
    };
    run.everySecond = [&peak] { peak = std::max(peak, barrageBullets()); };
    run.report = [&wave, &peak](benchmark::State& s) {
        s.counters["bullets"] = static_cast<double>(barrageBullets());
        s.counters["peak_bullets"] = static_cast<double>(peak);
        s.counters["level"] = static_cast<double>(wave.level);
        s.counters["wave"] = static_cast<double>(wave.wave);
        s.counters["planes"] = static_cast<double>(wave.barrageLists.size());
        s.counters["child_barrages"] = static_cast<double>(wave.childBarrages);
    };
    battlebench::playBattle(state, run);
}

}  // namespace

// 0: nothing drawn; 1: the software backend.
BENCHMARK(BM_BattleHeaviestBarrage)->ArgName("software")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
