/*
 * Holds what plane behaviours share: setup of the window size and aggression, and a return to a
 * common spot that chains into the behaviour's own NextAction.
 */
#include "game/planes/PlaneAI.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "game/planes/BasePlane.h"

using namespace engine;

namespace {
constexpr float kBackToMiddleTime = 0.5f;
constexpr float kMiddleHeight = 0.75f;
}  // namespace

bool PlaneAI::init() {
    if (!Node::init()) return false;
    windowSize_ = Director::getInstance()->getWinSize();
    aggression_ = kDefaultAggression;
    return true;
}

void PlaneAI::FixPositionBeforeNext() {
    if (!target_) return;
    const Vec2 middle(windowSize_.width * 0.5f, windowSize_.height * kMiddleHeight);
    // In a 640 by 960 window the goal is (320, 720).
    target_->runAction(Sequence::create(MoveTo::create(kBackToMiddleTime, middle),
                                        CallFunc::create([this] { NextAction(); })));
}
