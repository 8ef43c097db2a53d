#pragma once

#include "game/weapons/Bullet.h"

namespace engine {
class Armature;
}

// The yellow power-up's fire dragon: it rises from the player plane up and off the screen over
// six seconds, burning through every enemy it meets and breathing fire ahead of it.
class FireDragon : public Bullet {
public:
    static constexpr int kDefaultHurts = -700;
    static constexpr float kClimbTime = 6.f;
    static constexpr float kClimbAboveTop = 500.f;

    // 0 small ("xiaolong"), 1 middle ("zhonglong"), 2 big ("julong"); null for another type or
    // without its armature.
    static FireDragon* create(int type);

    void initBody() override;
    void onEnter() override;
    int getDragonType() const { return type_; }

private:
    void breathe();

    int type_ = 0;
};
