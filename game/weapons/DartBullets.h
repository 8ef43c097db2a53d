#pragma once

#include "game/weapons/Bullet.h"

// The spinning darts: the red power-up's boomerang, small, rebounding and homing darts, and the
// bosses' darts.

// Flies out to the top of the screen, spins, and comes back toward the player.
class DartBullet : public Bullet {
public:
    static DartBullet* create(const std::string& frameName);
    void initBullet() override;
    void initBody() override;
    void onEnter() override;
};

// The special gun's small dart: a piercing spinning disc.
class DartBulletSmall : public Bullet {
public:
    static DartBulletSmall* create(const std::string& frameName);
    void initBullet() override;
    void initBody() override;
    void onEnter() override;
};

// A dart of a fan that bounces off the side and top walls once, then hits like any player shot.
class DartBulletRebounce : public Bullet {
public:
    static DartBulletRebounce* create(const std::string& frameName, int index);
    void initBullet() override;
    void initBody() override;
    void onEnter() override;
    void OtherDealWhenContact(const BasePro& other) override;

private:
    int index_ = 0;
};

// A big dart that wanders toward the closest enemy for 5 s, grinding whatever it overlaps.
class DartBulletTrace : public Bullet {
public:
    static DartBulletTrace* create(const std::string& frameName);
    void initBullet() override;
    void initBody() override;
    void onEnter() override;

private:
    void chase(float dt);
};

// The iron boss's falling dart.
class BossDart : public Bullet {
public:
    static BossDart* create(const std::string& frameName);
    void initBullet() override;
    void initBody() override;
    void onEnter() override;
};

// The ninja boss's big spinning dart: it pierces and keeps hurting the player while it overlaps.
class DartOfBoss3 : public Bullet {
public:
    static DartOfBoss3* create();
    void initBullet() override;
    void initBody() override;
    void onEnter() override;
};
