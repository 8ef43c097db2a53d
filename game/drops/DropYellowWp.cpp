/*
 * Builds the yellow power-up, whose card 1 works differently from the other two: its effect
 * travels as the reward's buff, set on entering, while cards 0 and 2 add a weapon through
 * addCardWeapon after the WpDrops delay.
 */
#include "game/drops/DropYellowWp.h"

#include "game/drops/CardWeapons.h"
#include "game/drops/DropAssets.h"
#include "game/drops/DropsFactory.h"

namespace {

const WpColour kYellow{UnitId_YellowWeapon, &dropassets::kYellowWpFrame, DropGoodsType_YellowWeapon, 3, 2};
constexpr int kLightingCard = 1;

// The lightning buff of each star, 1 to 5: more links and longer with more stars.
constexpr BuffStruct kLightingByStar[] = {
    {BuffId_Lighting1, 5.f}, {BuffId_Lighting1, 5.f},  {BuffId_Lighting2, 8.f},
    {BuffId_Lighting2, 8.f}, {BuffId_Lighting3, 10.f},
};

}  // namespace

DropYellowWp::DropYellowWp() : WpDrops(kYellow) {}

DropYellowWp* DropYellowWp::create() {
    return make<DropYellowWp>(DropsFactory::dropFrame(kYellow.frame->name()));
}

void DropYellowWp::onEnter() {
    WpDrops::onEnter();
    // The buff is chosen here and not in addCardWeapon, because the reward must already hold it
    // when the pickup is collected.
    if (getCardK() == kLightingCard && couldAddWp()) addLighting(getCardStar());
}

void DropYellowWp::addLighting(int star) {
    // Stars count from 1 and the table from 0: star 3 reads entry 2, Lighting2 for 8 seconds. A
    // star outside 1 to 5 leaves the reward's buff as it was.
    if (star < 1 || star > 5) return;
    getReward().setBuff(kLightingByStar[star - 1]);
}

void DropYellowWp::addCardWeapon(MainPlane* plane, int k, int hurts) {
    switch (k) {
        case 0:
            cardweapons::addDragon(plane, hurts);
            break;
        case kLightingCard:
            // Given as the pickup's buff.
            break;
        default:
            cardweapons::addLaser(plane, hurts);
            break;
    }
}
