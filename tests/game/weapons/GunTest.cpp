/*
 * Guns are hung on a plane, time is stepped in small amounts, and the bullets they let out are
 * counted, timed and inspected. Most tests route the shots into the fixture's recorder, where a
 * shot can be looked up by its gun, place and frame; the special guns and the showcase are left to
 * find their own layer. The stored role, the boss-dead flag, the bullet table and the current
 * scene live in shared singletons, so they are set before the guns are made or stepped. Loops take
 * the old guns away after each pass, or their shots would mix with the next one's.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/app/GameSceneMgr.h"
#include "game/battle/ContactMasks.h"
#include "game/config/CsvMgr.h"
#include "game/effects/EffectsManager.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/weapons/BulletToTarget.h"
#include "game/weapons/WeaponFactory.h"
#include "tests/game/weapons/WeaponsFixture.h"

using engine::Vec2;

class GunTest : public WeaponsFixture {
protected:
    static WeaponFactory* factory() { return GameData::getInstance()->getWeaponFactory(); }
    // The plane with the guns of a role and level, firing into the recorder.
    GunPlane* armed(int role, int level, bool boost = false) {
        // The role goes in twice: stored, where the bullets' base damage is taken from, and as an
        // argument to the factory. Both have to name the same role, or the guns and their damage
        // would not match.
        store()->setOptionRoleId(role);
        GunPlane* plane = placePlane();
        factory()->AddMainPlaneWp(role, level, plane, boost);
        // Redirecting goes by the plane's guns, so it comes after they are on, and before time is
        // stepped, so that no shot misses the recorder.
        recordGunsOf(plane);
        return plane;
    }
    // The order of the list matters to callers: they take index 0 as the left gun of a pair, or as
    // the centre gun of three.
    static std::vector<Weapon*> gunsOf(const BasePlane* plane, WeaponType type = WeaponType_Main) {
        return plane->getWeapons(type);
    }
};

TEST_F(GunTest, AGunWithShootTimesFiresThemAndGoesAtTheNextTick) {
    GunPlane* plane = placePlane();
    // The reference held here keeps the gun alive after the plane drops it, so its parent can
    // still be asked for at the end.
    engine::RefPtr<Weapon> gun(Weapon::create(plane));
    gun->setShootTimes(2);
    gun->setBulletLayer(recorder);
    plane->AddOneWp(gun, WeaponType_Main);
    // The counts fit ticks near 0.1, 0.2 and 0.3 s: two shots by 0.25 s with the gun still
    // attached, then a third tick that fires nothing and takes the gun off.
    stepSeconds(0.25f);
    EXPECT_EQ(recorder->shots.size(), 2u);
    EXPECT_EQ(gun->getParent(), plane);
    stepSeconds(0.1f);
    EXPECT_EQ(recorder->shots.size(), 2u);
    EXPECT_EQ(gun->getParent(), nullptr);
    EXPECT_TRUE(plane->getWeapons(WeaponType_Main).empty());
}

// A gun can give each bullet a particle effect to carry and a spin; neither by default.
TEST_F(GunTest, BulletsCarryTheirGunsParticleAndSpin) {
    GunPlane* plane = placePlane();
    for (bool dressed : {false, true}) {
        SCOPED_TRACE(dressed ? "with particle and spin" : "plain");
        // Both passes share one plane and one recorder, so the list is emptied to make shots[0]
        // this pass's bullet.
        recorder->shots.clear();
        Weapon* gun = Weapon::create(plane);
        gun->setBulletLayer(recorder);
        gun->setBltZorder(-150);
        if (dressed) {
            gun->setBltParticleName("particla/SpeedUpOver/SpeedUpOver.plist");
            gun->setBltSelfRotate(360.f);
        }
        plane->AddOneWp(gun, WeaponType_Main);
        stepSeconds(0.1f);
        ASSERT_EQ(recorder->shots.size(), 1u);
        Bullet* bullet = recorder->shots[0].bullet;
        std::vector<engine::ParticleSystem*> carried;
        for (engine::Node* child : bullet->getChildren())
            if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child)) carried.push_back(particles);
        ASSERT_EQ(carried.size(), dressed ? 1u : 0u);
        if (dressed) {
            // The particle sits halfway across the bullet and at height 5 in the bullet's own
            // coordinates, and takes the z-order that was set on the gun.
            EXPECT_EQ(carried[0]->getPosition(), Vec2(bullet->getContentSize().width * 0.5f, 5));
            EXPECT_EQ(carried[0]->getLocalZOrder(), -150);
        }
        // Taking the difference drops whatever angle the bullet already had: 360 degrees a second
        // for 0.25 s gives 90, and a plain bullet gives 0.
        const float turned = bullet->getRotation();
        stepSeconds(0.25f);
        EXPECT_NEAR(bullet->getRotation() - turned, dressed ? 90.f : 0.f, 1.f);
        // A gun left on would fire in the second pass too and make two shots where one is
        // expected.
        plane->clearWeapon();
    }
}

TEST_F(GunTest, WhileTheBossIsDeadNoGunFiresButTheGunsStay) {
    GunPlane* plane = armed(2, 3);
    // The flag holds fire without touching the gun list: a full second brings no shot, yet five
    // guns are still there and fire within 0.2 s of the flag being lowered. The checks in between
    // are EXPECTs, so a failure does not skip the reset.
    GameData::getInstance()->setIsBossDead(true);
    stepSeconds(1.f);
    EXPECT_TRUE(recorder->shots.empty());
    EXPECT_EQ(gunsOf(plane).size(), 5u);
    GameData::getInstance()->setIsBossDead(false);
    stepSeconds(0.2f);
    EXPECT_FALSE(recorder->shots.empty());
}

// Role 1, level 1: each side gun swings 20 points inwards and back, firing at both ends, one
// shot every 0.08 s; no timer fires in between.
TEST_F(GunTest, TheCrisscrossGunsFireAtTheEndsOfTheirSwing) {
    GunPlane* plane = armed(1, 1);
    std::vector<Weapon*> guns = gunsOf(plane);
    ASSERT_EQ(guns.size(), 2u);
    // Just past ten intervals of 0.08 s, so the shot due at 0.80 s is in and the one at 0.88 s is
    // not.
    stepSeconds(0.81f);
    // Indexed by side, then by shot parity: even shots fall at the inner end of the swing, odd
    // ones at the outer end. Shot 3 of the left gun is thus expected at x = -45 on the plane.
    const float ends[2][2] = {{-25, -45}, {25, 45}};
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side == 0 ? "left" : "right");
        const std::vector<Shot> shots = recorder->shotsOf(guns[side]);
        ASSERT_EQ(shots.size(), 10u);
        for (std::size_t i = 0; i < shots.size(); ++i) {
            // Shots are recorded in world coordinates, so the ends, given on the plane, are
            // converted first.
            const Vec2 expected = plane->convertToWorldSpace(Vec2(ends[side][i % 2], 0));
            EXPECT_NEAR(shots[i].at.x, expected.x, 0.01f) << i;
            EXPECT_NEAR(shots[i].at.y, expected.y, 0.01f) << i;
            if (i > 0) {
                // Shots happen on whole frames, so a gap may be off by up to one frame.
                EXPECT_NEAR((shots[i].frame - shots[i - 1].frame) * kFrame, 0.08f, kFrame) << i;
            }
        }
    }
}

// Role 3, level 4: the side guns fire every 0.05 s, the centre gun every 0.15 s, and the side
// guns sweep 15 degrees inwards and back over a second.
TEST_F(GunTest, TheSideGunsOfRoleThreeLevelFourFireFasterAndSweep) {
    GunPlane* plane = armed(3, 4);
    std::vector<Weapon*> guns = gunsOf(plane);
    ASSERT_EQ(guns.size(), 3u);
    // Three seconds hold 3 / 0.15 = 20 centre shots and 3 / 0.05 = 60 from each side gun; the
    // extra 0.01 s lets the last ones in.
    stepSeconds(3.01f);
    EXPECT_EQ(recorder->shotsOf(guns[0]).size(), 20u);
    // The left gun turns from -10 to 5 and the right one from 10 to -5, so the start is the lowest
    // angle on one side and the highest on the other; the min and max below sort that out.
    const float from[2] = {-10, 10}, to[2] = {5, -5};
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side == 0 ? "left" : "right");
        const std::vector<Shot> shots = recorder->shotsOf(guns[side + 1]);
        EXPECT_EQ(shots.size(), 60u);
        // These start values lie far outside the expected angles, so a gun without shots fails the
        // range checks.
        float lowest = 1000, highest = -1000;
        for (const Shot& s : shots) {
            lowest = std::min(lowest, s.bullet->getRotation());
            highest = std::max(highest, s.bullet->getRotation());
        }
        EXPECT_NEAR(lowest, std::min(from[side], to[side]), 1.f);
        EXPECT_NEAR(highest, std::max(from[side], to[side]), 1.f);
    }
}

TEST_F(GunTest, EveryRoleAndLevelHasItsGunsAndNoOtherDoes) {
    // Both ranges reach one step past the layouts at either end: of the 35 pairs 15 have guns, and
    // the others must give an empty list.
    for (int role = 0; role <= 4; ++role) {
        for (int level = 0; level <= 6; ++level) {
            SCOPED_TRACE(testing::Message() << "role " << role << " level " << level);
            // Cleared in each pass, so that a warning found below belongs to this role and level.
            engine::clearLoggedWarnings();
            GunPlane* plane = armed(role, level);
            const bool hasLayout = role >= 1 && role <= 3 && level >= 1 && level <= 5;
            EXPECT_EQ(gunsOf(plane).empty(), !hasLayout);
            if (hasLayout) {
                // The text after << is evaluated only when the check fails, which is just when the
                // list has a front element.
                EXPECT_TRUE(engine::loggedWarnings().empty()) << engine::loggedWarnings().front();
            }
            plane->clearWeapon();
        }
    }
}

// The damage is the role's base damage times the row's factor, truncated toward zero; the
// bullet wears the row's picture and scale and fights for the player.
TEST_F(GunTest, PlayerBulletsTakeTheirDamageAndLooksFromTheBulletTable) {
    // A row of the test's own, beside rows 2 and 14 used below: picture 14, scale 1.5 by 0.5 and
    // damage factor 1.5. With role 2's base of 1000 it makes the expected -1500.
    CsvMgr::GetInst()->GetCsvBulletConfig()->SetData({"99", "14", "1.5", "0.5", "1.5"});
    struct Case {
        int role, config;
        int hurts;
        std::string frame;
        float scaleX, scaleY;
    };
    // Role 4 has no base damage, so row 2 gives 0 there while its picture and scale still apply.
    const Case cases[] = {
        {1, 2, -100, "bullet_13.png", 1.0f, 1.2f},
        {2, 99, -1500, "bullet_14.png", 1.5f, 0.5f},
        {3, 14, -150, "bullet_18.png", 1.0f, 1.1f},
        {4, 2, 0, "bullet_13.png", 1.0f, 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "role " << c.role << " row " << c.config);
        store()->setOptionRoleId(c.role);
        recorder->shots.clear();
        GunPlane* plane = placePlane();
        Weapon* gun = factory()->getWeaponDataWithConfig(plane, c.config, false);
        ASSERT_NE(gun, nullptr);
        gun->setBulletLayer(recorder);
        plane->AddOneWp(gun, WeaponType_Main);
        stepSeconds(0.1f);
        ASSERT_EQ(recorder->shots.size(), 1u);
        Bullet* bullet = recorder->shots[0].bullet;
        EXPECT_EQ(bullet->getHurts(), c.hurts);
        EXPECT_EQ(bullet->getBelongTo(), UnitId_MainPlane);
        EXPECT_TRUE(
            bullet->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(c.frame)));
        EXPECT_FLOAT_EQ(bullet->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(bullet->getScaleY(), c.scaleY);
        const engine::PhysicsBody* body = bullet->getPhysicsBody();
        EXPECT_EQ(body->getCategoryBitmask(), contactmasks::kPlayerBulletMasks.category);
        // With no collision bits the bullet reports contacts but is not pushed aside by what it
        // meets.
        EXPECT_EQ(body->getCollisionBitmask(), 0u);
        EXPECT_EQ(body->getContactTestBitmask(), contactmasks::kPlayerBulletMasks.contactTest);
        plane->clearWeapon();
    }
    // An unknown row and a missing plane both give null instead of a gun, so callers have to
    // check.
    EXPECT_EQ(factory()->getWeaponDataWithConfig(placePlane(), 500, false), nullptr);
    EXPECT_EQ(factory()->getWeaponDataWithConfig(nullptr, 2, false), nullptr);
}

// A shot hits the enemy it flies into for the whole of its damage and dies.
TEST_F(GunTest, AShotHurtsTheEnemyItHits) {
    GunPlane* plane = armed(2, 4);
    PhysicsUnit* enemy = PhysicsUnit::createWithFile("weapon.png");
    // The enemy hangs 400 points above the plane. It needs the enemy masks for player bullets to
    // meet it, and no gravity so that it stays in the line of fire.
    enemy->setPosition(plane->convertToWorldSpace(Vec2(0, 400)));
    contactmasks::applyMasks(enemy->getPhysicsBody(), contactmasks::kEnemyPlaneMasks);
    enemy->getPhysicsBody()->setGravityEnable(false);
    enemy->setMaxHp(100000);
    battle()->addChild(enemy);
    stepSeconds(0.5f);
    ASSERT_GE(recorder->shots.size(), 1u);
    const Bullet* first = recorder->shots[0].bullet;
    EXPECT_TRUE(first->isDead());
    // A bullet spent on a hit counts as dead while its death type stays at DeadType_Alive, so the
    // two have to be read separately.
    EXPECT_EQ(first->getDeadType(), DeadType_Alive);
    // Hits come in whole thousands here, so the health left is a multiple of 1000, for instance
    // 97000 after 3000 damage; the next check asks for at least one hit.
    EXPECT_EQ(enemy->getCurHp() % 1000, 0);
    EXPECT_LE(enemy->getCurHp(), 100000 - 1000);
}

// Each special gun fires one bullet of the given damage at its first tick and leaves at the
// next; the laser rides on the plane.
TEST_F(GunTest, TheSpecialGunsFireOnceAndGo) {
    struct Case {
        // A pointer to member lets one loop call three factory methods that share a signature.
        Weapon* (WeaponFactory::*make)(BasePlane*, int, float, float) const;
        UnitId belongTo;
        bool onPlane;
    };
    const Case cases[] = {
        {&WeaponFactory::SpecialWP_Laser_S, UnitId_YellowWeapon, true},
        {&WeaponFactory::SpecialWP_IceMisile_S, UnitId_BlueWeapon, false},
        {&WeaponFactory::SpecialWp_SmallDart_S, UnitId_RedWeapon, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.belongTo);
        // Holding the plane also keeps its children, so the laser's bullet can still be detached
        // after the plane has left the scene.
        engine::RefPtr<GunPlane> plane(placePlane());
        engine::RefPtr<Weapon> gun((factory()->*c.make)(plane, -777, 10, 0.5f));
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->getWeaponType(), WeaponType_Special);
        EXPECT_EQ(gun->getParent(), plane.get());
        // Covers the first tick but not the second; the further 0.1 s below brings the tick that
        // removes the gun.
        stepSeconds(0.15f);
        engine::Node* layer = plane.get();
        if (!c.onPlane) layer = UIController::getInstance()->getEffectsLayer();
        std::vector<Bullet*> bullets;
        for (engine::Node* child : layer->getChildren())
            if (Bullet* b = dynamic_cast<Bullet*>(child)) bullets.push_back(b);
        ASSERT_EQ(bullets.size(), 1u);
        EXPECT_EQ(bullets[0]->getHurts(), -777);
        EXPECT_EQ(bullets[0]->getBelongTo(), c.belongTo);
        if (c.onPlane) {
            // At the plane's centre, jittering 2 points to the side.
            EXPECT_NEAR(bullets[0]->getPositionX(), 50.f, 2.f);
        }
        EXPECT_EQ(gun->getParent(), plane.get());
        stepSeconds(0.1f);
        EXPECT_EQ(gun->getParent(), nullptr);
        EXPECT_TRUE(plane->getWeapons(WeaponType_Special).empty());
        plane->removeFromParent();
        // Two of the cases look in the same effects layer and expect one bullet there, so each
        // pass clears up its own.
        for (Bullet* b : bullets) b->removeFromParent();
    }
}

// In the main menu's showcase the guns fire into the showcase layer, and the bullets keep the
// factory's damage and size.
TEST_F(GunTest, TheShowcaseFiresIntoItsOwnLayerWithTheFactorysBullets) {
    engine::Node* menu = engine::Node::create();
    director()->getRunningScene()->addChild(menu);
    ShotRecorder* showcase = ShotRecorder::create();
    // Nothing hands this layer to the guns, as recordGunsOf would with the recorder. It hangs by
    // name under the menu, the menu becomes the interface manager's parent node, and the scene is
    // switched, all before the guns are made.
    menu->addChild(showcase, 0, "MainPlaneShowLayer");
    GameInterfaceMgr::getInstance()->setParentNode(menu);
    GameSceneMgr::getInstance()->setCurScen(GameSceneType_Role);
    store()->setOptionRoleId(2);
    GunPlane* plane = placePlane();
    factory()->AddMainPlaneWp(2, 4, plane, false);
    stepSeconds(0.12f);
    // Put back before the first ASSERT, so a failure does not leave the menu scene set.
    GameSceneMgr::getInstance()->setCurScen(GameSceneType_Battle);
    ASSERT_EQ(showcase->shots.size(), 1u);
    const Bullet* bullet = showcase->shots[0].bullet;
    // The same role and level deals thousands in a battle, so zero shows that the table's damage
    // is not applied here.
    EXPECT_EQ(bullet->getHurts(), 0);
    EXPECT_FLOAT_EQ(bullet->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(bullet->getScaleY(), 1.f);
}
