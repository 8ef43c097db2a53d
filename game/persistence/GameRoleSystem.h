#pragma once

#include "game/config/CsvRecords.h"

class StoreConnection;

// The three roles: which are unlocked, what a locked one costs, and its attack figure. The role
// table's records are the live copies; roleInfo_Table keeps them between runs.
class GameRoleSystem {
public:
    // The column an update writes.
    enum TableKey { TableKey_IsUnlock = 0, TableKey_RoleGrade = 1 };

    static constexpr int kRoleCount = 3;

    // Loads the saved roles into the role table's records.
    explicit GameRoleSystem(StoreConnection* db);

    void initRoleInfo();
    csvRoleUpgrade_s* getRoleConfigWithID(int roleId) const;
    // The price shown for a locked role: its goods row's gold price when sold for gold, else the
    // shown price figure; 0 for role 1 or any other id.
    int getRolePriceWithID(int roleId) const;
    // Saves the state and, when unlocked, announces the role by name.
    void setRoleLockState(int roleId, bool unlocked);
    void updateTable(TableKey key, int roleId, int value);
    // The grade of upgrade line number id (callers pass the selected role id).
    int getRoleGradeWithID(int id) const;
    // The attack figure of a role with the current upgrade grades and selected cards.
    int getRoleAttackFigure(int roleId) const;

    // The goods system granted goods 101 (role 2) or 102 to 200 (role 3): pays and unlocks.
    void onRoleGoodsGranted(int goodsId);

    // The goods row that sells a role, 0 for none.
    static int roleGoodsId(int roleId);

private:
    StoreConnection* db_;
};
