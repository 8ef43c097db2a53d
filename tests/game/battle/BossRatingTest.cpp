/*
 * Checks how the length of a boss fight and a hit by the boss turn into a rating, and what showing
 * that rating leaves behind. SetUp enters a battle because the clocks are added to its
 * PhysicsLayer. Most tests call the clock's tick directly instead of letting time pass, then read
 * the clock, GameData or the fastest fight counter.
 */
#include <gtest/gtest.h>

#include "engine/scene/Sprite.h"
#include "game/battle/CalculateRating.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/PhysicsUnit.h"
#include "game/battle/UIController.h"
#include "tests/game/support/GameFixture.h"

class BossRatingTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        enterBattle();
    }
    // A clock that has counted `seconds` whole seconds.
    CalculateRating* clockAt(int seconds) {
        CalculateRating* clock = CalculateRating::create();
        UIController::getInstance()->getPhysicsLayer()->addChild(clock);
        for (int i = 0; i < seconds; ++i) clock->updateTime(0.f);
        return clock;
    }
};

TEST_F(BossRatingTest, RatesTheFightByItsSecondsAndWhetherTheBossHurtThePlayer) {
    struct Case {
        int seconds;
        bool hurt;
        BossRating rating;
    };
    // The rows sit on the limits. Unhurt, 10 s is still Perfect, 11 and 19 s are Cool, 20 s is
    // Great and 30 s is Good; a hit turns both 10 s and 19 s into Great.
    const Case cases[] = {
        {0, false, BossRating_Perfect}, {10, false, BossRating_Perfect}, {10, true, BossRating_Great},
        {11, false, BossRating_Cool},   {19, false, BossRating_Cool},    {19, true, BossRating_Great},
        {20, false, BossRating_Great},  {29, true, BossRating_Great},    {30, false, BossRating_Good},
        {75, true, BossRating_Good},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << (c.hurt ? " hurt" : ""));
        GameData::getInstance()->setIsHurtByBoss(c.hurt);
        EXPECT_EQ(clockAt(c.seconds)->getRating(), c.rating);
    }
}

// The clock counts one per tick, whatever the frame time, and stops once the fight is rated.
TEST_F(BossRatingTest, TheClockCountsWholeSecondsUntilTheRating) {
    CalculateRating* clock = clockAt(0);
    clock->startRating();
    // Ticks fall at 1 s and 2 s, so the half second left over does not count.
    stepSeconds(2.5f);
    EXPECT_FLOAT_EQ(clock->getElapsed(), 2.f);
    clock->showRating();
    // A clock still running would reach 5 here.
    stepSeconds(3.f);
    EXPECT_FLOAT_EQ(clock->getElapsed(), 2.f);
}

// A fast clean kill: 20000 points, a perfect record, the fight time kept, the banner shown; a
// second call changes nothing.
TEST_F(BossRatingTest, ShowingTheRatingRecordsItOnce) {
    CalculateRating* clock = clockAt(8);
    clock->setBossType(1003);
    clock->showRating();
    clock->showRating();
    GameData* data = GameData::getInstance();
    EXPECT_EQ(data->getScoreNum(), 20000);
    ASSERT_EQ(data->getBossRecords().size(), 1u);
    EXPECT_EQ(data->getBossRecords()[0].bossType, 1003);
    EXPECT_EQ(data->getBossRecords()[0].rating, BossRating_Perfect);
    EXPECT_FLOAT_EQ(data->getSurvivlaTime(), 8.f);
    EXPECT_EQ(counter(GameProperty_FastestBossFight), 8);

    PhysicsLayer* battle = UIController::getInstance()->getPhysicsLayer();
    // The banner has no name to look for, so it is told apart as a sprite child that is not a
    // unit. Each match adds 1 to the sum.
    auto banners = [battle] {
        int n = 0;
        for (engine::Node* child : battle->getChildren())
            n += dynamic_cast<engine::Sprite*>(child) && !dynamic_cast<PhysicsUnit*>(child);
        return n;
    };
    EXPECT_EQ(banners(), 1);
    stepSeconds(4.5f);
    EXPECT_EQ(banners(), 0);
}

TEST_F(BossRatingTest, OnlyAFasterFightReplacesTheFastestOne) {
    store();
    struct Case {
        int kept, seconds, after;
    };
    // A kept value of 0 means no fight yet, so 25 replaces it although it is larger. After that
    // only a smaller time wins: 12 stays against 25, and 25 gives way to 12.
    for (const Case& c : {Case{0, 25, 25}, Case{12, 25, 12}, Case{25, 12, 12}}) {
        tasks()->setTaskPropertyWithKey(GameProperty_FastestBossFight, c.kept);
        clockAt(c.seconds)->SurvivalTimeRecord();
        EXPECT_EQ(counter(GameProperty_FastestBossFight), c.after) << c.kept << " " << c.seconds;
    }
}
