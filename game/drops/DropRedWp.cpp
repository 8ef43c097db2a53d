/*
 * Builds the red power-up from the shared colour record and maps the selected card's number to one
 * of three weapon calls; timing and checks are left to WpDrops.
 */
#include "game/drops/DropRedWp.h"

#include "game/drops/CardWeapons.h"
#include "game/drops/DropAssets.h"
#include "game/drops/DropsFactory.h"

namespace {
const WpColour kRed{UnitId_RedWeapon, &dropassets::kRedWpFrame, DropGoodsType_RedWeapon, 1, 1};
}  // namespace

DropRedWp::DropRedWp() : WpDrops(kRed) {}

DropRedWp* DropRedWp::create() {
    return make<DropRedWp>(DropsFactory::dropFrame(kRed.frame->name()));
}

void DropRedWp::addCardWeapon(MainPlane* plane, int k, int hurts) {
    switch (k) {
        case 0:
            cardweapons::addFeibiao(plane, hurts);
            break;
        case 1:
            cardweapons::addFireCircle(plane, hurts);
            break;
        // k is a card id mod 3, so id 5 gives 2 and lands here.
        default:
            cardweapons::addFlower(plane, hurts);
            break;
    }
}
