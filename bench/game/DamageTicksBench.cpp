// N piercing bullets that hurt again every tenth of a second what they overlap (lasers on
// carriers, fire rings and damage areas, in turn), each in a lane of its own over its own
// enemy, for 3 s of game time with nothing drawn: the frame cost must grow in step with N.
#include <benchmark/benchmark.h>

#include "bench/game/BattleBench.h"
#include "engine/physics/PhysicsBody.h"
#include "game/battle/ContactMasks.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/PhysicsUnit.h"
#include "game/battle/UIController.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/DamageTicks.h"
#include "game/weapons/LaserBullets.h"
#include "game/weapons/SurroundBullets.h"

using namespace engine;

namespace {

// Wider than the largest fire ring's damage circle, so that no two bullets overlap: what grows
// with N is the ticking, not a pile of overlapping shapes.
constexpr float kLaneWidth = 700.f;
constexpr float kLaneY = 640.f;
constexpr float kAreaRadius = 120.f;

PhysicsLayer* battle() {
    return UIController::getInstance()->getPhysicsLayer();
}

void placeEnemy(const Vec2& at) {
    PhysicsUnit* enemy = PhysicsUnit::createWithFile("weapon.png");
    if (!enemy) return;
    enemy->setMaxHp(1 << 30);
    enemy->setPosition(at);
    contactmasks::applyMasks(enemy->getPhysicsBody(), contactmasks::kEnemyPlaneMasks);
    enemy->getPhysicsBody()->setGravityEnable(false);
    battle()->addChild(enemy);
}

Bullet* damageArea() {
    Bullet* area = Bullet::create("bullet_31.png");
    if (!area) return nullptr;
    area->setInvincible(true);
    area->setInvincibleAtEdge(true);
    area->setPhysicsBody(PhysicsBody::createCircle(kAreaRadius));
    contactmasks::applyMasks(area->getPhysicsBody(), contactmasks::kPlayerBulletMasks);
    area->getPhysicsBody()->setGravityEnable(false);
    damageticks::start(area);
    return area;
}

// A laser rides on a carrier below its enemy; a ring and an area sit on theirs.
Bullet* placeTicker(int index) {
    const Vec2 lane(kLaneWidth * static_cast<float>(index), kLaneY);
    placeEnemy(lane + Vec2(0.f, 100.f));
    Bullet* bullet = nullptr;
    switch (index % 3) {
        case 0:
            bullet = LaserBullet::create(2);
            break;
        case 1:
            bullet = BulletSurroundMainPl::create(1 + index % 3);
            break;
        default:
            bullet = damageArea();
            break;
    }
    if (!bullet) return nullptr;
    bullet->setHurts(-1);
    bullet->setPosition(lane);
    battle()->addChild(bullet);
    if (PhysicsBody* body = bullet->getPhysicsBody()) body->setVelocity(Vec2());
    return bullet;
}

void playTickers(benchmark::State& state, bool ticking) {
    const int count = static_cast<int>(state.range(0));
    battlebench::BattleRun run;
    run.frames = 3 * 60;
    run.drawArgument = -1;
    run.setUp = [count, ticking] {
        for (int i = 0; i < count; ++i) {
            Bullet* bullet = placeTicker(i);
            if (bullet && !ticking) damageticks::stop(bullet);
        }
    };
    battlebench::playBattle(state, run);
}

void BM_DamageTicks(benchmark::State& state) {
    playTickers(state, true);
}

// The same bullets over the same enemies with their ticks stopped, beside it: what the scene of N
// bullets costs a frame without the ticking (their actions, particles, motion and the step).
void BM_DamageTicksStill(benchmark::State& state) {
    playTickers(state, false);
}

}  // namespace

BENCHMARK(BM_DamageTicks)->Arg(16)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DamageTicksStill)->Arg(16)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);
