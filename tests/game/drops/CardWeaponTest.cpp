/*
 * Checks which weapon a red, blue or yellow power-up gives for the card stored for its colour, and
 * how the card's damage is shared among the shots. The fixture picks role 1, a test stores the
 * card, a power-up is released and laid on the plane, and after a start of about one second the
 * weapon appears. The early tests read the plane's special guns; the last one reads the bullets,
 * which hang on the plane or on the effects layer depending on the weapon.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/battle/UIController.h"
#include "game/drops/WpDrops.h"
#include "game/effects/EffectsManager.h"
#include "game/effects/FireDragon.h"
#include "game/persistence/NewDataMgr.h"
#include "game/planes/MainPlane.h"
#include "game/weapons/AirazorBullet.h"
#include "game/weapons/AreaBullets.h"
#include "game/weapons/CatBullets.h"
#include "game/weapons/DartBullets.h"
#include "game/weapons/LaserBullets.h"
#include "game/weapons/SurroundBullets.h"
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
        // A popped pickup starts at a random spot and flies off, so each is stopped and moved onto
        // the plane to be touched at once.
        for (DropGold* drop : pickups()) still(drop)->setPosition(plane->getPosition());
        stepSeconds(0.9f);
        EXPECT_TRUE(pickups().empty());
        EXPECT_TRUE(plane->getWeapons(WeaponType_Special).empty());
        // Waits at most 15 frames and stops at the first gun, so the result is empty when no
        // weapon comes.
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
    // The gun turned to -70 stands 60 left of the one turned to 70, so the list runs from left to
    // right.
    EXPECT_FLOAT_EQ(guns[0]->getPosition().x - guns[1]->getPosition().x, -60.f);
}

TEST_F(CardWeaponTest, NoWeaponAfterTheBossOrWhileRewardsDoNotCount) {
    store()->setOptionCardInfo(2, 4, 1);
    const struct { bool bossDead, rewardValid; } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        data()->setIsBossDead(c.bossDead);
        data()->setIsRewardValid(c.rewardValid);
        const int gold = data()->getGoldNum();
        // The coin is made before gunsAfterCollecting, which moves every pickup it finds onto the
        // plane, so coin and power-up are collected together.
        factory()->createDropItem(Vec2(360, 300), 7, DropMod_Pop, false, true);
        EXPECT_TRUE(gunsAfterCollecting(DropGoodsType_BlueWeapon).empty());
        // Coins still pay.
        EXPECT_EQ(data()->getGoldNum(), gold + 10);
        // placePlane hands back a plane that is still there, so without this the next case would
        // reuse this one.
        removePlane();
    }
}

namespace {

// Finds derived types as well, in the parent's child order; the checks below rely on that order.
template <typename T>
std::vector<T*> childrenOf(const engine::Node* parent) {
    std::vector<T*> found;
    for (engine::Node* child : parent->getChildren())
        if (T* t = dynamic_cast<T*>(child)) found.push_back(t);
    return found;
}

// One list compares number, order and damage together. Shares lose their fraction towards zero:
// 6.09 x -500 / 4 = -761.25 gives -761.
template <typename T>
std::vector<int> hurtsOf(const engine::Node* parent) {
    std::vector<int> hurts;
    for (T* bullet : childrenOf<T>(parent)) hurts.push_back(bullet->getHurts());
    return hurts;
}

}  // namespace

// Role 1 (base damage -500), card upgrade 0: the card's coefficient times -500, shared out.
TEST_F(CardWeaponTest, EachCardOfEachColourGivesItsWeapon) {
    using Hurts = std::vector<int>;
    const struct {
        DropGoodsType kind;
        int cardType, card;
        std::function<void(const engine::Node* plane, const engine::Node* effects)> check;
    } cases[] = {
        {DropGoodsType_RedWeapon, 1, 3,
         [](const engine::Node*, const engine::Node* effects) {
             EXPECT_EQ(hurtsOf<DartBulletTrace>(effects), Hurts({-154}));  // -1545 / 10
         }},
        {DropGoodsType_RedWeapon, 1, 4,
         [](const engine::Node* plane, const engine::Node*) {
             EXPECT_EQ(hurtsOf<BulletSurroundMainPl>(plane), Hurts({-160}));  // 0.32 x -500
         }},
        {DropGoodsType_RedWeapon, 1, 5,
         [](const engine::Node*, const engine::Node* effects) {
             EXPECT_EQ(hurtsOf<FlowerBullet>(effects), Hurts({-207}));  // 4.15 x -500 / 10
         }},
        {DropGoodsType_BlueWeapon, 2, 3,
         [](const engine::Node*, const engine::Node* effects) {
             EXPECT_EQ(hurtsOf<CatBullet>(effects), Hurts({-765, -765}));  // 3.06 x -500, half each
         }},
        {DropGoodsType_BlueWeapon, 2, 5,
         [](const engine::Node*, const engine::Node* effects) {
             // 6.09 x -500: a quarter for each slim sword, a half for each broad one.
             EXPECT_EQ(hurtsOf<AirazorBullet>(effects), Hurts({-761, -761, -761, -761, -1522, -1522}));
         }},
        {DropGoodsType_YellowWeapon, 3, 3,
         [](const engine::Node*, const engine::Node* effects) {
             const auto dragons = childrenOf<FireDragon>(effects);
             // ASSERT leaves only this lambda, which is enough to keep dragons[0] from being read
             // on an empty list; the loop over the cases goes on.
             ASSERT_EQ(dragons.size(), 1u);
             EXPECT_EQ(dragons[0]->getDragonType(), 2);
             EXPECT_EQ(dragons[0]->getHurts(), -506);  // 5.06 x -500 / 5
         }},
        {DropGoodsType_YellowWeapon, 3, 5,
         [](const engine::Node* plane, const engine::Node*) {
             // 3.8 x -500 / 10 for each side laser, 0.6 of that for the middle one.
             EXPECT_EQ(hurtsOf<OutsideLaser>(plane), Hurts({-190, -190}));
             // The middle laser is expected first, then the two side lasers, so index 0 is the
             // weaker one: 0.6 x -190 = -114.
             const auto lasers = childrenOf<LaserBullet>(plane);
             ASSERT_EQ(lasers.size(), 3u);
             EXPECT_EQ(lasers[0]->getHurts(), -114);
             // 80 to each side, just beginning their sweeps across.
             EXPECT_NEAR(lasers[1]->getPositionX() - lasers[2]->getPositionX(), -160.f, 2.f);
         }},
    };
    for (const auto& c : cases) {
        store()->setOptionCardInfo(c.cardType, c.card, 1);
        MainPlane* plane = placePlane(Vec2(360, 300));
        factory()->AddDrops(plane->getPosition(), c.kind, 1);
        for (DropGold* drop : pickups()) still(drop)->setPosition(plane->getPosition());
        // Just past the one-second start, so only the first volley is out and the lists stay
        // short.
        stepSeconds(1.05f);
        // The checks run inside a lambda and do not name their case, so the trace adds colour and
        // card to a failure.
        SCOPED_TRACE("colour " + std::to_string(c.kind) + " card " + std::to_string(c.card));
        c.check(plane, UIController::getInstance()->getEffectsLayer());
        EXPECT_EQ(engine::loggedWarnings().size(), 0u);
        removePlane();
    }
}
