#pragma once

#include "game/weapons/EnemyShot.h"

// Shots that drift and sink: light bodies pushed by a new small random force now and then.
class FallingBullet : public EnemyShot {
public:
    static FallingBullet* create(const std::string& frameName);
    void initBody() override;
    void onEnter() override;

protected:
    virtual float damping() const;
    // The first push and the renewed ones (every interval).
    virtual void startDrift();
};

// Starts drifting after 0.2 s and changes its push ten times a second, sinking faster.
class FallingBulletEX : public FallingBullet {
public:
    static FallingBulletEX* create(const std::string& frameName);

protected:
    float damping() const override;
    void startDrift() override;
};
