#pragma once

#include "game/weapons/Bullet.h"

// The blue power-up's flying sword: it slides out along its launch angle, fading in, turns on
// the closest enemy and cuts through at speed.
class AirazorBullet : public Bullet {
public:
    static AirazorBullet* create(const std::string& file, float angle, bool piercing);
    void initBullet() override;
    void initBody() override;
    void onEnter() override;

private:
    void strike();
    float angle_ = 0.f;
    bool piercing_ = false;
};
