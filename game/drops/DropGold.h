#pragma once

#include "game/battle/PhysicsUnit.h"

// A pickup. The pickups come with the drops; until then the drop factory makes none, and this is
// what the player plane asks of the ones it scatters at its last death.
class DropGold : public PhysicsUnit {
public:
    // Comes to the next player plane once it has entered.
    virtual void ListenMainplFuhuo() {}
    virtual float getMagnetDis() const { return magnetDis_; }
    virtual void setMagnetDis(float distance) { magnetDis_ = distance; }

private:
    float magnetDis_ = 150.f;
};
