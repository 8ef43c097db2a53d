/*
 * Drives the saved-game store through its public calls and checks the result from three sides: the
 * store's own getters, SQL run on the database file, and the settings keys. A test gets its store
 * from start(), from restart() when it needs a new store over what the last one saved, or from a
 * bare getInstance() when no game data should be loaded first. Goods, roles, grades and cards are
 * expected in database tables; level progress, star grades and sign-in days under settings keys.
 * Saved values outlive a store, so loops that reuse one level delete its grade before each case.
 */
#include <algorithm>
#include <array>
#include <functional>

#include "StoreFixture.h"
#include "engine/base/Random.h"
#include "game/persistence/GameCardSystem.h"
#include "game/persistence/GameGradeMsg.h"
#include "game/persistence/GameRoleSystem.h"
#include "game/persistence/StoreSchema.h"

namespace {

using NewDataMgrTest = StoreTest;

using Amounts = std::array<int, 4>;
// Packs a reward into an array so that one EXPECT_EQ compares all four amounts. The order here
// must match the reward columns of the day-seven table below: {0, 2, 0, 0} there means two lives.
Amounts amounts(const SignInRewardInfo& r) {
    return {r.gold, r.life, r.dazhao, r.hudun};
}

TEST_F(NewDataMgrTest, FirstStartSeedsEveryTableAndTheNewPlayer) {
    engine::clearLoggedWarnings();
    NewDataMgr* store = start();

    EXPECT_EQ(store->getGoodsNumWithID(GoodsID_Life), 3);
    EXPECT_EQ(store->getGoodsNumWithID(GoodsID_Gold), 20000);
    EXPECT_EQ(store->getGoodsNumWithID(GoodsID_DaZhao), 5);
    EXPECT_EQ(store->getGoodsNumWithID(GoodsID_HuDun), 5);
    // An id that is no known goods counts as zero owned.
    EXPECT_EQ(store->getGoodsNumWithID(99), 0);
    EXPECT_EQ(store->getOptionRoleId(), 1);
    EXPECT_EQ(store->getCurMaxLevel(), 1);
    EXPECT_TRUE(store->getNewUserState());
    EXPECT_TRUE(store->getGuideNewUser() && store->getGuideHunDun() && store->getGuideCard() &&
                store->getGuideDaZhao());
    EXPECT_TRUE(store->getFirstEntryState());
    for (int type = 1; type <= 3; ++type) {
        // Gives cards 1, 4 and 7, the first of each type's three cards.
        EXPECT_EQ(store->getOptionCardId(type), 3 * type - 2);
        EXPECT_EQ(store->getOptionCardStar(type), 1);
    }
    for (const auto& [type, maxGrade] :
         std::map<int, int>{{1, 3}, {2, 10}, {3, 5}, {4, 10}, {5, 10}, {6, 10}}) {
        const GradeInfo* grade = store->getGameGradeMsg()->getObjectGradeWithType(type);
        ASSERT_NE(grade, nullptr);
        EXPECT_EQ(grade->curGrade, 0);
        EXPECT_EQ(grade->maxGrade, maxGrade);
    }

    const std::map<std::string, int> rows = {
        {"userData_Table", 1}, {"gamePro_Table", 1},   {"TaskState_Table", 0}, {"dayTask_Table", 5},
        {"roleInfo_Table", 3}, {"gradeInfo_Table", 6}, {"cardInfo_Table", 9},  {"cardOption_Table", 3}};
    for (const auto& [table, count] : rows)
        EXPECT_EQ(queryFile("SELECT count(*) FROM " + table), count) << table;
    EXPECT_EQ(queryFile("SELECT data0 + data22 FROM gamePro_Table"), 0);
    // Unlock states come from the shipped tables: role 1 and the grade-1 cards only.
    EXPECT_EQ(queryFile("SELECT group_concat(id) FROM roleInfo_Table WHERE isunlock = 1"), 1);
    // The sum is 12 when just the first card of each type is unlocked.
    EXPECT_EQ(queryFile("SELECT sum(id) FROM cardInfo_Table WHERE lockstate = 1"), 1 + 4 + 7);
    EXPECT_EQ(queryFile("PRAGMA user_version"), kStoreSchemaVersion);
    // The database is opened once per start; a second log line would mean a second open.
    EXPECT_EQ(std::count(logLines_.begin(), logLines_.end(), "open sqlite Resoult[0]"), 1);
    EXPECT_TRUE(engine::loggedWarnings().empty()) << engine::loggedWarnings().front();
}

TEST_F(NewDataMgrTest, SecondStartFindsTheRowsAndKeepsEveryChange) {
    NewDataMgr* store = start();
    // The last argument asks for the change to be saved. Without it the new amount lives in memory
    // until a later save or reload.
    store->addGoodsNumWithID(GoodsID_Gold, -1500, true);
    store->setOptionRoleId(2);
    store->getGameGradeMsg()->setObjectGradeWithType(4, 7);
    store->getGameCardSystem()->setOptionCard(3, 9);
    store->getGameRoleSystem()->setRoleLockState(2, true);
    store->getGameCardSystem()->unLockCard2();

    // Everything below is read by a new store, so it can only come from what the calls above left
    // on disk: 20000 - 1500 gives the 18500 gold.
    store = restart();
    EXPECT_EQ(store->getGoodsNumWithID(GoodsID_Gold), 18500);
    EXPECT_EQ(store->getOptionRoleId(), 2);
    EXPECT_EQ(store->getGameGradeMsg()->getGradeWithType(4), 7);
    EXPECT_EQ(store->getOptionCardId(3), 9);
    EXPECT_EQ(store->getGameRoleSystem()->getRoleConfigWithID(2)->isUnlock, 1);
    EXPECT_EQ(store->getGameCardSystem()->getCardConfigWithId(2)->lockState, 1);
    // The new player is handled once: no tutorial on later starts.
    EXPECT_FALSE(store->getGuideNewUser());
    EXPECT_EQ(queryFile("SELECT count(*) FROM userData_Table"), 1);
    EXPECT_EQ(queryFile("SELECT count(*) FROM cardOption_Table"), 3);
    EXPECT_EQ(queryFile("SELECT count(*) FROM gradeInfo_Table"), 6);
}

// Each change is in the file, seen through another connection, as soon as the call returns.
TEST_F(NewDataMgrTest, EveryChangeIsWrittenThroughAtOnce) {
    struct Case {
        const char* what;
        std::function<void(NewDataMgr*)> change;
        const char* query;
        int expected;
    };
    const Case cases[] = {
        {"spend gold", [](NewDataMgr* s) { s->addGoodsNumWithID(GoodsID_Gold, -500, true); },
         "SELECT gold FROM userData_Table", 19500},
        {"gain lives", [](NewDataMgr* s) { s->addGoodsNumWithID(GoodsID_Life, 2, true); },
         "SELECT life FROM userData_Table", 5},
        {"unsaved skill, saved shield",
         [](NewDataMgr* s) {
             // The skill charge is not saved by its own call, but the shield's save writes it too:
             // both go from 5 to 6, and 6 * 100 + 6 is 606. A save that wrote just the shield
             // would give 506.
             s->addGoodsNumWithID(GoodsID_DaZhao, 1, false);
             s->addGoodsNumWithID(GoodsID_HuDun, 1, true);
         },
         "SELECT dazhao * 100 + hudun FROM userData_Table", 606},
        {"select role", [](NewDataMgr* s) { s->setOptionRoleId(3); },
         "SELECT optionRoleId FROM userData_Table", 3},
        {"set grade", [](NewDataMgr* s) { s->getGameGradeMsg()->setObjectGradeWithType(2, 4); },
         "SELECT grade FROM gradeInfo_Table WHERE type = 2", 4},
        {"unlock role", [](NewDataMgr* s) { s->getGameRoleSystem()->setRoleLockState(3, true); },
         "SELECT isunlock FROM roleInfo_Table WHERE id = 3", 1},
        {"unlock card", [](NewDataMgr* s) { s->getGameCardSystem()->setCardLockWithId(8); },
         "SELECT lockstate FROM cardInfo_Table WHERE id = 8", 1},
        // Only the type-2 row changes, and its star stays.
        {"select card", [](NewDataMgr* s) { s->getGameCardSystem()->setOptionCard(2, 5); },
         "SELECT group_concat(type || ':' || cardid || ':' || cardStar, ' ') = '1:1:1 2:5:1 3:7:1' FROM "
         "cardOption_Table",
         1},
    };
    // Each case needs the seeded amounts, such as 20000 gold for the expected 19500, so the
    // database is deleted after every pass. The query runs while the store is still alive; after
    // destroyInstance() it could not tell a write made by the call from one made at closing.
    for (const Case& c : cases) {
        NewDataMgr* store = restart();
        c.change(store);
        EXPECT_EQ(queryFile(c.query), c.expected) << c.what;
        // The store goes first, so that its connection is closed before the file is removed.
        NewDataMgr::destroyInstance();
        std::filesystem::remove(databasePath());
    }
}

TEST_F(NewDataMgrTest, CountersAreNotClampedAndUnsavedChangesGoAtTheNextMenuEntry) {
    NewDataMgr* store = start();
    // Three lives minus five leaves -2: the counter may go below zero, and the negative amount is
    // saved as it is.
    store->addGoodsNumWithID(GoodsID_Life, -5, true);
    EXPECT_EQ(store->getGoodsNumWithID(GoodsID_Life), -2);
    store->addGoodsNumWithID(GoodsID_Gold, 700, false);
    // Goods 42 do not exist, so nothing changes, and despite the true nothing is saved. A save
    // here would carry the pending 700 gold into the file, and the reload below would find 20700.
    store->addGoodsNumWithID(42, 700, true);
    EXPECT_EQ(store->getGoodsNumWithID(GoodsID_Gold), 20700);

    // Loads the counters from the file again: the unsaved 700 gold is lost, the saved -2 lives
    // stay.
    store->initGameData();
    EXPECT_EQ(store->getGoodsNumWithID(GoodsID_Gold), 20000);
    EXPECT_EQ(store->getGoodsNumWithID(GoodsID_Life), -2);
}

// The saved keys are the file format of the settings store: a renamed key loses the player's data.
TEST_F(NewDataMgrTest, SettingsAccessorsUseTheirKeys) {
    NewDataMgr* store = start();
    store->setCardUseState(true);
    store->setFirstEntryUpgradeState(true);
    store->setFirstEntryCardState(true);
    // Seventeen is expected back as 16 under the key getCurLevel.
    store->setCurMaxLevel(17);
    store->setVipGetDate(12);
    store->setVipDay(30);
    store->setSignInDay(4);
    store->setTyrantPackBuyState(true);
    store->setLevelFinishState(9, true);
    store->setLevelStarGrade(9, 2);

    // Dropping the settings instance makes the checks read through a new one, not through the
    // object that the setters wrote to.
    engine::UserDefault::destroyInstance();
    engine::UserDefault* saved = engine::UserDefault::getInstance();
    // NewUserState is not set by any call in this test; it must be there from the first start.
    for (const char* key : {"NewUserState", "CardUserState", "FirstEntryUpgradeState", "FirstEntryCardState",
                            "TyrantPackBuyState", "levelFinish_9"}) {
        EXPECT_TRUE(saved->getBoolForKey(key)) << key;
    }
    const std::map<std::string, int> numbers = {
        {"getCurLevel", 16}, {"VipGetDate", 12}, {"VipDay", 30}, {"SignInDay", 4}, {"level_9", 2}};
    for (const auto& [key, value] : numbers) EXPECT_EQ(saved->getIntegerForKey(key), value) << key;
    EXPECT_FALSE(store->getLevelFinishState(8));
    EXPECT_TRUE(store->getLevelFinishState(9));
}

TEST_F(NewDataMgrTest, AStarGradeNeverGoesDown) {
    struct Case {
        int saved;  // -1: never graded
        int stars;
        int expected;
    };
    // The higher of the saved and the new grade wins: 3 then 2 stays 3, 1 then 2 becomes 2. A
    // saved 0 and a missing key both give way to any stars.
    const Case cases[] = {{-1, 1, 1}, {3, 2, 3}, {1, 2, 2}, {2, 2, 2}, {0, 3, 3}};
    for (const Case& c : cases) {
        // Removes the grade that the previous case left, which would otherwise win over a lower
        // one here.
        engine::UserDefault::getInstance()->deleteValueForKey("level_5");
        if (c.saved >= 0) engine::UserDefault::getInstance()->setIntegerForKey("level_5", c.saved);
        engine::UserDefault::getInstance()->setIntegerForKey("getCurLevel", 6);
        NewDataMgr* store = restart();
        store->setLevelStarGrade(5, c.stars);
        EXPECT_EQ(store->getLevelStarGrade(5), c.expected) << c.saved << " then " << c.stars;
    }
}

// A battle entered straight from the command line never loaded the levels: the saved grade counts.
TEST_F(NewDataMgrTest, AGradeOfALevelNotLoadedYetKeepsTheSavedOne) {
    engine::UserDefault::getInstance()->setIntegerForKey("level_7", 3);
    // Uses getInstance() without initGameData(), so the saved 3 has not been loaded when the grade
    // of 1 arrives. The setter has to look at the settings itself, or it would overwrite the 3.
    NewDataMgr* store = NewDataMgr::getInstance();
    store->setLevelStarGrade(7, 1);
    EXPECT_EQ(store->getLevelStarGrade(7), 3);
    EXPECT_EQ(store->getCountStarNum(), 3);
}

TEST_F(NewDataMgrTest, BossFightTimeGivesTheStarGrade) {
    // Level 1's boss row: three stars under 30 s, two under 60 s.
    ASSERT_EQ(CsvMgr::GetInst()->GetCsvBossProConfig()->GetByID(1)->threeStarTime, 30);
    ASSERT_EQ(CsvMgr::GetInst()->GetCsvBossProConfig()->GetByID(1)->twoStarTime, 60);
    // Both limits are exclusive: 29 s earns three stars but 30 s two, 59 s two but 60 s one. A
    // time of zero or less is no valid record and earns one star, although it is below both
    // limits.
    const std::pair<int, int> cases[] = {{1, 3},  {29, 3},  {30, 2}, {59, 2},
                                         {60, 1}, {500, 1}, {0, 1},  {-4, 1}};
    for (const auto& [seconds, stars] : cases) {
        // A grade never goes down, so without this the three stars of the first case would hide
        // the result of every later one.
        engine::UserDefault::getInstance()->deleteValueForKey("level_1");
        NewDataMgr* store = restart();
        store->conversionLevelGrade(1, seconds);
        EXPECT_EQ(store->getLevelStarGrade(1), stars) << seconds << " s";
    }
    // Level 0 gets three stars even at 500 s, a time that earns one star on level 1.
    NewDataMgr::getInstance()->conversionLevelGrade(0, 500);
    EXPECT_EQ(NewDataMgr::getInstance()->getLevelStarGrade(0), 3);
}

TEST_F(NewDataMgrTest, StarCountSumsTheSixteenLevels) {
    engine::UserDefault* saved = engine::UserDefault::getInstance();
    saved->setIntegerForKey("getCurLevel", 16);
    saved->setIntegerForKey("level_1", 3);
    saved->setIntegerForKey("level_16", 2);
    NewDataMgr* store = start();
    store->setLevelStarGrade(4, 1);
    store->conversionLevelGrade(0, 10);  // the tutorial is not one of the sixteen
    // 3 + 2 + 1 for levels 1, 16 and 4. Counting level 0 as well would give 9.
    EXPECT_EQ(store->getCountStarNum(), 6);
}

TEST_F(NewDataMgrTest, SignInCollectsTheSevenDaysThenDaySevenForever) {
    NewDataMgr* store = start();
    // Day seven is random, so its reward is read up front and the totals are worked out from it.
    const SignInRewardInfo seventh = store->getSignInRewardInfo(7);
    const int seventhTotal = seventh.gold + seventh.life + seventh.dazhao + seventh.hudun;
    struct Totals {
        int gold, life, dazhao, hudun;
    };
    const Totals fixedDays = {500 + 800 + 1000 + 2000, 1, 1 + 1, 1 + 1};

    // The argument is the number of days already collected, so 0 claims day one. Calls one to six
    // pay the fixed days; calls seven and eight both pay day seven, hence the factor 2 below.
    for (int day = 0; day < 8; ++day) store->getSignInReward(store->getSignInDay());

    EXPECT_EQ(store->getSignInDay(), 8);
    EXPECT_EQ(store->getGoodsNumWithID(GoodsID_Gold), 20000 + fixedDays.gold + 2 * seventh.gold);
    EXPECT_EQ(store->getGoodsNumWithID(GoodsID_Life), 3 + fixedDays.life + 2 * seventh.life);
    EXPECT_EQ(store->getGoodsNumWithID(GoodsID_DaZhao), 5 + fixedDays.dazhao + 2 * seventh.dazhao);
    EXPECT_EQ(store->getGoodsNumWithID(GoodsID_HuDun), 5 + fixedDays.hudun + 2 * seventh.hudun);
    // Guards the sums above: with an empty day-seven reward they would hold even if it were never
    // paid.
    EXPECT_GT(seventhTotal, 0);
    EXPECT_EQ(std::count(messages_.begin(), messages_.end(), "to taskbar 3"), 8);
    EXPECT_EQ(store->getSignInRewardInfo(12).gold, seventh.gold);

    store = restart();
    // The new run may draw another day seven, so the expected gold still uses the reward read
    // before the restart.
    EXPECT_EQ(store->getGoodsNumWithID(GoodsID_Gold), 20000 + fixedDays.gold + 2 * seventh.gold);
}

TEST_F(NewDataMgrTest, DaySevenIsDrawnOncePerRun) {
    // Under one of these seeds a fresh draw would differ from the first one.
    engine::seedRandom(3);
    NewDataMgr* store = start();
    const SignInRewardInfo drawn = store->getSignInRewardInfo(7);
    for (uint64_t seed = 4; seed < 100; ++seed) {
        engine::seedRandom(seed);
        // Initialising again under a new seed must keep the first draw; otherwise the player could
        // reroll the reward by going back to the menu.
        store->initGameData();
        ASSERT_EQ(amounts(store->getSignInRewardInfo(7)), amounts(drawn)) << "seed " << seed;
    }
}

TEST(SignInRewardsTest, DaySevenBands) {
    struct Case {
        int roll, choice;
        Amounts reward;  // gold, lives, skill charges, shields
    };
    // Neighbouring rolls pin the band edges: 5 still pays 2000 gold and 6 pays 1000, 12 pays 800
    // and 13 a skill charge, 18 a shield and 19 pays 500. At roll 1 the choice picks the goods: 0
    // gives two skill charges, 2 gives two lives.
    const Case cases[] = {
        {1, 0, {0, 0, 2, 0}},     {2, 1, {0, 0, 0, 2}},    {1, 2, {0, 2, 0, 0}},  {3, 0, {2000, 0, 0, 0}},
        {5, 0, {2000, 0, 0, 0}},  {6, 0, {1000, 0, 0, 0}}, {8, 1, {0, 1, 0, 0}},  {9, 0, {800, 0, 0, 0}},
        {12, 0, {800, 0, 0, 0}},  {13, 0, {0, 0, 1, 0}},   {18, 1, {0, 0, 0, 1}}, {19, 0, {500, 0, 0, 0}},
        {100, 0, {500, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(amounts(daySevenReward(c.roll, c.choice)), c.reward) << c.roll << "/" << c.choice;
}

TEST_F(NewDataMgrTest, LooksUpTextsAndTables) {
    NewDataMgr* store = NewDataMgr::getInstance();
    EXPECT_EQ(store->getXmlStringWithKey("rolename3"), "炽焰号");
    EXPECT_EQ(store->getXmlStringWithKey("no such key"), "");
    EXPECT_EQ(store->getBossProConfigWithId(16)->twoStarTime, 90);
    EXPECT_NE(store->getEnemyPlaneWithKey(1), nullptr);
    EXPECT_NE(store->getBulletConfigWithId(1), nullptr);
    // An unknown id gives null, so callers must check before they read a field.
    EXPECT_EQ(store->getEnemyPlaneWithKey(-1), nullptr);
    // Fields are counted from one: 2024 is field 1, 5 is field 2 and 17 is field 3.
    EXPECT_EQ(store->convertTimeStrToNumber("2024||5||17||10||3||9", 3), 17);
}

}  // namespace
