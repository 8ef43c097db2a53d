#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/app/NewAudio.h"
#include "game/battle/ContactMasks.h"
#include "game/persistence/GameTaskSystem.h"
#include "game/planes/EnemyPlaneController.h"
#include "game/planes/HpBar.h"
#include "tests/game/weapons/WeaponsFixture.h"

using engine::Vec2;

namespace {

BasePro hit(int hurts, UnitId by = UnitId_None) {
    BasePro r;
    r.setHurts(hurts);
    r.setMyId(by);
    return r;
}

}  // namespace

class BasePlaneTest : public WeaponsFixture {
protected:
    // A plane on the battle layer that one hit of 10 kills.
    GunPlane* placeTarget(const Vec2& at = Vec2(200, 900)) {
        GunPlane* plane = placePlane(at);
        plane->setMaxHp(10);
        return plane;
    }
    // A gun that fires into the recorder every 0.1 s.
    Weapon* gunOn(BasePlane* plane) {
        Weapon* gun = Weapon::create(plane);
        gun->setBulletLayer(recorder);
        return gun;
    }
    std::size_t shotsOf(const Weapon* gun) const { return recorder->shotsOf(gun).size(); }
};

// Section 1 drops on the first play of a level, section 2 on replays, sections 3 and later
// always; a text without "|" drops nothing. Each drop leaves where the plane died.
TEST_F(BasePlaneTest, TheDropDescriptionDropsBySectionWhereThePlaneDies) {
    struct Case {
        const char* text;
        bool firstPlay;
        std::vector<std::pair<DropGoodsType, int>> dropped;
    };
    const Case cases[] = {
        {"7,1,100|", true, {{DropGoodsType_Gold10, 1}}},
        {"7,1,100|", false, {}},
        {"|7,1,100", true, {}},
        {"|7,1,100", false, {{DropGoodsType_Gold10, 1}}},
        {"||7,1,100#8,2,100", true, {{DropGoodsType_Gold10, 1}, {DropGoodsType_Shield, 2}}},
        {"||7,1,100#8,2,100", false, {{DropGoodsType_Gold10, 1}, {DropGoodsType_Shield, 2}}},
        // Item ids outside 6 to 9 are coins worth 1.
        {"|||3,4,100#9,1,100", true, {{DropGoodsType_Gold1, 4}, {DropGoodsType_Skill, 1}}},
        {"7,1,100", true, {}},
        {"||7,1", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << (c.firstPlay ? " first play" : " replay"));
        EnemyPlaneController::getInstance()->startLevelWithConfigFile(1, c.firstPlay);
        drops.clear();
        GunPlane* plane = placeTarget();
        const Vec2 where = plane->convertToWorldSpaceAR(Vec2());
        plane->setDropArray(c.text);
        plane->ChangeProperty(hit(-10));
        ASSERT_TRUE(plane->isDead());
        ASSERT_EQ(drops.size(), c.dropped.size());
        for (std::size_t i = 0; i < drops.size(); ++i) {
            EXPECT_EQ(drops[i].kind, c.dropped[i].first);
            EXPECT_EQ(drops[i].count, c.dropped[i].second);
            EXPECT_EQ(drops[i].at, where);
        }
        EXPECT_TRUE(plane->getDropList().empty());
    }
}

TEST_F(BasePlaneTest, AnItemDropsAsOftenAsItsChanceSays) {
    engine::seedRandom(7);
    struct Case {
        const char* text;
        int low, high;  // drops out of 1000
    };
    const Case cases[] = {{"||5,1,0", 0, 0}, {"||5,1,100", 1000, 1000}, {"||5,1,30", 250, 350}};
    GunPlane* plane = placePlane();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        for (int i = 0; i < 1000; ++i) plane->initDropVecFromDropArr(c.text);
        const int dropped = static_cast<int>(plane->getDropList().size());
        EXPECT_GE(dropped, c.low);
        EXPECT_LE(dropped, c.high);
        plane->DeathImpactOfDropReward();  // releases the list and empties it
    }
}

// A kill pays the plane's score and gold and counts one plane shot down; the player plane's own
// death, which leaves its dead type alone, pays its drops but is not counted.
TEST_F(BasePlaneTest, AKillPaysScoreGoldAndCountsAPlaneShotDown) {
    GameData* data = GameData::getInstance();
    GunPlane* plane = placeTarget();
    plane->getPlanePro().setScore(120);
    plane->getPlanePro().setGold(7);
    plane->addDropItemToVec(6, 3);
    plane->ChangeProperty(hit(-10));
    EXPECT_EQ(data->getScoreNum(), 120);
    EXPECT_EQ(data->getGoldNum(), 7);
    EXPECT_EQ(counter(GameProperty_PlanesShotDown), 1);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].kind, DropGoodsType_Gold5);
    EXPECT_EQ(drops[0].count, 3);

    GunPlane* notKilled = placeTarget();
    notKilled->addDropItemToVec(8, 1);
    notKilled->DeathImpactOfDropReward();
    EXPECT_EQ(drops.size(), 2u);
    EXPECT_EQ(counter(GameProperty_PlanesShotDown), 1);
}

TEST_F(BasePlaneTest, TheHealthBarSitsOverThePictureAndFollowsTheHealth) {
    GunPlane* plane = GunPlane::create();
    plane->setSkinSize(engine::Size(120, 90));
    plane->ShowHpBar();
    battle()->addChild(plane);
    HpBar* bar = plane->getHpBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), plane);
    EXPECT_EQ(bar->getPosition(), Vec2(0, 90 * 0.5f + 5));
    EXPECT_FLOAT_EQ(bar->getScaleX() * bar->getContentSize().width, 0.6f * 120);
    EXPECT_EQ(bar->getColor(), engine::Color3B::black());
    EXPECT_FLOAT_EQ(bar->getPercent(), 100.f);
    plane->setMaxHp(200);
    plane->ChangeProperty(hit(-50));
    EXPECT_FLOAT_EQ(bar->getPercent(), 75.f);
    plane->updateHpBarHeight(35);
    EXPECT_EQ(bar->getPosition(), Vec2(0, 90 * 0.5f + 5 + 35));

    // Without a bar a hit changes the health and nothing else.
    GunPlane* bare = placeTarget();
    bare->setMaxHp(100);
    bare->ChangeProperty(hit(-50));
    EXPECT_EQ(bare->getCurHp(), 50);
    EXPECT_EQ(bare->getHpBar(), nullptr);
}

// Without a death sound of its own a plane picks one of the five blasts and keeps it; a sound
// that does not exist is logged and skipped.
TEST_F(BasePlaneTest, TheDeathSoundIsChosenOnceAndAMissingOneIsLogged) {
    NewAudio::getInstance()->setSoundEffState(true);
    GunPlane* plane = placePlane();
    plane->PlayMusicWhenDead();
    const std::string chosen = plane->getDeadMusic();
    EXPECT_EQ(chosen.rfind("Music/Music_PlDead", 0), 0u) << chosen;
    plane->PlayMusicWhenDead();
    EXPECT_EQ(plane->getDeadMusic(), chosen);
    EXPECT_EQ(audio_->filesOf(engine::AudioRequest::Kind::PlayEffect),
              (std::vector<std::string>{chosen, chosen}));

    plane->setDeadMusic("Music/no_such_blast.ogg");
    plane->PlayMusicWhenDead();
    EXPECT_EQ(audio_->filesOf(engine::AudioRequest::Kind::PlayEffect).size(), 2u);
    ASSERT_FALSE(engine::loggedWarnings().empty());
    EXPECT_EQ(engine::loggedWarnings().back(), "this sound file is not find Music/no_such_blast.ogg");
}

TEST_F(BasePlaneTest, TheDestroyCallbackHearsOfThePlaneAsItLeaves) {
    GunPlane* plane = placeTarget();
    std::vector<BasePlane*> gone;
    plane->setDestroyCallFun([&gone](BasePlane* p) { gone.push_back(p); });
    engine::RefPtr<GunPlane> kept(plane);
    plane->ChangeProperty(hit(-10));
    EXPECT_TRUE(gone.empty());
    step(1);
    EXPECT_EQ(gone, std::vector<BasePlane*>{plane});
    EXPECT_EQ(kept->getParent(), nullptr);
}

// A boost gun silences the main guns until the boost ends; main and special guns silence nothing.
TEST_F(BasePlaneTest, BoostGunsSilenceTheMainGunsUntilTheBoostEnds) {
    GunPlane* plane = placePlane();
    Weapon* main = gunOn(plane);
    plane->AddOneWp(main, WeaponType_Main);
    Weapon* special = gunOn(plane);
    plane->AddOneWp(special, WeaponType_Special);
    Weapon* secondMain = gunOn(plane);
    plane->AddOneWp(secondMain, WeaponType_Main);
    stepSeconds(0.55f);
    EXPECT_EQ(shotsOf(main), 5u);
    EXPECT_EQ(shotsOf(secondMain), 5u);

    engine::RefPtr<Weapon> boost(gunOn(plane));
    plane->AddOneWp(boost, WeaponType_Boost);
    EXPECT_EQ(boost->getParent(), plane);
    EXPECT_EQ(boost->getWeaponType(), WeaponType_Boost);
    stepSeconds(0.52f);
    EXPECT_EQ(shotsOf(main), 5u);
    EXPECT_EQ(shotsOf(secondMain), 5u);
    EXPECT_EQ(shotsOf(boost), 5u);
    EXPECT_EQ(shotsOf(special), 10u);

    plane->resumeNorWp();
    EXPECT_EQ(boost->getParent(), nullptr);
    EXPECT_TRUE(plane->getWeapons(WeaponType_Boost).empty());
    stepSeconds(0.5f);
    EXPECT_EQ(shotsOf(main), 10u);
    EXPECT_EQ(shotsOf(boost), 5u);

    // Not shoot-able, no gun of any list fires.
    plane->setShootAble(false);
    EXPECT_FALSE(plane->getIsShootAble());
    EXPECT_FALSE(plane->getShootMusicAble());
    stepSeconds(0.5f);
    EXPECT_EQ(shotsOf(main), 10u);
    EXPECT_EQ(shotsOf(special), 15u);
}

TEST_F(BasePlaneTest, GunsLeaveThroughThePlane) {
    engine::RefPtr<GunPlane> plane(placePlane());
    engine::RefPtr<Weapon> listed(gunOn(plane));
    plane->AddOneWp(listed, WeaponType_Main);
    // Taken off the plane behind its back, a gun still leaves when asked.
    engine::RefPtr<Weapon> unlisted(gunOn(plane));
    plane->addChild(unlisted);
    plane->RemoveOneWeapon(unlisted);
    EXPECT_EQ(unlisted->getParent(), nullptr);
    EXPECT_EQ(plane->getWeapons(WeaponType_Main).size(), 1u);
    // A plane that leaves the battle takes its guns with it.
    plane->removeFromParent();
    EXPECT_EQ(listed->getParent(), nullptr);
    EXPECT_TRUE(plane->getWeapons(WeaponType_Main).empty());
}

// A lightning bolt leaves its spark on the plane it strikes; other hits leave none.
TEST_F(BasePlaneTest, ALightningBoltLeavesItsSparkOnThePlane) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
        "animation/LightingEff/LightingEff.plist");
    GunPlane* plane = placePlane();
    plane->setMaxHp(1000);
    plane->ChangeProperty(hit(-10, UnitId_EnemySide));
    EXPECT_EQ(plane->getChildrenCount(), 0u);
    plane->ChangeProperty(hit(-10, UnitId_Lightning));
    ASSERT_EQ(plane->getChildrenCount(), 1u);
    EXPECT_EQ(plane->getChildren()[0]->getPosition(), Vec2(50, 50));
    EXPECT_EQ(plane->getCurHp(), 980);
    stepSeconds(0.1f);
    EXPECT_EQ(plane->getChildrenCount(), 0u);
}
