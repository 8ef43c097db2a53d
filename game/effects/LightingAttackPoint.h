#pragma once

#include "game/weapons/Bullet.h"

// Where the chain lightning strikes an enemy: an unseen round hit that deals the chain's damage
// to what it touches and fades out of the world half a second later.
class LightingAttackPoint : public Bullet {
public:
    static constexpr int kMyId = 37;
    static constexpr float kRadius = 20.f;
    static constexpr float kLifetime = 0.5f;

    static LightingAttackPoint* create(int hurts);

    void initBody() override;
    void onEnter() override;
};
