#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/events/NotificationCenter.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/app/MessageNames.h"
#include "game/battle/ContactMasks.h"
#include "game/weapons/BulletFactory.h"
#include "game/weapons/BulletToTarget.h"
#include "game/weapons/WeaponFactory.h"
#include "tests/game/weapons/WeaponsFixture.h"

using engine::Vec2;

namespace {

void expectNear(const Vec2& actual, const Vec2& expected, float tolerance = 0.5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

BulletFactory* bullets() {
    return GameData::getInstance()->getBulletFactory();
}

}  // namespace

class BulletTest : public WeaponsFixture {
protected:
    // A bullet of a kind standing still on the battle layer.
    Bullet* place(BulletType type, const Vec2& at, UnitId belongTo = UnitId_None) {
        Bullet* bullet = bullets()->createBullet(nullptr, type, ResTag_Orb31);
        bullet->setPosition(at);
        if (belongTo != UnitId_None) bullet->setBelongTo(belongTo);
        battle()->addChild(bullet);
        bullet->getPhysicsBody()->setGravityEnable(false);
        bullet->getPhysicsBody()->setVelocity(Vec2());
        return bullet;
    }
    static void post(const char* message) {
        engine::NotificationCenter::getInstance()->postNotification(message);
    }
    // A still unit of the enemies' list at a point, touching nothing.
    PhysicsUnit* placeEnemy(const Vec2& at) {
        PhysicsUnit* enemy = PhysicsUnit::createWithFile("weapon.png");
        enemy->setPosition(at);
        contactmasks::applyMasks(enemy->getPhysicsBody(), {0, 0, 0});
        enemy->getPhysicsBody()->setGravityEnable(false);
        battle()->addChild(enemy);
        GameData::getInstance()->AddEnemyPlane(enemy);
        return enemy;
    }
};

// The bullet points the way its gun points on its plane (clockwise degrees, 0 up) and flies
// that way at the gun's speed.
TEST_F(BulletTest, ABulletFliesAlongItsGunOnItsPlane) {
    struct Case {
        float planeRotation, gunRotation;
        Vec2 velocity;
    };
    const float d = 800.f * 0.70710678f;
    const Case cases[] = {
        {0, 0, {0, 800}}, {0, 90, {800, 0}}, {180, 0, {0, -800}}, {30, 15, {d, d}}, {0, -45, {-d, d}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.planeRotation << " + " << c.gunRotation);
        engine::RefPtr<engine::Node> plane(engine::Node::create());
        plane->setRotation(c.planeRotation);
        Weapon* gun = Weapon::create(plane);
        gun->setRotation(c.gunRotation);
        gun->setBltSpeed(800);
        plane->addChild(gun);
        engine::RefPtr<Bullet> bullet(
            bullets()->createBullet(gun, BulletType_SelfBullet_Default, ResTag_Orb31));
        bullet->FixAngleWithWeapon(gun);
        EXPECT_EQ(bullet->getWeapon(), gun);
        EXPECT_FLOAT_EQ(bullet->getRotation(), c.planeRotation + c.gunRotation);
        expectNear(bullet->getPhysicsBody()->getVelocity(), c.velocity);
    }
    // A gravity bullet of the factory flies straight up at its own speed until a gun aims it;
    // a new speed keeps the way the bullet points.
    engine::RefPtr<Bullet> falling(
        bullets()->createBullet(nullptr, BulletType_EnemyBulletGravity, ResTag_Orb31));
    expectNear(falling->getPhysicsBody()->getVelocity(), {0, 250});
    falling->setRotation(90);
    falling->setBltFlySpeed(100);
    expectNear(falling->getPhysicsBody()->getVelocity(), {100, 0});
    EXPECT_EQ(falling->getBltFlySpeed(), 100);
}

TEST_F(BulletTest, TheFactoryMakesEachKindWithItsPictureAndIdentity) {
    struct Case {
        int type, tag;
        const char* frame;  // null: no bullet
        int myId, belongTo;
        std::uint32_t category;
        float scale;
        bool gravity;
    };
    const Case cases[] = {
        {0, 2, "bullet_32.png", 0, -1, 0x10, 1, false},
        {1, 0, nullptr, 0, 0, 0, 0, false},
        {2, 0, "bullet_31.png", 24, -1, 0x10, 1, false},
        {3, 0, "card_smallDart.png", 20, -1, 0x10, 2, false},
        {4, 0, "carr_bigDart.png", -1, 47, 0x10, 1, false},
        {8, 3, "bullet_33.png", 36, -1, 0x1000, 1, false},
        {10, 4, "bullet_34.png", 3, -1, 0x1000, 1, true},
        {11, 0, "bullet_31.png", 7, -1, 0x1000, 0.7f, false},
        {15, 0, "boss2_kulou.png", 5, 39, 0x20, 1, true},
        {22, 9, "boss1_dart.png", -1, 39, 0x1000, 1, true},
        {24, 7, "bullet_31.png", 4, -1, 0x1000, 1, true},
        {26, 13, "new_bullet_eye.png", -1, -1, 0x1000, 1, false},
        {12, 18, nullptr, 0, 0, 0, 0, false},
        {34, 0, nullptr, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " tag " << c.tag);
        engine::RefPtr<Bullet> bullet(
            bullets()->createBullet(nullptr, static_cast<BulletType>(c.type), static_cast<ResTag>(c.tag)));
        if (!c.frame) {
            EXPECT_EQ(bullet.get(), nullptr);
            continue;
        }
        ASSERT_NE(bullet.get(), nullptr);
        EXPECT_EQ(bullet->getParent(), nullptr);
        EXPECT_TRUE(
            bullet->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(c.frame)));
        EXPECT_EQ(bullet->getMyId(), c.myId);
        EXPECT_EQ(bullet->getBelongTo(), c.belongTo);
        EXPECT_EQ(bullet->getPhysicsBody()->getCategoryBitmask(), c.category);
        EXPECT_FLOAT_EQ(bullet->getScale(), c.scale);
        EXPECT_EQ(bullet->getPhysicsBody()->isGravityEnabled(), c.gravity);
    }
    EXPECT_NE(
        dynamic_cast<BulletToTarget*>(
            engine::RefPtr<Bullet>(bullets()->createBullet(nullptr, BulletType_Bullet2Target, ResTag_Orb31))
                .get()),
        nullptr);
}

TEST_F(BulletTest, PictureTagsNameTheirFrames) {
    const std::pair<int, std::string> cases[] = {
        {0, "bullet_31.png"},
        {1, "bullet_31.png"},
        {4, "bullet_34.png"},
        {5, "boss1_dart.png"},
        {8, "boss2_kulou.png"},
        {11, "new_bullet_eye.png"},
        {15, "new_bullet_eye.png"},
        {16, "card_smallDart.png"},
        {17, "carr_bigDart.png"},
        {18, ""},
        {-1, ""},
    };
    for (const auto& [tag, frame] : cases)
        EXPECT_EQ(BulletFactory::getResByTag(static_cast<ResTag>(tag)), frame) << tag;
}

// The gun's record gives the bullet its damage, size and side, and, as it enters the battle,
// its body values; masks the record leaves at -1 stay the factory's.
TEST_F(BulletTest, TheGunsRecordShapesTheBullet) {
    GunPlane* plane = placePlane();
    Weapon* gun = Weapon::create(plane);
    gun->setBltHurts(-42);
    gun->setBltScaleX(2.f);
    gun->setBltScaleY(3.f);
    gun->setBltGravityAble(true);
    gun->setBltMass(5.f);
    gun->setBltLinearDamping(0.5f);
    gun->setBltCategorybitmask(0x40);
    Bullet* bullet = bullets()->createBullet(gun, BulletType_BossBulletRebound, ResTag_Orb31);
    bullet->setWeaponDelegate(gun);
    EXPECT_EQ(bullet->getWeaponDelegate(), gun);
    EXPECT_EQ(bullet->getHurts(), -42);
    EXPECT_FLOAT_EQ(bullet->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(bullet->getScaleY(), 3.f);
    EXPECT_EQ(bullet->getBelongTo(), UnitId_EnemySide);  // the record's -1 leaves it
    battle()->addChild(bullet);
    const engine::PhysicsBody* body = bullet->getPhysicsBody();
    EXPECT_TRUE(body->isGravityEnabled());
    EXPECT_FLOAT_EQ(body->getMass(), 5.f);
    EXPECT_FLOAT_EQ(body->getLinearDamping(), 0.5f);
    EXPECT_EQ(body->getCategoryBitmask(), 0x40u);
    EXPECT_EQ(body->getCollisionBitmask(), contactmasks::kEnemyBouncerMasks.collision);
    EXPECT_EQ(body->getContactTestBitmask(), contactmasks::kEnemyBouncerMasks.contactTest);

    gun->setBltBelongTo(UnitId_MainPlane);
    Bullet* mine = bullets()->createBullet(gun, BulletType_BossBulletRebound, ResTag_Orb31);
    mine->setWeaponDelegate(gun);
    EXPECT_EQ(mine->getBelongTo(), UnitId_MainPlane);
}

// The boss's death takes the boss's bullets and the weapon families'; the breaking of the
// player's shield blinks out every enemy bullet; the player's gun bullets fly on through both.
TEST_F(BulletTest, BulletsAnswerTheBattlesMessagesBySide) {
    struct Case {
        UnitId belongTo;
        bool diesWithBoss, blinksOut;
    };
    const Case cases[] = {
        {UnitId_None, false, true},
        {UnitId_EnemySide, true, true},
        {UnitId_RedWeapon, true, false},
        {UnitId_BlueWeapon, true, false},
        {static_cast<UnitId>(50), true, false},
        {UnitId_MainPlane, false, false},
    };
    std::vector<engine::RefPtr<Bullet>> forBoss, forShield;
    for (const Case& c : cases) {
        forBoss.emplace_back(place(BulletType_EnemyBullet_Default, Vec2(360, 640), c.belongTo));
        forShield.emplace_back(place(BulletType_EnemyBullet_Default, Vec2(360, 640), c.belongTo));
        forShield.back()->setHurts(-30);
    }
    // Only the shield's bullets hear of the shield.
    for (auto& b : forBoss)
        engine::NotificationCenter::getInstance()->removeObserver(b.get(), msg::kProtectRemove);
    for (auto& b : forShield)
        engine::NotificationCenter::getInstance()->removeObserver(b.get(), msg::kCurrentBossDead);
    post(msg::kCurrentBossDead);
    post(msg::kProtectRemove);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].belongTo);
        EXPECT_EQ(forBoss[i]->isDead(), cases[i].diesWithBoss);
        if (cases[i].diesWithBoss) {
            EXPECT_EQ(forBoss[i]->getDeadType(), DeadType_Forced);
        }
        EXPECT_FALSE(forShield[i]->isDead());
        EXPECT_EQ(forShield[i]->getHurts(), cases[i].blinksOut ? 0 : -30);
        EXPECT_EQ(forShield[i]->getOpacity(), cases[i].blinksOut ? 0 : 255);
    }
    // Five blinks of 0.04 s, then the bullet is gone.
    stepSeconds(0.15f);
    EXPECT_FALSE(forShield[0]->isDead());
    stepSeconds(0.1f);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(forShield[i]->getParent() == nullptr, cases[i].blinksOut) << cases[i].belongTo;
    EXPECT_EQ(forBoss[0]->getParent(), battle());
}

TEST_F(BulletTest, ABulletThatCanChangeLeavesAPickupWhenTheShieldBreaks) {
    Bullet* changing = place(BulletType_EnemyBullet_Default, Vec2(300, 700));
    changing->setCouldChange(true);
    place(BulletType_EnemyBullet_Default, Vec2(200, 700));
    post(msg::kProtectRemove);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].at, Vec2(300, 700));
    EXPECT_EQ(items[0].item, 5);
    EXPECT_EQ(items[0].dropMod, 1);
    EXPECT_TRUE(items[0].flag);
    EXPECT_TRUE(items[0].flyToPlane);
    // Once is enough: the bullet has stopped listening.
    post(msg::kProtectRemove);
    EXPECT_EQ(items.size(), 1u);
}

TEST_F(BulletTest, OnlyTheBulletsThatListenStopWithAllBullets) {
    engine::RefPtr<Bullet> listening(
        place(BulletType_SelfBullet_Default, Vec2(360, 640), UnitId_YellowWeapon));
    listening->ListeningStopWeapon();
    engine::RefPtr<Bullet> deaf(place(BulletType_SelfBullet_Default, Vec2(360, 640), UnitId_YellowWeapon));
    post(msg::kStopAllBullet);
    EXPECT_TRUE(listening->isDead());
    EXPECT_FALSE(deaf->isDead());
    step(2);
    EXPECT_EQ(listening->getParent(), nullptr);
}

// A bullet born on the screen dies when it leaves it; one born above the screen survives the
// crossing that brings it in and dies when it leaves at the bottom. A piercing bullet flies
// through what it hits but not past the edge; one that ignores the edge flies on.
TEST_F(BulletTest, BulletsLeaveByTheScreenEdge) {
    struct Case {
        const char* what;
        Vec2 born;
        float speed;  // up; negative down
        bool piercing, ignoresEdge;
        bool aliveAfterHalfASecond, aliveAfterOnePointFive;
    };
    const Case cases[] = {
        {"fired on screen", {360, 640}, 1500, false, false, false, false},
        {"born above the screen", {700, 1340}, -1500, false, false, true, false},
        {"piercing", {200, 640}, 1500, true, false, false, false},
        {"ignoring the edge", {20, 640}, 1500, false, true, true, true},
    };
    // An enemy across the way of the first and the piercing bullet, from x = 40 to 680.
    PhysicsUnit* enemy = PhysicsUnit::createWithFile("weapon.png");
    enemy->setPhysicsBody(engine::PhysicsBody::createBox(engine::Size(640, 20)));
    enemy->setPosition(Vec2(360, 900));
    battle()->addChild(enemy);
    contactmasks::applyMasks(enemy->getPhysicsBody(), contactmasks::kEnemyPlaneMasks);
    enemy->getPhysicsBody()->setGravityEnable(false);
    enemy->setMaxHp(1000000);
    std::vector<engine::RefPtr<Bullet>> flying;
    for (const Case& c : cases) {
        Bullet* bullet = bullets()->createBullet(nullptr, BulletType_SelfBullet_Default, ResTag_Orb31);
        bullet->setPosition(c.born);
        bullet->setInvincible(c.piercing);
        bullet->setInvincibleAtEdge(c.ignoresEdge);
        bullet->setHurts(-1);
        battle()->addChild(bullet);
        bullet->getPhysicsBody()->setVelocity(Vec2(0, c.speed));
        flying.emplace_back(bullet);
    }
    stepSeconds(0.5f);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(flying[i]->getParent() != nullptr, cases[i].aliveAfterHalfASecond) << cases[i].what;
    EXPECT_EQ(flying[0]->getDeadType(), DeadType_Alive);  // it died hitting the enemy
    EXPECT_EQ(flying[2]->getDeadType(), DeadType_LeftScreen);
    EXPECT_EQ(enemy->getCurHp(), 1000000 - 2);
    stepSeconds(1.f);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(flying[i]->getParent() != nullptr, cases[i].aliveAfterOnePointFive) << cases[i].what;
    EXPECT_EQ(flying[1]->getDeadType(), DeadType_LeftScreen);
}

// An aimed bullet of the player turns once toward the nearest enemy on its gun's side and flies
// there at its fly speed; with no enemy on that side it flies on along its gun.
TEST_F(BulletTest, AnAimedBulletTurnsTowardTheNearestEnemyOnItsGunsSide) {
    store()->setOptionRoleId(2);
    GunPlane* plane = placePlane(Vec2(360, 300));
    PhysicsUnit* left = placeEnemy(Vec2(100, 1000));
    placeEnemy(Vec2(150, 1200));  // farther
    PhysicsUnit* right = placeEnemy(Vec2(620, 1000));
    struct Case {
        float gunRotation;
        PhysicsUnit* target;
    };
    for (const Case& c : {Case{-20, left}, Case{20, right}}) {
        SCOPED_TRACE(c.gunRotation);
        recorder->shots.clear();
        Weapon* gun = GameData::getInstance()->getWeaponFactory()->getWeaponDataWithConfig(plane, 10, true);
        gun->setRotation(c.gunRotation);
        gun->setBltSpeed(1500);
        gun->setBulletLayer(recorder);
        plane->AddOneWp(gun, WeaponType_Main);
        stepSeconds(0.1f);
        ASSERT_EQ(recorder->shots.size(), 1u);
        const Shot& shot = recorder->shots[0];
        const Vec2 way = (c.target->getPosition() - shot.at).normalized();
        expectNear(shot.bullet->getPhysicsBody()->getVelocity(), way * Bullet::kDefaultFlySpeed, 1.f);
        plane->clearWeapon();
    }
    GameData::getInstance()->DelEnemyPlane(right);
    recorder->shots.clear();
    Weapon* gun = GameData::getInstance()->getWeaponFactory()->getWeaponDataWithConfig(plane, 10, true);
    gun->setRotation(20);
    gun->setBltSpeed(1500);
    gun->setBulletLayer(recorder);
    plane->AddOneWp(gun, WeaponType_Main);
    stepSeconds(0.1f);
    ASSERT_EQ(recorder->shots.size(), 1u);
    expectNear(recorder->shots[0].bullet->getPhysicsBody()->getVelocity(), Bullet::directionOf(20) * 1500);
}
