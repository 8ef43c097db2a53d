#pragma once

#include "game/weapons/Bullet.h"

// Boss shots that burst into a ring of guns of their own.

// The sea boss's big bubble: it rises breathing from below the screen and bursts after 5 s.
class Bullet3OfBoss4 : public Bullet {
public:
    static Bullet3OfBoss4* create();
    void initBullet() override;
    void initBody() override;
    void onEnter() override;
};

// A bubble that fades in and bursts 3 s after its delay, gone 1.5 s later.
class Bullet4OfBoss5 : public Bullet {
public:
    static Bullet4OfBoss5* create(float delay);
    void initBullet() override;
    void initBody() override;
    void onEnter() override;

private:
    float delay_ = 0.f;
};

// The iron boss's charge: it rushes out braking hard, flares, and turns into eight dart guns.
class ExplosionBullet : public Bullet {
public:
    static ExplosionBullet* create(float angle);
    void initBullet() override;
    void initBody() override;
    void onEnter() override;

private:
    float angle_ = 0.f;
};

// Explodes at its time or its first hit, whichever comes first, throwing a ring of shots.
class AutoExplosionOfYizhiBoss : public Bullet {
public:
    static constexpr float kDefaultExplosionTime = 1.5f;

    static AutoExplosionOfYizhiBoss* create(const std::string& frameName);
    void initBody() override;
    void onEnter() override;
    void OtherDealWhenContact(const BasePro& other) override;
    void setExplosionTime(float seconds) { explosionTime_ = seconds; }

private:
    void explode();
    float explosionTime_ = kDefaultExplosionTime;
    bool exploded_ = false;
};

// After 0.5 s explodes into a spinning circle of guns firing reversing shots.
class ExplosionCyclotronOfYizhiBoss : public Bullet {
public:
    static ExplosionCyclotronOfYizhiBoss* create(const std::string& frameName);
    void initBullet() override;
    void initBody() override;
    void onEnter() override;
};
