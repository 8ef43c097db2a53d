#pragma once

#include "game/weapons/BulletType.h"
#include "game/weapons/EnemyShot.h"

// Shots that loop down the screen around a sinking pivot.
class HelixBullet : public EnemyShot {
public:
    static HelixBullet* create(const std::string& frameName);
    void initBullet() override;
    void initBody() override;
    void onEnter() override;

protected:
    void startLooping();
    void stopLooping();

private:
    void loop(float dt);
    engine::Vec2 pivot_;
};

// Loops for 1 s, then breaks off toward the player.
class HelixBulletEx : public HelixBullet {
public:
    static HelixBulletEx* create(const std::string& frameName);
    void onEnter() override;
};

// The sea boss's floating bubble: it bobs until its delay is up, then sinks, swerving, and
// ends by rushing the player.
class Bullet1OfBoss4 : public EnemyShot {
public:
    static Bullet1OfBoss4* create(ResTag tag, float delay);
    void onEnter() override;

private:
    void swerve(float dt);
    float delay_ = 0.f;
};
