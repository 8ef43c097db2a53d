#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/PhysicsBody.h"
#include "game/battle/ContactMasks.h"
#include "game/battle/GameData.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/PhysicsUnit.h"
#include "game/battle/UIController.h"
#include "game/planes/MainPlane.h"
#include "tests/game/support/GameFixture.h"

using engine::Vec2;

namespace {

// Writes down every hook as it runs, with the death type the death hooks see.
class HookedUnit : public PhysicsUnit {
public:
    static HookedUnit* create() {
        return createUnit<HookedUnit>([](HookedUnit* unit) { return unit->initWithFile("weapon.png"); });
    }
    void PlayMusicWhenContact() override { calls.push_back("contact sound"); }
    void OtherDealWhenContact(const BasePro&) override { calls.push_back("other deal"); }
    void FuncWhenHpChanged() override { calls.push_back("hp changed"); }
    void FuncHpEmpty(const BasePro& killer) override {
        calls.push_back("hp empty by " + std::to_string(killer.getHurts()) + " as " +
                        std::to_string(deadType_));
    }
    void DeathImpactOfDropReward() override { calls.push_back("drop reward"); }
    void DeathImpactOfDrops() override { calls.push_back("drops"); }
    void PlayMusicWhenDead() override { calls.push_back("death sound"); }
    void AnimationWhenDead() override { calls.push_back("death animation"); }
    void DoSomethingBeforeDead() override { calls.push_back("before removal"); }

    std::vector<std::string> calls;
};

BasePro record(int hurts, UnitId id = UnitId_None) {
    BasePro r;
    r.setHurts(hurts);
    r.setMyId(id);
    return r;
}

}  // namespace

class PhysicsUnitTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        enterBattle();
    }
    // A unit on the battle layer at a point, with its masks.
    template <typename T = PhysicsUnit>
    T* place(T* unit, const Vec2& at, const contactmasks::UnitMasks& masks = {0, 0, 0}) {
        unit->setPosition(at);
        contactmasks::applyMasks(unit->getPhysicsBody(), masks);
        UIController::getInstance()->getPhysicsLayer()->addChild(unit);
        return unit;
    }
    PhysicsUnit* placeBullet(const Vec2& at, const contactmasks::UnitMasks& masks) {
        PhysicsUnit* unit = place(PhysicsUnit::createWithFile("weapon.png"), at, masks);
        unit->getPhysicsBody()->setGravityEnable(false);
        return unit;
    }
};

// hurts against defense: damage is softened (or turned into a heal) by defense, healing is not.
TEST_F(PhysicsUnitTest, TheDamageRule) {
    struct Case {
        int hurts, defense, invincible, absolutely;
        int hpAfter;
    };
    const Case cases[] = {
        {-30, 10, 0, 0, 80}, {-5, 10, 0, 0, 105}, {50, 10, 0, 0, 150},
        {-30, 0, 0, 0, 70},  {-30, 0, 1, 0, 100}, {-30, 0, 0, 1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hurts << " vs " << c.defense);
        PhysicsUnit* unit = place(PhysicsUnit::createWithFile("weapon.png"), Vec2(360, 640));
        unit->setMaxHp(100);
        unit->setDefense(c.defense);
        unit->setInvincible(c.invincible);
        unit->setInvincibleAbsolutely(c.absolutely);
        unit->ChangeProperty(record(c.hurts));
        EXPECT_EQ(unit->getCurHp(), c.hpAfter);
        EXPECT_FALSE(unit->isDead());
    }
}

TEST_F(PhysicsUnitTest, AKillRunsTheHooksInOrderAndTheUnitLeavesAFrameLater) {
    HookedUnit* unit = place(HookedUnit::create(), Vec2(360, 640));
    unit->setMaxHp(20);
    unit->ChangeProperty(record(-25));
    EXPECT_EQ(unit->calls,
              (std::vector<std::string>{"contact sound", "other deal", "hp changed", "hp empty by -25 as 3",
                                        "drop reward", "drops", "death sound", "death animation"}));
    EXPECT_TRUE(unit->isDead());
    EXPECT_EQ(unit->getDeadType(), DeadType_Killed);
    engine::RefPtr<HookedUnit> watched(unit);
    step(1);
    EXPECT_EQ(watched->calls.back(), "before removal");
    EXPECT_EQ(watched->getParent(), nullptr);
    // A dead unit takes no more damage and does not die again.
    const int hp = watched->getCurHp();
    watched->ChangeProperty(record(-25));
    EXPECT_EQ(watched->getCurHp(), hp);
    EXPECT_EQ(std::count(watched->calls.begin(), watched->calls.end(), "before removal"), 1);
    EXPECT_EQ(std::count(watched->calls.begin(), watched->calls.end(), "death sound"), 1);
}

// Born off screen, a unit first crosses the inner edge coming in and dies at the second
// crossing; born on screen it dies at the first.
TEST_F(PhysicsUnitTest, CrossingTheInnerEdge) {
    struct Case {
        Vec2 born;
        int ignoreEdge, absolutely;
        int crossingsSurvived;  // -1: never dies
    };
    const Case cases[] = {
        {{-60, 100}, 0, 0, 1},  {{-40, 100}, 0, 0, 0},  {{360, 1331}, 0, 0, 1},
        {{360, 640}, 1, 0, -1}, {{360, 640}, 0, 1, -1},
    };
    const BasePro edge = record(0, UnitId_InnerEdge);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.born.x << "," << c.born.y);
        PhysicsUnit* unit = place(PhysicsUnit::createWithFile("weapon.png"), c.born);
        unit->setInvincibleAtEdge(c.ignoreEdge);
        unit->setInvincibleAbsolutely(c.absolutely);
        int survived = 0;
        for (; survived < 5; ++survived) {
            unit->ChangeProperty(edge);
            if (unit->isDead()) break;
        }
        EXPECT_EQ(survived, c.crossingsSurvived < 0 ? 5 : c.crossingsSurvived);
        EXPECT_EQ(unit->getDeadType(), unit->isDead() ? DeadType_LeftScreen : DeadType_Alive);
    }
}

TEST_F(PhysicsUnitTest, RemovalWaitsForTheDeadAndRestartsItsWaitAtTheEdge) {
    PhysicsUnit* alive = place(PhysicsUnit::createWithFile("weapon.png"), Vec2(360, 640));
    alive->RemoveMyself();
    step(2);
    EXPECT_NE(alive->getParent(), nullptr);

    engine::RefPtr<PhysicsUnit> dying(place(PhysicsUnit::createWithFile("weapon.png"), Vec2(360, 640)));
    dying->setDelayRemoveTime(0.2f);
    dying->DeathForce();
    EXPECT_EQ(dying->getDeadType(), DeadType_Forced);
    stepSeconds(0.1f);
    dying->ChangeProperty(record(0, UnitId_InnerEdge));
    stepSeconds(0.3f);
    EXPECT_NE(dying->getParent(), nullptr);
    stepSeconds(0.25f);
    EXPECT_EQ(dying->getParent(), nullptr);
}

// The records are copied before either unit changes: two bullets of hurts -100 and health 1
// destroy each other.
TEST_F(PhysicsUnitTest, TwoBulletsThatMeetDestroyEachOther) {
    PhysicsUnit* mine = placeBullet(Vec2(360, 640), contactmasks::kPlayerBulletMasks);
    PhysicsUnit* theirs = placeBullet(Vec2(365, 640), contactmasks::kEnemyPlaneMasks);
    for (PhysicsUnit* bullet : {mine, theirs}) bullet->setHurts(-100);
    engine::RefPtr<PhysicsUnit> a(mine), b(theirs);
    step(1);
    EXPECT_TRUE(a->isDead());
    EXPECT_TRUE(b->isDead());
    EXPECT_EQ(a->getCurHp(), -99);
    EXPECT_EQ(b->getCurHp(), -99);
    step(2);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(b->getParent(), nullptr);
}

// Flying off the screen, a unit meets the inner edge and is removed.
TEST_F(PhysicsUnitTest, AUnitThatFliesOffTheScreenIsRemoved) {
    engine::RefPtr<PhysicsUnit> bullet(placeBullet(Vec2(360, 1200), contactmasks::kPlayerBulletMasks));
    bullet->getPhysicsBody()->setVelocity(Vec2(0, 1200));
    stepSeconds(0.5f);
    EXPECT_TRUE(bullet->isDead());
    EXPECT_EQ(bullet->getDeadType(), DeadType_LeftScreen);
    EXPECT_EQ(bullet->getParent(), nullptr);
}

// Nothing comes back from beyond the outer edge: a unit still alive there leaves as having left
// the screen, unless it ignores the screen's edges or every contact. Of the units that reach it,
// only the battle's own player plane takes the battle's pointer to it along, whatever the ids.
TEST_F(PhysicsUnitTest, TheOuterEdgeTakesAwayTheUnitsThatReachIt) {
    stepSeconds(0.6f);
    GameData* battle = GameData::getInstance();
    MainPlane* player = battle->getMainPlane();
    ASSERT_NE(player, nullptr);
    struct Case {
        const char* what;
        int ignoreEdge, absolutely;
        bool gone;
    };
    const Case cases[] = {
        {"alive", 0, 0, true},
        {"ignoring the edges", 1, 0, false},
        {"ignoring every contact", 0, 1, false},
    };
    const BasePro outer = record(0, UnitId_OuterEdge);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::RefPtr<PhysicsUnit> unit(place(PhysicsUnit::createWithFile("weapon.png"), Vec2(360, -1300)));
        // An enemy of type 23 bears the player plane's id.
        unit->setUnitId(UnitId_MainPlane);
        unit->setInvincibleAtEdge(c.ignoreEdge);
        unit->setInvincibleAbsolutely(c.absolutely);
        unit->ChangeProperty(outer);
        step(2);
        EXPECT_EQ(unit->getParent() == nullptr, c.gone);
        EXPECT_EQ(unit->getDeadType(), c.gone ? DeadType_LeftScreen : DeadType_Alive);
        EXPECT_EQ(battle->getMainPlane(), player);
    }
    player->ChangeProperty(outer);
    EXPECT_EQ(battle->getMainPlane(), nullptr);
}
