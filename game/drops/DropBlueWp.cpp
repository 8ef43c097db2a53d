/*
 * Supplies the blue settings to the shared weapon power-up base and picks the card weapon to add.
 * The constructor and create both read kBlue, so the pickup's picture and its settings stay
 * together.
 */
#include "game/drops/DropBlueWp.h"

#include "game/drops/CardWeapons.h"
#include "game/drops/DropAssets.h"
#include "game/drops/DropsFactory.h"

namespace {
const WpColour kBlue{UnitId_BlueWeapon, &dropassets::kBlueWpFrame, DropGoodsType_BlueWeapon, 2, 3};
}  // namespace

DropBlueWp::DropBlueWp() : WpDrops(kBlue) {}

DropBlueWp* DropBlueWp::create() {
    return make<DropBlueWp>(DropsFactory::dropFrame(kBlue.frame->name()));
}

void DropBlueWp::addCardWeapon(MainPlane* plane, int k, int hurts) {
    switch (k) {
        case 0:
            cardweapons::addCat(plane, hurts);
            break;
        case 1:
            cardweapons::addMissile(plane, hurts);
            break;
        // Every value but 0 and 1 ends here, so a weapon is always chosen.
        default:
            cardweapons::addIcePiton(plane, hurts);
            break;
    }
}
