#include "game/config/DataConfig.h"

#include "game/persistence/GameGradeMsg.h"
#include "game/persistence/NewDataMgr.h"
#include "game/weapons/WeaponFactory.h"

namespace {

// The upgrade line that raises every card weapon.
constexpr int kCardAttackLine = 5;
// The upgrade line of the screen-clear skill.
constexpr int kSkillAttackLine = 2;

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

int selectedRoleBaseHurts() {
    return WeaponFactory::roleBaseHurts(NewDataMgr::getInstance()->getOptionRoleId());
}

float upgradeAttack(int line) {
    const GameGradeMsg* grades = NewDataMgr::getInstance()->getGameGradeMsg();
    return grades ? grades->getObjectAtkWithCurLv(line) : 0.f;
}

// (share x B + inverse / B) x (a + 1), the division an integer one. A role without base damage
// (B = 0) deals none rather than dividing by zero.
int skillHurts(int share, int inverse) {
    const int base = selectedRoleBaseHurts();
    if (base == 0) return 0;
    const int hurts = share * base + inverse / base;
    return static_cast<int>(static_cast<float>(hurts) * (upgradeAttack(kSkillAttackLine) + 1.f));
}

}  // namespace

int DataConfig::getDazhaoHurtOfBullet() {
    return skillHurts(5, 500000);
}

int DataConfig::getDazhaoHurtOfLaser() {
    return skillHurts(30, 3000000);
}

int DataConfig::getCardHurts(DropGoodsType kind, int k, int) {
    const float base = static_cast<float>(selectedRoleBaseHurts());
    const float attack = upgradeAttack(kCardAttackLine);
    // Single precision in this order, truncated: the shipped balance was measured so.
    const float hurts = coefficient(kind, k) * (attack / 5.f + 1.f) * base;
    return static_cast<int>(hurts);
}
