#pragma once

#include "game/battle/PhysicsUnit.h"

// The player plane. Its flight, guns, shield and fly-out come with the player's side of the
// battle; until then it is a unit that does nothing of its own.
class MainPlane : public PhysicsUnit {
public:
    // Flies out of the top of the screen after a win, then ends the level.
    void FlyUp() {}
    // Raises a shield.
    void AddProtect() {}
    void startProtect() {}
    void gameEnd() {}
    void PlayDaZhao() {}
    void setNeedTrackParticle(bool) {}
};
