/*
 * Describes the file layout of each table as an ordered list of column readers, which the CsvTable
 * base keeps and applies by position. Entry n reads field n of a line, and the length of the list
 * is the column count that CsvMgr demands before it passes a row on. Adding an entry therefore
 * makes shorter lines in existing files be skipped, and entry 0 has to stay the integer id because
 * SetData takes the key from field 0.
 */
#include "game/config/CsvTables.h"

// Eight columns, so a line with seven fields is skipped. cardStar goes through the truncating
// reader: "4.7" in the third field is stored as 4.
CsvCardAtkPConfig::CsvCardAtkPConfig()
    : CsvTable(
          {Column::integer(&csvCardAtkPConfig_s::id), Column::integer(&csvCardAtkPConfig_s::cardType),
           Column::truncated(&csvCardAtkPConfig_s::cardStar), Column::real(&csvCardAtkPConfig_s::cardAtk),
           Column::integer(&csvCardAtkPConfig_s::lockState), Column::integer(&csvCardAtkPConfig_s::cardParam),
           Column::text(&csvCardAtkPConfig_s::cardExplain), Column::text(&csvCardAtkPConfig_s::cardName)}) {}

// price is the only fractional column; goldPrice next to it is a whole number, so swapping the two
// entries would change how both are parsed.
CsvBuyList::CsvBuyList()
    : CsvTable({Column::integer(&csvBuyList_s::id), Column::text(&csvBuyList_s::goodsName),
                Column::real(&csvBuyList_s::price), Column::integer(&csvBuyList_s::goldPrice),
                Column::integer(&csvBuyList_s::goodsParam), Column::integer(&csvBuyList_s::goodsNum),
                Column::integer(&csvBuyList_s::payType), Column::text(&csvBuyList_s::goodsExplain)}) {}

CsvRoleUpgrade::CsvRoleUpgrade()
    : CsvTable({Column::integer(&csvRoleUpgrade_s::id), Column::integer(&csvRoleUpgrade_s::roleGrade),
                Column::real(&csvRoleUpgrade_s::roleAtk), Column::integer(&csvRoleUpgrade_s::isUnlock),
                Column::integer(&csvRoleUpgrade_s::roleParam)}) {}

// Four columns, with the text in the last one; a text has no range check and is stored as it was
// split.
CsvRewardGoodsList::CsvRewardGoodsList()
    : CsvTable({Column::integer(&csvRewardGoodsList_s::id),
                Column::integer(&csvRewardGoodsList_s::rewardParam1),
                Column::integer(&csvRewardGoodsList_s::rewardParam2),
                Column::text(&csvRewardGoodsList_s::rewardText)}) {}

// taskParam comes before rewardNum here, the reverse of the struct. Both are ints, so swapping
// them would compile and load without a warning. A row "7,Name,Text,30,100,5,0,0,1" gives
// taskParam 30, rewardNum 100 and targetNum 5.
CsvGameTaskConfig::CsvGameTaskConfig()
    : CsvTable(
          {Column::integer(&csvGameTaskConfig_s::id), Column::text(&csvGameTaskConfig_s::taskName),
           Column::text(&csvGameTaskConfig_s::taskExplain), Column::integer(&csvGameTaskConfig_s::taskParam),
           Column::integer(&csvGameTaskConfig_s::rewardNum), Column::integer(&csvGameTaskConfig_s::targetNum),
           Column::integer(&csvGameTaskConfig_s::curNum), Column::integer(&csvGameTaskConfig_s::taskState),
           Column::integer(&csvGameTaskConfig_s::rewardType)}) {}

// Apart from the id all columns are floats; one that does not fit is stored as 0 and reported,
// while the rest of the row is kept.
CsvEnemyPlanetype::CsvEnemyPlanetype()
    : CsvTable({Column::integer(&csvEnemyPlanetype_s::id), Column::real(&csvEnemyPlanetype_s::atkPow),
                Column::real(&csvEnemyPlanetype_s::atkFactor), Column::real(&csvEnemyPlanetype_s::hpPow),
                Column::real(&csvEnemyPlanetype_s::hpFactor), Column::real(&csvEnemyPlanetype_s::scorePow),
                Column::real(&csvEnemyPlanetype_s::scoreFactor)}) {}

CsvShopList::CsvShopList()
    : CsvTable({Column::integer(&csvShopList_s::id), Column::integer(&csvShopList_s::shopParam1),
                Column::integer(&csvShopList_s::shopParam2), Column::integer(&csvShopList_s::shopParam3)}) {}

CsvBulletConfig::CsvBulletConfig()
    : CsvTable({Column::integer(&csvBulletConfig_s::id), Column::integer(&csvBulletConfig_s::bulletImg),
                Column::real(&csvBulletConfig_s::scaleX), Column::real(&csvBulletConfig_s::scaleY),
                Column::real(&csvBulletConfig_s::hurtFactor)}) {}

// Nine columns of mixed kinds: bossParam4 is the eighth, after the two star times, and not next to
// bossParam1 to bossParam3.
CsvBossProConfig::CsvBossProConfig()
    : CsvTable(
          {Column::integer(&csvBossProConfig_s::id), Column::real(&csvBossProConfig_s::bossParam1),
           Column::real(&csvBossProConfig_s::bossParam2), Column::real(&csvBossProConfig_s::bossParam3),
           Column::text(&csvBossProConfig_s::bossName), Column::integer(&csvBossProConfig_s::twoStarTime),
           Column::integer(&csvBossProConfig_s::threeStarTime),
           Column::integer(&csvBossProConfig_s::bossParam4), Column::real(&csvBossProConfig_s::timeOut)}) {}
