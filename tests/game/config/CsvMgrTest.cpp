/*
 * Feeds CSV text to the table manager and checks the records, the skipped lines and the warnings
 * that come out. Most tests hand the text to parseCsvText under a table name; the loading tests
 * put files or the built tree in place first and then read the tables of a new manager. Cases use
 * a manager of their own, because rows add up in a table and the first row of an id wins. Logged
 * warnings are shared state, so a test that needs one to be absent clears them beforehand. The
 * closing test grades boss fights by the time limits in a table row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfigTestSupport.h"
#include "game/config/CsvMgr.h"
#include "game/config/LevelGrade.h"

namespace {

// Passes on the characters alone, with no closing zero byte, so the parser has to go by the size.
engine::Bytes textOf(const std::string& s) {
    return engine::Bytes(s.begin(), s.end());
}

const std::string kCardHeader =
    "id,type,star,atk,lock,param,explain,name\n编号,类型,星级,攻击,解锁,参数,说明,名称\n";

// The map iterates in ascending order of id, so rows given as 2, 1 come back as 1, 2.
std::vector<int> idsOf(const std::map<int, csvCardAtkPConfig_s*>& all) {
    std::vector<int> ids;
    for (const auto& kv : all) ids.push_back(kv.first);
    return ids;
}

}  // namespace

using CsvMgrTest = ConfigTest;

// A line buffer of 1024 holds 1023 characters and the closing zero, so 1030 characters arrive as
// pieces of 1023 and 7. A line of exactly 1023 must swallow its line feed too, or an empty line
// would follow. One carriage return before the feed is cut off, a second one stays.
TEST(CsvLineReader, CutsLinesAtLineFeedsZeroBytesAndTheBufferSize) {
    std::string longLine(1030, 'a');
    struct Case {
        std::string buffer;
        std::vector<std::string> lines;
    } cases[] = {
        {"a,b\nc\n", {"a,b", "c"}},
        {"a,b\r\nc\r\n", {"a,b", "c"}},
        {"last line without feed", {"last line without feed"}},
        {std::string("ab\0cd", 5), {"ab"}},
        {"only\r\r\n", {"only\r"}},
        {longLine + "\n", {std::string(1023, 'a'), std::string(7, 'a')}},
        {std::string(1023, 'b') + "\nc", {std::string(1023, 'b'), "c"}},
    };
    for (const auto& c : cases) {
        std::vector<char> line(1024);
        std::vector<std::string> got;
        const char* pos = c.buffer.c_str();
        // The reader returns where the next line starts. Stopping at a zero byte is why "ab\0cd"
        // yields just "ab"; its explicit length of 5 keeps the zero inside the string.
        while (*pos != '\0') {
            pos = CsvMgr::GetLineFromBuffer(line.data(), pos, 1024);
            got.emplace_back(line.data());
        }
        EXPECT_EQ(got, c.lines) << c.buffer.substr(0, 20);
    }
}

TEST_F(CsvMgrTest, ParsesRowsAfterTwoHeaderRows) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<int> ids;
    } cases[] = {
        {"headers only", kCardHeader, {}},
        {"LF", kCardHeader + "2,1,2,260,0,0,e,n\n1,1,1,120,1,0,e,n\n", {1, 2}},
        {"CRLF", "h\r\nh\r\n2,1,2,260,0,0,e,n\r\n1,1,1,120,1,0,e,n\r\n", {1, 2}},
        {"no final line feed", kCardHeader + "7,3,1,140,1,0,e,n", {7}},
        {"a short line is skipped", kCardHeader + "1,1,1,120,1,0,e,n\n\n3,1,1\n4,1,1,1,1,0,e,n\n", {1, 4}},
    };
    for (const auto& c : cases) {
        CsvMgr tables;
        tables.parseCsvText("CardAtkPConfig", textOf(c.text));
        EXPECT_EQ(idsOf(tables.GetCsvCardAtkPConfig()->GetAll()), c.ids) << c.what;
    }
    EXPECT_TRUE(warned("csv/CardAtkPConfig.csv line 5: 3 fields where 8 are needed"));
}

TEST_F(CsvMgrTest, RecordsTakeEachColumnInItsOwnType) {
    CsvMgr tables;
    tables.parseCsvText("CardAtkPConfig",
                        textOf(kCardHeader + "5,2,2.9,280.5,0,7,寒冰剑阵说明,寒冰剑阵,extra\n"));
    // A second parse into the same manager repeats id 5 with other values. The expectations below
    // still find the first row, whose ninth field "extra" is ignored.
    tables.parseCsvText("CardAtkPConfig", textOf(kCardHeader + "5,1,1,1,1,1,second,second\n"));
    tables.parseCsvText("GameTaskConfig", textOf("h\nh\n101,买金币,金币×1000,9,1000,1,0,0,1\n"));

    const csvCardAtkPConfig_s* card = tables.GetCsvCardAtkPConfig()->GetByID(5);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->cardType, 2);  // the first row of an id stays
    EXPECT_EQ(card->cardStar, 2);  // "2.9" is grade 2
    EXPECT_FLOAT_EQ(card->cardAtk, 280.5f);
    EXPECT_EQ(card->cardParam, 7);
    EXPECT_EQ(card->cardExplain, "寒冰剑阵说明");
    EXPECT_EQ(card->cardName, "寒冰剑阵");
    EXPECT_EQ(tables.GetCsvCardAtkPConfig()->GetByID(6), nullptr);

    const csvGameTaskConfig_s* task = tables.GetCsvGameTaskConfig()->GetByID(101);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->taskParam, 9);  // the file holds the parameter before the reward
    EXPECT_EQ(task->rewardNum, 1000);
    EXPECT_EQ(task->targetNum, 1);
    EXPECT_EQ(task->rewardType, 1);
}

// Numbers that do not fit their fields are held, and the warning names the file, line and field.
TEST_F(CsvMgrTest, NumbersBeyondTheirFieldsAreHeldWithAWarning) {
    const int most = 2147483647;
    struct Case {
        const char* field;
        const char* hpPow;  // the fourth column of the scaling row
        float stored;
    };
    const Case floats[] = {{"1e400", "1e400", 0.f}, {"nan", "nan", 0.f},     {"-inf", "-inf", 0.f},
                           {"1e39", "1e39", 0.f},   {"-1e39", "-1e39", 0.f}, {"3e38", "3e38", 3e38f},
                           {"1.5", "1.5", 1.5f}};
    for (const Case& c : floats) {
        // Without this, the warning of an earlier value could satisfy or spoil the check for the
        // present one.
        engine::clearLoggedWarnings();
        CsvMgr tables;
        tables.parseCsvText("EnemyPlanetype",
                            textOf(std::string("id,atkPow,atkFactor,hpPow,hpFactor\nh\n1,1,1,") + c.hpPow +
                                   ",1000,1.2,200\n"));
        const csvEnemyPlanetype_s* row = tables.GetCsvEnemyPlanetype()->GetByID(1);
        ASSERT_TRUE(row) << c.field;
        EXPECT_FLOAT_EQ(row->hpPow, c.stored) << c.field;
        EXPECT_FLOAT_EQ(row->hpFactor, 1000.f) << c.field;
        // A warning is expected exactly when the value was replaced, that is for all but 1.5 and
        // 3e38. The latter is just inside the float range, which ends near 3.4e38.
        EXPECT_EQ(warned(std::string("csv/EnemyPlanetype.csv line 3: hpPow \"") + c.hpPow + "\""),
                  c.stored != 1.5f && c.stored != 3e38f)
            << c.field;
    }

    engine::clearLoggedWarnings();
    CsvMgr tables;
    tables.parseCsvText("BuyList", textOf("id,name,price,goldPrice,param,num,payType,explain\nh\n"
                                          "101,a,1,99999999999,0,-99999999999,1,x\n"
                                          "99999999999,b,1,1,0,1,1,x\n"));
    const csvBuyList_s* goods = tables.GetCsvBuyList()->GetByID(101);
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->goldPrice, most);
    // Written as a subtraction because 2147483648 does not fit an int and so cannot simply be
    // negated as one.
    EXPECT_EQ(goods->goodsNum, -most - 1);
    EXPECT_TRUE(warned("csv/BuyList.csv line 3: goldPrice \"99999999999\" does not fit its field"));
    EXPECT_TRUE(warned("csv/BuyList.csv line 3: num \"-99999999999\""));
    EXPECT_TRUE(warned("csv/BuyList.csv line 4: id \"99999999999\""));
    // The id is held like any other integer, so the row is kept under 2147483647.
    EXPECT_NE(tables.GetCsvBuyList()->GetByID(most), nullptr);
}

// Loading expects encrypted files: the plain ShopList text is well formed, yet gives no row.
// Broken, empty and missing files all end as empty tables that can still be queried.
TEST_F(CsvMgrTest, LoadsEncryptedTablesAndLeavesBrokenOnesEmpty) {
    writeFile("csv/RoleUpgrade.csv", "id,grade,atk,unlock,param\nh\n1,0,500,1,0\n2,0,1000,0,0\n", true);
    writeFile("csv/ShopList.csv", "id,a,b,c\nh\n1,1001,1,0\n", false);  // not encrypted
    writeFile("csv/BulletConfig.csv", "", false);
    CsvMgr tables;
    EXPECT_EQ(tables.GetCsvRoleUpgrade()->GetAll().size(), 2u);
    EXPECT_FLOAT_EQ(tables.GetCsvRoleUpgrade()->GetByID(2)->roleAtk, 1000.f);
    EXPECT_TRUE(tables.GetCsvShopList()->GetAll().empty());
    EXPECT_TRUE(tables.GetCsvBulletConfig()->GetAll().empty());
    EXPECT_TRUE(tables.GetCsvBossProConfig()->GetAll().empty());  // missing
}

TEST_F(CsvMgrTest, ShippedTablesLoadFromTheBuiltTree) {
    // The root has to be switched before the manager is made, as no separate load call follows.
    useRoot(ZUNA_TEST_RESOURCES);
    CsvMgr tables;
    EXPECT_EQ(tables.tableNames(),
              (std::vector<std::string>{"CardAtkPConfig", "BuyList", "RoleUpgrade", "RewardGoodsList",
                                        "GameTaskConfig", "EnemyPlanetype", "ShopList", "BulletConfig",
                                        "BossProConfig"}));
    EXPECT_EQ(tables.GetCsvCardAtkPConfig()->GetAll().size(), 9u);
    EXPECT_EQ(tables.GetCsvRoleUpgrade()->GetByID(1)->isUnlock, 1);
    EXPECT_NE(tables.GetCsvBossProConfig()->GetByID(16), nullptr);
    EXPECT_NE(tables.GetCsvEnemyPlanetype()->GetByID(1), nullptr);
    EXPECT_TRUE(engine::loggedWarnings().empty());
}

// The limits are exclusive: 59 seconds is below 60 and earns 3 stars, 60 earns 2, and 120 earns 1.
// A time of 0 or less counts as no valid fight and gives 1 star, while level 0 gets 3 stars even
// at 500 seconds.
TEST(LevelGrade, StarsFollowTheBossFightTime) {
    csvBossProConfig_s row;
    row.threeStarTime = 60;
    row.twoStarTime = 120;
    struct Case {
        int level;
        int seconds;
        int stars;
    } cases[] = {{3, 59, 3}, {3, 60, 2}, {3, 119, 2}, {3, 120, 1}, {3, 0, 1}, {3, -4, 1}, {0, 500, 3}};
    for (const auto& c : cases) EXPECT_EQ(levelStarGrade(c.level, c.seconds, &row), c.stars) << c.seconds;
}
