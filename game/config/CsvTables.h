/*
 * Gives each record struct its own table class by deriving from CsvTable, which supplies the
 * storage, the lookup by id and the row parsing. The constructors take no arguments, so CsvMgr can
 * hold the tables as plain members and fill them all through CsvTableBase.
 */
#pragma once

#include "game/config/CsvRecords.h"
#include "game/config/CsvTable.h"

// The nine balance tables; each one only says how its columns are read.

class CsvCardAtkPConfig : public CsvTable<csvCardAtkPConfig_s> {
public:
    CsvCardAtkPConfig();
};

class CsvBuyList : public CsvTable<csvBuyList_s> {
public:
    CsvBuyList();
};

class CsvRoleUpgrade : public CsvTable<csvRoleUpgrade_s> {
public:
    CsvRoleUpgrade();
};

class CsvRewardGoodsList : public CsvTable<csvRewardGoodsList_s> {
public:
    CsvRewardGoodsList();
};

class CsvGameTaskConfig : public CsvTable<csvGameTaskConfig_s> {
public:
    CsvGameTaskConfig();
};

class CsvEnemyPlanetype : public CsvTable<csvEnemyPlanetype_s> {
public:
    CsvEnemyPlanetype();
};

class CsvShopList : public CsvTable<csvShopList_s> {
public:
    CsvShopList();
};

class CsvBulletConfig : public CsvTable<csvBulletConfig_s> {
public:
    CsvBulletConfig();
};

// GetByID on this table returns a csvBossProConfig_s pointer, or null for an unknown id.
class CsvBossProConfig : public CsvTable<csvBossProConfig_s> {
public:
    CsvBossProConfig();
};
