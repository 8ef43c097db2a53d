// Saved data that an older game, a hand edit or a later game left in a shape this one does not
// write: every such file still plays, keeps what it holds, and says what was done.
#include <climits>
#include <fstream>
#include <functional>

#include "StoreFixture.h"
#include "game/persistence/GameCardSystem.h"
#include "game/persistence/GameGradeMsg.h"

namespace {

using StoreRepairTest = StoreTest;

// An update changes nothing in a table without rows, so the checks after the second restart prove
// that the first one put a row back: 20000 plus 5 has to come out of the file as 20005.
TEST_F(StoreRepairTest, AnEmptyUserTableStartsAgainFromTheFirstCountersAndSavesAgain) {
    start();
    // The store goes before the file is edited, so the next start has to take its values from the
    // edited file and not from memory.
    NewDataMgr::destroyInstance();
    changeFile("DELETE FROM userData_Table");
    engine::clearLoggedWarnings();

    NewDataMgr* store = restart();
    EXPECT_EQ(store->getGoodsNumWithID(GoodsID_Life), 3);
    EXPECT_EQ(store->getGoodsNumWithID(GoodsID_Gold), 20000);
    EXPECT_EQ(store->getGoodsNumWithID(GoodsID_DaZhao), 5);
    EXPECT_EQ(store->getGoodsNumWithID(GoodsID_HuDun), 5);
    EXPECT_EQ(warningsContaining("userData_Table had no row"), 1);
    store->addGoodsNumWithID(GoodsID_Gold, 5, true);
    store->setOptionRoleId(2);
    store = restart();
    EXPECT_EQ(store->getGoodsNumWithID(GoodsID_Gold), 20005);
    EXPECT_EQ(store->getOptionRoleId(), 2);
}

// 3000000000 lies above INT_MAX and has to read as 2147483647, where keeping only its low 32 bits
// would give -1294967296. The last case is the largest value that fits and comes through
// unchanged.
TEST_F(StoreRepairTest, ACountThatDoesNotFitIsHeldNotWrapped) {
    struct Case {
        long long saved;
        int read;
    };
    for (const Case& c :
         {Case{3000000000LL, INT_MAX}, Case{-3000000000LL, INT_MIN}, Case{2147483647LL, INT_MAX}}) {
        SCOPED_TRACE(c.saved);
        start();
        NewDataMgr::destroyInstance();
        changeFile("UPDATE userData_Table SET life = " + std::to_string(c.saved));
        NewDataMgr* store = restart();
        EXPECT_EQ(store->getGoodsNumWithID(GoodsID_Life), c.read);
        // Further gains and losses stay within the counter too.
        store->addGoodsNumWithID(GoodsID_Life, c.read > 0 ? 5 : -5, true);
        // The step pushes outward, 5 up at the top and 5 down at the bottom, so a plain int
        // addition would overflow here.
        EXPECT_EQ(store->getGoodsNumWithID(GoodsID_Life), c.read);
        NewDataMgr::destroyInstance();
    }
}

// Only updates touch a grade row, so a line whose row is missing would lose every upgrade.
TEST_F(StoreRepairTest, AMissingKeyedRowIsAddedAndThenKeepsItsChanges) {
    start();
    NewDataMgr::destroyInstance();
    changeFile("DELETE FROM gradeInfo_Table WHERE type IN (4, 6); DELETE FROM cardInfo_Table WHERE id = 5");
    engine::clearLoggedWarnings();

    NewDataMgr* store = restart();
    // Two missing rows of one table share a single warning that names both types, hence a count of
    // 1.
    EXPECT_EQ(warningsContaining("gradeInfo_Table lacked the rows of type 4, 6"), 1);
    EXPECT_EQ(warningsContaining("cardInfo_Table lacked the rows of id 5"), 1);
    // Read from disk before any setter runs, so the start itself must have inserted the row;
    // queryFile gives -1 when there is none.
    EXPECT_EQ(queryFile("SELECT maxgrade FROM gradeInfo_Table WHERE type = 6"), 10);
    store->getGameGradeMsg()->setObjectGradeWithType(4, 3);
    store->getGameCardSystem()->setCardLockWithId(5);
    store = restart();
    EXPECT_EQ(store->getGameGradeMsg()->getGradeWithType(4), 3);
    EXPECT_EQ(store->getGameCardSystem()->getCardConfigWithId(5)->lockState, 1);
}

TEST_F(StoreRepairTest, AFileOfANewerGameIsLeftAsItIsAndNothingIsSaved) {
    start()->addGoodsNumWithID(GoodsID_Gold, 465, true);
    NewDataMgr::destroyInstance();
    // user_version is an integer that SQLite keeps in the file header and leaves to the
    // application; here it carries the schema number.
    changeFile("PRAGMA user_version = 2");
    engine::clearLoggedWarnings();

    NewDataMgr* store = restart();
    EXPECT_EQ(store->getDatabase(), nullptr);
    EXPECT_EQ(warningsContaining("a newer version of the game wrote it (schema 2"), 1);
    EXPECT_EQ(warningsContaining("playing without saving"), 1);
    store->addGoodsNumWithID(GoodsID_Gold, 1000, true);
    // The store is closed before the file is read, so a save made on closing would show up too.
    // Gold must still be 20000 + 465 = 20465; 21465 would mean the later gain reached the file.
    NewDataMgr::destroyInstance();
    EXPECT_EQ(queryFile("SELECT gold FROM userData_Table"), 20465);
    EXPECT_EQ(queryFile("PRAGMA user_version"), 2);
}

// A huge level once made the start build a star entry for every level up to it.
TEST_F(StoreRepairTest, StoredNumbersAreHeldToTheirRanges) {
    struct Case {
        const char* key;
        const char* saved;
        std::function<int(NewDataMgr*)> read;
        int expected;
    };
    // Values are pasted into the JSON as they stand, so the escaped quotes make "3" a string: it
    // reads as 1, not 3. SignInDay stops one below INT_MAX, which leaves room to add one more day.
    const Case cases[] = {
        {"getCurLevel", "100000000", [](NewDataMgr* s) { return s->getCurMaxLevel(); }, 16},
        {"getCurLevel", "2147483647", [](NewDataMgr* s) { return s->getCurMaxLevel(); }, 16},
        {"getCurLevel", "1e300", [](NewDataMgr* s) { return s->getCurMaxLevel(); }, 16},
        {"getCurLevel", "-5", [](NewDataMgr* s) { return s->getCurMaxLevel(); }, 0},
        {"getCurLevel", "\"3\"", [](NewDataMgr* s) { return s->getCurMaxLevel(); }, 1},
        {"level_2", "7", [](NewDataMgr* s) { return s->getLevelStarGrade(2); }, 3},
        {"level_2", "-1", [](NewDataMgr* s) { return s->getLevelStarGrade(2); }, 0},
        {"VipGetDate", "45", [](NewDataMgr* s) { return s->getVipGetDate(); }, 31},
        {"VipDay", "-3", [](NewDataMgr* s) { return s->getVipDay(); }, 0},
        {"SignInDay", "2147483647", [](NewDataMgr* s) { return s->getSignInDay(); }, 2147483646},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.saved);
        engine::UserDefault::destroyInstance();
        // The temporary stream closes at the end of the statement, so the file is complete before
        // restart() reads it. It replaces the whole file, so no key from the previous case
        // remains.
        std::ofstream(dir_ + "/UserDefault.json")
            << "{\"NewUserState\": true, \"" << c.key << "\": " << c.saved << "}";
        engine::clearLoggedWarnings();
        NewDataMgr* store = restart();
        EXPECT_EQ(c.read(store), c.expected);
        EXPECT_EQ(warningsContaining(std::string("\"") + c.key + "\" holds"), 1);
        // With the level held to 16 and each level to 3 stars, the total cannot pass 48.
        EXPECT_LE(store->getCountStarNum(), 16 * 3);
        NewDataMgr::destroyInstance();
    }
}

// The database is lost but the settings are not: the levels stay open, and what reaching them
// gave in the database is given again.
TEST_F(StoreRepairTest, ADatabaseStartedAfreshAgreesWithTheLevelsKept) {
    NewDataMgr* store = start();
    store->setCurMaxLevel(3);
    store->setLevelStarGrade(1, 3);
    store->setLevelStarGrade(2, 2);
    store->getGameCardSystem()->unLockCard2();
    NewDataMgr::destroyInstance();
    // A run of '#' lacks the header that every SQLite file begins with, so this cannot be opened
    // as a database.
    std::ofstream(databasePath(), std::ios::trunc) << std::string(5000, '#');
    engine::clearLoggedWarnings();
    // Tips from the setup above must not count: the check below is that giving the card again
    // shows the player none.
    tips_.clear();

    store = restart();
    EXPECT_EQ(warningsContaining("kept it as"), 1);
    EXPECT_EQ(warningsContaining("the levels stay open; card 2 is given again"), 1);
    EXPECT_EQ(store->getCurMaxLevel(), 3);
    // 3 stars on level 1 and 2 on level 2, both from the settings, while the gold below is back at
    // its first value.
    EXPECT_EQ(store->getCountStarNum(), 5);
    EXPECT_EQ(store->getGoodsNumWithID(GoodsID_Gold), 20000);
    EXPECT_EQ(store->getGameCardSystem()->getCardConfigWithId(2)->lockState, 1);
    EXPECT_EQ(store->getGameCardSystem()->getNewUnlockCard(), 0);
    EXPECT_TRUE(tips_.empty());
    EXPECT_EQ(queryFile("SELECT lockstate FROM cardInfo_Table WHERE id = 2"), 1);

    // Only a fresh start gives it: a later start changes nothing.
    engine::clearLoggedWarnings();
    restart();
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(engine::loggedWarnings().empty()) << engine::loggedWarnings().front();
}

}  // namespace
