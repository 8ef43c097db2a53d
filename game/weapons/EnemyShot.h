#pragma once

#include "game/weapons/Bullet.h"

// An enemy's special shot: the plain bullet body with the enemy-bullet masks, and the drifting
// pushes several of them sink by.
class EnemyShot : public Bullet {
public:
    void initBody() override;

protected:
    void takeEnemyMasks();
    // Replaces the forces on the body with (sideways x u[-1, 1], -down x u[0, 1]).
    void drift(float sideways, float down);
};
