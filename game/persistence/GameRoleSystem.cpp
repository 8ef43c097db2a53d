/*
 * Loads and saves which roles are unlocked, prices them and computes a role's attack figure. The
 * records of the role table hold the live state, and roleInfo_Table keeps it between runs. A sale
 * arrives from GameBuySystem through onRoleGoodsGranted, which takes the gold, unlocks the role
 * and tells the open screens. The attack figure combines the role's own attack with upgrade grades
 * from GameGradeMsg and the selected cards held by the store.
 */
#include "game/persistence/GameRoleSystem.h"

#include <string>

#include "engine/base/Log.h"
#include "game/app/CProtocolManager.h"
#include "game/app/MessageNames.h"
#include "game/config/CsvMgr.h"
#include "game/persistence/GameBuySystem.h"
#include "game/persistence/GameGradeMsg.h"
#include "game/persistence/NewDataMgr.h"
#include "game/persistence/RewardTips.h"
#include "game/persistence/SqlStatement.h"

namespace {

constexpr int kRole2Goods = 101;
constexpr int kRole3Goods = 102;
constexpr int kLastRole3Goods = 200;
constexpr int kGoldPayType = 1;

// How much each grade of lines 1 to 3 adds to the role's own attack; lines 4 to 6 multiply the
// attack of the selected card of type 1 to 3.
constexpr double kWeaponShare = 0.25;
constexpr double kSkillShare = 0.5;
constexpr double kGoldShare = 0.1;
constexpr int kFirstCardLine = 4;
// All three types are added up, so this sets only the order of the additions.
constexpr int kCardTypesInFigureOrder[] = {3, 1, 2};

}  // namespace

GameRoleSystem::GameRoleSystem(StoreConnection* db) : db_(db) {
    initRoleInfo();
}

void GameRoleSystem::initRoleInfo() {
    // Overwrites fields of the role table's records, which therefore have to be loaded already; a
    // role without a saved row keeps the table's values.
    sqlEachRow(db_, "SELECT id, roleGrade, isunlock FROM roleInfo_Table", [this](const SqlStatement& row) {
        csvRoleUpgrade_s* role = getRoleConfigWithID(row.columnInt(0));
        if (!role) {
            engine::logWarning("store: saved role %d is not in the role table", row.columnInt(0));
            return;
        }
        role->roleGrade = row.columnInt(1);
        role->isUnlock = row.columnInt(2);
    });
}

csvRoleUpgrade_s* GameRoleSystem::getRoleConfigWithID(int roleId) const {
    return CsvMgr::GetInst()->GetCsvRoleUpgrade()->GetByID(roleId);
}

int GameRoleSystem::roleGoodsId(int roleId) {
    switch (roleId) {
        case 2:
            return kRole2Goods;
        case 3:
            return kRole3Goods;
        default:
            return 0;
    }
}

int GameRoleSystem::getRolePriceWithID(int roleId) const {
    const csvBuyList_s* goods = CsvMgr::GetInst()->GetCsvBuyList()->GetByID(roleGoodsId(roleId));
    if (!goods) return 0;
    // For goods not paid in gold the price field is used, with any fraction cut off.
    return goods->payType == kGoldPayType ? goods->goldPrice : static_cast<int>(goods->price);
}

void GameRoleSystem::setRoleLockState(int roleId, bool unlocked) {
    if (csvRoleUpgrade_s* role = getRoleConfigWithID(roleId)) role->isUnlock = unlocked ? 1 : 0;
    updateTable(TableKey_IsUnlock, roleId, unlocked ? 1 : 0);
    // Locking a role ends here; only an unlock is announced, under the name found by a key such as
    // rolename2.
    if (!unlocked) return;
    std::string name = NewDataMgr::getInstance()->getXmlStringWithKey("rolename" + std::to_string(roleId));
    RewardTips::get()->addItemTips(RewardTips::kRoleUnlocked, name);
}

void GameRoleSystem::updateTable(TableKey key, int roleId, int value) {
    // SQL parameters can stand for values but not for column names, so each column needs a
    // statement of its own.
    const char* sql = key == TableKey_RoleGrade ? "UPDATE roleInfo_Table SET roleGrade = ? WHERE id = ?"
                                                : "UPDATE roleInfo_Table SET isunlock = ? WHERE id = ?";
    sqlRun(db_, sql, {value, roleId});
}

int GameRoleSystem::getRoleGradeWithID(int id) const {
    const GameGradeMsg* grades = NewDataMgr::getInstance()->getGameGradeMsg();
    return grades ? grades->getGradeWithType(id) : 0;
}

int GameRoleSystem::getRoleAttackFigure(int roleId) const {
    const csvRoleUpgrade_s* role = getRoleConfigWithID(roleId);
    if (!role) return 0;
    NewDataMgr* store = NewDataMgr::getInstance();
    auto grade = [this](int line) { return static_cast<double>(getRoleGradeWithID(line)); };
    double figure =
        role->roleAtk * (1 + kGoldShare * grade(3) + kWeaponShare * grade(1) + kSkillShare * grade(2));
    for (int type : kCardTypesInFigureOrder) {
        const csvCardAtkPConfig_s* card =
            CsvMgr::GetInst()->GetCsvCardAtkPConfig()->GetByID(store->getOptionCardId(type));
        if (card) figure += card->cardAtk * (1 + grade(kFirstCardLine + type - 1));
    }
    // Rounding down happens once, on the total, so fractions of the separate parts still count
    // together.
    return static_cast<int>(figure);
}

void GameRoleSystem::onRoleGoodsGranted(int goodsId) {
    if (goodsId < kRole2Goods || goodsId > kLastRole3Goods) {
        engine::logWarning("goods %d does not sell a role", goodsId);
        return;
    }
    payGoldForGoods(goodsId);
    // Goods 101 unlocks role 2; every other id let through above, 102 to 200, unlocks role 3.
    setRoleLockState(goodsId == kRole2Goods ? 2 : 3, true);
    // sendBuySuccessMsg posts nothing itself for roles, so the refresh messages have to come from
    // here, after the charge and the unlock.
    CProtocolManager::sendNotificationMsg(msg::kToTaskbar, EProtocolID_RefreshGold);
    CProtocolManager::sendNotificationMsg(msg::kToRole, EProtocolID_RoleGoodsBought);
    CProtocolManager::sendNotificationMsg(msg::kToRole, EProtocolID_RoleUnlocked);
}
