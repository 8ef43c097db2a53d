#include "game/persistence/UpgradeLines.h"

namespace {

constexpr UpgradeLine kLines[kUpgradeLineCount] = {
    {1, 3, 301, "nvshen_"},       // the weapon level a battle starts with
    {2, 10, 401, "bisha_"},       // screen-clear skill damage
    {3, 5, 501, "jinbi_"},        // gold bonus of a won battle
    {4, 10, 601, "hongseqiu_"},   // type-1 card attack
    {5, 10, 701, "lanseqiu_"},    // type-2 card attack and card damage in battle
    {6, 10, 801, "huangseqiu_"},  // type-3 card attack
};

}  // namespace

const UpgradeLine* upgradeLines() {
    return kLines;
}

const UpgradeLine* findUpgradeLine(int type) {
    return type >= 1 && type <= kUpgradeLineCount ? &kLines[type - 1] : nullptr;
}
