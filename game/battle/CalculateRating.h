#pragma once

#include "engine/scene/Node.h"
#include "game/battle/BossGrade.h"

// The clock of a boss fight: it counts whole seconds from the boss's entrance, and when the boss
// dies it rates the fight, awards its score and shows the rating banner.
class CalculateRating : public engine::Node {
public:
    static constexpr float kTick = 1.f;

    static CalculateRating* create() { return engine::createAndInit<CalculateRating>(); }

    void setBossType(int type) { bossType_ = type; }
    int getBossType() const { return bossType_; }
    float getElapsed() const { return elapsed_; }

    void startRating();
    // One tick counts one second, whatever the frame time.
    void updateTime(float dt);
    BossRating getRating() const;
    // Keeps the fastest boss fight among the play counters.
    void SurvivalTimeRecord();
    // Rates the fight once: records it, awards its score and shows the banner.
    void showRating();

    // The score each rating awards.
    static int scoreOf(BossRating rating);

private:
    void showBanner(BossRating rating);

    float elapsed_ = 0.f;
    int bossType_ = 1001;
    bool shown_ = false;
};
