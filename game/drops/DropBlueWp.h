#pragma once

#include "game/drops/WpDrops.h"

// The blue power-up: the cats, the ice missiles or the swords, by the selected type-2 card.
class DropBlueWp : public WpDrops {
public:
    static DropBlueWp* create();
    DropBlueWp();

protected:
    void addCardWeapon(MainPlane* plane, int k, int hurts) override;
};
