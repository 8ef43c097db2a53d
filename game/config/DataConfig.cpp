#include "game/config/DataConfig.h"

#include "game/persistence/GameGradeMsg.h"
#include "game/persistence/NewDataMgr.h"
#include "game/weapons/WeaponFactory.h"

namespace {

// The upgrade line that raises every card weapon.
constexpr int kCardAttackLine = 5;

// By power-up colour (red, blue, yellow) and k.
constexpr float kCardCoefficients[3][3] = {
    {3.09f, 0.32f, 4.15f},
    {3.06f, 8.88f, 6.09f},
    {5.06f, 2.16f, 3.8f},
};

float coefficient(DropGoodsType kind, int k) {
    if (kind < DropGoodsType_RedWeapon || kind > DropGoodsType_YellowWeapon || k < 0 || k > 2) return 0.f;
    return kCardCoefficients[kind - DropGoodsType_RedWeapon][k];
}

}  // namespace

int DataConfig::getCardHurts(DropGoodsType kind, int k, int) {
    NewDataMgr* store = NewDataMgr::getInstance();
    const float base = static_cast<float>(WeaponFactory::roleBaseHurts(store->getOptionRoleId()));
    const GameGradeMsg* grades = store->getGameGradeMsg();
    const float attack = grades ? grades->getObjectAtkWithCurLv(kCardAttackLine) : 0.f;
    // Single precision in this order, truncated: the shipped balance was measured so.
    const float hurts = coefficient(kind, k) * (attack / 5.f + 1.f) * base;
    return static_cast<int>(hurts);
}
