#pragma once

#include <map>

#include "game/config/CsvRecords.h"

class StoreConnection;

// One upgrade line's grade.
struct GradeInfo {
    int curGrade = 0;
    int maxGrade = 0;
};

// The six upgrade lines (UpgradeLines.h): their grades, the goods that sell the next grade and
// the figures the battle takes from them. Grades only go up; gradeInfo_Table keeps them.
class GameGradeMsg {
public:
    explicit GameGradeMsg(StoreConnection* db);

    // Loads the saved grades; a line the file lacks starts at grade 0 with its first maximum.
    void initGradeInfo();
    // Null for a type outside 1 to 6.
    GradeInfo* getObjectGradeWithType(int type);
    const GradeInfo* getObjectGradeWithType(int type) const;
    // The current grade, 0 for a type outside 1 to 6.
    int getGradeWithType(int type) const;
    // A copy of the goods row that sells the next grade; a finished line shows its last row.
    csvBuyList_s getObjectUpgradePriceWithType(int type) const;
    // Buys the next grade through the goods system; free skips the gold (the first upgrade is a
    // gift). True when the grade was raised; false when the gold was short or there is no next
    // grade to buy.
    bool buyObjectGradeWithType(int type, bool free);
    // Raises the line of the purchase in progress by one and saves it.
    void upgradeobjectWithType();
    void setObjectGradeWithType(int type, int grade);
    // 0.1 per grade for lines 2, 4, 5 and 6; 0 for the others.
    float getObjectAtkWithCurLv(int type) const;
    // The bonus on the gold collected in a won battle: 20 % of it per grade of line 3.
    int getRewardGoldWithLv(float gold) const;

    // The goods system granted an upgrade goods item (301 to 900) of the purchase in progress.
    void onUpgradeGoodsGranted(int goodsId, bool free);
    int getPendingType() const { return pendingType_; }

private:
    int nextGradeGoodsId(int type) const;

    StoreConnection* db_;
    int pendingType_ = 0;
    std::map<int, GradeInfo> grades_;
};
