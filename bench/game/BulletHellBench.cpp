// A battle of level 9 holding N live enemy bullets, with contacts dispatched and nothing drawn:
// BM_BulletHell streams them down the screen (N / 130 enter a frame and as many leave through
// the bottom edge), BM_BulletHellStatic holds them still. BM_EmptyBattleFrame is the same battle
// with no units at all: the fixed cost of a frame, and BM_EmptyFrameLiveFloor what of it is the
// battle's own live animations, stepped bare.
#include <benchmark/benchmark.h>

#include <chipmunk/chipmunk.h>
#include "bench/game/BattleBench.h"
#include "bench/game/BulletHellStream.h"

#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/particles/ParticleCache.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/ChipmunkSpace.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/platform/FileUtils.h"
#include "game/battle/BattleAssets.h"
#include "game/battle/GameData.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/config/DecryptUtil.h"
#include "game/planes/MainPlane.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/BulletFactory.h"

using namespace engine;

namespace {

constexpr int kLevel = 9;
constexpr int kFrames = 4 * 60;

void fire(const bullethell::Launch& launch) {
    Bullet* bullet = GameData::getInstance()->getBulletFactory()->createBullet(
        nullptr, BulletType_EnemyBullet_Default, ResTag_Orb31);
    if (!bullet) return;
    bullet->setPosition(launch.position);
    UIController::getInstance()->getPhysicsLayer()->addChild(bullet);
    if (PhysicsBody* body = bullet->getPhysicsBody()) body->setVelocity(launch.velocity);
}

int bulletsFlying() {
    int bullets = 0;
    for (Node* child : UIController::getInstance()->getPhysicsLayer()->getChildren())
        if (dynamic_cast<Bullet*>(child)) ++bullets;
    return bullets;
}

// The player plane, which the bullets cannot hurt, has come before the bullets do.
void letThePlayerArrive() {
    Director* director = Director::getInstance();
    const int arrival = static_cast<int>(PhysicsLayer::kPlaneDelay / battlebench::kFrame) + 2;
    for (int frame = 0; frame < arrival; ++frame) director->mainLoop(battlebench::kFrame);
    if (MainPlane* player = GameData::getInstance()->getMainPlane()) player->setInvincibleAbsolutely(1);
}

void playBulletHell(benchmark::State& state, bool falling) {
    const int bullets = static_cast<int>(state.range(0));
    bullethell::Stream stream(bullets, falling);
    battlebench::BattleRun run;
    run.level = kLevel;
    run.frames = kFrames;
    run.setUp = [&] {
        stream = bullethell::Stream(bullets, falling);
        letThePlayerArrive();
        for (const bullethell::Launch& launch : stream.initial()) fire(launch);
    };
    run.everyFrame = [&] {
        for (const bullethell::Launch& launch : stream.spawns()) fire(launch);
    };
    run.report = [bullets](benchmark::State& s) {
        s.counters["live"] = static_cast<double>(bulletsFlying());
        s.counters["per_bullet"] =
            benchmark::Counter(static_cast<double>(kFrames) * bullets,
                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    };
    battlebench::playBattle(state, run, false);
}

void BM_BulletHell(benchmark::State& state) {
    playBulletHell(state, true);
}
void BM_BulletHellStatic(benchmark::State& state) {
    playBulletHell(state, false);
}

void BM_EmptyBattleFrame(benchmark::State& state) {
    battlebench::BattleRun run;
    run.level = kLevel;
    run.frames = 10 * 60;
    // The player plane is held back too.
    run.setUp = [] { UIController::getInstance()->getPhysicsLayer()->stopAllActions(); };
    battlebench::playBattle(state, run, false);
}

// The floor of BM_EmptyFrameFloor (an empty space stepped, a scheduler) plus what an empty battle
// must animate every frame whatever is optimised: the ground fog's particles (its own file, run
// until it holds as many as in a battle) and the HUD gift button's endless blink (a fade out and
// in on a node), through a scheduler and an action manager of their own.
void BM_EmptyFrameLiveFloor(benchmark::State& state) {
    FileUtils::getInstance()->setResourceRoot(ZUNA_BENCH_RESOURCES);
    DecryptUtil::installFileReadHook();
    RefPtr<ParticleSystem> fog(ParticleCache::getInstance()->create(battleassets::kGroundFog.name()));
    if (!fog) {
        state.SkipWithError("no fog");
        return;
    }
    RefPtr<Node> flash(Node::create());
    cpSpace* space = newChipmunkSpace();
    {
        Scheduler scheduler;
        ActionManager actions;
        actions.addAction(
            RepeatForever::create(Sequence::create(FadeOut::create(0.5f), FadeIn::create(0.5f))), flash.get(),
            false);
        scheduler.scheduleUpdate(&actions, kPrioritySystem, false, [&](float dt) { actions.update(dt); });
        scheduler.scheduleUpdate(fog.get(), 0, false, [&](float dt) { fog->update(dt); });
        for (int frame = 0; frame < 10 * 60; ++frame) scheduler.update(battlebench::kFrame);
        for (auto _ : state) {
            cpSpaceStep(space, battlebench::kFrame);
            scheduler.update(battlebench::kFrame);
        }
        state.counters["fog"] = static_cast<double>(fog->getParticleCount());
        actions.removeAllActions();
    }
    cpSpaceFree(space);
}

}  // namespace

BENCHMARK(BM_BulletHell)->Arg(1024)->Arg(2048)->Arg(4096)->Arg(8192)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BulletHellStatic)->Arg(1024)->Arg(2048)->Arg(4096)->Arg(8192)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyBattleFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyFrameLiveFloor)->Unit(benchmark::kMicrosecond);
