#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/NotificationCenter.h"
#include "engine/physics/PhysicsBody.h"
#include "game/app/MessageNames.h"
#include "game/battle/ContactMasks.h"
#include "game/battle/PhysicsLayer.h"
#include "game/drops/DropGold.h"
#include "game/drops/DropsFactory.h"
#include "game/planes/ExplisonScreen.h"
#include "game/planes/MainPlane.h"
#include "game/planes/PlaneFactory.h"
#include "game/planes/PlaneProtect.h"
#include "game/weapons/Weapon.h"
#include "tests/game/support/HudFixture.h"

using engine::Vec2;

namespace {

BasePro hit(int hurts, UnitId by = UnitId_None, UnitId belongTo = UnitId_None) {
    BasePro r;
    r.setHurts(hurts);
    r.setMyId(by);
    r.setBelongTo(belongTo);
    return r;
}

// A pickup that is only a body, as the drop factory would hand one out.
class TestPickup : public DropGold {
public:
    static TestPickup* create() {
        return createUnit<TestPickup>([](TestPickup* p) {
            if (!p->init()) return false;
            p->setContentSize(engine::Size(40, 40));
            return true;
        });
    }
    void ListenMainplFuhuo() override { listening = true; }
    bool listening = false;
};

// Makes real pickups on the battle layer and keeps them for the test.
class KeepingDrops : public DropsFactory {
public:
    struct Made {
        Vec2 at;
        int item;
        engine::RefPtr<TestPickup> pickup;
    };
    explicit KeepingDrops(std::vector<Made>& made) : made_(made) {}
    DropGold* createDropItem(const Vec2& at, int item, int, bool, bool) override {
        TestPickup* pickup = TestPickup::create();
        pickup->setPosition(at);
        UIController::getInstance()->getPhysicsLayer()->addChild(pickup);
        made_.push_back({at, item, pickup});
        return pickup;
    }

private:
    std::vector<Made>& made_;
};

}  // namespace

class MainPlaneTest : public HudFixture {
protected:
    void TearDown() override {
        GameData::getInstance()->setDropsFactory(nullptr);
        HudFixture::TearDown();
    }

    static MainPlane* plane() { return GameData::getInstance()->getMainPlane(); }
    static PhysicsLayer* battle() { return UIController::getInstance()->getPhysicsLayer(); }
    static Vec2 where(const MainPlane* p) { return p->convertToWorldSpaceAR(Vec2()); }

    // A battle whose plane has flown in and whose first 2 s of invincibility are over.
    MainPlane* flyingPlane(int lives = 3, int shields = 0, int level = 1) {
        enterWith(lives, shields, 0, level);
        stepSeconds(PhysicsLayer::kPlaneDelay + MainPlane::kReviveSeconds + 0.1f);
        return plane();
    }
    static void drag(const Vec2& from, const Vec2& to) {
        input()->touchBegan(0, from);
        input()->touchMoved(0, to);
        input()->touchEnded(0, to);
    }
};

// Only negative hurts destroy the plane, and only while it is vulnerable and the boss lives; a
// boss or a boss's bullet marks the loss as the boss's doing.
TEST_F(MainPlaneTest, OnlyNegativeHurtsDestroyAVulnerablePlane) {
    struct Case {
        const char* what;
        BasePro other;
        bool invincible, bossDead;
        bool dies, hurtByBoss;
    };
    const Case cases[] = {
        {"hurts 0 (a screen edge)", hit(0), false, false, false, false},
        {"a heal", hit(5), false, false, false, false},
        {"a bullet", hit(-1), false, false, true, false},
        {"the boss", hit(-1, UnitId_EnemySide), false, false, true, true},
        {"a boss bullet", hit(-3, UnitId_None, UnitId_EnemySide), false, false, true, true},
        {"while invincible", hit(-1), true, false, false, false},
        {"after the boss died", hit(-1), false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainPlane* p = flyingPlane();
        ASSERT_NE(p, nullptr);
        ASSERT_FALSE(p->getIsInvincible());
        GameData::getInstance()->setIsHurtByBoss(false);
        GameData::getInstance()->setIsBossDead(c.bossDead);
        if (c.invincible) p->Revive();
        p->ChangeProperty(c.other);
        EXPECT_EQ(p->isDead(), c.dies);
        EXPECT_EQ(GameData::getInstance()->getIsHurtByBoss(), c.hurtByBoss);
        EXPECT_EQ(p->getCurHp(), 1);  // the plane dies without losing health
        GameData::getInstance()->setIsBossDead(false);
    }
}

// A new plane starts invincible for 2 s; then one hit destroys it and costs a life.
TEST_F(MainPlaneTest, ANewPlaneIsInvincibleForTwoSecondsThenOneHitCostsALife) {
    enterWith(3, 0, 0);
    stepSeconds(PhysicsLayer::kPlaneDelay + 0.1f);
    // Kept, so that the next plane cannot take its place in memory.
    engine::RefPtr<MainPlane> p = plane();
    ASSERT_NE(p.get(), nullptr);
    p->ChangeProperty(hit(-1));
    EXPECT_FALSE(p->isDead());
    stepSeconds(MainPlane::kReviveSeconds);
    p->ChangeProperty(hit(-1));
    EXPECT_TRUE(p->isDead());
    step(2);
    EXPECT_EQ(plane(), nullptr);
    EXPECT_EQ(stored(GoodsID_Life), 2);
    // The next plane arrives after the battle's delay.
    stepSeconds(PhysicsLayer::kPlaneDelay + 0.1f);
    ASSERT_NE(plane(), nullptr);
    EXPECT_NE(plane(), p.get());
    EXPECT_TRUE(plane()->getIsInvincible());
}

// A hit breaks the shield, pays one shield and gives 2 s of invincibility: a second hit in that
// time costs nothing. While shields remain a new shield goes up at once.
TEST_F(MainPlaneTest, AShieldTakesOneHitAndTheNextTwoSecondsOfHits) {
    struct Case {
        int shields;
        bool shieldedAgain;
    };
    for (const Case& c : {Case{2, true}, Case{1, false}}) {
        SCOPED_TRACE(c.shields);
        MainPlane* p = flyingPlane(3, c.shields);
        ASSERT_NE(p, nullptr);
        ASSERT_NE(p->getProtect(), nullptr);  // the battle shields a plane while it has shields
        EXPECT_EQ(hud()->getShields(), c.shields);
        int protectRemoved = 0;
        engine::NotificationCenter::getInstance()->addObserver(
            this, [&protectRemoved](void*) { ++protectRemoved; }, msg::kProtectRemove);

        p->ChangeProperty(hit(-1));
        EXPECT_FALSE(p->isDead());
        EXPECT_EQ(hud()->getShields(), c.shields - 1);
        EXPECT_EQ(protectRemoved, 1);
        EXPECT_EQ(p->getProtect() != nullptr, c.shieldedAgain);
        EXPECT_TRUE(p->getIsInvincible());

        stepSeconds(MainPlane::kReviveSeconds - 0.1f);
        p->ChangeProperty(hit(-1));
        EXPECT_FALSE(p->isDead());
        EXPECT_EQ(hud()->getShields(), c.shields - 1);
        EXPECT_EQ(protectRemoved, 1);

        stepSeconds(0.2f);
        p->ChangeProperty(hit(-1));
        EXPECT_EQ(p->isDead(), !c.shieldedAgain);
        EXPECT_EQ(hud()->getShields(), c.shieldedAgain ? c.shields - 2 : 0);
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
    }
}

// The plane moves by 1.1 times the finger's step, wherever the finger is, and stays inside the
// box from (30, 10 % of the height) to (width - 30, 95 % of the height).
TEST_F(MainPlaneTest, ADragMovesThePlaneByOnePointOneTimesWithinItsBox) {
    struct Case {
        Vec2 start, step, expected;
    };
    const Case cases[] = {
        {{360, 400}, {100, 0}, {470, 400}},     {{360, 400}, {-50, 200}, {305, 620}},
        {{650, 400}, {100, 0}, {690, 400}},     {{60, 400}, {-100, 0}, {30, 400}},
        {{360, 1100}, {0, 300}, {360, 1216}},   {{360, 200}, {0, -300}, {360, 128}},
        {{700, 1250}, {200, 200}, {690, 1216}},
    };
    MainPlane* p = flyingPlane();
    ASSERT_NE(p, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.start.x << "," << c.start.y << " by " << c.step.x << "," << c.step.y);
        p->setPosition(c.start);
        // The finger is far from the plane: only its movement counts.
        drag(Vec2(100, 900), Vec2(100, 900) + c.step);
        EXPECT_NEAR(where(p).x, c.expected.x, 0.01f);
        EXPECT_NEAR(where(p).y, c.expected.y, 0.01f);
    }
}

// A paused battle, a plane that may not be touched (dash, skill, fly-out): drags do nothing.
TEST_F(MainPlaneTest, DragsDoNothingWhilePausedOrUntouchable) {
    MainPlane* p = flyingPlane();
    ASSERT_NE(p, nullptr);
    const Vec2 start = where(p);
    GameData::getInstance()->GamePause();
    drag(Vec2(100, 600), Vec2(200, 700));
    EXPECT_EQ(where(p), start);
    GameData::getInstance()->GameResume();

    p->setTouchAble(false);
    drag(Vec2(100, 600), Vec2(200, 700));
    EXPECT_EQ(where(p), start);
    p->setTouchAble(true);
    drag(Vec2(100, 600), Vec2(200, 700));
    EXPECT_EQ(where(p), start + Vec2(110, 110));
}

// Each role gets its shoot sound and guns at the weapon line's level; a plane made after the
// boss fell does not shoot.
TEST_F(MainPlaneTest, TheFactoryMakesEachRolesPlaneBelowTheScreen) {
    enterWith(3, 0, 0);
    for (int role : {1, 2, 3}) {
        SCOPED_TRACE(role);
        for (bool bossDead : {false, true}) {
            GameData::getInstance()->setIsBossDead(bossDead);
            engine::RefPtr<MainPlane> p =
                GameData::getInstance()->getPlaneFactory()->CreateMainPlane(role, false, true);
            ASSERT_NE(p.get(), nullptr);
            EXPECT_EQ(p->getPlaneType(), role);
            EXPECT_EQ(plane(), p.get());
            EXPECT_EQ(p->getMyId(), UnitId_MainPlane);
            EXPECT_EQ(p->getPosition(), Vec2(360, PlaneFactory::kStartBelowScreen));
            EXPECT_EQ(p->getMaxHp(), 1);
            EXPECT_EQ(p->getHurts(), -1);
            EXPECT_EQ(p->getShootMusic(), "Music/Music_shootAmmo" + std::to_string(role) + ".ogg");
            EXPECT_FALSE(p->getWeapons(WeaponType_Main).empty());
            EXPECT_EQ(p->getIsShootAble(), !bossDead);
            const engine::Size content = p->getContentSize();
            const Vec2 centre(content.width * 0.5f, content.height * 0.5f);
            EXPECT_EQ(p->getSkin()->getPosition(), role == 1 ? centre + Vec2(8, 0) : centre);
        }
    }
    GameData::getInstance()->setIsBossDead(false);
    GameData::getInstance()->setMainPlane(nullptr);
}

// The last plane throws its pickups about from one point; they touch only the walls until a
// revived plane calls them.
TEST_F(MainPlaneTest, TheLastPlaneScattersPickupsThatTouchOnlyTheWalls) {
    std::vector<KeepingDrops::Made> made;
    MainPlane* p = flyingPlane(2);
    ASSERT_NE(p, nullptr);
    hud()->changeLifeNum(-1);
    GameData::getInstance()->setDropsFactory(std::make_unique<KeepingDrops>(made));
    const Vec2 at = where(p);
    p->ChangeProperty(hit(-1));
    step(2);
    ASSERT_EQ(made.size(), 61u);
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(made[i].item, i < 20 ? 5 : i < 40 ? 6 : i < 60 ? 7 : 8);
        EXPECT_EQ(made[i].at, made[0].at);
        EXPECT_LE(std::abs(made[i].at.x - at.x), 100.f);
        EXPECT_LE(std::abs(made[i].at.y - at.y), 100.f);
        TestPickup* pickup = made[i].pickup.get();
        EXPECT_TRUE(pickup->listening);
        EXPECT_EQ(pickup->getMagnetDis(), 1600.f);
        engine::PhysicsBody* body = pickup->getPhysicsBody();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->getCategoryBitmask(), 0x100000u);
        EXPECT_EQ(body->getContactTestBitmask(), contactmasks::kWall);
        EXPECT_EQ(body->getContactTestBitmask() & contactmasks::kMainPlane, 0u);
        EXPECT_FALSE(body->isGravityEnabled());
    }
    // Thrown in different directions.
    EXPECT_NE(made[0].pickup->getPhysicsBody()->getVelocity(),
              made[1].pickup->getPhysicsBody()->getVelocity());
}

// A second dash while one runs changes nothing; the dash ends with the plane free to move and
// fire again.
TEST_F(MainPlaneTest, ADashRunsOnceAndATimedDashGivesThePlaneBack) {
    MainPlane* p = flyingPlane(3, 0);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->getProtect(), nullptr);
    p->addSpeedUpEffect(1.f);
    EXPECT_TRUE(p->isDashing());
    EXPECT_FALSE(p->getTouchAble());
    EXPECT_FALSE(p->getIsShootAble());
    const std::size_t children = p->getChildrenCount();
    p->addSpeedUpEffect(1.f);
    EXPECT_EQ(p->getChildrenCount(), children);
    // Charge 0.9 s, shield 0.8 s, ready 2 s: then the rush behind the ramming shield.
    stepSeconds(0.9f + 0.1f);
    EXPECT_NE(p->getProtect(), nullptr);
    stepSeconds(0.8f + 2.f);
    EXPECT_TRUE(p->getTouchAble());
    stepSeconds(1.1f);
    EXPECT_FALSE(p->isDashing());
    EXPECT_TRUE(p->getIsShootAble());
    EXPECT_EQ(p->getScale(), 1.f);
}

// The strike takes the plane out of the fight, and it comes back from the top when it is over.
TEST_F(MainPlaneTest, TheScreenClearStrikeTakesThePlaneAsideAndBringsItBack) {
    MainPlane* p = flyingPlane();
    ASSERT_NE(p, nullptr);
    p->PlayDaZhao();
    EXPECT_FALSE(GameData::getInstance()->getIsRewardValid());
    EXPECT_TRUE(p->getIsInvincible());
    EXPECT_FALSE(p->getTouchAble());
    EXPECT_FALSE(p->getIsShootAble());
    // At (360, 250) when the strike begins, and on its way down to the launch point at once.
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(where(p).x, 360.f);
    EXPECT_NEAR(where(p).y, 250.f, 3.f);
    // Long after the first 2 s of invincibility would have ended, the plane is still safe.
    stepSeconds(2.05f);
    p->ChangeProperty(hit(-1));
    EXPECT_FALSE(p->isDead());
    // The fireworks for 1.5 s, the phoenix's dive and climb, its ten-frame burst at 16 a second,
    // then half a second back into place.
    stepSeconds(1.5f + 0.5f + 0.1f + 10.f / 16.f + 0.5f - 2.05f + 0.1f);
    EXPECT_TRUE(GameData::getInstance()->getIsRewardValid());
    EXPECT_NEAR(where(p).y, 1280 * 0.15f, 0.5f);
    EXPECT_FLOAT_EQ(p->getScale(), 1.f);
    EXPECT_TRUE(p->getTouchAble());
    EXPECT_TRUE(p->getIsShootAble());
    EXPECT_FALSE(p->getIsInvincible());
}

// The screen-clearing explosion destroys an enemy anywhere on the screen and goes after its
// time; with no player plane it goes at once.
TEST_F(MainPlaneTest, TheScreenClearingExplosionDestroysEnemiesAnywhere) {
    ASSERT_NE(flyingPlane(), nullptr);
    engine::RefPtr<PhysicsUnit> enemy = PhysicsUnit::createWithFile("weapon.png");
    enemy->getPhysicsBody()->setGravityEnable(false);
    contactmasks::applyMasks(enemy->getPhysicsBody(), contactmasks::kEnemyPlaneMasks);
    enemy->setMaxHp(1000);
    enemy->setPosition(Vec2(100, 1100));
    battle()->addChild(enemy);
    engine::RefPtr<ExplisonScreen> blast = ExplisonScreen::create();
    blast->setPosition(Vec2(360, 640));
    battle()->addChild(blast);
    step(2);
    EXPECT_TRUE(enemy->isDead());
    // It blasts for 0.6 s after a 0.5 s fuse.
    stepSeconds(ExplisonScreen::kFuse + ExplisonScreen::kDuration - 0.1f);
    EXPECT_FALSE(blast->isDead());
    stepSeconds(0.2f);
    EXPECT_TRUE(blast->isDead());
    step(2);
    EXPECT_EQ(blast->getParent(), nullptr);

    GameData::getInstance()->setMainPlane(nullptr);
    engine::RefPtr<ExplisonScreen> idle = ExplisonScreen::create();
    battle()->addChild(idle);
    step(2);
    EXPECT_EQ(idle->getParent(), nullptr);
}
