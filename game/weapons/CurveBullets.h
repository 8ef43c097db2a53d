#pragma once

#include "game/weapons/EnemyShot.h"

enum BullDirection { BullDirection_Left = 0, BullDirection_Right = 1 };

// Shots that fly a Bezier curve from where they start.
class CurveBullet : public EnemyShot {
public:
    static CurveBullet* create(const std::string& frameName);
    void initBullet() override;
    void initBody() override;
    void onEnter() override;

protected:
    // The curve from the start (world coordinates) and its time.
    virtual void flyCurve(const engine::Vec2& start);
    void runCurve(float seconds, const engine::Vec2& c1, const engine::Vec2& c2, const engine::Vec2& end);
};

// A curve out beyond one side of the screen at half the starting height.
class CurveBullet2 : public CurveBullet {
public:
    static CurveBullet2* create(const std::string& frameName, BullDirection side);

protected:
    void flyCurve(const engine::Vec2& start) override;

private:
    BullDirection side_ = BullDirection_Left;
};

// The sea boss's bubble: it swells while it curves toward the player, then drifts.
class Bullet2OfBoss4 : public CurveBullet {
public:
    static Bullet2OfBoss4* create();
    void initBullet() override;
    void onEnter() override;

protected:
    void flyCurve(const engine::Vec2& start) override;
};

// The eye boss's curving eyeball: it swells and spins along its curve.
class BezierBulletOfEyeBoss : public CurveBullet {
public:
    static BezierBulletOfEyeBoss* create(const std::string& frameName);
    void onEnter() override;

protected:
    void flyCurve(const engine::Vec2& start) override;
};
