#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/events/NotificationCenter.h"
#include "engine/physics/PhysicsBody.h"
#include "game/app/GameSceneMgr.h"
#include "game/app/MessageNames.h"
#include "game/battle/PhysicsUnit.h"
#include "game/config/CsvMgr.h"
#include "game/persistence/NewDataMgr.h"
#include "game/planes/MainPlane.h"
#include "tests/game/planes/EnemiesFixture.h"
#include "tests/game/weapons/WeaponsFixture.h"

using engine::Vec2;

namespace {

int waveCount() {
    return EnemyPlaneController::getInstance()->getWaveCount();
}

bool battleOver() {
    return !GameData::getInstance()->getisGamePlaying();
}

// A plane that stays where it is put until the test ends it.
PlaneEntry still(float x = 360, float y = 900) {
    PlaneEntry p;
    p.x = x;
    p.y = y;
    return p;
}

constexpr float kTickSlack = 0.12f;

}  // namespace

class EnemyPlaneControllerTest : public EnemiesFixture {};

// Asking for the runner outside a battle makes none (nor reads the barrage file); the battle's
// own runner goes with the battle, and so do its registrations.
TEST_F(EnemyPlaneControllerTest, OnlyABattleMakesARunnerAndItGoesWithTheBattle) {
    engine::NotificationCenter* messages = engine::NotificationCenter::getInstance();
    const int listeners = messages->observerCount(msg::kCurrentBossDead);
    EXPECT_EQ(EnemyPlaneController::getInstance(), nullptr);
    EXPECT_EQ(EnemyPlaneController::getInstance(), nullptr);

    playWaves({{still()}});
    ASSERT_NE(runner(), nullptr);
    EXPECT_EQ(runner()->getState(), EnemyPlaneController::kStateRunning);
    EXPECT_EQ(messages->observerCount(msg::kCurrentBossDead), listeners + 1);

    GameSceneMgr::getInstance()->changeScene(GameSceneType_Role);
    step(2);
    EXPECT_EQ(EnemyPlaneController::getInstance(), nullptr);
    EXPECT_EQ(messages->observerCount(msg::kCurrentBossDead), listeners);
    // The revive's countdown, ending on the menu, asks for it and makes none.
    stepSeconds(4.f);
    EXPECT_EQ(EnemyPlaneController::getInstance(), nullptr);
}

// After the 3 s start delay the waves go out one by one: a wave without planes holds nothing
// back, a wave with planes holds the next one until they are all gone. A replay ends as won
// 1.1 s after the last wave, without the special stage.
TEST_F(EnemyPlaneControllerTest, WavesFollowEachOtherOnceTheLastOneIsGone) {
    playWaves({{}, {still()}, {}, {still(200), still(500)}});
    const BattleStats before = GameData::getInstance()->getStats();
    EXPECT_EQ(before.wavesInLevel, 4);
    EXPECT_EQ(runner()->getState(), EnemyPlaneController::kStateRunning);
    EXPECT_NEAR(secondsUntil([] { return waveCount() == 1; }), 3.1f, kTickSlack);
    EXPECT_NEAR(secondsUntil([] { return waveCount() == 2; }), 0.1f, kTickSlack);
    ASSERT_EQ(runner()->getWavePlanes().size(), 1u);

    stepSeconds(5);
    EXPECT_EQ(waveCount(), 2);
    wavePlane(0)->DeathForce();
    EXPECT_NEAR(secondsUntil([] { return waveCount() == 4; }), 0.2f, kTickSlack);
    ASSERT_EQ(runner()->getWavePlanes().size(), 2u);

    wavePlane(0)->DeathForce();
    stepSeconds(2);
    EXPECT_FALSE(battleOver());
    wavePlane(0)->DeathForce();
    EXPECT_NEAR(secondsUntil(battleOver), 0.1f + EnemyPlaneController::kEndDelay, kTickSlack);
    EXPECT_TRUE(GameData::getInstance()->getGameResult());
    EXPECT_FALSE(runner()->getIsSpecialStage());
    EXPECT_EQ(runner()->getState(), EnemyPlaneController::kStateEnded);
    // The report's counts: every wave sent, no plane killed (they were removed).
    const BattleStats& after = GameData::getInstance()->getStats();
    EXPECT_EQ(after.wavesSent - before.wavesSent, 4);
    EXPECT_EQ(after.enemiesKilled, before.enemiesKilled);
}

// A level without waves, or whose waves make no plane (an unknown type), is won as soon as the
// start delay is over.
TEST_F(EnemyPlaneControllerTest, WavesThatMakeNoPlaneEndTheLevel) {
    PlaneEntry unknown;
    unknown.type = 5000;
    PlaneEntry beyondTheBosses;
    beyondTheBosses.type = 1017;
    const std::vector<std::vector<std::vector<PlaneEntry>>> levels = {
        {}, {{unknown}}, {{unknown}, {beyondTheBosses}}};
    for (const auto& waves : levels) {
        SCOPED_TRACE(wavesJson(waves));
        playWaves(waves);
        EXPECT_NEAR(secondsUntil(battleOver),
                    3.f + 0.1f * (waves.size() + 1) + EnemyPlaneController::kEndDelay, kTickSlack);
        EXPECT_TRUE(GameData::getInstance()->getGameResult());
    }
}

// A plane that comes in from above the screen is not stopped by the edge on its way in; once it
// has flown its track it drifts out at the bottom, which counts as gone.
TEST_F(EnemyPlaneControllerTest, APlaneLeavingByTheEdgeLetsTheNextWaveGo) {
    PlaneEntry comer = still(360, 1380);
    comer.track = "down";
    const LegEntry down = curveLeg({{0, -300}, {0, -600}, {0, -900}}, 2.f);
    playWaves({{comer}, {still()}}, {{"down", {down}}});
    ASSERT_GT(secondsUntil([] { return waveCount() == 1; }), 0.f);
    engine::RefPtr<EnemyPlane> plane(wavePlane(0));
    ASSERT_TRUE(plane);
    stepSeconds(1.9f);
    EXPECT_EQ(plane->getDeadType(), DeadType_Alive);
    EXPECT_LT(plane->getPositionY(), 1280.f);

    const float left = secondsUntil([] { return waveCount() == 2; }, 5.f);
    EXPECT_GT(left, 0.f);
    EXPECT_EQ(plane->getDeadType(), DeadType_LeftScreen);
    EXPECT_EQ(plane->getParent(), nullptr);
}

// A plane whose track takes it in and out again before its first fire call is still flying in
// when it leaves, so the inner edge lets it go by; beyond the outer edge it is gone, and so the
// next wave goes out.
TEST_F(EnemyPlaneControllerTest, APlaneGoneBeforeItsFirstFireCallLetsTheNextWaveGo) {
    PlaneEntry passer = still(360, 1380);
    passer.track = "through";
    LegEntry through = curveLeg({{0, -1000}, {0, -2000}, {0, -3000}}, 3.f);
    through.events = {10.f};
    playWaves({{passer}, {still()}}, {{"through", {through}}});
    ASSERT_GT(secondsUntil([] { return waveCount() == 1; }), 0.f);
    engine::RefPtr<EnemyPlane> plane(wavePlane(0));
    ASSERT_TRUE(plane);

    EXPECT_GT(secondsUntil([] { return waveCount() == 2; }, 5.f), 0.f);
    EXPECT_TRUE(plane->getIsMoveIn());
    EXPECT_EQ(plane->getDeadType(), DeadType_LeftScreen);
    EXPECT_EQ(plane->getParent(), nullptr);
}

// On a first play the end of the waves starts the dash, and 4 s later the special stage
// scrolls its planes in: each just above the screen, when the distance flown, from 1280 at 550
// points a second, reaches the y of its start point. When they are gone the level is won.
TEST_F(EnemyPlaneControllerTest, TheSpecialStageOfAFirstPlayBringsItsPlanesInByDistance) {
    struct Case {
        float startY;
        float seconds;  // after the stage starts
    };
    const Case cases[] = {{1280, 0.1f}, {1830, 1.1f}, {2380, 2.1f}};
    std::vector<PlaneEntry> special;
    for (const Case& c : cases) special.push_back(still(100 + c.startY / 10, c.startY));
    setSpecialFiles(wavesJson({special}));
    playWaves({{}}, {}, true);

    const float dash = secondsUntil([] { return runner()->getIsSpecialStage(); });
    EXPECT_NEAR(dash, 3.2f, kTickSlack);
    EXPECT_FALSE(battleOver());
    step(static_cast<int>(EnemyPlaneController::kSpecialStageDelay * 60.f));
    std::map<float, float> spawnedAt;  // x -> seconds
    for (int frame = 1; frame <= 3 * 60; ++frame) {
        step(1);
        for (const auto& plane : runner()->getWavePlanes())
            if (!spawnedAt.count(plane->getPositionX())) {
                spawnedAt[plane->getPositionX()] = frame * kFrame;
                EXPECT_NEAR(plane->getPositionY(), EnemyPlaneController::kSpecialSpawnY, 1.f);
            }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startY);
        ASSERT_TRUE(spawnedAt.count(100 + c.startY / 10));
        EXPECT_NEAR(spawnedAt[100 + c.startY / 10], c.seconds, kTickSlack);
    }
    EXPECT_TRUE(runner()->getGiftPlanes().empty());

    while (!runner()->getWavePlanes().empty()) wavePlane(0)->DeathForce();
    EXPECT_NEAR(secondsUntil(battleOver), 0.1f + EnemyPlaneController::kEndDelay, kTickSlack);
    EXPECT_TRUE(GameData::getInstance()->getGameResult());
}

// Gift groups start with the waves: five planes 0.3 s apart on one entry movement, one or two of
// them carrying a red, blue or yellow power-up; their type goes by the level.
TEST_F(EnemyPlaneControllerTest, GiftGroupsFlyByTheLevelsType) {
    const std::map<int, int> typeOfLevel = {{0, 16}, {1, 1}, {2, 6}, {3, 12}, {7, 1}};
    for (const auto& [level, type] : typeOfLevel) {
        SCOPED_TRACE(level);
        setLevelFiles(level, wavesJson({{still()}}));
        play(level);
        ASSERT_NEAR(secondsUntil([] { return !runner()->getGiftPlanes().empty(); }), 3.1f, kTickSlack);
        stepSeconds(4 * EnemyPlaneController::kGiftPlaneGap + 0.05f);
        const auto& gifts = runner()->getGiftPlanes();
        ASSERT_EQ(gifts.size(), 5u);
        // Health and score grow with the level, from the scaling row of the plane table.
        const csvEnemyPlanetype_s* row = CsvMgr::GetInst()->GetCsvEnemyPlanetype()->GetByID(1);
        ASSERT_TRUE(row);
        const double base = 0.5 * level * level;
        const int health =
            static_cast<int>(std::pow(base, static_cast<double>(row->hpPow)) + row->hpFactor * 0.5f);
        const int score =
            static_cast<int>(std::pow(base, static_cast<double>(row->scorePow)) + row->scoreFactor * 0.5f);
        int carriers = 0;
        for (const auto& gift : gifts) {
            EXPECT_EQ(gift->getPlaneId(), type);
            EXPECT_EQ(gift->getMaxHp(), health);
            EXPECT_EQ(gift->getPlanePro().getScore(), score);
            EXPECT_EQ(gift->getHurts(), 1000);
            EXPECT_TRUE(gift->getBarrageArray().empty());
            for (const DropReward& drop : gift->getDropList()) {
                ++carriers;
                EXPECT_EQ(drop.count, 1);
                EXPECT_GE(drop.kind, DropGoodsType_RedWeapon);
                EXPECT_LE(drop.kind, DropGoodsType_YellowWeapon);
            }
        }
        EXPECT_GE(carriers, 1);
        EXPECT_LE(carriers, 2);
        // The carriers fly first.
        EXPECT_FALSE(gifts.front()->getDropList().empty());
        EXPECT_TRUE(gifts.back()->getDropList().empty());
    }
}

// Gifts wait 2 to 4 s between groups, hold back while a boss is angry and stop for good when
// the boss is dead.
TEST_F(EnemyPlaneControllerTest, GiftGroupsPauseForAnAngryBossAndStopWhenItDies) {
    playWaves({{still()}});
    ASSERT_GT(secondsUntil([] { return !runner()->getGiftPlanes().empty(); }), 0.f);
    // Groups begun in that time: a new plane more than 0.5 s after the last new one.
    std::vector<engine::RefPtr<BasePlane>> seen;
    float sinceNew = 1.f;
    auto groupsIn = [&](float seconds) {
        int groups = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            step(1);
            sinceNew += kFrame;
            for (const auto& gift : runner()->getGiftPlanes()) {
                if (std::find(seen.begin(), seen.end(), gift) != seen.end()) continue;
                seen.push_back(gift);
                if (sinceNew > 0.5f) ++groups;
                sinceNew = 0.f;
            }
        }
        return groups;
    };
    const int normal = groupsIn(12.f);
    EXPECT_GE(normal, 3);
    EXPECT_LE(normal, 6);
    runner()->pauseSendGiftPlane();
    EXPECT_EQ(groupsIn(6.f), 0);
    runner()->resumeSendGiftPlane();
    EXPECT_GE(groupsIn(6.f), 1);
    engine::NotificationCenter::getInstance()->postNotification(msg::kCurrentBossDead);
    EXPECT_EQ(groupsIn(8.f), 0);
}

// Homing bullets look for the wave plane nearest to them, the first of equally near ones, and
// for a gift plane only when no wave plane is left.
TEST_F(EnemyPlaneControllerTest, TheClosePlaneIsTheNearestWavePlaneElseTheNearestGift) {
    playWaves({{still(100, 900), still(600, 900), still(300, 500)}});
    ASSERT_GT(secondsUntil([] { return runner()->getWavePlanes().size() == 3; }), 0.f);
    ASSERT_GT(secondsUntil([] { return !runner()->getGiftPlanes().empty(); }), -1.f);
    step(1);
    BasePlane* left = wavePlane(0);
    BasePlane* right = wavePlane(1);
    BasePlane* low = wavePlane(2);
    struct Case {
        Vec2 from;
        BasePlane* nearest;
    };
    const Case cases[] = {{{0, 900}, left}, {{700, 1000}, right}, {{300, 0}, low}, {{350, 900}, left}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y);
        EXPECT_EQ(runner()->getTheClosePlane(c.from), c.nearest);
    }
    while (!runner()->getWavePlanes().empty()) wavePlane(0)->DeathForce();
    const auto& gifts = runner()->getGiftPlanes();
    ASSERT_FALSE(gifts.empty());
    BasePlane* gift = runner()->getTheClosePlane(Vec2(360, 640));
    ASSERT_NE(gift, nullptr);
    for (const auto& other : gifts)
        EXPECT_LE(gift->getPhysicsBody()->getPosition().distance(Vec2(360, 640)),
                  other->getPhysicsBody()->getPosition().distance(Vec2(360, 640)));
    while (!runner()->getGiftPlanes().empty()) runner()->getGiftPlanes().front()->DeathForce();
    EXPECT_EQ(runner()->getTheClosePlane(Vec2(360, 640)), nullptr);
}

// The player's last life: the runner and its planes stand still until a revive, except for
// units that are already on their way out.
TEST_F(EnemyPlaneControllerTest, ThePlayersDeathHoldsTheRunnerAndItsPlanes) {
    PlaneEntry mover = still(360, 1000);
    mover.track = "slow";
    const LegEntry slow = curveLeg({{0, -100}, {0, -200}, {0, -300}}, 10.f);
    playWaves({{mover}, {still()}}, {{"slow", {slow}}});
    ASSERT_GT(secondsUntil([] { return waveCount() == 1; }), 0.f);
    EnemyPlane* plane = wavePlane(0);
    engine::Node* leaving = engine::Node::create();
    plane->addChild(leaving, 0, PhysicsUnit::kRemoveTimerTag);
    bool left = false;
    leaving->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                                engine::CallFunc::create([&left] { left = true; })));
    step(30);
    runner()->mainPlaneDeathPause();
    EXPECT_TRUE(runner()->getIsMainPlaneDead());
    const float y = plane->getPositionY();
    stepSeconds(1);
    EXPECT_EQ(plane->getPositionY(), y);
    EXPECT_TRUE(left);
    plane->DeathForce();
    stepSeconds(1);
    EXPECT_EQ(waveCount(), 1);

    runner()->mainPlaneDeathResume();
    EXPECT_FALSE(runner()->getIsMainPlaneDead());
    EXPECT_NEAR(secondsUntil([] { return waveCount() == 2; }), 0.1f, kTickSlack);
}

// The tutorial hands over the shield 2 s after its fifth wave and the skill 1.5 s after its
// seventh; a power-up dropped at any other wave shows the card help once and ends the guide.
TEST_F(EnemyPlaneControllerTest, TheTutorialsHelpComesAfterItsWaves) {
    playWaves(std::vector<std::vector<PlaneEntry>>(8, {still()}), {}, false, 0);
    NewDataMgr* data = store();
    data->setGuideHunDun(true);
    data->setGuideDaZhao(true);
    data->setGuideCard(true);
    auto nextWave = [] {
        while (!runner()->getWavePlanes().empty()) wavePlane(0)->DeathForce();
        const int sent = waveCount();
        return secondsUntil([sent] { return waveCount() == sent + 1; });
    };
    ASSERT_GT(secondsUntil([] { return waveCount() == 1; }), 0.f);
    nextWave();
    runner()->startGuide();
    EXPECT_FALSE(data->getGuideCard());
    EXPECT_FALSE(runner()->isGuideEnabled());
    // Each step holds the battle until the player taps its overlay away.
    auto readTheStep = [] {
        EXPECT_TRUE(GameData::getInstance()->isGamePaused());
        tap(engine::Vec2(360, 640));
        EXPECT_FALSE(GameData::getInstance()->isGamePaused());
    };
    readTheStep();
    while (waveCount() < 5) nextWave();
    EXPECT_TRUE(runner()->isNeedGuide());
    // A power-up of the fifth wave brings no second help and no card help.
    runner()->startGuide();
    EXPECT_NEAR(secondsUntil([data] { return !data->getGuideHunDun(); }), 2.f, kTickSlack);
    EXPECT_TRUE(data->getGuideDaZhao());
    readTheStep();
    nextWave();
    EXPECT_FALSE(runner()->isNeedGuide());
    nextWave();
    EXPECT_EQ(waveCount(), 7);
    EXPECT_NEAR(secondsUntil([data] { return !data->getGuideDaZhao(); }), 1.5f, kTickSlack);
}

// The last wave of a first play sends the player's plane into its dash; a replay's does not.
TEST_F(EnemyPlaneControllerTest, TheEndOfAFirstPlaysWavesStartsTheDash) {
    keepPlayer_ = true;
    for (bool firstPlay : {true, false}) {
        SCOPED_TRACE(firstPlay);
        setSpecialFiles(wavesJson({{still(360, 5000)}}));
        playWaves({{}}, {}, firstPlay);
        stepSeconds(3.5f);
        MainPlane* player = GameData::getInstance()->getMainPlane();
        ASSERT_TRUE(player);
        EXPECT_EQ(runner()->getIsSpecialStage(), firstPlay);
        EXPECT_EQ(player->isDashing(), firstPlay);
    }
}

// A seventh wave that follows the fifth within 2 s still leaves the shield help its turn.
TEST_F(EnemyPlaneControllerTest, TheTutorialsHelpsDoNotCancelEachOther) {
    std::vector<std::vector<PlaneEntry>> waves(7, {still()});
    waves[5].clear();
    playWaves(waves, {}, false, 0);
    NewDataMgr* data = store();
    data->setGuideHunDun(true);
    data->setGuideDaZhao(true);
    while (waveCount() < 5) {
        while (!runner()->getWavePlanes().empty()) wavePlane(0)->DeathForce();
        step(1);
    }
    while (!runner()->getWavePlanes().empty()) wavePlane(0)->DeathForce();
    ASSERT_LT(secondsUntil([] { return waveCount() == 7; }), 0.5f);
    stepSeconds(2.1f);
    // The first step holds the battle, and the other's timer with it, until it is tapped away.
    EXPECT_NE(data->getGuideHunDun(), data->getGuideDaZhao());
    tap(engine::Vec2(360, 640));
    stepSeconds(2.1f);
    EXPECT_FALSE(data->getGuideHunDun());
    EXPECT_FALSE(data->getGuideDaZhao());
}

// A gift plane shot down lets its power-up go where it was hit.
TEST_F(EnemyPlaneControllerTest, AGiftPlaneShotDownReleasesItsPowerUp) {
    std::vector<RecordingDrops::Drop> drops;
    std::vector<RecordingDrops::Item> items;
    GameData::getInstance()->setDropsFactory(std::make_unique<RecordingDrops>(drops, items));
    playWaves({{still()}});
    ASSERT_GT(secondsUntil([] { return !runner()->getGiftPlanes().empty(); }), 0.f);
    stepSeconds(0.5f);
    BasePlane* carrier = runner()->getGiftPlanes().front().get();
    ASSERT_EQ(carrier->getDropList().size(), 1u);
    const DropGoodsType kind = carrier->getDropList().front().kind;
    const Vec2 at = carrier->convertToWorldSpaceAR(Vec2());
    BasePro shot;
    shot.setHurts(-100000);
    shot.setMyId(UnitId_RedWeapon);
    const int killed = GameData::getInstance()->getStats().enemiesKilled;
    carrier->ChangeProperty(shot);
    EXPECT_EQ(GameData::getInstance()->getStats().enemiesKilled, killed + 1);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].kind, kind);
    EXPECT_EQ(drops[0].count, 1);
    EXPECT_EQ(drops[0].at, at);
}
