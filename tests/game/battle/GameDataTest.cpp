/*
 * Checks the battle state kept in the GameData singleton: pausing, slow motion, scroll speed, the
 * end of a level, the list of enemies and what a new battle resets. SetUp enters a battle, since
 * much of this acts on the running scene and its PhysicsLayer. The object outlives each battle, so
 * several tests leave or re-enter one to see what is carried over. The enemy list refers to units
 * that the layer owns as its children, so a unit can be destroyed while still listed.
 */
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/battle/GameData.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/PhysicsUnit.h"
#include "game/battle/UIController.h"
#include "game/planes/MainPlane.h"
#include "game/planes/PlaneFactory.h"
#include "tests/game/support/GameFixture.h"

using engine::Vec2;

class GameDataTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        enterBattle();
    }
    GameData* data() const { return GameData::getInstance(); }
    PhysicsLayer* battle() const { return UIController::getInstance()->getPhysicsLayer(); }
    // Moves 600 points in 10 s, so its x position works as a stopwatch: 60 points for each second
    // it was allowed to run.
    engine::Node* movingNode() {
        engine::Node* node = engine::Node::create();
        battle()->addChild(node);
        node->runAction(engine::MoveBy::create(10.f, Vec2(600, 0)));
        return node;
    }
};

// What ran before the pause stays frozen, timers included; what starts during it runs.
TEST_F(GameDataTest, PauseFreezesWhatRanAndLetsWhatStartsAfterRun) {
    engine::Node* before = movingNode();
    int ticks = 0;
    battle()->schedule([&ticks](float) { ++ticks; }, 0.1f, "tick");
    stepSeconds(0.5f);
    data()->GamePause();
    data()->GamePause();  // ignored
    const float frozenAt = before->getPositionX();
    const int ticksAtPause = ticks;
    // Started under the pause, so it is not among what was frozen: it covers 60 points in the next
    // second while the first node stands still.
    engine::Node* during = movingNode();
    stepSeconds(1.f);
    EXPECT_FLOAT_EQ(before->getPositionX(), frozenAt);
    EXPECT_EQ(ticks, ticksAtPause);
    EXPECT_NEAR(during->getPositionX(), 60.f, 1.f);
    EXPECT_FLOAT_EQ(director()->getRunningScene()->getPhysicsWorld()->getSpeed(), 0.f);
    // The layer refuses touches while paused; the same call is accepted again after the resume.
    EXPECT_FALSE(battle()->onTouchBegan(nullptr, nullptr));

    data()->GameResume();
    data()->GameResume();  // ignored
    EXPECT_FLOAT_EQ(director()->getRunningScene()->getPhysicsWorld()->getSpeed(), 1.f);
    stepSeconds(1.f);
    // The first node goes on from where it froze, without catching up on the paused second, and
    // the node started meanwhile just continues to 120. A timer of 0.1 s adds about 10 ticks.
    EXPECT_NEAR(before->getPositionX(), frozenAt + 60.f, 1.f);
    EXPECT_NEAR(during->getPositionX(), 120.f, 1.f);
    EXPECT_NEAR(ticks - ticksAtPause, 10, 1);
    EXPECT_TRUE(battle()->onTouchBegan(nullptr, nullptr));
}

TEST_F(GameDataTest, ABattleLeftWhilePausedLeavesNothingPaused) {
    movingNode();
    data()->GamePause();
    GameSceneMgr::getInstance()->changeScene(GameSceneType_Role);
    step(1);
    // Leaving has to clear the flag: GamePause ignores a call made while paused, so a flag left
    // over would keep the next battle from being frozen.
    EXPECT_FALSE(data()->isGamePaused());
    enterBattle();
    data()->GamePause();
    EXPECT_TRUE(data()->isGamePaused());
}

TEST_F(GameDataTest, SlowMotionLastsItsRealSecondsAndDarkensWhenAsked) {
    data()->GameSlowDown(1.f, true);
    EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 0.3f);
    // The dark layer is found by its z of -2000, the only mark the test has for it.
    engine::Node* black = nullptr;
    for (engine::Node* child : battle()->getChildren()) {
        if (child->getLocalZOrder() == -2000) black = child;
    }
    ASSERT_NE(black, nullptr);
    EXPECT_NE(dynamic_cast<engine::LayerColor*>(black), nullptr);
    // 57 frames are still within the real second and 61 are past it. Were the second counted in
    // slowed time, it would last 1 / 0.3, about 3.3 s, and the scale would still be 0.3 at the
    // second check.
    step(57);
    EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 0.3f);
    step(4);
    EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 1.f);
    // The darkening lasts 0.91 of its real seconds, then goes.
    for (engine::Node* child : battle()->getChildren()) EXPECT_NE(child->getLocalZOrder(), -2000);
}

TEST_F(GameDataTest, TheDashSpeedsUpTheScroll) {
    EXPECT_FLOAT_EQ(data()->getUpdateSpeed(), 5.f);
    // The dash multiplies the scroll by six, the same factor the clouds get.
    data()->GameSpeedUp();
    EXPECT_FLOAT_EQ(data()->getUpdateSpeed(), 30.f);
}

// Only the first GameOver after the start, or after a granted revive, ends the level. With no
// plane on the field to fly out, a win is recorded at once.
TEST_F(GameDataTest, GameOverActsOnce) {
    store()->addGoodsNumWithID(GoodsID_Gold, 0, true);
    // The store may already hold gold, so the end of the test compares against this value.
    const int goldBefore = store()->getGoodsNumWithID(GoodsID_Gold);
    data()->addGoldNum(50);
    data()->GameOver(false);
    EXPECT_FALSE(data()->getisGamePlaying());
    // The level has already ended, so this call still changes the result flag but records nothing.
    data()->GameOver(true);
    EXPECT_TRUE(data()->getGameResult());
    EXPECT_FALSE(UIController::getInstance()->getLastResult().recorded);

    // Setting the flag again is what lets the next GameOver act.
    data()->setisGamePlaying(true);  // a revive
    data()->GameOver(true);
    data()->GameOver(true);
    EXPECT_TRUE(UIController::getInstance()->getLastResult().won);
    EXPECT_FLOAT_EQ(data()->getUpdateSpeed(), 1.f);
    // The 50 gold reach the store once: neither the loss before the revive nor the second win adds
    // them again.
    EXPECT_EQ(store()->getGoodsNumWithID(GoodsID_Gold), goldBefore + 50);
}

TEST_F(GameDataTest, TheEnemyList) {
    // With an empty list, (0, 0) stands for no target and null for no strongest enemy; callers
    // must test for both.
    EXPECT_EQ(data()->getNearTargetByPos(Vec2(100, 100)), Vec2(0, 0));
    EXPECT_EQ(data()->getEnemyPlaneByMaxHp(), nullptr);

    // Makes a unit, hands it to the layer, which keeps it alive, and lists it as an enemy. Gravity
    // is off so that it would keep its place if the world were stepped.
    auto enemy = [this](const Vec2& at, int maxHp, bool invincible) {
        PhysicsUnit* unit = PhysicsUnit::createWithFile("weapon.png");
        unit->setPosition(at);
        unit->setMaxHp(maxHp);
        unit->setInvincible(invincible);
        unit->getPhysicsBody()->setGravityEnable(false);
        battle()->addChild(unit);
        data()->AddEnemyPlane(unit);
        return unit;
    };
    PhysicsUnit* far = enemy(Vec2(600, 1200), 300, true);
    PhysicsUnit* near = enemy(Vec2(300, 100), 200, false);
    PhysicsUnit* twin = enemy(Vec2(500, 600), 200, false);
    // From (350, 50) the near unit is about 71 points away and the twin about 570. The far unit
    // has the most hit points but is invincible, so it is passed over in the next check.
    EXPECT_EQ(data()->getNearTargetByPos(Vec2(350, 50)), Vec2(300, 100));
    // The strongest vulnerable one; the first listed on a tie.
    EXPECT_EQ(data()->getEnemyPlaneByMaxHp(), near);
    data()->setAllEnemyPlaneInvincible(true);
    EXPECT_EQ(data()->getEnemyPlaneByMaxHp(), nullptr);

    // Nearest to the bottom centre first while there is no player plane.
    data()->SortByDis();
    // Measured from (360, 0) the distances are about 117, 616 and 1224, while the units were
    // listed as far, near, twin; the sort changes the stored list itself.
    EXPECT_EQ(data()->getEnemyPlanes(), (std::vector<PhysicsUnit*>{near, twin, far}));
    data()->DelEnemyPlane(twin);
    // Taking off a unit that is no longer listed changes nothing.
    data()->DelEnemyPlane(twin);
    EXPECT_EQ(data()->getEnemyPlanes(), (std::vector<PhysicsUnit*>{near, far}));
    // Counted for the report: three made; one killed, since only a death by damage counts, and
    // a plane is counted once however often it is taken off the list.
    near->setDeadType(DeadType_Killed);
    data()->DelEnemyPlane(near);
    data()->DelEnemyPlane(near);
    EXPECT_EQ(data()->getStats().enemiesSpawned, 3);
    EXPECT_EQ(data()->getStats().enemiesKilled, 1);

    // The far unit is still listed, so the reset has something to clear.
    data()->resetGameData();
    EXPECT_TRUE(data()->getEnemyPlanes().empty());
}

// Units destroyed while still listed (nobody told the battle state) read as gone, also once
// new units have taken their addresses.
TEST_F(GameDataTest, UnitsDestroyedWhileListedAreGoneEvenWhenTheirAddressesAreReused) {
    // Unlike the helper in the previous test this one does not list the unit; the caller decides,
    // which is how the bystander stays unlisted.
    auto unitAt = [this](const Vec2& at) {
        PhysicsUnit* unit = PhysicsUnit::createWithFile("weapon.png");
        unit->setPosition(at);
        unit->setMaxHp(100);
        unit->getPhysicsBody()->setGravityEnable(false);
        battle()->addChild(unit);
        return unit;
    };
    MainPlane* plane = data()->getPlaneFactory()->CreateMainPlane(1, false, false);
    battle()->addChild(plane);
    data()->setMainPlane(plane);
    PhysicsUnit* enemy = unitAt(Vec2(300, 700));
    data()->AddEnemyPlane(enemy);
    step(1);
    // Only the address is kept, to be compared after the unit itself is destroyed.
    const void* enemyAddress = enemy;
    plane->removeFromParent();
    enemy->removeFromParent();
    step(1);  // the action manager lets go of the plane at its next step
    EXPECT_EQ(data()->getMainPlane(), nullptr);
    EXPECT_FLOAT_EQ(data()->getDistance(Vec2(360, 100)), 100.f);  // to the bottom centre

    PhysicsUnit* bystander = unitAt(Vec2(310, 700));  // never listed
    // A precondition for the rest: without a new unit at the old address, the checks below would
    // pass without trying the reuse.
    ASSERT_EQ(bystander, enemyAddress) << "the pool no longer reuses a freed block at once";
    EXPECT_TRUE(data()->getEnemyPlanes().empty());
    EXPECT_EQ(data()->getEnemyPlaneByMaxHp(), nullptr);
    EXPECT_EQ(data()->getNearTargetByPos(Vec2(300, 700)), Vec2(0, 0));
    // A list that went by bare addresses would take the bystander for the dead enemy; the call
    // must find nothing and count no kill.
    data()->DelEnemyPlane(bystander);
    EXPECT_EQ(data()->getStats().enemiesKilled, 0);
}

TEST_F(GameDataTest, AFarEnemyIsNeverATarget) {
    PhysicsUnit* unit = PhysicsUnit::create();
    // Far outside the search range, so the only listed enemy still gives (0, 0), the answer for no
    // target.
    unit->setPosition(Vec2(200000, 0));
    battle()->addChild(unit);
    data()->AddEnemyPlane(unit);
    EXPECT_EQ(data()->getNearTargetByPos(Vec2(0, 0)), Vec2(0, 0));
}

TEST_F(GameDataTest, ANewBattleStartsFromNothingButKeepsTheLastFightTime) {
    data()->addScore(700);
    data()->addGoldNum(12);
    // Also stores the 14 s as the last fight time, which is read back after the new battle begins.
    data()->addBossRecord(1001, BossRating_Cool, 14.f);
    data()->setIsHurtByBoss(true);
    data()->getStats().wavesSent = 4;
    enterBattle();
    EXPECT_EQ(data()->getStats().wavesSent, 0);
    EXPECT_EQ(data()->getScoreNum(), 0);
    EXPECT_EQ(data()->getGoldNum(), 0);
    EXPECT_TRUE(data()->getBossRecords().empty());
    EXPECT_FLOAT_EQ(data()->getSurvivlaTime(), 14.f);
    // The hurt flag is carried over as well, so entering a battle does not clear it.
    EXPECT_TRUE(data()->getIsHurtByBoss());
}
