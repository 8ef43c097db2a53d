/*
 * Plain row structs that CsvTable creates and fills, one per accepted line. The column lists in
 * CsvTables.cpp bind fields by member pointer, so the file's column order is set there and not by
 * the order of declaration here. The initial values stand for whatever a row does not supply.
 */
#pragma once

#include <string>

// One row of each balance table; fields in column order unless noted.

struct csvCardAtkPConfig_s {
    // Written twice by SetData: once as column 0, then again with the map key, so a stored
    // record's id always equals the key it is found under.
    int id = 0;
    int cardType = 0;
    int cardStar = 0;  // written as a number, stored truncated
    float cardAtk = 0.f;
    int lockState = 0;
    int cardParam = 0;
    std::string cardExplain;
    std::string cardName;
};

struct csvBuyList_s {
    int id = 0;
    std::string goodsName;
    float price = 0.f;
    int goldPrice = 0;
    int goodsParam = 0;
    int goodsNum = 0;
    int payType = 0;
    std::string goodsExplain;
};

struct csvRoleUpgrade_s {
    int id = 0;
    int roleGrade = 0;
    float roleAtk = 0.f;
    int isUnlock = 0;
    int roleParam = 0;
};

struct csvRewardGoodsList_s {
    int id = 0;
    int rewardParam1 = 0;
    int rewardParam2 = 0;
    std::string rewardText;
};

// The file holds taskParam before rewardNum.
struct csvGameTaskConfig_s {
    int id = 0;
    std::string taskName;
    std::string taskExplain;
    // Filled from the fifth file column, while taskParam below takes the fourth.
    int rewardNum = 0;
    int taskParam = 0;
    int targetNum = 0;
    int curNum = 0;
    int taskState = 0;
    int rewardType = 0;
};

struct csvEnemyPlanetype_s {
    int id = 0;
    float atkPow = 0.f;
    float atkFactor = 0.f;
    float hpPow = 0.f;
    float hpFactor = 0.f;
    float scorePow = 0.f;
    float scoreFactor = 0.f;
};

struct csvShopList_s {
    int id = 0;
    int shopParam1 = 0;
    int shopParam2 = 0;
    int shopParam3 = 0;
};

struct csvBulletConfig_s {
    int id = 0;
    int bulletImg = 0;
    float scaleX = 0.f;
    float scaleY = 0.f;
    float hurtFactor = 0.f;
};

struct csvBossProConfig_s {
    int id = 0;
    float bossParam1 = 0.f;
    float bossParam2 = 0.f;
    float bossParam3 = 0.f;
    std::string bossName;
    int twoStarTime = 0;
    int threeStarTime = 0;
    // An int, unlike bossParam1 to bossParam3, so it is read by the integer rule and an
    // out-of-range value is held at the nearest int.
    int bossParam4 = 0;
    float timeOut = 0.f;
};
