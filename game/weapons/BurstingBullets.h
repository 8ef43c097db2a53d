#pragma once

#include "game/weapons/EnemyShot.h"

// Boss shots that burst into a ring of guns of their own.

// A breathing bubble that bursts into a ring of guns at its time and is gone 1.5 s later.
class BurstingBubble : public EnemyShot {
public:
    void initBullet() override;
    void onEnter() override;

protected:
    virtual float burstTime() const = 0;
};

// The sea boss's big bubble: it rises from below the screen and bursts after 5 s.
class Bullet3OfBoss4 : public BurstingBubble {
public:
    static Bullet3OfBoss4* create();
    void onEnter() override;

protected:
    float burstTime() const override;
};

// A bubble that fades in and bursts 3 s after its delay.
class Bullet4OfBoss5 : public BurstingBubble {
public:
    static Bullet4OfBoss5* create(float delay);
    void onEnter() override;

protected:
    float burstTime() const override;

private:
    float delay_ = 0.f;
};

// The iron boss's charge: it rushes out braking hard, flares, and turns into eight dart guns.
class ExplosionBullet : public EnemyShot {
public:
    static ExplosionBullet* create(float angle);
    void initBullet() override;
    void initBody() override;
    void onEnter() override;

private:
    float angle_ = 0.f;
};

// Explodes at its time or its first hit, whichever comes first, throwing a ring of shots.
class AutoExplosionOfYizhiBoss : public EnemyShot {
public:
    static constexpr float kDefaultExplosionTime = 1.5f;

    static AutoExplosionOfYizhiBoss* create(const std::string& frameName);
    void onEnter() override;
    void OtherDealWhenContact(const BasePro& other) override;
    void setExplosionTime(float seconds) { explosionTime_ = seconds; }

private:
    void explode();
    float explosionTime_ = kDefaultExplosionTime;
    bool exploded_ = false;
};

// After 0.5 s explodes into a spinning circle of guns firing reversing shots.
class ExplosionCyclotronOfYizhiBoss : public EnemyShot {
public:
    static ExplosionCyclotronOfYizhiBoss* create(const std::string& frameName);
    void initBullet() override;
    void onEnter() override;
};
