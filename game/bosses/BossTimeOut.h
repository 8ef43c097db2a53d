#pragma once

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

// The fight's time limit: once it has passed, stones rain down, faster and faster, until the
// boss dies (the node goes with it, or is taken off the boss).
class BossTimeOut : public engine::Node {
public:
    static constexpr float kDefaultLimit = 30.f;
    static constexpr float kDefaultInterval = 1.5f;
    static constexpr float kShortestInterval = 0.3f;
    static constexpr float kSpeedUpEvery = 0.25f;
    static constexpr float kSpeedUpStep = 0.01f;
    static constexpr int kColumns = 20;

    static BossTimeOut* create() { return engine::createAndInit<BossTimeOut>(); }

    void setMaxTime(float seconds) { limit_ = seconds; }
    float getMaxTime() const { return limit_; }
    void setInterval(float seconds) { interval_ = seconds; }
    float getInterval() const { return interval_; }
    int getLastColumn() const { return lastColumn_; }

    // Waits out the limit, then TimeOut.
    void TimeCutdown();
    void TimeOut();
    // The stone loop: wait the interval, drop a stone, again.
    void StartTiming();
    void speedUp(float dt);
    // Where the next stone falls from: above the screen, never in the last stone's column.
    engine::Vec2 randPos();
    void Fallingstone();

    void onEnter() override;

private:
    float limit_ = kDefaultLimit;
    float interval_ = kDefaultInterval;
    int lastColumn_ = 0;
    bool started_ = false;
};
