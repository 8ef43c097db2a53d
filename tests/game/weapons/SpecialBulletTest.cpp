/*
 * Special bullets are put straight into a battle, mostly without a gun firing them, and followed
 * over their life: what they aim at, how often they hit, when they change and when they leave. The
 * tests hold bullets by counted references, so a bullet can still be questioned after it has
 * removed itself from the scene. Hits are read from the health an enemy has lost. Enemies that are
 * to be aimed at must be on the game data's enemy list, while those that count hits stay off it to
 * keep other attacks away.
 */
#include <gtest/gtest.h>

#include <cstdint>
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

// Serves both as the health given to an enemy and as the mark that lost health is counted from, so
// the two cannot drift apart.
constexpr int kEnemyHp = 100000;

// A record with nothing but an id filled in, enough to tell a bullet what it has touched without
// staging a real contact.
BasePro recordOf(UnitId id) {
    BasePro record;
    record.setMyId(id);
    return record;
}

}  // namespace

class SpecialBulletTest : public WeaponsFixture {
protected:
    // No player plane at first: the aims take their fallbacks. (The battle brings a new one in
    // later, so the enemies that count hits stand clear of its line of fire.)
    void SetUp() override {
        // The base set-up has to run first, as it brings the plane that is taken away below.
        WeaponsFixture::SetUp();
        GameData* data = GameData::getInstance();
        if (MainPlane* player = data->getMainPlane()) {
            // The shared pointer is cleared before the plane is detached, since detaching may free
            // it and the aims would then read a dead plane.
            data->setMainPlane(nullptr);
            player->removeFromParent();
        }
    }
    // A still enemy with the enemy masks and plenty of health; a listed one is on the battle's
    // list of enemies, which the aims look at (and the battle's own attacks too).
    PhysicsUnit* placeEnemy(const Vec2& at, bool listed = true) {
        PhysicsUnit* enemy = PhysicsUnit::createWithFile("weapon.png");
        enemy->setPosition(at);
        // The maximum is set to the figure hitsOn() counts from.
        enemy->setMaxHp(kEnemyHp);
        contactmasks::applyMasks(enemy->getPhysicsBody(), contactmasks::kEnemyPlaneMasks);
        enemy->getPhysicsBody()->setGravityEnable(false);
        battle()->addChild(enemy);
        if (listed) GameData::getInstance()->AddEnemyPlane(enemy);
        return enemy;
    }
    // Gives the health lost, which equals the number of hits only when the bullet's damage is -1;
    // tests that count hits set it so.
    static int hitsOn(const PhysicsUnit* enemy) { return kEnemyHp - enemy->getCurHp(); }
    static void post(const char* message) { engine::NotificationCenter::getInstance()->postNotification(message); }
};

// A bullet that must keep hurting what it overlaps is rebuilt ten times a second: one hit per
// tenth of a second for as long as it lives.
TEST_F(SpecialBulletTest, DamageTicksHitTenTimesASecond) {
    // The player laser over one enemy for its whole 8 s life, riding on its plane.
    GunPlane* plane = placePlane(Vec2(80, 300));
    // Left off the enemy list, so the battle's own attacks do not pick it and the health lost can
    // be put down to the laser.
    PhysicsUnit* under = placeEnemy(Vec2(80, 700), false);
    RefPtr<LaserBullet> laser(LaserBullet::create(2));
    laser->setHurts(-1);
    // The position is in the plane's coordinates, because the laser becomes the plane's child and
    // moves with it.
    laser->setPosition(Vec2(50, 50));
    plane->addChild(laser.get());
    stepSeconds(8.5f);
    EXPECT_TRUE(laser->isRemoved());
    // Ten hits a second over 8 s make 80. The margin of 2 allows for ticks at the very start and
    // end of the life.
    EXPECT_NEAR(hitsOn(under), 80, 2);

    // A damage area that lives 1 s.
    PhysicsUnit* target = placeEnemy(Vec2(80, 1000), false);
    Bullet* area = Bullet::create("bullet_31.png");
    area->setHurts(-1);
    // A common shot dies at its first hit, and this area has to last through about ten.
    area->setInvincible(true);
    contactmasks::applyMasks(area->getPhysicsBody(), contactmasks::kPlayerBulletMasks);
    area->setPosition(Vec2(80, 1000));
    battle()->addChild(area);
    // The function is called to make a fresh body for the rebuilds. A body that merely stays
    // overlapped starts its contact once, so it takes a new one to hit again.
    damageticks::start(area, [] { return engine::PhysicsBody::createCircle(50.f); });
    // The area runs this action itself, so the raw pointer in it is not used after the area is
    // gone. Ending at 1 s leaves room for about 10 hits.
    area->runAction(engine::callAfter(1.f, [area] { area->DeathForce(); }));
    stepSeconds(1.5f);
    EXPECT_NEAR(hitsOn(target), 10, 1);
}

TEST_F(SpecialBulletTest, AnIceMissileWithNoEnemyFliesHighAndLeaves) {
    RefPtr<MissileForDis> missile(MissileForDis::create());
    ASSERT_NE(missile.get(), nullptr);
    missile->setPosition(Vec2(100, 300));
    battle()->addChild(missile.get());
    stepSeconds(0.5f);
    // With the enemy list empty the missile falls back on a fixed point high up instead of staying
    // without an aim.
    EXPECT_EQ(missile->getAimPoint(), Vec2(360, 1500));
    const Vec2 v = missile->getPhysicsBody()->getVelocity();
    const Vec2 toAim = Vec2(360, 1500) - missile->getPosition();
    // The dot product of two unit vectors is the cosine of the angle between them, so 0.99 allows
    // about 8 degrees. Flying straight up from (100, 300) would give at most 0.977 against an aim
    // 260 to the right and 1200 up, so the check proves that the missile turns.
    EXPECT_GT(v.normalized().dot(toAim.normalized()), 0.99f);
    stepSeconds(4.f);
    EXPECT_TRUE(missile->isRemoved());
}

// Its contact is its end: it stops steering and stops rebuilding its body, so it cannot
// burst a second time on the same enemy.
TEST_F(SpecialBulletTest, AnIceMissileHitsOnceAndStopsRebuilding) {
    // Listed, so that the missile aims at it, and straight above the start, so that it is reached
    // well within 1.5 s.
    placeEnemy(Vec2(360, 700));
    RefPtr<MissileForDis> missile(MissileForDis::create());
    missile->setHurts(-5);
    missile->setPosition(Vec2(360, 300));
    battle()->addChild(missile.get());
    stepSeconds(1.5f);
    EXPECT_TRUE(missile->hasHit());
    EXPECT_FALSE(damageticks::isTicking(missile.get()));
    // The contact takes the damage from -5 to 0, so a further contact would cost the enemy
    // nothing.
    EXPECT_EQ(missile->getHurts(), 0);
    EXPECT_TRUE(missile->isRemoved());
}

TEST_F(SpecialBulletTest, ASkullSurvivesItsBottomBouncesAndDiesAtTheNext) {
    Weapon* gun = Weapon::create(placePlane());
    // The gun's free data slot is a pointer, so the number 2 travels cast to one; intptr_t has the
    // pointer's width, which keeps the value whole. It matches the two bottom bounces the skull
    // survives below.
    gun->setBltOtherData(reinterpret_cast<void*>(std::intptr_t{2}));
    RefPtr<Bullet> skull(GameData::getInstance()->getBulletFactory()->createBullet(gun, BulletType_BossBulletRebound,
                                                                                    ResTag_Orb31));
    // The bullet is asked for directly from the factory and not fired, so its link to the gun is
    // set by hand.
    skull->setWeaponDelegate(gun);
    skull->setPosition(Vec2(360, 640));
    battle()->addChild(skull.get());
    for (int bounce = 1; bounce <= 2; ++bounce) {
        // Wall contacts are fed in as records, with no time stepped. Each bottom bounce is
        // followed by one off the left wall, which must not use up a bounce: four contacts leave
        // the skull alive, and the third bottom one ends it.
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
TEST_F(SpecialBulletTest, TheFireRingsFlamesGoByLevel) {
    struct Case {
        int level;
        std::size_t flames;
        float radius;
    };
    // Each level adds one flame and 50 points of radius.
    const Case cases[] = {{1, 3, 200}, {2, 4, 250}, {3, 5, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GunPlane* plane = placePlane();
        RefPtr<BulletSurroundMainPl> ring(BulletSurroundMainPl::create(c.level));
        plane->addChild(ring.get());
        ASSERT_EQ(ring->getSatellites().size(), c.flames);
        EXPECT_FLOAT_EQ(ring->getRingRadius(), c.radius);
        stepSeconds(2.f);
        // The flames' positions are relative to the ring's centre, so their length is the distance
        // from it; by 2 s the ring is open to its full radius.
        EXPECT_NEAR(ring->getSatellites()[0]->getPosition().length(), c.radius, 1.f);
        // The body reaches a little beyond the flames: about 220 for a radius of 200, with a
        // margin of 18.
        EXPECT_NEAR(ring->getBodyRadius(), 1.1f * c.radius, 18.f);
        stepSeconds(3.9f);  // 5.9 s
        EXPECT_EQ(ring->getSatellites()[0]->getOpacity(), 255);
        // Counted before the flames are thrown. Thrown flames move from the ring to the battle, so
        // at level 3 the count must rise by exactly five.
        const std::size_t before = battle()->getChildrenCount();
        stepSeconds(1.5f);  // 7.4 s
        ASSERT_EQ(ring->getSatellites().size(), c.flames);
        // The fade starts at about 6 s and lasts 2 s, so at 7.4 s a steady fade has some 30 per
        // cent left, about 77, well under the limit of 127.
        if (c.level < 3) EXPECT_LT(ring->getSatellites()[0]->getOpacity(), 255 / 2);
        if (c.level == 3) EXPECT_EQ(ring->getSatellites()[0]->getOpacity(), 255);
        stepSeconds(0.2f);  // 7.6 s
        if (c.level == 3) {
            EXPECT_TRUE(ring->getSatellites().empty());
            EXPECT_EQ(battle()->getChildrenCount(), before + c.flames);
        } else {
            EXPECT_EQ(ring->getSatellites().size(), c.flames);
        }
        stepSeconds(0.5f);
        // By 8.1 s the ring is gone at each level, whether its flames were thrown or faded.
        EXPECT_TRUE(ring->isRemoved());
        plane->removeFromParent();
    }
}

TEST_F(SpecialBulletTest, ACatWithItsTargetOffScreenLeapsUpDiagonallyAndLeaves) {
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        placeEnemy(Vec2(360, 2000));  // nearest target, far above the screen
        RefPtr<CatBullet> cat(CatBullet::create(mirrored, CatType_Tiger));
        cat->setPosition(Vec2(360, 200));
        battle()->addChild(cat.get());
        // Mirroring flips the sideways part of the leap and leaves the upward part alone. 0.7071
        // in both parts is a unit vector at 45 degrees.
        const float side = mirrored ? -1.f : 1.f;
        float lastY = 200.f;
        // Looks at the cat every quarter second for up to 1.5 s, and stops early once it has left,
        // as its position means nothing after that.
        for (int i = 0; i < 6 && !cat->isRemoved(); ++i) {
            stepSeconds(0.25f);
            const Vec2 way = cat->getJumpDirection();
            EXPECT_NEAR(way.x, side * 0.7071f, 0.001f);
            EXPECT_NEAR(way.y, 0.7071f, 0.001f);
            // The cat may have left during the step just taken, so the loop's own condition is not
            // enough here.
            if (!cat->isRemoved()) EXPECT_GT(cat->getPositionY(), lastY);
            lastY = cat->getPositionY();
        }
        stepSeconds(3.f);
        EXPECT_TRUE(cat->isRemoved());
    }
}

TEST_F(SpecialBulletTest, StopAllBulletRemovesTheLasersAndRings) {
    GunPlane* plane = placePlane();
    RefPtr<LaserBullet> laser(LaserBullet::create(1));
    RefPtr<OutsideLaser> side(OutsideLaser::create(Vec2(80, 0), 2));
    RefPtr<BulletSurroundMainPl> ring(BulletSurroundMainPl::create(2));
    RefPtr<Bullet> plain(Bullet::create("bullet_31.png"));
    plain->setPosition(Vec2(360, 640));
    // The three pointers have different types, and a braced list in a for loop needs one, hence
    // the casts.
    for (Bullet* b : {static_cast<Bullet*>(laser.get()), static_cast<Bullet*>(side.get()),
                      static_cast<Bullet*>(ring.get())})
        plane->addChild(b);
    battle()->addChild(plain.get());
    // Standing still, the plain bullet cannot fly off by itself, so its presence at the end shows
    // that the message leaves it alone.
    plain->getPhysicsBody()->setVelocity(Vec2());
    // The bullets get two steps in the scene before the message, and two more after it for the
    // removal to take effect.
    step(2);
    post(msg::kStopAllBullet);
    step(2);
    EXPECT_TRUE(laser->isRemoved());
    EXPECT_TRUE(side->isRemoved());
    EXPECT_TRUE(ring->isRemoved());
    EXPECT_FALSE(plain->isRemoved());
}

TEST_F(SpecialBulletTest, EveryFactoryKindMakesItsOwnClass) {
    struct Case {
        BulletType type;
        // A reference, since type_info objects cannot be copied.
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
        // Gun and picture stay the same throughout, so the kind alone decides the class. The
        // bullet is not added to a scene and is let go after each pass.
        RefPtr<Bullet> bullet(GameData::getInstance()->getBulletFactory()->createBullet(gun, c.type, ResTag_Eye1));
        ASSERT_NE(bullet.get(), nullptr);
        // Compares the object's exact run-time class: a subclass of the expected one would fail
        // here, where a dynamic_cast would let it through.
        EXPECT_EQ(typeid(*bullet), c.made);
    }
}

// The lasers and side lasers, the flower and the boss beam run their whole course in a battle.
TEST_F(SpecialBulletTest, TheTimedClassesEndByThemselves) {
    GunPlane* plane = placePlane();
    RefPtr<FlowerBullet> flower(FlowerBullet::create());
    flower->setPosition(Vec2(360, 300));
    battle()->addChild(flower.get());
    RefPtr<DanxiangLaserOfEyeBoss> beam(DanxiangLaserOfEyeBoss::create(1.f));
    // The warning is added before the beam enters the battle, and its damage part is looked for at
    // 1.2 s, when the 0.5 s have passed.
    beam->AddWarning(0.5f);
    beam->setPosition(Vec2(100, 1000));
    beam->setRotation(90);
    battle()->addChild(beam.get());
    RefPtr<OutsideLaser> side(OutsideLaser::create(Vec2(-80, 0), 2));
    plane->addChild(side.get());
    stepSeconds(1.2f);
    // An ASSERT, because the next line hands this pointer on.
    ASSERT_NE(beam->getDamage(), nullptr);
    EXPECT_TRUE(damageticks::isTicking(beam->getDamage()));
    stepSeconds(2.3f);  // 3.5 s
    // The three bullets run side by side on one clock: by 3.5 s the flower has blown and the beam
    // is gone, and by 8.5 s the flower and the side laser have left too.
    EXPECT_TRUE(flower->hasBlown());
    EXPECT_TRUE(beam->isRemoved());
    stepSeconds(5.f);
    EXPECT_TRUE(flower->isRemoved());
    EXPECT_TRUE(side->isRemoved());
}
