#pragma once

#include "game/drops/WpDrops.h"

// The yellow power-up: the fire dragon, the chain lightning or the lasers, by the selected
// type-3 card. The lightning is a buff the pickup carries from the moment it appears.
class DropYellowWp : public WpDrops {
public:
    static DropYellowWp* create();
    DropYellowWp();

    void onEnter() override;
    // Sets the lightning buff of the card's star as the pickup's reward.
    void addLighting(int star);

protected:
    void addCardWeapon(MainPlane* plane, int k, int hurts) override;
};
