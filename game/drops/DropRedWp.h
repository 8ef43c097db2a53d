#pragma once

#include "game/drops/WpDrops.h"

// The red power-up: darts, the fire ring or the flower, by the selected type-1 card.
class DropRedWp : public WpDrops {
public:
    static DropRedWp* create();
    DropRedWp();

protected:
    void addCardWeapon(MainPlane* plane, int k, int hurts) override;
};
