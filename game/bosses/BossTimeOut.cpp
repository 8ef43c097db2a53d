/*
 * Runs two loops once the limit has passed: a schedule that shortens the interval, and a chain of
 * actions that drops a stone per interval. They share interval_, which the chain reads anew for
 * each wait, so a shortening shows from the next wait on.
 */
#include "game/bosses/BossTimeOut.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/actions/DelayedCall.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/effects/FallingStone.h"
#include "game/planes/EnemyPlaneController.h"

using namespace engine;

namespace {
const char* const kSpeedUpKey = "bossTimeOutSpeedUp";
const char* const kLimitKey = "bossTimeOutLimit";
constexpr float kAboveScreen = 70.f;
constexpr float kColumnJitter = 10.f;
}  // namespace

void BossTimeOut::onEnter() {
    Node::onEnter();
    // Re-entering (a scene switch) does not start a second clock.
    if (started_) return;
    started_ = true;
    TimeCutdown();
}

void BossTimeOut::TimeCutdown() {
    scheduleOnce([this](float) { TimeOut(); }, limit_, kLimitKey);
}

void BossTimeOut::TimeOut() {
    schedule([this](float dt) { speedUp(dt); }, kSpeedUpEvery, kSpeedUpKey);
    StartTiming();
}

// From the default 1.5 s down to the floor of 0.3 s takes 120 steps of 0.01, one per 0.25 s: about
// 30 s.
void BossTimeOut::speedUp(float) {
    interval_ = std::max(kShortestInterval, interval_ - kSpeedUpStep);
}

void BossTimeOut::StartTiming() {
    runAction(callAfter(interval_, [this] {
        Fallingstone();
        StartTiming();
    }));
}

// lastColumn_ starts at 0, so the first stone does not fall in column 0. Column 5 on a 640 wide
// window gives x = 160, plus or minus up to 10.
Vec2 BossTimeOut::randPos() {
    int column = lastColumn_;
    while (column == lastColumn_) column = randomInt(0, kColumns);
    lastColumn_ = column;
    const Size win = Director::getInstance()->getWinSize();
    const float x = win.width / kColumns * column + (2.f * rand0To1() - 1.f) * kColumnJitter;
    return Vec2(x, win.height + kAboveScreen);
}

void BossTimeOut::Fallingstone() {
    PhysicsLayer* layer = UIController::getInstance()->getPhysicsLayer();
    // With no battle layer the stone is skipped, but the loop in StartTiming goes on.
    if (!layer) return;
    FallingStone* stone = FallingStone::create();
    if (!stone) return;
    stone->setPosition(randPos());
    layer->addChild(stone, 0, EnemyPlaneController::kFallingStoneTag);
}
