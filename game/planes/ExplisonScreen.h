#pragma once

#include "game/battle/PhysicsUnit.h"

// The player's screen-clearing explosion. Its blast comes with the player plane; until then it
// is a unit without a body that touches nothing.
class ExplisonScreen : public PhysicsUnit {
public:
    static ExplisonScreen* create() {
        return createUnit<ExplisonScreen>([](ExplisonScreen* unit) { return unit->init(); });
    }
};
