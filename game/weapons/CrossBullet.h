#pragma once

#include "game/weapons/Bullet.h"

// The blue gun's cross: it swings between its gun's angle and the mirror of it, flickering gold,
// always flying the way it points.
class CrossBullet : public Bullet {
public:
    static CrossBullet* create(const std::string& frameName, Weapon* weapon);
    void initBullet() override;
    void initBody() override;
    void onEnter() override;

private:
    void flicker();
    float swing_ = 0.f;
};
