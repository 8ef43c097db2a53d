#pragma once

#include "game/weapons/Bullet.h"

namespace engine {
class Sprite;
}

// The red power-up's flower: it rises to the upper screen, opens and spins, grinding everything
// in a wide circle, and ends in a blast.
class FlowerBullet : public Bullet {
public:
    static FlowerBullet* create();
    void initBullet() override;
    void initBody() override;
    void onEnter() override;

    bool hasBlown() const { return blown_; }

private:
    void addPictures();
    void blow();

    engine::Sprite* flower_ = nullptr;  // children
    engine::Sprite* flashes_[2] = {nullptr, nullptr};
    bool blown_ = false;
};

// A petal that spins up and off the top of the screen, cutting through.
class ThreePetalsBullet : public Bullet {
public:
    static ThreePetalsBullet* create(const std::string& file);
    void initBullet() override;
    void initBody() override;
    void onEnter() override;
};
