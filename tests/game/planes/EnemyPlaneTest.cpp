#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"
#include "game/battle/ContactMasks.h"
#include "game/config/CsvMgr.h"
#include "game/config/LevelPlaneConfigData.h"
#include "game/effects/BaseExplosion.h"
#include "game/planes/PlaneAI.h"
#include "game/planes/PlaneArmature.h"
#include "game/planes/PlaneFactory.h"
#include "game/weapons/EditorWeaponFactory.h"
#include "tests/game/planes/EnemiesFixture.h"

using engine::Vec2;

namespace {

BasePro hit(int hurts) {
    BasePro r;
    r.setHurts(hurts);
    r.setMyId(UnitId_RedWeapon);
    return r;
}

BasePro screenEdge() {
    BasePro r;
    r.setMyId(UnitId_InnerEdge);
    return r;
}

bool isEnemy(const PhysicsUnit* plane) {
    const auto& enemies = GameData::getInstance()->getEnemyPlanes();
    return std::find(enemies.begin(), enemies.end(), plane) != enemies.end();
}

template <class T>
T* childOfType(engine::Node* node) {
    for (engine::Node* child : node->getChildren())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

// A hovering attack in the barrage list.
constexpr const char* kBehaviour = "0,10000,0,0,0,0,0";
// A barrage of the game's barrage file and the hovering attack.
constexpr const char* kArmed = "0,101,0,0,0,-40,1#0,10000,0,0,0,0,0";

}  // namespace

// The battle of a level whose one wave never ends; the test makes its own planes.
class EnemyPlaneTest : public EnemiesFixture {
protected:
    void SetUp() override {
        EnemiesFixture::SetUp();
        PlaneEntry aside;
        aside.x = 50;
        aside.y = 1200;
        playWaves({{aside}});
    }
    static EnemyPlane* make(int type, const std::string& barrages = "", int health = 100) {
        LevelPlaneConfigData* entry = LevelPlaneConfigData::create();
        entry->name = type;
        entry->health = health;
        entry->score = 70;
        entry->attack = 3.7f;
        entry->barrageArr = barrages;
        entry->dropArr = "|||";
        return dynamic_cast<EnemyPlane*>(GameData::getInstance()->getPlaneFactory()->createEnemyPlane(entry));
    }
    static EnemyPlane* place(EnemyPlane* plane, const Vec2& at = Vec2(360, 800)) {
        if (!plane) return nullptr;
        plane->setPosition(at);
        battle()->addChild(plane);
        return plane;
    }
};

// The type says what the plane wears and how large it is; every plane gets the enemy record.
TEST_F(EnemyPlaneTest, TheTypeGivesTheSkinTheSizeAndTheRecord) {
    struct Case {
        int type;
        bool armature;
        float scale;
        bool flips;
    };
    const Case cases[] = {{1, false, 1.f, false},  {2, true, 1.1f, false},  {3, true, 1.f, false},
                          {6, false, 1.f, false},  {10, true, 1.f, false},  {15, true, 1.f, false},
                          {16, false, 1.f, true},  {21, true, 1.f, false},  {25, true, 1.1f, false},
                          {26, true, 1.1f, false}, {12, false, 1.f, false}, {20, true, 1.f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EnemyPlane* plane = place(make(c.type, kBehaviour));
        ASSERT_TRUE(plane);
        EXPECT_EQ(plane->getPlaneArmature() != nullptr, c.armature);
        EXPECT_EQ(plane->getPicture() != nullptr, !c.armature);
        EXPECT_FLOAT_EQ(plane->getScale(), c.scale);
        EXPECT_EQ(plane->getFlipXonEnter(), c.flips);
        EXPECT_TRUE(plane->getFeignDeath());
        EXPECT_EQ(plane->getPlaneId(), c.type);
        EXPECT_EQ(static_cast<int>(plane->getMyId()), c.type + 57);
        EXPECT_EQ(plane->getHurts(), -3);
        EXPECT_EQ(plane->getMaxHp(), 100);
        EXPECT_EQ(plane->getPlanePro().getScore(), 70);
        EXPECT_TRUE(plane->getNeedFlyToMainPl());
        EXPECT_EQ(plane->getBarrageArray(), kBehaviour);
        EXPECT_EQ(plane->getDropArray(), "|||");
        const engine::PhysicsBody* body = plane->getPhysicsBody();
        ASSERT_TRUE(body);
        EXPECT_EQ(body->getCategoryBitmask(), contactmasks::kEnemyPlaneMasks.category);
        EXPECT_EQ(body->getCollisionBitmask(), 0u);
        EXPECT_EQ(body->getContactTestBitmask(), contactmasks::kEnemyPlaneMasks.contactTest);
        EXPECT_TRUE(plane->getHpBar());
        EXPECT_TRUE(isEnemy(plane));
    }
}

// Unknown types and pictures that do not exist make no plane, and nothing is listed as an enemy.
TEST_F(EnemyPlaneTest, TypesWithoutAPlaneMakeNone) {
    for (int type : {1017, 5000, 999, 0}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(make(type), nullptr);
    }
    EXPECT_TRUE(GameData::getInstance()->getEnemyPlanes().empty());
}

// The screen edge spares a plane flying in and ends one that has; hits take the defense off,
// and an invincible plane takes none.
TEST_F(EnemyPlaneTest, TheEdgeAndTheHitsChangeAPlaneByTheRules) {
    struct Case {
        const char* what;
        bool movingIn, invincible;
        int defense;
        BasePro contact;
        int hpAfter;
        DeadType deadAfter;
    };
    const Case cases[] = {
        {"edge flying in", true, false, 0, screenEdge(), 100, DeadType_Alive},
        {"edge flown in", false, false, 0, screenEdge(), 100, DeadType_LeftScreen},
        {"hit", false, false, 0, hit(-30), 70, DeadType_Alive},
        {"hit on armour", true, false, 10, hit(-30), 80, DeadType_Alive},
        {"hit on an invincible plane", false, true, 0, hit(-30), 100, DeadType_Alive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyPlane* plane = place(make(1));
        plane->setIsMoveIn(c.movingIn);
        plane->setInvincible(c.invincible);
        plane->setDefense(c.defense);
        plane->ImpactOfHp(c.contact);
        EXPECT_EQ(plane->getCurHp(), c.hpAfter);
        EXPECT_EQ(plane->getDeadType(), c.deadAfter);
        EXPECT_EQ(plane->isDead(), c.deadAfter != DeadType_Alive);
    }
}

// A plane whose health runs out pays its score, leaves the enemy list and stays on the field as
// an untouchable wreck with health 1, turning red, until its explosion takes it away.
TEST_F(EnemyPlaneTest, AKilledPlaneStaysAsARedWreckUntilItsExplosionEnds) {
    engine::RefPtr<EnemyPlane> plane(place(make(1)));
    bool gone = false;
    plane->setDestroyCallFun([&gone](BasePlane*) { gone = true; });
    plane->setIsMoveIn(true);
    const int score = GameData::getInstance()->getScoreNum();
    plane->ChangeProperty(hit(-150));
    EXPECT_EQ(plane->getDeadType(), DeadType_Killed);
    EXPECT_FALSE(plane->getIsMoveIn());
    EXPECT_TRUE(plane->getIsInvincible());
    EXPECT_EQ(plane->getCurHp(), 1);
    EXPECT_FALSE(plane->isDead());
    EXPECT_FALSE(isEnemy(plane.get()));
    EXPECT_EQ(GameData::getInstance()->getScoreNum(), score + 70);
    EXPECT_TRUE(childOfType<BaseExplosion>(plane.get()));

    plane->ChangeProperty(hit(-150));
    EXPECT_EQ(plane->getCurHp(), 1);
    EXPECT_EQ(GameData::getInstance()->getScoreNum(), score + 70);
    step(3);
    const engine::Color3B tint = plane->getPicture()->getColor();
    EXPECT_EQ(tint.r, 255);
    EXPECT_LT(tint.g, 255);
    EXPECT_EQ(tint.g, tint.b);
    EXPECT_GT(secondsUntil([&gone] { return gone; }, 5.f), 0.f);
    EXPECT_EQ(plane->getParent(), nullptr);
}

// A wreck that leaves the screen goes at once.
TEST_F(EnemyPlaneTest, AWreckOffTheScreenGoesAtOnce) {
    engine::RefPtr<EnemyPlane> plane(place(make(1)));
    bool gone = false;
    plane->setDestroyCallFun([&gone](BasePlane*) { gone = true; });
    plane->ChangeProperty(hit(-150));
    step(1);
    EXPECT_FALSE(gone);
    plane->setPosition(Vec2(360, -50));
    step(2);
    EXPECT_TRUE(gone);
}

// About two hits in five kick the plane and throw sparks; an invincible plane shows nothing.
TEST_F(EnemyPlaneTest, HitsThrowSparksTwiceInFive) {
    engine::seedRandom(7);
    EnemyPlane* plane = place(make(1, "", 100000));
    auto sparks = [plane] {
        int n = 0;
        for (engine::Node* child : plane->getChildren()) n += child->getName() == "partc1";
        return n;
    };
    for (int i = 0; i < 200; ++i) plane->ChangeProperty(hit(-1));
    EXPECT_GT(sparks(), 55);
    EXPECT_LT(sparks(), 105);
    const int before = sparks();
    plane->setInvincible(1);
    for (int i = 0; i < 50; ++i) plane->ChangeProperty(hit(-1));
    EXPECT_EQ(sparks(), before);
}

// Hits squash the plane to 0.95 of its height and back, from its own size however fast they
// come: a stream of hits, several a squash, leaves an ordinary and an enlarged plane as they were.
TEST_F(EnemyPlaneTest, SustainedFireLeavesThePlaneItsOwnSize) {
    engine::seedRandom(11);
    struct Case {
        int type;
        float scale;
    };
    for (const Case& c : {Case{1, 1.f}, Case{2, 1.1f}}) {
        SCOPED_TRACE(c.type);
        EnemyPlane* plane = place(make(c.type, "", 1000000));
        float lowest = c.scale;
        for (int frame = 0; frame < 180; ++frame) {
            plane->ChangeProperty(hit(-1));
            plane->ChangeProperty(hit(-1));
            step(1);
            lowest = std::min(lowest, plane->getScaleY());
        }
        EXPECT_GE(lowest, c.scale * 0.95f - 1e-4f);
        stepSeconds(0.5f);
        EXPECT_FLOAT_EQ(plane->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(plane->getScaleY(), c.scale);
    }
}

// A picture arms its barrage list at the fire call, an armature at its shot's "shoot" frame,
// after which it goes back to rest; planes 5 and 10 fire by themselves 2 s after coming in. A
// behaviour in the list is given once, however often the plane fires.
TEST_F(EnemyPlaneTest, PicturesArmAtOnceArmaturesAtTheirShot) {
    auto armed = [](EnemyPlane* plane) {
        engine::Node* holder = EditorWeaponFactory::getWeaponHolder(plane);
        return holder ? holder->getChildrenCount() : 0u;
    };
    EnemyPlane* picture = place(make(1, kArmed));
    picture->StartFire();
    EXPECT_GT(armed(picture), 0u);
    EXPECT_TRUE(childOfType<PlaneAI>(picture));
    picture->StartFire();
    int behaviours = 0;
    for (engine::Node* child : picture->getChildren()) behaviours += dynamic_cast<PlaneAI*>(child) != nullptr;
    EXPECT_EQ(behaviours, 1);

    EnemyPlane* armature = place(make(3, kArmed));
    armature->StartFire();
    EXPECT_EQ(armature->getPlaneArmature()->getAnimation()->getCurrentMovementIndex(),
              PlaneArmature::kShootAnimation);
    EXPECT_EQ(armed(armature), 0u);
    EXPECT_GT(secondsUntil([&] { return armed(armature) > 0; }, 3.f), 0.f);
    EXPECT_GT(secondsUntil(
                  [armature] {
                      return armature->getPlaneArmature()->getAnimation()->getCurrentMovementIndex() ==
                             PlaneArmature::kRestAnimation;
                  },
                  3.f),
              -1.f);

    for (int type : {5, 10}) {
        SCOPED_TRACE(type);
        EnemyPlane* self = place(make(type, kArmed));
        EXPECT_NEAR(secondsUntil([&] { return armed(self) > 0; }, 3.f), EnemyPlane::kSelfFireDelay,
                    2.f / 60.f);
        // A wreck fires no more.
        self->ChangeProperty(hit(-1000));
        EXPECT_EQ(armed(self), 0u);
    }
}

// A plane without a barrage list only flies: its fire calls arm nothing and are no fault.
TEST_F(EnemyPlaneTest, APlaneWithoutBarragesFiresNothing) {
    EnemyPlane* plane = place(make(1, ""));
    engine::clearLoggedWarnings();
    plane->StartFire();
    step(1);
    EXPECT_EQ(EditorWeaponFactory::getWeaponHolder(plane), nullptr);
    EXPECT_TRUE(engine::loggedWarnings().empty());
}

// The gift balloon faces the way it flies: flipped when it comes in on the left.
TEST_F(EnemyPlaneTest, TheFlippingPlaneTurnsWhenItEntersOnTheLeft) {
    EXPECT_TRUE(place(make(16), Vec2(100, 800))->getPicture()->isFlippedX());
    EXPECT_FALSE(place(make(16), Vec2(600, 800))->getPicture()->isFlippedX());
    EXPECT_FALSE(place(make(1), Vec2(100, 800))->getPicture()->isFlippedX());
}

// The boss fight's time limit comes from the boss table by level, the tutorial's from level 1's,
// and a level the table does not know gets the default.
TEST_F(EnemyPlaneTest, TheBossTimeOutComesFromTheBossTable) {
    CsvBossProConfig* bosses = CsvMgr::GetInst()->GetCsvBossProConfig();
    ASSERT_TRUE(bosses->GetByID(1) && bosses->GetByID(7));
    EXPECT_FLOAT_EQ(PlaneFactory::getBossTimeOut(0), bosses->GetByID(1)->timeOut);
    EXPECT_FLOAT_EQ(PlaneFactory::getBossTimeOut(-3), bosses->GetByID(1)->timeOut);
    EXPECT_FLOAT_EQ(PlaneFactory::getBossTimeOut(7), bosses->GetByID(7)->timeOut);
    EXPECT_FLOAT_EQ(PlaneFactory::getBossTimeOut(1000), PlaneFactory::kDefaultBossTimeOut);
}

// Table factors far beyond what the level makes of them give figures held at the int limits, and
// so does an attack beyond the int range.
TEST_F(EnemyPlaneTest, HugeFactorsAndAttacksAreHeldAtTheIntLimits) {
    csvEnemyPlanetype_s* row = CsvMgr::GetInst()->GetCsvEnemyPlanetype()->GetByID(1);
    ASSERT_TRUE(row);
    const csvEnemyPlanetype_s shipped = *row;
    struct Case {
        float hpPow, hpFactor, scorePow;
        int health, score;
    };
    const int most = 2147483647;
    const Case cases[] = {
        {1e30f, 0.f, -1e30f, most, 0},
        {0.f, 3e38f, 3e38f, most, most},
        {0.f, -3e38f, 0.f, -most - 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hpPow);
        row->hpPow = c.hpPow;
        row->hpFactor = c.hpFactor;
        row->scorePow = c.scorePow;
        row->scoreFactor = 0.f;
        BasePlane* plane = GameData::getInstance()->getPlaneFactory()->createEnemyPlane(1, 0.5f, 3);
        ASSERT_TRUE(plane);
        EXPECT_EQ(plane->getMaxHp(), c.health);
        EXPECT_EQ(plane->getPlanePro().getScore(), c.score);
    }
    *row = shipped;

    LevelPlaneConfigData* entry = LevelPlaneConfigData::create();
    entry->name = 1;
    entry->health = 100;
    for (const auto& [attack, hurts] : {std::pair{3e38f, -most - 1}, std::pair{-3e38f, most}}) {
        entry->attack = attack;
        BasePlane* plane = GameData::getInstance()->getPlaneFactory()->createEnemyPlane(entry);
        ASSERT_TRUE(plane);
        EXPECT_EQ(plane->getHurts(), hurts) << attack;
    }
}
