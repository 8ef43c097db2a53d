#pragma once

#include "game/weapons/EnemyShot.h"

// Shots whose speed or heading changes on a timer.

// After 1.5 s it gains a tenth of its speed every frame.
class SpeedUpBulletOfYizhiBoss : public EnemyShot {
public:
    static SpeedUpBulletOfYizhiBoss* create(const std::string& frameName);
    void onEnter() override;
};

// Braked by its gun's damping for 0.5 s, then flying on at the speed it has left.
class SpeedDownAndUniform : public EnemyShot {
public:
    static SpeedDownAndUniform* create(const std::string& frameName);
    void onEnter() override;
};

// Hangs where its gun threw it for 2 s, then shoots at the player.
class FallBulletOfEyeBoss : public EnemyShot {
public:
    static FallBulletOfEyeBoss* create(const std::string& frameName);
    void onEnter() override;
};

// Turns back on itself a number of times at a fixed interval.
class BulletConvolution : public EnemyShot {
public:
    static constexpr float kDefaultDur = 0.2f;
    static constexpr int kDefaultTimes = 2;

    static BulletConvolution* create(WeaponDelegate* record);
    void onEnter() override;

    void setConvolutionDur(float seconds) { convolutionDur_ = seconds; }
    void setConvolutionTimes(int times) { convolutionTimes_ = times; }

private:
    float convolutionDur_ = kDefaultDur;
    int convolutionTimes_ = kDefaultTimes;
};
