/*
 * Plays the skill effects in a running battle and judges them by the health that motionless
 * enemies lose, the nodes they add and the notifications they post. Tests step the time themselves
 * and check just before and just after a change is due. Effects take themselves out of the scene,
 * so a test that looks at one afterwards holds it in a RefPtr. Where the player plane matters,
 * flyingPlane comes first, since it steps the battle until the plane is in. Enemies are listed in
 * GameData as well as placed in the scene, and leaving takes both steps in reverse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"
#include "game/battle/ContactMasks.h"
#include "game/battle/GameData.h"
#include "game/effects/AttackContinuous.h"
#include "game/effects/BulletMeteor.h"
#include "game/effects/FallingStone.h"
#include "game/effects/FengHuangSkill.h"
#include "game/effects/FireDragon.h"
#include "game/effects/FireworkBullet.h"
#include "game/effects/Flaming.h"
#include "game/effects/LightingAttackPoint.h"
#include "game/effects/MeteorLayer.h"
#include "game/effects/NewLightingLayer.h"
#include "game/effects/SkillCaption.h"
#include "game/effects/SkillSheets.h"
#include "game/persistence/GameTaskSystem.h"
#include "game/planes/MainPlane.h"
#include "tests/game/effects/EffectsFixture.h"

using engine::RefPtr;
using engine::Size;
using engine::Vec2;

class SkillsTest : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        holdTheWaves();
    }

    // A sturdy enemy standing still, listed with the battle as the level's enemies are.
    RefPtr<StillPlane> placeEnemy(const Vec2& at, int hp = 100000000) {
        // The default health is far above what a test deals, at most 77000 in the phoenix strike,
        // so the enemy outlives the test and damageTaken keeps the full sum.
        RefPtr<StillPlane> enemy = placePlane(at);
        contactmasks::applyMasks(enemy->getPhysicsBody(), contactmasks::kEnemyPlaneMasks);
        enemy->setMaxHp(hp);
        GameData::getInstance()->AddEnemyPlane(enemy.get());
        return enemy;
    }
    static int damageTaken(const StillPlane* enemy) { return enemy->getMaxHp() - enemy->getCurHp(); }
    // The player plane once it has flown in.
    MainPlane* flyingPlane() {
        stepSeconds(2.6f);
        return GameData::getInstance()->getMainPlane();
    }
    // Gives an empty string for null, for a node that is no sprite and for a sprite without a
    // texture, so a comparison fails instead of crashing.
    static std::string textureOf(const engine::Node* node) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite && sprite->getTexture() ? sprite->getTexture()->getKey() : std::string();
    }
};

// One hit costs 100 health and the tolerance is also 100, so the count may be off by one: 900 to
// 1100 for a full second, 100 to 300 for the 0.15 s area. The slack covers where the ticks fall
// against the frames.
TEST_F(SkillsTest, ADamageAreaHitsWhatStaysInsideItTenTimesASecond) {
    const struct {
        bool box;
        float lifetime;
        int hits;
    } cases[] = {{true, 1.f, 10}, {false, 1.f, 10}, {true, 0.15f, 2}, {false, 0.5f, 5}};
    for (const auto& c : cases) {
        // Out of the way of the player's guns.
        RefPtr<StillPlane> enemy = placeEnemy(Vec2(100, 700));
        AttackContinuous* area =
            c.box
                ? AttackContinuous::createBox(Size(200, 200), c.lifetime, -100, contactmasks::kSkillAreaMasks)
                : AttackContinuous::createCircle(120.f, c.lifetime, -100, contactmasks::kSkillAreaMasks);
        // The area leaves the battle when its time is up; without this reference isRemoved would
        // be read from a freed object.
        RefPtr<AttackContinuous> kept = area;
        // The enemy is 20 points off the centre on both axes, about 28 in a straight line, well
        // inside the box's half width of 100 and the circle's radius of 120.
        area->setPosition(Vec2(120, 680));
        battle()->addChild(area);
        stepSeconds(c.lifetime + 0.2f);
        EXPECT_TRUE(kept->isRemoved()) << c.lifetime;
        EXPECT_NEAR(damageTaken(enemy.get()), 100 * c.hits, 100) << "box " << c.box << " life " << c.lifetime;
        // Taken off the battle's list before it leaves the scene, so the next case starts with its
        // own enemy alone.
        GameData::getInstance()->DelEnemyPlane(enemy.get());
        enemy->removeFromParent();
    }
}

TEST_F(SkillsTest, TheCaptionShowsTheRoleDarkensAndSlowsTheBattleAndStartsTheStrike) {
    for (int role = 1; role <= 3; ++role) {
        store()->setOptionRoleId(role);
        MainPlane* plane = flyingPlane();
        ASSERT_NE(plane, nullptr);
        // Read before the caption exists, because showing it is what raises the counter.
        const int used = counter(GameProperty_SkillsUsed);
        SpecialSkillTips* caption = SpecialSkillTips::create(role);
        RefPtr<SpecialSkillTips> kept = caption;
        battle()->addChild(caption, 100000);
        EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 0.3f);
        EXPECT_EQ(counter(GameProperty_SkillsUsed), used + 1);
        EXPECT_FALSE(plane->getTouchAble());
        EXPECT_EQ(childrenOf<engine::LayerColor>(battle()).size(), 1u);  // the darkening
        const auto strips = childrenOf<engine::ui::Layout>(caption);
        ASSERT_EQ(strips.size(), 1u);
        EXPECT_TRUE(strips[0]->isClippingEnabled());
        ASSERT_EQ(strips[0]->getChildren().size(), 1u);
        EXPECT_EQ(textureOf(strips[0]->getChildren()[0]), effectassets::kRolePicture.at(role));
        // The band streams by 30 a frame and wraps round.
        const auto bands = childrenOf<engine::Sprite>(caption);
        ASSERT_GE(bands.size(), 2u);
        const float x0 = bands[0]->getPositionX();
        step(1);
        // The full 30 points although the time scale is 0.3 here: the band moves by frames, not by
        // scaled time.
        EXPECT_FLOAT_EQ(bands[0]->getPositionX(), x0 + 30.f);
        // The role's picture has passed after 0.65 s of game time: 0.3 s of it in the real second
        // of slow motion, the rest at full speed.
        stepSeconds(1.2f);
        EXPECT_NE(kept->getParent(), nullptr) << role;
        stepSeconds(0.25f);
        EXPECT_EQ(kept->getParent(), nullptr) << role;
        GameData::getInstance()->GameResumeScale();
        // Each role gets a fresh battle at normal speed, with the waves held again as in SetUp, so
        // the next plane can fly in untouched by this caption.
        enterBattle();
        holdTheWaves();
    }
}

TEST_F(SkillsTest, ThePhoenixStrikeFiresShellsThenBurstsOverTheWholeField) {
    store()->setOptionRoleId(1);
    MainPlane* plane = flyingPlane();
    ASSERT_NE(plane, nullptr);
    // Near the left edge and high up, far from the plane, so damage here shows that the burst
    // reaches across the field.
    RefPtr<StillPlane> far = placeEnemy(Vec2(60, 1200));
    plane->PlayDaZhao();
    stepSeconds(0.5f + 0.5f + 0.3f);
    const auto shells = childrenOf<FireworkBullet>(effects());
    ASSERT_FALSE(shells.empty());
    for (FireworkBullet* shell : shells) {
        EXPECT_EQ(shell->getHurts(), -3500);  // 5 x -500 + 500000 / -500
        EXPECT_NEAR(shell->getAimPoint().y, 1500.f, 0.01f);
        EXPECT_NEAR(shell->getAimPoint().x, 360.f, 300.f);
    }
    // A breaking shield clears the enemies' shots, not these.
    engine::NotificationCenter::getInstance()->postNotification(msg::kProtectRemove);
    for (FireworkBullet* shell : childrenOf<FireworkBullet>(effects())) EXPECT_EQ(shell->getHurts(), -3500);
    const auto strikes = childrenOf<FengHuangSkill>(battle());
    ASSERT_EQ(strikes.size(), 1u);
    // Kept so that its parent can still be asked for after the strike has removed itself.
    RefPtr<FengHuangSkill> strike = strikes[0];
    EXPECT_EQ(strike->getAreaHurts(), -21000);
    // The burst comes 0.6 s after the phoenix takes off, 1.5 s into the strike.
    const int before = damageTaken(far.get());
    // The strike is already 0.3 s old, so 1.2 s more reach the take-off at 1.5 s, 0.6 s the burst,
    // and 0.1 s is margin.
    stepSeconds(1.2f + 0.6f + 0.1f);
    const int burst = damageTaken(far.get()) - before;
    // At least one burst must land. The ceiling leaves room for two bursts and ten shells, 42000 +
    // 35000 = 77000. Both 21000 and 3500 divide by 500, so a remainder would betray damage from
    // another source.
    EXPECT_GE(burst, 21000);
    EXPECT_LE(burst, 2 * 21000 + 3500 * 10);
    EXPECT_EQ(burst % 500, 0);
    EXPECT_NE(strike->getParent(), nullptr);
    stepSeconds(10.f / 16.f + 0.1f);
    EXPECT_EQ(strike->getParent(), nullptr);
    // The plane takes touches and can be hurt again only some time after the strike has gone; this
    // check comes about 4.5 s after PlayDaZhao.
    stepSeconds(0.6f);
    EXPECT_TRUE(plane->getTouchAble());
    EXPECT_FALSE(plane->getIsInvincible());
}

TEST_F(SkillsTest, TheChainLightningLeapsFromThePlaneToTheNearestEnemiesInTurn) {
    MainPlane* plane = flyingPlane();
    ASSERT_NE(plane, nullptr);
    // Placed by hand, because the chain's first point is the plane's own position.
    plane->setPosition(Vec2(360, 200));
    RefPtr<StillPlane> near = placeEnemy(Vec2(360, 500));
    RefPtr<StillPlane> nextToNear = placeEnemy(Vec2(600, 520));
    RefPtr<StillPlane> farthest = placeEnemy(Vec2(100, 1100));
    // With 5 links the chain has two leaps to spare after the third enemy, and this one is then
    // only about 490 points away. It must still be passed over, so the chain ends at four points.
    RefPtr<StillPlane> offScreen = placeEnemy(Vec2(380, 1500));
    const struct {
        int links;
        std::vector<Vec2> chain;
    } cases[] = {{1, {{360, 200}, {360, 500}}},
                 {2, {{360, 200}, {360, 500}, {600, 520}}},
                 {5, {{360, 200}, {360, 500}, {600, 520}, {100, 1100}}}};
    // The order follows from the distances: 300 from the plane to the first enemy against 400 to
    // the second, then about 241 from the first to the second against 654 to the third.
    for (const auto& c : cases) {
        NewLightingLayer* chain = NewLightingLayer::create(c.links, -45);
        battle()->addChild(chain, -2000);
        step(1);
        ASSERT_EQ(chain->getChainPoints().size(), c.chain.size()) << c.links;
        for (std::size_t i = 0; i < c.chain.size(); ++i) {
            EXPECT_NEAR(chain->getChainPoints()[i].x, c.chain[i].x, 1.f);
            EXPECT_NEAR(chain->getChainPoints()[i].y, c.chain[i].y, 1.f);
        }
        const auto hits = childrenOf<LightingAttackPoint>(chain);
        // One attack point for each enemy struck; the plane's own point at the start gets none.
        EXPECT_EQ(hits.size(), c.chain.size() - 1);
        for (LightingAttackPoint* hit : hits) {
            EXPECT_EQ(hit->getMyId(), 37);
            EXPECT_EQ(hit->getHurts(), -45);
        }
        chain->removeFromParent();
    }
    EXPECT_EQ(damageTaken(offScreen.get()), 0);
    EXPECT_GT(damageTaken(near.get()), 0);
}

TEST_F(SkillsTest, StoppingAllBulletsEndsARunningChainLightning) {
    ASSERT_NE(flyingPlane(), nullptr);
    // Out of the way of the player's guns, since a stray bullet would also change the total
    // compared at the end.
    RefPtr<StillPlane> enemy = placeEnemy(Vec2(100, 700));
    RefPtr<NewLightingLayer> chain = NewLightingLayer::create(2, -45);
    battle()->addChild(chain, -2000);
    stepSeconds(1.f);
    EXPECT_NE(chain->getParent(), nullptr);
    // Proves that the chain was doing damage; otherwise the unchanged total below would say
    // nothing.
    EXPECT_GT(damageTaken(enemy.get()), 0);
    engine::NotificationCenter::getInstance()->postNotification(msg::kStopAllBullet);
    // Checked without a step in between: the chain must go while the notification is being
    // delivered, not on the next frame.
    EXPECT_EQ(chain->getParent(), nullptr);
    const int taken = damageTaken(enemy.get());
    stepSeconds(1.f);
    EXPECT_EQ(damageTaken(enemy.get()), taken);
}

TEST_F(SkillsTest, TheBoltFramesAreNamedAsTheSheetHoldsThem) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(effectassets::kBoltSheet.name());
    // The bound comes from the effect's own index list, so a longer list is checked in full. Names
    // are built from the position in the list, starting at 0.
    for (int i = 0; i < static_cast<int>(effectassets::kBoltFrame.indices().values().size()); ++i)
        EXPECT_NE(frames->getSpriteFrameByName("ammo/lighting/longlighting_" + std::to_string(i) + ".png"),
                  nullptr)
            << i;
}

TEST_F(SkillsTest, AFallingStoneWarnsDropsAndGoesOnceOutOfTheScreen) {
    RefPtr<FallingStone> stone = FallingStone::create();
    ASSERT_NE(stone.get(), nullptr);
    stone->setPosition(Vec2(300, 1300));
    battle()->addChild(stone);
    EXPECT_EQ(stone->getPhysicsBody()->getCategoryBitmask(), 0x1000u);
    EXPECT_EQ(stone->getPhysicsBody()->getContactTestBitmask(), 0x10000101u);
    // The warning lasts about 2 s: at 1.9 s the stone still hangs where it was put, at 2.1 s it
    // falls.
    stepSeconds(1.9f);
    EXPECT_FALSE(stone->isFalling());
    EXPECT_NEAR(stone->getPositionY(), 1300.f, 0.5f);
    stepSeconds(0.2f);
    EXPECT_TRUE(stone->isFalling());
    // 1300 points and its own height at 1700 a second.
    stepSeconds(0.7f);
    EXPECT_FALSE(stone->isRemoved());
    stepSeconds(0.3f);
    EXPECT_TRUE(stone->isRemoved());
    // Tells a stone that fell out of view from one that was destroyed.
    EXPECT_EQ(stone->getDeadType(), DeadType_LeftScreen);
}

TEST_F(SkillsTest, TheFireDragonsClimbOffTheScreenBreathingFireOfTheirSize) {
    for (int type = 0; type < 3; ++type) {
        // Straight above the dragon's start, so that its climb carries the breath over the enemy.
        RefPtr<StillPlane> enemy = placeEnemy(Vec2(360, 900));
        RefPtr<FireDragon> dragon = FireDragon::create(type);
        ASSERT_NE(dragon.get(), nullptr) << type;
        EXPECT_EQ(dragon->getHurts(), -700);
        dragon->setPosition(Vec2(360, 150));
        effects()->addChild(dragon, -1);
        const auto breath = childrenOf<Flaming>(dragon.get());
        ASSERT_EQ(breath.size(), 1u);
        EXPECT_EQ(breath[0]->getFireType(), type);
        EXPECT_EQ(breath[0]->getHurts(), -700);
        // The climb takes about 6 s: the dragon is still there at 5.9 s and gone at 6.1 s.
        stepSeconds(5.9f);
        EXPECT_FALSE(dragon->isRemoved());
        // Burnt again and again as the breath passed, not only once by the dragon itself.
        EXPECT_GE(damageTaken(enemy.get()), 3 * 700) << type;
        stepSeconds(0.2f);
        EXPECT_TRUE(dragon->isRemoved());
        GameData::getInstance()->DelEnemyPlane(enemy.get());
        enemy->removeFromParent();
    }
    // Types run from 0 to 2; one beyond that yields null rather than a dragon without a size.
    EXPECT_EQ(FireDragon::create(3), nullptr);
}

TEST_F(SkillsTest, TheMeteorShowerShakesTheScreenAndRainsMeteorsForFourSeconds) {
    RefPtr<MeteorLayer> shower = MeteorLayer::create();
    battle()->addChild(shower);
    stepSeconds(1.f);
    const auto meteors = childrenOf<BulletMeteor>(shower.get());
    EXPECT_GE(meteors.size(), 3u);
    // Spread across the field, all falling steeply down at the shower's slant.
    float left = 720.f, right = 0.f;
    for (BulletMeteor* meteor : meteors) {
        // Meteors are children of the shower, so their positions are turned into world coordinates
        // before the spread is measured.
        const Vec2 at = meteor->convertToWorldSpaceAR(Vec2());
        left = std::min(left, at.x), right = std::max(right, at.x);
        const Vec2 v = meteor->getPhysicsBody()->getVelocity();
        EXPECT_LT(v.y, -1000.f);
        // The sign is dropped because only the steepness of the slant matters here, not its side.
        EXPECT_GT(std::fabs(v.x), 150.f);
    }
    EXPECT_GT(right - left, 200.f);
    EXPECT_EQ(shakesPosted.size(), 1u);
    stepSeconds(3.1f);
    // One shake by the first second and four by 4.1 s.
    EXPECT_EQ(shakesPosted.size(), 4u);
    stepSeconds(2.f);
    // About 6.1 s in, the shower has removed itself; the reference held above keeps it readable.
    EXPECT_EQ(shower->getParent(), nullptr);
}
