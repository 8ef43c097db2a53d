#include <gtest/gtest.h>

#include "game/drops/WpDrops.h"
#include "game/persistence/NewDataMgr.h"
#include "game/weapons/Weapon.h"
#include "tests/game/drops/DropsFixture.h"

using engine::Vec2;

class CardWeaponTest : public DropsFixture {
protected:
    void SetUp() override {
        DropsFixture::SetUp();
        store()->setOptionRoleId(1);
    }
    // The special guns the plane has once a power-up of the kind was collected: none before
    // the second after the touch, and those that come within a few frames after it.
    std::vector<Weapon*> gunsAfterCollecting(DropGoodsType kind) {
        MainPlane* plane = placePlane(Vec2(360, 300));
        factory()->AddDrops(plane->getPosition(), kind, 1);
        for (DropGold* drop : pickups()) still(drop)->setPosition(plane->getPosition());
        stepSeconds(0.9f);
        EXPECT_TRUE(pickups().empty());
        EXPECT_TRUE(plane->getWeapons(WeaponType_Special).empty());
        for (int frame = 0; frame < 15 && plane->getWeapons(WeaponType_Special).empty(); ++frame) step(1);
        return plane->getWeapons(WeaponType_Special);
    }
};

TEST_F(CardWeaponTest, RedCardZeroFansFiveSpinningDarts) {
    store()->setOptionCardInfo(1, 3, 1);
    const std::vector<Weapon*> guns = gunsAfterCollecting(DropGoodsType_RedWeapon);
    ASSERT_EQ(guns.size(), 5u);
    const float angles[] = {-20.f, -10.f, 0.f, 10.f, 20.f};
    for (std::size_t i = 0; i < guns.size(); ++i) {
        EXPECT_EQ(guns[i]->getBullstType(), BulletType_CreateSmallDartBullet);
        EXPECT_EQ(guns[i]->getBltHurts(), -515);  // 3.09 x -500, a third each
        EXPECT_NEAR(guns[i]->getRotation(), angles[i], 1.f);
    }
}

TEST_F(CardWeaponTest, BlueCardOneFiresAnIceMissileToEachSide) {
    store()->setOptionCardInfo(2, 4, 1);
    const std::vector<Weapon*> guns = gunsAfterCollecting(DropGoodsType_BlueWeapon);
    ASSERT_EQ(guns.size(), 2u);
    for (Weapon* gun : guns) {
        EXPECT_EQ(gun->getBullstType(), BulletType_SelfMissileForDis);
        EXPECT_EQ(gun->getBltHurts(), -2220);  // 8.88 x -500, half each
    }
    EXPECT_FLOAT_EQ(guns[0]->getRotation(), -70.f);
    EXPECT_FLOAT_EQ(guns[1]->getRotation(), 70.f);
    EXPECT_FLOAT_EQ(guns[0]->getPosition().x - guns[1]->getPosition().x, -60.f);
}

TEST_F(CardWeaponTest, NoWeaponAfterTheBossOrWhileRewardsDoNotCount) {
    store()->setOptionCardInfo(2, 4, 1);
    const struct { bool bossDead, rewardValid; } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        data()->setIsBossDead(c.bossDead);
        data()->setIsRewardValid(c.rewardValid);
        const int gold = data()->getGoldNum();
        factory()->createDropItem(Vec2(360, 300), 7, DropMod_Pop, false, true);
        EXPECT_TRUE(gunsAfterCollecting(DropGoodsType_BlueWeapon).empty());
        // Coins still pay.
        EXPECT_EQ(data()->getGoldNum(), gold + 10);
        removePlane();
    }
}
