#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/events/NotificationCenter.h"
#include "engine/physics/PhysicsShape.h"
#include "game/app/MessageNames.h"
#include "game/battle/ContactMasks.h"
#include "game/weapons/EditorBulletFactory.h"
#include "tests/game/weapons/BarrageFixture.h"

using engine::Vec2;

namespace {

constexpr float kSpeedTolerance = 8.f;

float speedOf(const EditorBullet* bullet) {
    return bullet->getPhysicsBody()->getVelocity().length();
}

}  // namespace

class BarrageBulletTest : public BarrageFixture {
protected:
    // One bullet of the entry at a point, launched along a rotation at the entry's speed.
    EditorBullet* launch(WeaponInfoObj* made, const Vec2& at = Vec2(360, 500), float angle = 0.f,
                         bool couldChange = false, UnitId belongTo = UnitId_None) {
        engine::RefPtr<EditorWeapon> weapon(
            EditorWeaponFactory::createWeaponWithType(made, false, couldChange, true));
        weapon->setBelongTo(belongTo);
        return weapon->addBullet(at, angle, weapon->getVelocityFromAngle(angle));
    }
    // Steps until t seconds after the launch.
    void stepTo(float seconds) {
        const int target = static_cast<int>(seconds * 60.f + 0.5f);
        step(target - framesSinceLaunch_);
        framesSinceLaunch_ = target;
    }
    void launched() { framesSinceLaunch_ = 0; }

private:
    int framesSinceLaunch_ = 0;
};

TEST_F(BarrageBulletTest, ALaunchedBulletTakesItsEntrysLook) {
    WeaponInfoObj* made = entry(R"({"barrageType":1,"fireSpeed":150,"bulletRule":{"resIndex":"4","scaleX":1.5,
        "scaleY":0.5,"rotateSpeed":90}})");
    engine::RefPtr<EditorWeapon> weapon(EditorWeaponFactory::createWeaponWithType(made, false, true, true));
    weapon->setBelongTo(static_cast<UnitId>(60));
    weapon->setParticalPath("particla/NorPlContact/NorPlContact1.plist");
    EditorBullet* bullet = weapon->addBullet(Vec2(300, 600), 90.f, weapon->getVelocityFromAngle(90.f));
    ASSERT_NE(bullet, nullptr);

    EXPECT_EQ(bullet->getParent(), launches);
    EXPECT_EQ(bullet->getLocalZOrder(), EditorWeapon::kBulletZOrder);
    EXPECT_EQ(bullet->getEntry(), made);
    EXPECT_EQ(bullet->getHurts(), -1);
    EXPECT_EQ(bullet->getBelongTo(), static_cast<UnitId>(60));
    EXPECT_TRUE(bullet->getCouldChange());
    EXPECT_FLOAT_EQ(bullet->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(bullet->getScaleY(), 0.5f);
    EXPECT_EQ(bullet->getPosition(), Vec2(300, 600));
    engine::PhysicsBody* body = bullet->getPhysicsBody();
    EXPECT_EQ(body->getFirstShape()->getType(), engine::PhysicsShape::Type::Box);
    EXPECT_FLOAT_EQ(body->getMass(), 1.f);
    EXPECT_EQ(body->getCategoryBitmask(), 0x1000u);
    EXPECT_EQ(body->getCollisionBitmask(), 0x10000101u);
    EXPECT_EQ(body->getContactTestBitmask(), 0x10000101u);
    EXPECT_NEAR(body->getVelocity().x, 150.f, 0.01f);
    EXPECT_NEAR(body->getVelocity().y, 0.f, 0.01f);
    engine::Node* particle = bullet->getChildByTag(EditorWeapon::kParticleHolderTag);
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->getChildrenCount(), 1u);

    // It spins at its rotate speed from its launch rotation.
    const float before = bullet->getRotation();
    stepSeconds(1.f);
    EXPECT_NEAR(bullet->getRotation() - before, 90.f, 3.f);

    // A picture that does not exist gives no bullet.
    WeaponInfoObj* missing = entry(R"({"barrageType":1,"bulletRule":{"resIndex":"nosuch"}})");
    EXPECT_EQ(launch(missing), nullptr);
    EXPECT_TRUE(warned("bullet_nosuch.png"));
    // Nor does a battle with no effects layer to hold it.
    UIController::getInstance()->setEffectsLayer(nullptr);
    EXPECT_EQ(launch(made), nullptr);
    EXPECT_TRUE(warned("no effects layer"));
}

// The speed program: the first stage runs for its length from "fireSpeed" towards
// "firstMostSpeed"; the second may set "secondSpeed" and then heads for "secondMostSpeed".
TEST_F(BarrageBulletTest, TheSpeedProgramRunsItsTwoStages) {
    struct Sample {
        float at, speed;
    };
    struct Case {
        const char* what;
        const char* json;
        std::vector<Sample> samples;
    };
    const Case cases[] = {
        {"speeding up, then a second speed",
         R"({"fireSpeed":100,"bulletRule":{"resIndex":"1","firstDuration":1,"firstAcceleration":200,
             "firstMostSpeed":200,"secondSpeed":50}})",
         {{0.25f, 150}, {0.75f, 200}, {1.5f, 50}}},
        {"slowing down to the top speed",
         R"({"fireSpeed":300,"bulletRule":{"resIndex":"1","firstDuration":2,"firstAcceleration":-200,
             "firstMostSpeed":100}})",
         {{0.5f, 200}, {1.5f, 100}, {2.5f, 100}}},
        // Nothing carries it off its start point first: it accelerates the way it was launched.
        {"accelerating with no first stage",
         R"({"fireSpeed":100,"bulletRule":{"resIndex":"1","secondAcceleration":100,"secondMostSpeed":300}})",
         {{1.f, 200}, {3.f, 300}}},
        {"a second stage that slows from its second speed",
         R"({"fireSpeed":100,"bulletRule":{"resIndex":"1","firstDuration":0.5,"secondSpeed":400,
             "secondAcceleration":-300,"secondMostSpeed":100}})",
         {{0.25f, 100}, {1.f, 255}, {2.f, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::clearLoggedWarnings();
        WeaponInfoObj* made = entry(c.json);
        engine::RefPtr<EditorBullet> bullet(launch(made, Vec2(120, 300)));
        ASSERT_NE(bullet.get(), nullptr);
        launched();
        for (const Sample& sample : c.samples) {
            stepTo(sample.at);
            SCOPED_TRACE(sample.at);
            EXPECT_NEAR(speedOf(bullet.get()), sample.speed, kSpeedTolerance);
            // Straight on, the way it was launched.
            const Vec2 velocity = bullet->getPhysicsBody()->getVelocity();
            EXPECT_NEAR(velocity.x, 0.f, 0.5f);
            EXPECT_GT(velocity.y, 0.f);
        }
        EXPECT_GT(bullet->getPositionY(), 300.f);
        EXPECT_TRUE(engine::loggedWarnings().empty());
        bullet->DeathForce();
        step(2);
    }
}

// A bullet with "shrinkNumber" 2 and a first stage flies out for the first stage, is sent back
// the way it came twice, and then starts its second stage.
TEST_F(BarrageBulletTest, ABouncingBulletGoesBackTwiceBeforeItsSecondStage) {
    struct Case {
        const char* what;
        const char* json;
        float below;  // how far past its start it gets
        float finalVelocityY;
    };
    const Case cases[] = {
        {"with a second speed", R"({"fireSpeed":120,"bulletRule":{"resIndex":"1","firstDuration":0.5,
             "shrinkNumber":2,"secondSpeed":200}})",
         60, 200},
        {"going on as it was sent back", R"({"fireSpeed":120,"bulletRule":{"resIndex":"1","firstDuration":0.5,
             "shrinkNumber":2}})",
         76, -120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::RefPtr<EditorBullet> bullet(launch(entry(c.json), Vec2(360, 640)));
        float highest = 640.f, lowest = 640.f;
        std::vector<float> velocities;
        for (int frame = 0; frame < 100; ++frame) {
            step(1);
            highest = std::max(highest, bullet->getPositionY());
            lowest = std::min(lowest, bullet->getPositionY());
            const float vy = bullet->getPhysicsBody()->getVelocity().y;
            if (velocities.empty() || std::fabs(velocities.back() - vy) > 1.f) velocities.push_back(vy);
        }
        EXPECT_TRUE(bullet->isInSecondStage());
        EXPECT_EQ(bullet->getBounceCount(), 0);
        // Out, back past its start (both reversals send it back), then the second stage.
        EXPECT_NEAR(highest - 640.f, 60.f, 6.f);
        EXPECT_NEAR(640.f - lowest, c.below, 8.f);
        ASSERT_GE(velocities.size(), 2u);
        EXPECT_NEAR(velocities[0], 120.f, 0.5f);
        EXPECT_NEAR(velocities[1], -120.f, 0.5f);
        EXPECT_NEAR(velocities.back(), c.finalVelocityY, 0.5f);
        bullet->DeathForce();
        step(2);
    }
}

// The life timer starts with the flight, after the bullet's own wait; a life time of 0 is none.
TEST_F(BarrageBulletTest, ABulletEndsAfterItsLifeTime) {
    struct Case {
        const char* what;
        const char* json;
        float aliveAt, goneBy;
    };
    const Case cases[] = {
        {"three seconds", R"({"fireSpeed":30,"bulletRule":{"resIndex":"1","lifeTime":3}})", 2.95f, 3.1f},
        {"after a wait", R"({"fireSpeed":30,"bulletRule":{"resIndex":"1","lifeTime":1,"waitDuration":1}})",
         1.95f, 2.1f},
        {"no life time", R"({"fireSpeed":30,"bulletRule":{"resIndex":"1"}})", 6.f, -1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::RefPtr<EditorBullet> bullet(launch(entry(c.json), Vec2(360, 500)));
        launched();
        stepTo(c.aliveAt);
        EXPECT_EQ(bullet->getParent(), launches);
        if (c.goneBy < 0) {
            bullet->DeathForce();
            step(2);
            continue;
        }
        stepTo(c.goneBy);
        EXPECT_EQ(bullet->getParent(), nullptr);
        EXPECT_EQ(bullet->getEntry(), nullptr);
    }

    // During its wait a bullet stands still.
    engine::RefPtr<EditorBullet> waiting(launch(
        entry(R"({"fireSpeed":100,"bulletRule":{"resIndex":"1","waitDuration":0.5}})"), Vec2(200, 500)));
    stepSeconds(0.4f);
    EXPECT_EQ(waiting->getPosition(), Vec2(200, 500));
    stepSeconds(0.5f);
    EXPECT_GT(waiting->getPositionY(), 530.f);
}

TEST_F(BarrageBulletTest, ABulletFadesOutAtItsSecondStageAndBackIn) {
    struct Case {
        const char* what;
        const char* json;
        std::vector<std::pair<float, int>> opacities;
    };
    const Case cases[] = {
        {"after a first stage",
         R"({"fireSpeed":20,"bulletRule":{"resIndex":"1","firstDuration":0.5,"invisibleSubDuration":0.2,
             "invisibleDuration":1}})",
         {{0.45f, 255}, {0.8f, 0}, {1.45f, 0}, {1.75f, 255}}},
        {"from the start",
         R"({"fireSpeed":20,"bulletRule":{"resIndex":"1","invisibleSubDuration":0.5}})",
         {{0.25f, 128}, {0.6f, 0}, {3.f, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::RefPtr<EditorBullet> bullet(launch(entry(c.json), Vec2(360, 500)));
        launched();
        for (const auto& [at, opacity] : c.opacities) {
            stepTo(at);
            EXPECT_NEAR(bullet->getOpacity(), opacity, 12) << at;
        }
        bullet->DeathForce();
        step(2);
    }
}

// An orbiting bullet turns around its start point while it flies outward, counter-clockwise
// for a positive turn.
TEST_F(BarrageBulletTest, AnOrbitingBulletCirclesItsStartPoint) {
    struct Case {
        float turn;
        float side;  // the sign of x after a while, launched upward
    };
    const Case cases[] = {{30, -1}, {-30, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        engine::RefPtr<EditorBullet> bullet(
            launch(entry(R"({"fireSpeed":100,"bulletRule":{"resIndex":"1","rotateSpeedPublic":)" +
                         std::to_string(c.turn) + "}}"),
                   Vec2(360, 600)));
        std::vector<float> distances;
        for (int i = 0; i < 3; ++i) {
            stepSeconds(0.5f);
            distances.push_back(bullet->getPosition().distance(Vec2(360, 600)));
        }
        EXPECT_GT(distances[0], 30.f);
        EXPECT_GT(distances[1], distances[0]);
        EXPECT_GT(distances[2], distances[1]);
        EXPECT_GT((bullet->getPositionX() - 360.f) * c.side, 20.f);
        bullet->DeathForce();
        step(2);
    }
}

// A bullet with a child barrage fires it from wherever it is, turned with it, until it ends.
TEST_F(BarrageBulletTest, AChildBarrageFiresFromTheMovingBullet) {
    WeaponInfoObj* made = entry(R"({"fireSpeed":120,"bulletRule":{"resIndex":"1","lifeTime":1.05},
        "childBarrageRule":{"barrageType":1,"fireCount":1,"barrageFireGap":0.5,"bulletNumber":2,
        "bulletAngle":180,"fireAngle":90,"fireSpeed":50,"bulletRule":{"resIndex":"2"}}})");
    WeaponInfoObj* child = made->childBarrageRule.get();
    engine::RefPtr<EditorBullet> bullet(launch(made, Vec2(200, 640), 90.f));
    ASSERT_NE(bullet->getChildWeapon(), nullptr);
    EXPECT_TRUE(bullet->getChildWeapon()->getIsDriven());
    EXPECT_TRUE(bullet->getChildWeapon()->getCouldChangeGold());
    EXPECT_EQ(bullet->getChildWeapon()->getParent(),
              bullet->getChildByTag(EditorBullet::kChildWeaponHolderTag));

    std::vector<Vec2> parentAt;
    for (int frame = 0; frame < 120; ++frame) {
        step(1);
        parentAt.push_back(bullet->getPosition());
    }
    const std::vector<Launch> fired = launches->of(child);
    ASSERT_EQ(fired.size(), 6u);
    for (const Launch& shot : fired) {
        // Across its flight to the right: the fan of 90 turned with the bullet.
        EXPECT_NEAR(angleGap(shot.angle, 180.f), 90.f, 0.5f) << shot.angle;
        const float x = shot.at.x;
        EXPECT_NEAR(shot.at.y, 640.f, 0.5f);
        EXPECT_GE(x, 199.f);
        EXPECT_LE(x, 200.f + 1.05f * 120.f + 3.f);
    }
    // The three shots are half a second apart along its flight.
    EXPECT_NEAR(fired[2].at.x - fired[0].at.x, 60.f, 4.f);
    EXPECT_NEAR(fired[4].at.x - fired[2].at.x, 60.f, 4.f);
    EXPECT_EQ(bullet->getParent(), nullptr);
    EXPECT_EQ(bullet->getChildByTag(EditorBullet::kChildWeaponHolderTag), nullptr);
}

// Barrage bullets keep their side apart from the record, which stays on no side: the shield's
// break clears them all, and those that can change leave a pickup; a boss's death does not.
TEST_F(BarrageBulletTest, TheShieldsBreakClearsBarrageBulletsButABossDeathDoesNot) {
    WeaponInfoObj* made = entry(R"({"fireSpeed":10,"bulletRule":{"resIndex":"1"}})");
    engine::RefPtr<EditorBullet> changing(launch(made, Vec2(300, 700), 0, true, UnitId_EnemySide));
    engine::RefPtr<EditorBullet> plain(launch(made, Vec2(400, 700), 0, false, static_cast<UnitId>(60)));
    EXPECT_EQ(plain->getBelongTo(), static_cast<UnitId>(60));

    engine::NotificationCenter::getInstance()->postNotification(msg::kCurrentBossDead);
    step(30);
    EXPECT_EQ(changing->getParent(), launches);
    EXPECT_EQ(plain->getParent(), launches);

    engine::NotificationCenter::getInstance()->postNotification(msg::kProtectRemove);
    step(30);
    EXPECT_EQ(changing->getParent(), nullptr);
    EXPECT_EQ(plain->getParent(), nullptr);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NEAR(items[0].at.x, 300.f, 1.f);
}

TEST_F(BarrageBulletTest, TheFactoryHandsOutNewBulletsAndKeepsWhatItIsGiven) {
    EditorBulletFactory* factory = EditorBulletFactory::getInstance();
    engine::RefPtr<EditorBullet> first(factory->getEditorFromRecoveryVector());
    engine::RefPtr<EditorBullet> second(factory->getEditorFromRecoveryVector());
    EXPECT_NE(first.get(), second.get());
    launches->addChild(first.get());
    const std::size_t kept = factory->getRecoveredCount();
    factory->recoveryEditorBullet(first.get());
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(factory->getRecoveredCount(), kept + 1);
    EditorBulletFactory::destroyInstance();
    EXPECT_EQ(EditorBulletFactory::getInstance()->getRecoveredCount(), 0u);
}

// A bullet that accelerates or orbits from where it starts has no way away from its start
// point on its first frame, and one launched at no speed never gets one: it takes the way it was
// fired, with no warning of a refused velocity.
TEST_F(BarrageBulletTest, ABulletWithNoFirstStageFliesOffTheWayItWasFired) {
    struct Case {
        const char* what;
        int fireSpeed;
        const char* rule;
        float speedAfterASecond;
    };
    const Case cases[] = {
        {"accelerating", 100, R"("secondAcceleration":100,"secondMostSpeed":300)", 200},
        {"orbiting", 100, R"("rotateSpeedPublic":20)", 100},
        {"orbiting and accelerating", 100, R"("rotateSpeedPublic":20,"secondAcceleration":100,
             "secondMostSpeed":300)",
         200},
        {"accelerating from a standstill", 0, R"("secondAcceleration":200,"secondMostSpeed":300)", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::clearLoggedWarnings();
        WeaponInfoObj* made =
            entry(std::string(R"({"barrageType":1,"fireCount":1,"barrageFireGap":9,
            "bulletNumber":1,"fireAngle":90,"fireSpeed":)") +
                  std::to_string(c.fireSpeed) + R"(,"bulletRule":{"resIndex":"1",)" + c.rule + "}}");
        engine::Node* owner = carrier(Vec2(200, 700));
        arm(owner, made);
        stepSeconds(1.f);
        const std::vector<Launch> fired = launches->of(made);
        ASSERT_EQ(fired.size(), 1u);
        const EditorBullet* bullet = fired[0].bullet.get();
        // Off to the right, where it was fired.
        EXPECT_GT(bullet->getPositionX() - fired[0].at.x, 80.f);
        EXPECT_GE(speedOf(bullet), c.speedAfterASecond - kSpeedTolerance);
        EXPECT_TRUE(engine::loggedWarnings().empty());
        owner->removeFromParent();
        fired[0].bullet->DeathForce();
        step(2);
    }
}
