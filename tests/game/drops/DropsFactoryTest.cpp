/*
 * Checks how item ids and drop kinds turn into pickups on the battle layer: which class and unit
 * id they get, what they are worth, how far the magnet reaches and how they move at first. The
 * plain tests call static lookups and need no battle; the fixture tests let the real factory add
 * pickups and then read them back. The last test follows the whole path, from a plane's drop list
 * through its death to the pickups left behind.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/drops/DropBlueWp.h"
#include "game/drops/DropRedWp.h"
#include "game/drops/DropYellowWp.h"
#include "game/drops/ShieldItem.h"
#include "game/drops/SkillItem.h"
#include "tests/game/drops/DropsFixture.h"

using engine::Vec2;

TEST(DropsFactoryItems, ItemIdsMapToDropKinds) {
    const struct {
        int item;
        DropGoodsType kind;
    } cases[] = {
        {6, DropGoodsType_Gold5}, {7, DropGoodsType_Gold10}, {8, DropGoodsType_Shield},
        {9, DropGoodsType_Skill}, {5, DropGoodsType_Gold1},  {3, DropGoodsType_Gold1},
        {0, DropGoodsType_Gold1}, {-1, DropGoodsType_Gold1}, {10, DropGoodsType_Gold1},
    };
    // Ids outside 6 to 9 fall back to the coin worth 1, so 0, -1 and 10 still give a valid kind.
    for (const auto& c : cases) EXPECT_EQ(DropsFactory::getGoodsTypeFromItemId(c.item), c.kind) << c.item;
}

TEST(DropsFactoryItems, PictureTagsNameTheDropFrames) {
    const struct {
        int tag;
        const char* frame;
    } cases[] = {{17, ""},
                 {18, "DropGold1.png"},
                 {21, "WpBuff1.png"},
                 {22, "redWp.png"},
                 {23, "yellowWp.png"},
                 {24, "blueWp.png"},
                 {28, "DropHp500.png"},
                 {29, "drop_item_shield.png"},
                 {30, "drop_item_skill.png"},
                 {31, ""}};
    for (const auto& c : cases) EXPECT_EQ(DropsFactory::getResByTag(c.tag), c.frame) << c.tag;
}

TEST(DropsFactoryItems, RandomPointsStayWithinTheSpread) {
    // The spread is random, so 200 draws are held against the bounds: 50 to each side and 75 up
    // and down, lower end included, upper end not.
    for (int i = 0; i < 200; ++i) {
        const Vec2 p = DropsFactory::getRandPos(Vec2(300, 600));
        EXPECT_GE(p.x, 250.f);
        EXPECT_LT(p.x, 350.f);
        EXPECT_GE(p.y, 525.f);
        EXPECT_LT(p.y, 675.f);
    }
}

class DropsFactoryTest : public DropsFixture {};

TEST_F(DropsFactoryTest, EachItemBecomesItsPickup) {
    const struct {
        int item;
        UnitId id;  // UnitId_None for the charges
        float scale;
        int gold;
        bool shield, skill;
    } cases[] = {
        {5, UnitId_Gold1, 1.f, 1, false, false},    {6, UnitId_Gold5, 1.3f, 5, false, false},
        {7, UnitId_Gold10, 1.6f, 10, false, false}, {8, UnitId_None, 1.3f, 0, true, false},
        {9, UnitId_None, 1.3f, 0, false, true},
    };
    for (const auto& c : cases) {
        DropGold* drop = factory()->createDropItem(Vec2(300, 700), c.item, DropMod_Pop, false, true);
        ASSERT_NE(drop, nullptr) << c.item;
        EXPECT_EQ(drop->getMyId(), c.id) << c.item;
        EXPECT_FLOAT_EQ(drop->getScale(), c.scale) << c.item;
        EXPECT_EQ(drop->getReward().getGold(), c.gold) << c.item;
        EXPECT_EQ(drop->getReward().getScore(), c.id == UnitId_None ? 0 : 10) << c.item;
        EXPECT_EQ(dynamic_cast<ShieldItem*>(drop) != nullptr, c.shield) << c.item;
        EXPECT_EQ(dynamic_cast<SkillItem*>(drop) != nullptr, c.skill) << c.item;
        EXPECT_EQ(drop->getParent(), battle()) << c.item;
        EXPECT_EQ(drop->getLocalZOrder(), DropsFactory::kPickupZ) << c.item;
        EXPECT_NE(drop->getSpriteFrame(), nullptr) << c.item;
    }
    // Unlike getGoodsTypeFromItemId, which turns 10 into a coin, createDropItem makes nothing for
    // these ids, and it does so without a warning.
    EXPECT_EQ(factory()->createDropItem(Vec2(300, 700), 4, DropMod_Pop, false, true), nullptr);
    EXPECT_EQ(factory()->createDropItem(Vec2(300, 700), 10, DropMod_Pop, false, true), nullptr);
    EXPECT_TRUE(engine::loggedWarnings().empty());
}

TEST_F(DropsFactoryTest, DropKindsReleaseTheirCountOfPickups) {
    const struct {
        DropGoodsType kind;
        int count;
        UnitId id;
        float magnet;
    } cases[] = {
        {DropGoodsType_RedWeapon, 2, UnitId_RedWeapon, 150.f},
        {DropGoodsType_BlueWeapon, 1, UnitId_BlueWeapon, 150.f},
        {DropGoodsType_YellowWeapon, 1, UnitId_YellowWeapon, 150.f},
        {DropGoodsType_Gold1, 3, UnitId_Gold1, 800.f},
        {DropGoodsType_Gold5, 2, UnitId_Gold5, 800.f},
        {DropGoodsType_Gold10, 1, UnitId_Gold10, 800.f},
        {DropGoodsType_Shield, 1, UnitId_None, 800.f},
        {DropGoodsType_Skill, 0, UnitId_None, 800.f},
    };
    for (const auto& c : cases) {
        // pickups() returns its own list, so nodes can leave the layer during the loop; clearing
        // first keeps the count to this case.
        for (DropGold* old : pickups()) old->removeFromParent();
        factory()->AddDrops(Vec2(360, 700), c.kind, c.count);
        const std::vector<DropGold*> made = pickups();
        ASSERT_EQ(static_cast<int>(made.size()), c.count) << c.kind;
        for (DropGold* drop : made) {
            EXPECT_EQ(drop->getMyId(), c.id) << c.kind;
            EXPECT_EQ(drop->getDropMod(), DropMod_Pop) << c.kind;
            EXPECT_FLOAT_EQ(drop->getMagnetDis(), c.magnet) << c.kind;
            // The corner of the spread lies sqrt(50 x 50 + 75 x 75) = 90.1 from the middle, hence
            // 91.
            EXPECT_LT(drop->getPosition().distance(Vec2(360, 700)), 91.f) << c.kind;
        }
    }
}

TEST_F(DropsFactoryTest, APickupThatFallsStraightStartsWhereItWasMadeWithAShorterMagnet) {
    DropGold* drop = factory()->createDropItem(Vec2(200, 900), 5, DropMod_Fall, false, true);
    ASSERT_NE(drop, nullptr);
    // Half the 800 that a popped coin gets.
    EXPECT_FLOAT_EQ(drop->getMagnetDis(), 400.f);
    EXPECT_FALSE(drop->getPhysicsBody()->isGravityEnabled());
    EXPECT_FLOAT_EQ(drop->getPhysicsBody()->getVelocity().y, -1400.f);
    EXPECT_FLOAT_EQ(drop->getPhysicsBody()->getVelocity().x, 0.f);
}

TEST_F(DropsFactoryTest, APoppingPickupLeansAwayFromTheNearSideAndNeverLeavesByTheTop) {
    const struct {
        Vec2 at;
        float vx;  // NAN: anywhere in the middle spread
        float vy;
    } cases[] = {
        {{600, 300}, -200.f, 900.f},
        {{100, 300}, 200.f, 900.f},
        {{360, 1100}, NAN, 180.f},
        {{700, 1250}, -200.f, 30.f},
    };
    for (const auto& c : cases) {
        DropGold* drop = factory()->createDropItem(c.at, 6, DropMod_Pop, false, true);
        ASSERT_NE(drop, nullptr);
        const Vec2 v = drop->getPhysicsBody()->getVelocity();
        // NAN equals nothing, not even itself, so isnan has to pick out the middle case.
        if (std::isnan(c.vx)) {
            EXPECT_LE(std::fabs(v.x), 175.f);
            // The sideways speed comes in steps of 50 from -175: -125 + 175 = 50 leaves no
            // remainder.
            EXPECT_FLOAT_EQ(std::fmod(v.x + 175.f, 50.f), 0.f);
        } else {
            EXPECT_FLOAT_EQ(v.x, c.vx);
        }
        // The expected speeds fit 1280 minus the height, capped at 900: 1280 - 1100 = 180, while
        // 1280 - 300 = 980 is cut to 900.
        EXPECT_NEAR(v.y, c.vy, 0.01f);
        EXPECT_TRUE(drop->getPhysicsBody()->isGravityEnabled());
    }
}

namespace {

// An enemy as far as its drops go.
class Wreck : public BasePlane {
public:
    static Wreck* create() {
        return createUnit<Wreck>([](Wreck* p) { return p->init(); });
    }
};

}  // namespace

TEST_F(DropsFactoryTest, AKilledPlaneReleasesItsDropListAsPickupsWhereItDied) {
    Wreck* plane = Wreck::create();
    plane->setPosition(Vec2(300, 800));
    plane->setMaxHp(10);
    // Entries are split by # and hold item id, count and chance: those with 100 are released, the
    // one with 0 is not.
    plane->setDropArray("||5,2,100#8,1,100#7,1,100#6,1,0");
    // No item id is a power-up: item 1 is a coin worth 1 like every id outside the table.
    plane->addDropItemToVec(1, 1);
    battle()->addChild(plane);
    // A hit of -100 against 10 hit points kills at once, which is what sets the drops free.
    BasePro hit;
    hit.setHurts(-100);
    plane->ChangeProperty(hit);
    std::map<UnitId, int> made;
    int shields = 0;
    for (DropGold* drop : pickups()) {
        ++made[drop->getMyId()];
        // Shields carry UnitId_None, so they are counted by class and not through the map.
        shields += dynamic_cast<ShieldItem*>(drop) != nullptr;
        EXPECT_LT(drop->getPosition().distance(Vec2(300, 800)), 91.f);
    }
    EXPECT_EQ(made[UnitId_Gold1], 3);
    EXPECT_EQ(made[UnitId_Gold10], 1);
    EXPECT_EQ(made[UnitId_Gold5], 0);
    EXPECT_EQ(shields, 1);
    // Two coins of item 5 and one of item 1 make three, plus the shield and the coin worth 10.
    EXPECT_EQ(pickups().size(), 5u);
}
