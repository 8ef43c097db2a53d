/*
 * Makes pickups through the drop factory in a running battle and steps game time to check when
 * they fly to the player's plane, what they pay at the touch, what is counted and which sounds are
 * asked for. A typical test holds a pickup still, places a plane near or far, steps past a known
 * moment and reads the pickup, the data manager or the audio requests. Totals carry over from the
 * battle's start, so tests read them first and compare differences. A pickup that goes while time
 * is stepped must be held in a RefPtr beforehand if it is to be questioned afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Random.h"
#include "engine/events/NotificationCenter.h"
#include "game/app/GameSceneMgr.h"
#include "game/app/MessageNames.h"
#include "game/app/NewAudio.h"
#include "game/drops/WpDrops.h"
#include "game/persistence/NewDataMgr.h"
#include "game/planes/MainPlane.h"
#include "tests/game/drops/DropsFixture.h"

using engine::Vec2;

class PickupTest : public DropsFixture {
protected:
    // A pickup of the item held still at a point, as the factory pops it out.
    DropGold* coinAt(const Vec2& at, int item = 5) {
        // The last argument is the pull to the plane: the test that passes false there sees the
        // magnet never start. Holding the coin still leaves its place and speed to the magnet
        // alone.
        return still(factory()->createDropItem(at, item, DropMod_Pop, false, true));
    }
};

TEST_F(PickupTest, TheMagnetStartsLaterForMoreValuableCoins) {
    const struct {
        int item;
        float start;
    } cases[] = {{5, 0.3f}, {6, 0.4f}, {7, 0.5f}};
    for (const auto& c : cases) {
        DropGold* coin = coinAt(Vec2(360, 600), c.item);
        // The delay is a random wait separate from the start time, so only its range can be
        // checked here.
        const float delay = coin->getMagnetDelay();
        EXPECT_GE(delay, 0.1f);
        EXPECT_LT(delay, 0.5f);
        // The two checks bracket the start by 0.05 s: item 5 is looked at after 0.25 s and 0.35 s,
        // item 7 after 0.45 s and 0.55 s.
        stepSeconds(c.start - 0.05f);
        EXPECT_FALSE(coin->isMagnetStarted()) << c.item;
        stepSeconds(0.1f);
        EXPECT_TRUE(coin->isMagnetStarted()) << c.item;
        coin->removeFromParent();
    }
}

TEST_F(PickupTest, ACoinFliesToAPlaneWithinItsMagnetDistanceOnly) {
    const struct {
        float planeDistance;
        bool pulled;
    } cases[] = {{900.f, false}, {700.f, true}};
    for (const auto& c : cases) {
        placePlane(Vec2(360, 100));
        // With the plane at y 100 the coin stands at y 1000 or 800, so the cases pin the reach
        // between 700 and 900 without naming the exact limit.
        DropGold* coin = coinAt(Vec2(360, 100 + c.planeDistance));
        // Past the start and the longest random delay.
        stepSeconds(0.85f);
        const Vec2 v = coin->getPhysicsBody()->getVelocity();
        if (c.pulled) {
            EXPECT_NEAR(v.length(), 1800.f, 30.f) << c.planeDistance;
            // The coin is above the plane, so a pull toward it must point down.
            EXPECT_LT(v.y, 0.f);
            EXPECT_FALSE(coin->getPhysicsBody()->isGravityEnabled());
        } else {
            // A coin out of reach was held still and must have stayed so, even though its magnet
            // time has passed.
            EXPECT_NEAR(v.length(), 0.f, 1.f) << c.planeDistance;
        }
        coin->removeFromParent();
        removePlane();
    }
}

TEST_F(PickupTest, ACoinWithoutThePullToThePlaneNeverStartsItsMagnet) {
    // The coin is only 200 from the plane, well inside the 700 that pulls other coins, so distance
    // can't be what keeps the magnet off.
    placePlane(Vec2(360, 300));
    DropGold* coin = still(factory()->createDropItem(Vec2(360, 500), 5, DropMod_Pop, false, false));
    stepSeconds(1.f);
    EXPECT_FALSE(coin->isMagnetStarted());
    EXPECT_EQ(coin->getParent(), battle());
}

TEST_F(PickupTest, CollectedCoinsPayTheirScoreAndGoldAtTheTouch) {
    placePlane(Vec2(360, 300));
    const int score = data()->getScoreNum();
    const int gold = data()->getGoldNum();
    const BattleStats before = data()->getStats();
    DropGold* one = coinAt(Vec2(300, 500), 5);
    DropGold* ten = coinAt(Vec2(420, 500), 7);
    // Both coins leave the battle during the steps below; these references keep them alive for the
    // checks on how they ended.
    engine::RefPtr<DropGold> keptOne(one), keptTen(ten);
    stepSeconds(1.5f);
    EXPECT_TRUE(keptOne->isRemoved());
    EXPECT_TRUE(keptTen->isRemoved());
    EXPECT_EQ(keptOne->getDeadType(), DeadType_Killed);
    EXPECT_EQ(data()->getScoreNum(), score + 20);
    // The amounts are for both coins together: 20 score, and 11 gold for item 5 and item 7.
    EXPECT_EQ(data()->getGoldNum(), gold + 11);
    EXPECT_EQ(hudText("AtlasLabelScore"), std::to_string(score + 20));
    EXPECT_EQ(hudText("AtlasLabelGold"), std::to_string(gold + 11));
    EXPECT_EQ(data()->getStats().dropsMade, before.dropsMade + 2);
    EXPECT_EQ(data()->getStats().dropsCollected, before.dropsCollected + 2);
}

TEST_F(PickupTest, AFallenCoinPaysNothing) {
    const int gold = data()->getGoldNum();
    const BattleStats before = data()->getStats();
    // Not held still, unlike the other coins, so it drops by itself; it has the pull, but no plane
    // has been placed to collect it.
    DropGold* coin = factory()->createDropItem(Vec2(360, 300), 6, DropMod_Fall, false, true);
    engine::RefPtr<DropGold> kept(coin);
    stepSeconds(1.f);
    EXPECT_TRUE(kept->isRemoved());
    EXPECT_EQ(kept->getDeadType(), DeadType_LeftScreen);
    EXPECT_EQ(data()->getGoldNum(), gold);
    // A drop counts as made whatever becomes of it, and as collected only at the touch.
    EXPECT_EQ(data()->getStats().dropsMade, before.dropsMade + 1);
    EXPECT_EQ(data()->getStats().dropsCollected, before.dropsCollected);
}

TEST_F(PickupTest, ScatteredPickupsComeToTheNextPlaneOnlyOnceItHasSettledIn) {
    DropGold* coin = still(factory()->createDropItem(Vec2(360, 700), 5, DropMod_Pop, false, false));
    // Registers the pickup for the revive message. That is what starts the magnet later, since the
    // pickup itself was made without the pull.
    coin->ListenMainplFuhuo();
    contactmasks::applyMasks(coin->getPhysicsBody(), contactmasks::kScatteredPickupMasks);
    engine::RefPtr<DropGold> kept(coin);
    stepSeconds(1.f);
    EXPECT_FALSE(coin->isMagnetStarted());
    // A new plane calls them in 0.8 s after it has entered.
    placePlane(Vec2(360, 300));
    // Looks after 0.7 s and 0.9 s, on either side of the 0.8 s wait.
    stepSeconds(0.7f);
    EXPECT_FALSE(coin->isMagnetStarted());
    stepSeconds(0.2f);
    EXPECT_TRUE(coin->isMagnetStarted());
    // The scattered masks set above must have given way to the ordinary drop masks by now, or the
    // plane's touch would not be tested as for other drops.
    EXPECT_EQ(coin->getPhysicsBody()->getContactTestBitmask(), contactmasks::kDropMasks.contactTest);
    stepSeconds(1.f);
    EXPECT_TRUE(kept->isRemoved());
    EXPECT_EQ(kept->getDeadType(), DeadType_Killed);
}

// Made with no battle layer to go on, the pickup never enters a scene, so its exit hook never
// unregisters it: its destruction must.
TEST_F(PickupTest, APickupMadeOutsideABattleDiesWithoutStayingRegistered) {
    GameSceneMgr::getInstance()->changeScene(GameSceneType_Role);
    // The scene change needs frames to take effect; the assert below makes sure the battle is
    // really gone before the pickup is made.
    step(2);
    ASSERT_EQ(battle(), nullptr);
    engine::NotificationCenter* messages = engine::NotificationCenter::getInstance();
    const int before = messages->observerCount(msg::kMainPlaneRevive);
    DropGold* coin = factory()->createDropItem(Vec2(360, 700), 5, DropMod_Pop, false, false);
    ASSERT_NE(coin, nullptr);
    coin->ListenMainplFuhuo();
    EXPECT_EQ(messages->observerCount(msg::kMainPlaneRevive), before + 1);
    // Nothing holds the pickup, so it dies within this step and the pointer must not be used
    // afterwards.
    step(1);
    EXPECT_EQ(messages->observerCount(msg::kMainPlaneRevive), before);
    // A registration left behind would be called here on a destroyed pickup.
    messages->postNotification(msg::kMainPlaneRevive);
}

TEST_F(PickupTest, PowerUpsAreCountedForTheDailyTasksOnlyWhenCollected) {
    store();
    placePlane(Vec2(360, 500));
    factory()->AddDrops(Vec2(360, 500), DropGoodsType_RedWeapon, 2);
    factory()->AddDrops(Vec2(360, 500), DropGoodsType_YellowWeapon, 1);
    for (DropGold* drop : pickups()) still(drop);
    // A blue one falls off the screen, out of the plane's reach.
    WpDrops* fallen = factory()->DropWithBlueWp(Vec2(360, 60));
    // Holding it still takes its motion away, so the downward speed has to be set after that.
    still(fallen)->getPhysicsBody()->setVelocity(Vec2(0, -1400));
    stepSeconds(1.5f);
    // Counters 5, 6 and 7 stand for red, blue and yellow: two red and one yellow were collected,
    // while the blue one was only made.
    EXPECT_EQ(counter(5), 2);
    EXPECT_EQ(counter(6), 0);
    EXPECT_EQ(counter(7), 1);
    EXPECT_TRUE(pickups().empty());
}

TEST_F(PickupTest, PowerUpsAlwaysSoundAndCoinsOnlySometimes) {
    // Fixes the random choice of which coins sound, so the count is the same in each run.
    engine::seedRandom(7);
    NewAudio::getInstance()->setSoundEffState(true);
    placePlane(Vec2(360, 500));
    for (int i = 0; i < 40; ++i)
        still(factory()->createDropItem(Vec2(360, 500), 5, DropMod_Pop, false, true));
    for (int i = 0; i < 3; ++i) still(factory()->DropWithRedWp(Vec2(360, 500)))->setPosition(Vec2(360, 500));
    stepSeconds(0.5f);
    // Sounds are counted only once all 43 pickups are gone; one still waiting would make the
    // counts below too low.
    ASSERT_TRUE(pickups().empty());
    int coinSounds = 0, powerUpSounds = 0;
    for (const std::string& file : audio_->filesOf(engine::AudioRequest::Kind::PlayEffect)) {
        coinSounds += file == "Music/Music_getGolds.ogg";
        powerUpSounds += file == "Music/Music_getDrops.ogg";
    }
    EXPECT_EQ(powerUpSounds, 3);
    // One in four on average: never all of them, never none of forty.
    EXPECT_GT(coinSounds, 2);
    // Forty coins at one in four give about 10 sounds, so 3 to 19 pass.
    EXPECT_LT(coinSounds, 20);
}
