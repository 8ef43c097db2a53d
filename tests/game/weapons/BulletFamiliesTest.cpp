#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <typeinfo>

#include "engine/actions/DelayedCall.h"
#include "engine/events/NotificationCenter.h"
#include "engine/physics/PhysicsBody.h"
#include "game/app/MessageNames.h"
#include "game/battle/ContactMasks.h"
#include "game/planes/MainPlane.h"
#include "game/weapons/AreaBullets.h"
#include "game/weapons/BulletFactory.h"
#include "game/weapons/BulletToTarget.h"
#include "game/weapons/BurstingBullets.h"
#include "game/weapons/CatBullets.h"
#include "game/weapons/CrossBullet.h"
#include "game/weapons/CurveBullets.h"
#include "game/weapons/DamageTicks.h"
#include "game/weapons/DartBullets.h"
#include "game/weapons/DirectBullet.h"
#include "game/weapons/EyeBossLasers.h"
#include "game/weapons/FallingBullets.h"
#include "game/weapons/HelixBullets.h"
#include "game/weapons/HomingMissiles.h"
#include "game/weapons/LaserBullets.h"
#include "game/weapons/LobbedBullets.h"
#include "game/weapons/ReboundBullets.h"
#include "game/weapons/SpeedChangeBullets.h"
#include "game/weapons/SurroundBullets.h"
#include "tests/game/weapons/WeaponsFixture.h"

using engine::RefPtr;
using engine::Vec2;

namespace {

constexpr int kEnemyHp = 100000;

BasePro recordOf(UnitId id) {
    BasePro record;
    record.setMyId(id);
    return record;
}

}  // namespace

class BulletFamiliesTest : public WeaponsFixture {
protected:
    // The player plane parked low in the middle, where the aims at the player find it; the
    // enemies that count hits stand clear of its line of fire.
    static constexpr Vec2 kPlayerAt{360, 150};
    void SetUp() override {
        WeaponsFixture::SetUp();
        if (MainPlane* player = GameData::getInstance()->getMainPlane()) {
            player->stopAllActions();
            player->setPosition(kPlayerAt);
            player->setInvincibleAbsolutely(true);
        }
    }
    // A still enemy with the enemy masks and plenty of health; a listed one is on the battle's
    // list of enemies, which the aims look at (and the battle's own attacks too).
    PhysicsUnit* placeEnemy(const Vec2& at, bool listed = true) {
        PhysicsUnit* enemy = PhysicsUnit::createWithFile("weapon.png");
        enemy->setPosition(at);
        enemy->setMaxHp(kEnemyHp);
        contactmasks::applyMasks(enemy->getPhysicsBody(), contactmasks::kEnemyPlaneMasks);
        enemy->getPhysicsBody()->setGravityEnable(false);
        battle()->addChild(enemy);
        if (listed) GameData::getInstance()->AddEnemyPlane(enemy);
        return enemy;
    }
    static int hitsOn(const PhysicsUnit* enemy) { return kEnemyHp - enemy->getCurHp(); }
    static void post(const char* message) {
        engine::NotificationCenter::getInstance()->postNotification(message);
    }
};

// A bullet that must keep hurting what it overlaps is rebuilt ten times a second: one hit per
// tenth of a second for as long as it lives.
TEST_F(BulletFamiliesTest, DamageTicksHitTenTimesASecond) {
    // The player laser over one enemy for its whole 8 s life, riding on its plane.
    GunPlane* plane = placePlane(Vec2(80, 300));
    PhysicsUnit* under = placeEnemy(Vec2(80, 700), false);
    RefPtr<LaserBullet> laser(LaserBullet::create(2));
    laser->setHurts(-1);
    laser->setPosition(Vec2(50, 50));
    plane->addChild(laser.get());
    stepSeconds(8.5f);
    EXPECT_TRUE(laser->isRemoved());
    EXPECT_NEAR(hitsOn(under), 80, 2);

    // A damage area that lives 1 s.
    PhysicsUnit* target = placeEnemy(Vec2(80, 1000), false);
    Bullet* area = Bullet::create("bullet_31.png");
    area->setHurts(-1);
    area->setInvincible(true);
    contactmasks::applyMasks(area->getPhysicsBody(), contactmasks::kPlayerBulletMasks);
    area->setPosition(Vec2(80, 1000));
    battle()->addChild(area);
    damageticks::start(area, [] { return engine::PhysicsBody::createCircle(50.f); });
    area->runAction(engine::callAfter(1.f, [area] { area->DeathForce(); }));
    stepSeconds(1.5f);
    EXPECT_NEAR(hitsOn(target), 10, 1);
}

TEST_F(BulletFamiliesTest, AnIceMissileWithNoEnemyFliesHighAndLeaves) {
    RefPtr<MissileForDis> missile(MissileForDis::create());
    ASSERT_NE(missile.get(), nullptr);
    missile->setPosition(Vec2(100, 300));
    battle()->addChild(missile.get());
    stepSeconds(0.5f);
    EXPECT_EQ(missile->getAimPoint(), Vec2(360, 1500));
    const Vec2 v = missile->getPhysicsBody()->getVelocity();
    const Vec2 toAim = Vec2(360, 1500) - missile->getPosition();
    EXPECT_GT(v.normalized().dot(toAim.normalized()), 0.99f);
    stepSeconds(4.f);
    EXPECT_TRUE(missile->isRemoved());
}

// Its contact is its end: it stops steering and stops rebuilding its body, so it cannot
// burst a second time on the same enemy.
TEST_F(BulletFamiliesTest, AnIceMissileHitsOnceAndStopsRebuilding) {
    placeEnemy(Vec2(360, 700));
    RefPtr<MissileForDis> missile(MissileForDis::create());
    missile->setHurts(-5);
    missile->setPosition(Vec2(360, 300));
    battle()->addChild(missile.get());
    stepSeconds(1.5f);
    EXPECT_TRUE(missile->hasHit());
    EXPECT_FALSE(damageticks::isTicking(missile.get()));
    EXPECT_EQ(missile->getHurts(), 0);
    EXPECT_TRUE(missile->isRemoved());
}

TEST_F(BulletFamiliesTest, ASkullSurvivesItsBottomBouncesAndDiesAtTheNext) {
    Weapon* gun = Weapon::create(placePlane());
    gun->setBltOtherData(reinterpret_cast<void*>(std::intptr_t{2}));
    RefPtr<Bullet> skull(GameData::getInstance()->getBulletFactory()->createBullet(
        gun, BulletType_BossBulletRebound, ResTag_Orb31));
    skull->setWeaponDelegate(gun);
    skull->setPosition(Vec2(360, 640));
    battle()->addChild(skull.get());
    for (int bounce = 1; bounce <= 2; ++bounce) {
        skull->ChangeProperty(recordOf(UnitId_WallBottom));
        skull->ChangeProperty(recordOf(UnitId_WallLeft));
        EXPECT_FALSE(skull->isDead()) << bounce;
    }
    skull->ChangeProperty(recordOf(UnitId_WallBottom));
    EXPECT_TRUE(skull->isDead());
    EXPECT_EQ(skull->getDeadType(), DeadType_Forced);
}

// A level-3 ring throws its flames off 7.5 s after it enters; at levels 1 and 2 they fade out
// over the last 2 s.
TEST_F(BulletFamiliesTest, TheFireRingsFlamesGoByLevel) {
    struct Case {
        int level;
        std::size_t flames;
        float radius;
    };
    const Case cases[] = {{1, 3, 200}, {2, 4, 250}, {3, 5, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GunPlane* plane = placePlane();
        RefPtr<BulletSurroundMainPl> ring(BulletSurroundMainPl::create(c.level));
        plane->addChild(ring.get());
        ASSERT_EQ(ring->getSatellites().size(), c.flames);
        EXPECT_FLOAT_EQ(ring->getRingRadius(), c.radius);
        stepSeconds(2.f);
        EXPECT_NEAR(ring->getSatellites()[0]->getPosition().length(), c.radius, 1.f);
        EXPECT_NEAR(ring->getBodyRadius(), 1.1f * c.radius, 18.f);
        stepSeconds(3.9f);  // 5.9 s
        EXPECT_EQ(ring->getSatellites()[0]->getOpacity(), 255);
        const std::size_t before = battle()->getChildrenCount();
        stepSeconds(1.5f);  // 7.4 s
        ASSERT_EQ(ring->getSatellites().size(), c.flames);
        if (c.level < 3) {
            EXPECT_LT(ring->getSatellites()[0]->getOpacity(), 255 / 2);
        }
        if (c.level == 3) {
            EXPECT_EQ(ring->getSatellites()[0]->getOpacity(), 255);
        }
        stepSeconds(0.2f);  // 7.6 s
        if (c.level == 3) {
            EXPECT_TRUE(ring->getSatellites().empty());
            EXPECT_EQ(battle()->getChildrenCount(), before + c.flames);
        } else {
            EXPECT_EQ(ring->getSatellites().size(), c.flames);
        }
        stepSeconds(0.5f);
        EXPECT_TRUE(ring->isRemoved());
        plane->removeFromParent();
    }
}

TEST_F(BulletFamiliesTest, ACatWithItsTargetOffScreenLeapsUpDiagonallyAndLeaves) {
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        placeEnemy(Vec2(360, 2000));  // nearest target, far above the screen
        RefPtr<CatBullet> cat(CatBullet::create(mirrored, CatType_Tiger));
        cat->setPosition(Vec2(360, 200));
        battle()->addChild(cat.get());
        const float side = mirrored ? -1.f : 1.f;
        float lastY = 200.f;
        for (int i = 0; i < 6 && !cat->isRemoved(); ++i) {
            stepSeconds(0.25f);
            const Vec2 way = cat->getJumpDirection();
            EXPECT_NEAR(way.x, side * 0.7071f, 0.001f);
            EXPECT_NEAR(way.y, 0.7071f, 0.001f);
            if (!cat->isRemoved()) {
                EXPECT_GT(cat->getPositionY(), lastY);
            }
            lastY = cat->getPositionY();
        }
        stepSeconds(3.f);
        EXPECT_TRUE(cat->isRemoved());
    }
}

TEST_F(BulletFamiliesTest, StopAllBulletRemovesTheLasersAndRings) {
    GunPlane* plane = placePlane();
    RefPtr<LaserBullet> laser(LaserBullet::create(1));
    RefPtr<OutsideLaser> side(OutsideLaser::create(Vec2(80, 0), 2));
    RefPtr<BulletSurroundMainPl> ring(BulletSurroundMainPl::create(2));
    RefPtr<Bullet> plain(Bullet::create("bullet_31.png"));
    plain->setPosition(Vec2(360, 640));
    for (Bullet* b : {static_cast<Bullet*>(laser.get()), static_cast<Bullet*>(side.get()),
                      static_cast<Bullet*>(ring.get())})
        plane->addChild(b);
    battle()->addChild(plain.get());
    plain->getPhysicsBody()->setVelocity(Vec2());
    step(2);
    post(msg::kStopAllBullet);
    step(2);
    EXPECT_TRUE(laser->isRemoved());
    EXPECT_TRUE(side->isRemoved());
    EXPECT_TRUE(ring->isRemoved());
    EXPECT_FALSE(plain->isRemoved());
}

TEST_F(BulletFamiliesTest, EveryFactoryKindMakesItsOwnClass) {
    struct Case {
        BulletType type;
        const std::type_info& made;
    };
    const Case cases[] = {
        {BulletType_Bullet2Target, typeid(BulletToTarget)},
        {BulletType_CreateDartBullet, typeid(DartBullet)},
        {BulletType_CreateSmallDartBullet, typeid(DartBulletSmall)},
        {BulletType_CreateLaserBullet, typeid(LaserBullet)},
        {BulletType_SelfMissileForDis, typeid(MissileForDis)},
        {BulletType_SelfCrossBullet, typeid(CrossBullet)},
        {BulletType_EnemyBulletFalling, typeid(FallingBullet)},
        {BulletType_EnemyBulletBezier, typeid(CurveBullet)},
        {BulletType_EnemyBulletBezierLeft, typeid(CurveBullet2)},
        {BulletType_EnemyBulletBezierRight, typeid(CurveBullet2)},
        {BulletType_BossBulletRebound, typeid(ReboundBullect)},
        {BulletType_EnemyGrenade, typeid(GrenadeBullect)},
        {BulletType_createHelixBullet, typeid(HelixBullet)},
        {BulletType_createHelixExBullet, typeid(HelixBulletEx)},
        {BulletType_EnemyBulletFallingEx, typeid(FallingBulletEX)},
        {BulletType_EnemyFireworks, typeid(FireWorks)},
        {BulletType_EnemyRebounce, typeid(EneRebounceBullet)},
        {BulletType_BossBulletDart, typeid(BossDart)},
        {BulletType_BezierBulletOfBoss4, typeid(Bullet2OfBoss4)},
        {BulletType_Convolution, typeid(BulletConvolution)},
        {BulletType_BezierOfEyeBoss, typeid(BezierBulletOfEyeBoss)},
        {BulletType_FallOfEyeBoss, typeid(FallBulletOfEyeBoss)},
        {BulletType_TelescopicLaserOfEyeBoss, typeid(TelescopicLaserOfEnyBoss)},
        {BulletType_AutoExplosionOfYizhiBoss, typeid(AutoExplosionOfYizhiBoss)},
        {BulletType_SpiralMissile, typeid(SpiralMissile)},
        {BulletType_SpeedUpOfYizhiBoss, typeid(SpeedUpBulletOfYizhiBoss)},
        {BulletType_ExplosionCyclotronOfYizhiBoss, typeid(ExplosionCyclotronOfYizhiBoss)},
        {BulletType_SpeedDownAndUniform, typeid(SpeedDownAndUniform)},
    };
    Weapon* gun = Weapon::create(placePlane());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        RefPtr<Bullet> bullet(
            GameData::getInstance()->getBulletFactory()->createBullet(gun, c.type, ResTag_Eye1));
        ASSERT_NE(bullet.get(), nullptr);
        const Bullet& made = *bullet;
        EXPECT_EQ(typeid(made), c.made);
    }
}

// The lasers and side lasers, the flower and the boss beam run their whole course in a battle.
TEST_F(BulletFamiliesTest, TheTimedClassesEndByThemselves) {
    GunPlane* plane = placePlane();
    RefPtr<FlowerBullet> flower(FlowerBullet::create());
    flower->setPosition(Vec2(360, 300));
    battle()->addChild(flower.get());
    RefPtr<DanxiangLaserOfEyeBoss> beam(DanxiangLaserOfEyeBoss::create(1.f));
    beam->AddWarning(0.5f);
    beam->setPosition(Vec2(100, 1000));
    beam->setRotation(90);
    battle()->addChild(beam.get());
    RefPtr<OutsideLaser> side(OutsideLaser::create(Vec2(-80, 0), 2));
    plane->addChild(side.get());
    stepSeconds(1.2f);
    ASSERT_NE(beam->getDamage(), nullptr);
    EXPECT_TRUE(damageticks::isTicking(beam->getDamage()));
    stepSeconds(2.3f);  // 3.5 s
    EXPECT_TRUE(flower->hasBlown());
    EXPECT_TRUE(beam->isRemoved());
    stepSeconds(5.f);
    EXPECT_TRUE(flower->isRemoved());
    EXPECT_TRUE(side->isRemoved());
}

// The enemy shots that change course on a timer, each checked at the moment that tells.
TEST_F(BulletFamiliesTest, EnemyShotsChangeCourseOnTheirTimers) {
    struct Case {
        const char* name;
        std::function<Bullet*()> make;
        Vec2 launch;
        float at;  // seconds after entering
        // The velocity expected then, from where the shot is.
        std::function<Vec2(const Vec2& at)> velocity;
        float tolerance;
    };
    const auto towardPlayer = [](float speed) {
        return [speed](const Vec2& at) {
            const Vec2 player = GameData::getInstance()->getMainPlane()->convertToWorldSpaceAR(Vec2());
            return (player - at).normalized() * speed;
        };
    };
    const Case cases[] = {
        // Hangs 2 s, then 900 at the player.
        {"eye boss drop",
         [] { return FallBulletOfEyeBoss::create("bullet_31.png"); },
         {0, 0},
         2.1f,
         towardPlayer(900),
         5.f},
        // A tenth faster every frame from 1.5 s: 10 frames later 1.1^10 of its launch.
        {"speeding up",
         [] { return SpeedUpBulletOfYizhiBoss::create("bullet_31.png"); },
         {0, -10},
         1.5f + 10.f / 60.f,
         [](const Vec2&) { return Vec2(0, -10.f * 2.5937f); },
         3.f},
        // Loops for 1 s, then 700 at the player.
        {"helix breaking off",
         [] { return HelixBulletEx::create("bullet_31.png"); },
         {0, 0},
         1.05f,
         towardPlayer(700),
         20.f},
        // Braked by its gun's damping for 0.5 s, then no more braking.
        {"slowing then steady",
         [] { return SpeedDownAndUniform::create("bullet_31.png"); },
         {0, -300},
         0.6f,
         [](const Vec2&) { return Vec2(0, -300); },
         1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Bullet> shot(c.make());
        ASSERT_NE(shot.get(), nullptr);
        shot->setPosition(Vec2(200, 900));
        battle()->addChild(shot.get());
        shot->getPhysicsBody()->setVelocity(c.launch);
        stepSeconds(c.at);
        const Vec2 v = shot->getPhysicsBody()->getVelocity();
        const Vec2 expected = c.velocity(shot->getPosition());
        EXPECT_NEAR(v.x, expected.x, c.tolerance);
        EXPECT_NEAR(v.y, expected.y, c.tolerance);
        shot->DeathForce();
        step(2);
    }
}

TEST_F(BulletFamiliesTest, AReversingShotTurnsBackTwiceAtItsInterval) {
    Weapon* gun = Weapon::create(placePlane());
    RefPtr<Bullet> shot(
        GameData::getInstance()->getBulletFactory()->createBullet(gun, BulletType_Convolution, ResTag_Orb31));
    shot->setPosition(Vec2(360, 900));
    battle()->addChild(shot.get());
    shot->getPhysicsBody()->setVelocity(Vec2(0, -100));
    const float expected[] = {-100, 100, -100, -100};  // at 0.1, 0.3, 0.5 and 0.7 s
    float t = 0.f;
    for (float v : expected) {
        stepSeconds((t == 0.f ? 0.1f : 0.2f));
        t += 0.2f;
        EXPECT_NEAR(shot->getPhysicsBody()->getVelocity().y, v, 1.f) << t;
    }
}

// A helix loops about a sinking pivot: it keeps coming back round while it drifts down.
TEST_F(BulletFamiliesTest, AHelixLoopsDownTheScreen) {
    RefPtr<HelixBullet> helix(HelixBullet::create("bullet_31.png"));
    helix->setPosition(Vec2(360, 1000));
    battle()->addChild(helix.get());
    float minX = 1e9f, maxX = -1e9f;
    for (int frame = 0; frame < 120; ++frame) {
        step(1);
        minX = std::min(minX, helix->getPositionX());
        maxX = std::max(maxX, helix->getPositionX());
    }
    // 52 frames a turn (2 pi / 0.12), 3 points down a frame: about 360 points in 2 s.
    EXPECT_NEAR(helix->getPositionY(), 1000.f - 50.f - 360.f, 60.f);
    EXPECT_GT(maxX - minX, 80.f);
}

// A cat leaps at a target on screen, but never steeper than 45 degrees up.
TEST_F(BulletFamiliesTest, ACatLeapsAtItsTargetNoSteeperThan45Degrees) {
    struct Case {
        Vec2 target;
        bool flattened;  // the second leap goes diagonally up and right instead
    };
    const Case cases[] = {
        {{650, 300}, false},  // ahead of it, level: straight at it
        {{380, 1150}, true},  // high above: flattened to its side
        {{100, 300}, false},  // behind it: it turns round
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.y);
        PhysicsUnit* target = placeEnemy(c.target, true);
        RefPtr<CatBullet> cat(CatBullet::create(false, CatType_Cat));
        cat->setPosition(Vec2(200, 100));
        battle()->addChild(cat.get());
        // The first leap, 0.2 to 0.23 s, then a sit of 0.05 to 0.25 s: the second has begun.
        stepSeconds(0.5f);
        const Vec2 way = cat->getJumpDirection();
        if (c.flattened) {
            EXPECT_NEAR(way.x, 0.7071f, 0.001f);
            EXPECT_NEAR(way.y, 0.7071f, 0.001f);
        } else {
            // Flying straight at the target keeps it dead ahead.
            EXPECT_GT(way.dot((c.target - cat->getPosition()).normalized()), 0.98f);
        }
        cat->DeathForce();
        GameData::getInstance()->DelEnemyPlane(target);
        target->removeFromParent();
        step(2);
    }
}

namespace {
int gunsOn(const engine::Node* carrier) {
    int guns = 0;
    for (engine::Node* child : carrier->getChildren())
        if (dynamic_cast<Weapon*>(child)) ++guns;
    return guns;
}
}  // namespace

// The bursting shots turn into their rings of guns once, whatever touches them afterwards.
TEST_F(BulletFamiliesTest, BurstingShotsBurstOnceIntoTheirGunRings) {
    RefPtr<AutoExplosionOfYizhiBoss> mine(AutoExplosionOfYizhiBoss::create("bullet_31.png"));
    mine->setExplosionTime(5.f);
    mine->setPosition(Vec2(200, 900));
    battle()->addChild(mine.get());
    mine->standStill();
    step(1);
    EXPECT_EQ(gunsOn(mine.get()), 0);
    mine->ChangeProperty(recordOf(UnitId_MainPlane));
    const int ring = gunsOn(mine.get());
    EXPECT_GT(ring, 0);
    mine->ChangeProperty(recordOf(UnitId_MainPlane));
    EXPECT_EQ(gunsOn(mine.get()), ring);
    stepSeconds(2.f);
    EXPECT_TRUE(mine->isRemoved());

    // The iron boss's charge flares for 17 frames, then carries eight dart guns for the rest of
    // its 10.5 s.
    RefPtr<ExplosionBullet> charge(ExplosionBullet::create(0.f));
    ASSERT_NE(charge.get(), nullptr);
    charge->setPosition(Vec2(360, 1000));
    battle()->addChild(charge.get());
    step(10);
    EXPECT_EQ(gunsOn(charge.get()), 0);
    EXPECT_LT(charge->getPhysicsBody()->getVelocity().y, 0.f);
    stepSeconds(0.5f);
    EXPECT_EQ(gunsOn(charge.get()), 8);
    stepSeconds(10.f);
    EXPECT_TRUE(charge->isRemoved());
}

TEST_F(BulletFamiliesTest, AGrenadeBurstsAtItsFirstHit) {
    RefPtr<Bullet> grenade(GameData::getInstance()->getBulletFactory()->createBullet(
        nullptr, BulletType_EnemyGrenade, ResTag_Orb31));
    grenade->setPosition(Vec2(360, 900));
    battle()->addChild(grenade.get());
    step(1);
    engine::Node* skull = grenade->getChildByName("kulou");
    ASSERT_NE(skull, nullptr);
    EXPECT_NE(grenade->getPhysicsBody()->getContactTestBitmask(), 0u);
    grenade->ChangeProperty(recordOf(UnitId_MainPlane));
    EXPECT_EQ(grenade->getPhysicsBody()->getContactTestBitmask(), 0u);
    stepSeconds(0.2f);
    EXPECT_NEAR(skull->getScale(), 10.f, 0.01f);
    stepSeconds(1.6f);  // the fade of 0.5 s, then its removal delay of 1 s
    EXPECT_TRUE(grenade->isRemoved());
}

// The rebounding dart bounces off the walls until its first wall, then hits like a shot.
TEST_F(BulletFamiliesTest, ARebouncingDartTakesTheShotMasksAfterAWall) {
    RefPtr<DartBulletRebounce> dart(DartBulletRebounce::create("card_smallDart.png", 1));
    dart->setPosition(Vec2(360, 640));
    battle()->addChild(dart.get());
    step(1);
    EXPECT_EQ(dart->getPhysicsBody()->getCategoryBitmask(), 0x10000000u);
    EXPECT_EQ(dart->getPhysicsBody()->getCollisionBitmask(), 0x11000002u);
    // Index 1 flies at 120 degrees: up and to the left.
    const Vec2 v = dart->getPhysicsBody()->getVelocity().normalized();
    EXPECT_NEAR(v.x, -0.5f, 0.01f);
    EXPECT_NEAR(v.y, 0.866f, 0.01f);
    dart->ChangeProperty(recordOf(UnitId_WallLeft));
    EXPECT_EQ(dart->getPhysicsBody()->getCategoryBitmask(), 0x10u);
    EXPECT_EQ(dart->getPhysicsBody()->getCollisionBitmask(), 0u);
    EXPECT_EQ(dart->getPhysicsBody()->getContactTestBitmask(), 0x10001u);
}

// The female gunner's shell waits for its boss's call even after the boss has died; the eye
// boss's beam and its damage go with the boss.
TEST_F(BulletFamiliesTest, BossShotsAnswerTheBossesDeathByKind) {
    RefPtr<DirectBullet> shell(DirectBullet::create("bullet_31.png", 1.f, true, true));
    shell->setPosition(Vec2(600, 1100));
    battle()->addChild(shell.get());
    RefPtr<DanxiangLaserOfEyeBoss> beam(DanxiangLaserOfEyeBoss::create(5.f));
    beam->setPosition(Vec2(100, 1000));
    battle()->addChild(beam.get());
    stepSeconds(0.7f);
    RefPtr<Bullet> damage(beam->getDamage());
    ASSERT_NE(damage.get(), nullptr);
    post(msg::kCurrentBossDead);
    post(msg::kProtectRemove);
    stepSeconds(0.3f);
    EXPECT_FALSE(shell->isRemoved());
    EXPECT_TRUE(beam->isRemoved());
    EXPECT_TRUE(damage->isRemoved());
    // Called back, it turns round and leaves the screen.
    shell->GoBack();
    stepSeconds(2.f);
    EXPECT_TRUE(shell->isRemoved());
}

// The spiral missile wanders over the middle of the screen, locks on the player faster, and
// after a second of homing flies straight on, so that it can be dodged and leaves.
TEST_F(BulletFamiliesTest, ASpiralMissileWandersThenCommitsToTheChase) {
    RefPtr<Bullet> missile(GameData::getInstance()->getBulletFactory()->createBullet(
        nullptr, BulletType_SpiralMissile, ResTag_Eye1));
    missile->setPosition(Vec2(360, 1100));
    battle()->addChild(missile.get());
    stepSeconds(0.5f);
    EXPECT_NEAR(missile->getPhysicsBody()->getVelocity().length(), 500.f, 1.f);
    stepSeconds(3.1f);  // three wandering points of at most 1 s each: locked on by now
    EXPECT_NEAR(missile->getPhysicsBody()->getVelocity().length(), 800.f, 1.f);
    stepSeconds(1.1f);
    const Vec2 straight = missile->getPhysicsBody()->getVelocity();
    step(10);
    if (!missile->isRemoved()) {
        EXPECT_EQ(missile->getPhysicsBody()->getVelocity(), straight);
    }
}
