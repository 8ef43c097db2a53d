#pragma once

#include "game/drops/DropGoodsType.h"

// Balance figures computed from the selected role, the upgrade grades and fixed coefficients.
class DataConfig {
public:
    // The damage (negative) of the card weapon a power-up of the kind gives for card k (the
    // card id mod 3): a coefficient of the kind and k, times the card-attack upgrade, times the
    // selected role's base damage. 0 for a kind or k without a weapon. The star changes nothing.
    static int getCardHurts(DropGoodsType kind, int k, int star);
    // The screen-clear skill's damage per firework shell and per tick of its burst: a share of
    // the role's base damage plus a part that shrinks as the base grows, times the skill's
    // upgrade. 0 for a role without base damage.
    static int getDazhaoHurtOfBullet();
    static int getDazhaoHurtOfLaser();
};
