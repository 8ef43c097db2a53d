#pragma once

#include "game/effects/BaseExplosion.h"

// A large enemy's end, four seconds long: blasts up its length, then all over it, three rings
// and a last big blast, fire and smoke; the plane itself vanishes in the middle of it.
class SpecialEnemyPlaneExpl : public BaseExplosion {
public:
    static constexpr float kHideTime = 2.7f;
    static constexpr float kRemoveTime = 3.9f;

    static SpecialEnemyPlaneExpl* create() { return engine::createAndInit<SpecialEnemyPlaneExpl>(); }

    void StartExplosion() override;
};
