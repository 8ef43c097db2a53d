/*
 * Sets off each kind of explosion on a still plane and checks what it does to the plane, which
 * blasts it makes and when the plane goes. Ordinary enemies and bosses are driven through
 * StartExplosion, while rings, single blasts and the boss fireball are also made directly. Where
 * an explosion makes random choices, tests either seed the generator and compare counts with a
 * tolerance, or check the range that each value must keep. Moments are measured from the end of
 * the fixture's SetUp, so a test that uses them has to start its explosion before stepping any
 * frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/actions/MoveActions.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "game/app/NewAudio.h"
#include "game/battle/ContactMasks.h"
#include "game/effects/AttackContinuous.h"
#include "game/effects/BossExplosion.h"
#include "game/effects/ExplosionSprite.h"
#include "game/effects/LargeEnemyExplosion.h"
#include "game/effects/NorEnemyPlaneExpl.h"
#include "game/effects/SingleExpl.h"
#include "tests/game/effects/EffectsFixture.h"

using engine::Node;
using engine::RefPtr;
using engine::Vec2;

class ExplosionTest : public EffectsFixture {
protected:
    // The explosion gets its plane and hangs on it before it starts, because the start acts on the
    // plane at once: it stops its actions and clears its damage. As a child of the plane it also
    // leaves the battle with it.
    template <typename Explosion>
    Explosion* explode(StillPlane* plane) {
        Explosion* explosion = Explosion::create();
        explosion->setPlane(plane);
        plane->addChild(explosion);
        explosion->StartExplosion();
        return explosion;
    }
    // An ordinary enemy's explosion of the wanted kind, at the point.
    NorEnemyPlaneExpl* ordinaryExplosion(NorEnemyPlaneExpl::Kind kind, const Vec2& at,
                                         RefPtr<StillPlane>& plane) {
        // The kind is drawn at random, so planes are blown up until the wanted one comes, about
        // ten tries for a one-in-ten kind. A rejected plane takes its explosion along, but its
        // blasts lie on the battle layer and must be cleared by hand, or the caller would count
        // them. The winning plane is handed back through the reference.
        for (;;) {
            plane = placePlane(at);
            NorEnemyPlaneExpl* explosion = explode<NorEnemyPlaneExpl>(plane);
            if (explosion->getKind() == kind) return explosion;
            plane->removeFromParent();
            for (SingleExpl* blast : childrenOf<SingleExpl>(battle())) blast->removeFromParent();
        }
    }
    std::size_t blastsOnTheBattleLayer() const { return childrenOf<SingleExpl>(battle()).size(); }
    // The blasts that appear on the battle layer over the frames (kept, so none is counted twice).
    int blastsAppearingOver(int frames) {
        std::set<SingleExpl*> seen;
        std::vector<RefPtr<SingleExpl>> kept;
        // Blasts already there are marked as seen, so only those that appear during the frames are
        // counted.
        for (SingleExpl* blast : childrenOf<SingleExpl>(battle())) {
            seen.insert(blast);
            kept.emplace_back(blast);
        }
        int appeared = 0;
        for (int i = 0; i < frames; ++i) {
            step(1);
            for (SingleExpl* blast : childrenOf<SingleExpl>(battle())) {
                // The insert fails for a blast met in an earlier frame. Keeping each one alive
                // stops a new blast from getting the address of a dead one and being passed over.
                if (!seen.insert(blast).second) continue;
                kept.emplace_back(blast);
                ++appeared;
            }
        }
        return appeared;
    }
    // Steps to two frames before t seconds into the test, checks `before`, then to two frames
    // after and checks `after`.
    template <typename Check>
    void around(float t, Check check) {
        // Whole frames are compared so that rounding can't shift a check: for 2.7 s, frame 162,
        // the checks run at frames 160 and 164. Time never goes back, so calls must come in rising
        // order; after a later moment the first check would run too late.
        const long frame = std::lround(t * 60.f);
        while (std::lround(elapsed() * 60.f) < frame - 2) step(1);
        check(false);
        while (std::lround(elapsed() * 60.f) < frame + 2) step(1);
        check(true);
    }
};

TEST_F(ExplosionTest, EveryExplosionFirstDisarmsThePlane) {
    RefPtr<StillPlane> plane = placePlane(Vec2(300, 600));
    // Gives the plane damage, a collision mask and a running move, so that each zero below is the
    // explosion's doing.
    plane->setHurts(-50);
    plane->getPhysicsBody()->setCollisionBitmask(0xff);
    plane->runAction(engine::MoveBy::create(5.f, Vec2(100, 0)));
    explode<SpecialEnemyPlaneExpl>(plane);
    EXPECT_EQ(plane->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(plane->getPhysicsBody()->getCollisionBitmask(), 0u);
    EXPECT_EQ(plane->getHurts(), 0);
    EXPECT_FALSE(plane->getHpBar()->isVisible());
    // Disarming hides the health bar but leaves the picture, which is still needed while the plane
    // blows up.
    EXPECT_TRUE(plane->skin->isVisible());
}

TEST_F(ExplosionTest, AboutOneOrdinaryEnemyInTenSpinsAwayAndOneInTenFalls) {
    // Fixes the draws, so the counts below don't change from run to run.
    engine::seedRandom(7);
    std::map<NorEnemyPlaneExpl::Kind, int> kinds;
    for (int i = 0; i < 1000; ++i) {
        RefPtr<StillPlane> plane = placePlane(Vec2(300, 600));
        // No frame is stepped here: the kind is settled as soon as the explosion starts.
        ++kinds[explode<NorEnemyPlaneExpl>(plane)->getKind()];
        plane->removeFromParent();
    }
    // For 1000 draws at one in ten the usual spread is about 9.5, so 30 is roughly three times
    // that; for the 800 it is about 12.6 against 40.
    EXPECT_NEAR(kinds[NorEnemyPlaneExpl::Kind::SpinAway], 100, 30);
    EXPECT_NEAR(kinds[NorEnemyPlaneExpl::Kind::Fall], 100, 30);
    EXPECT_NEAR(kinds[NorEnemyPlaneExpl::Kind::InPlace], 800, 40);
}

TEST_F(ExplosionTest, AnOrdinaryEnemyBlastsInPlaceAndGoesAfterATenthOfASecond) {
    RefPtr<StillPlane> plane;
    const std::size_t before = blastsOnTheBattleLayer();
    ordinaryExplosion(NorEnemyPlaneExpl::Kind::InPlace, Vec2(300, 600), plane);
    auto blasts = childrenOf<SingleExpl>(battle());
    ASSERT_EQ(blasts.size(), before + 1);
    // Children are listed in the order they were added, so the newest blast is the last.
    SingleExpl* blast = blasts.back();
    EXPECT_EQ(blast->getPosition(), Vec2(300, 600));  // the middle of the plane
    EXPECT_TRUE(blast->isWithParticle());
    EXPECT_GE(blast->getScale(), 0.7f);
    EXPECT_LE(blast->getScale(), 1.f);
    // 0.1 s is frame 6: the plane must still be there at frame 4 and be gone by frame 8.
    around(0.1f, [&](bool after) { EXPECT_EQ(plane->isRemoved(), after); });
}

TEST_F(ExplosionTest, ASpinningEnemyIsThrownTowardTheMiddleTrailingBlastsAndGoesAfterOneAndAHalfSeconds) {
    // One plane stands on each side of the middle, x 360: the one at 600 must be thrown left, the
    // one at 100 right.
    for (float x : {600.f, 100.f}) {
        RefPtr<StillPlane> plane;
        ordinaryExplosion(NorEnemyPlaneExpl::Kind::SpinAway, Vec2(x, 600), plane);
        Vec2 v = plane->getPhysicsBody()->getVelocity();
        EXPECT_EQ(v.x<0, x> 360) << x;
        EXPECT_GE(std::fabs(v.x), 500.f);
        EXPECT_LE(std::fabs(v.x), 750.f);
        EXPECT_GE(std::fabs(v.y), 500.f);
        EXPECT_LE(std::fabs(v.y), 750.f);
        const float turn = plane->getRotation();
        // A blast every 0.05 to 0.15 s.
        int blasts = blastsAppearingOver(90 - 2);
        // With the longest gap about 10 blasts fit into 1.5 s and with the shortest 30; one is
        // allowed on each side for the ends, giving 9 to 31.
        EXPECT_GE(blasts, 1.5f / 0.15f - 1);
        EXPECT_LE(blasts, 1.5f / 0.05f + 1);
        EXPECT_GT(plane->getRotation() - turn, 700.f);
        EXPECT_FALSE(plane->isRemoved());  // 1.5 s less two frames
        step(4);
        EXPECT_TRUE(plane->isRemoved());
        // A blast plays for 0.3 s, so 0.5 s clears the last ones and leaves the layer empty for
        // the second round.
        stepSeconds(0.5f);
        EXPECT_EQ(blastsOnTheBattleLayer(), 0u);  // no more after it, and the last have played out
    }
}

TEST_F(ExplosionTest, AFallingEnemyDropsSpinningAndTrailingBlastsUntilItIsGone) {
    RefPtr<StillPlane> plane;
    ordinaryExplosion(NorEnemyPlaneExpl::Kind::Fall, Vec2(300, 900), plane);
    engine::PhysicsBody* body = plane->getPhysicsBody();
    EXPECT_TRUE(body->isGravityEnabled());
    EXPECT_LE(std::fabs(body->getVelocity().x), 200.f);
    EXPECT_LE(std::fabs(body->getVelocity().y), 200.f);
    int blasts = blastsAppearingOver(120);
    EXPECT_FALSE(plane->isRemoved());  // it leaves with the screen, not with its explosion
    EXPECT_LT(plane->getPositionY(), 900.f - 200.f);
    // Here the gaps run from 0.1 s to 0.18 s, so 2 s must bring 12 to 21 blasts.
    EXPECT_GE(blasts, 2 / 0.18f);
    EXPECT_LE(blasts, 2 / 0.1f + 1);
    // The trail depends on the plane being in the battle: with the plane gone no new blast may
    // come, and 0.5 s lets the last ones play out.
    plane->removeFromParent();
    stepSeconds(0.5f);
    EXPECT_EQ(blastsOnTheBattleLayer(), 0u);  // and the trail stops with it
}

TEST_F(ExplosionTest, ALargeEnemyGoesUpInBlastsRingsAndFireAndVanishesBeforeItIsRemoved) {
    RefPtr<StillPlane> plane = placePlane(Vec2(300, 600));
    SpecialEnemyPlaneExpl* explosion = explode<SpecialEnemyPlaneExpl>(plane);
    // A large enemy's blasts are children of the explosion, not of the battle layer, and all are
    // made at the start with their delays.
    auto blasts = childrenOf<SingleExpl>(explosion);
    // 4 to 7 up the plane, 10 scattered, three rings of 10 and the last big one.
    ASSERT_GE(blasts.size(), 4u + 10 + 30 + 1);
    ASSERT_LE(blasts.size(), 7u + 10 + 30 + 1);
    // The last 41 are fixed in number, 10 scattered, 30 in rings and the big one, so what is left
    // is the random group of 4 to 7 at the front of the list.
    const std::size_t group = blasts.size() - 41;
    for (std::size_t i = 0; i < group; ++i) {
        EXPECT_FLOAT_EQ(blasts[i]->getDelay(), 0.1f * i);
        EXPECT_FLOAT_EQ(blasts[i]->getScale(), 0.35f);
        // For a group of 5 the heights are -45, -27, -9, 9 and 27: steps of 90 / 5 that stop one
        // short of the top edge.
        EXPECT_FLOAT_EQ(blasts[i]->getPositionY(), -45.f + i * 90.f / group);  // up the 90 high skin
    }
    for (std::size_t i = group; i < group + 10; ++i) {
        // 60 is half the width of the 120 wide skin, so the scattered blasts stay over the plane.
        EXPECT_LE(std::fabs(blasts[i]->getPositionX()), 60.f);
        EXPECT_GE(blasts[i]->getDelay(), 0.7f);
        EXPECT_LE(blasts[i]->getDelay(), 0.7f + 9 * 0.3f);
    }
    EXPECT_FLOAT_EQ(blasts.back()->getDelay(), 2.8f);
    EXPECT_FLOAT_EQ(blasts.back()->getScale(), 2.f);
    // A blast plays 18 frames, 0.3 s, so it has to begin before 3.6 s to be finished when the
    // plane is removed at 3.9 s.
    for (SingleExpl* blast : blasts) EXPECT_LT(blast->getDelay(), 3.9f - 18 / 60.f);

    // Only the picture is hidden. The explosion hangs on the same plane, so hiding the plane
    // itself would hide the blasts still to come.
    around(2.7f, [&](bool after) {
        EXPECT_EQ(plane->skin->isVisible(), !after);
        EXPECT_TRUE(explosion->isVisible());
    });
    around(3.9f, [&](bool after) { EXPECT_EQ(plane->isRemoved(), after); });
}

TEST_F(ExplosionTest, ABossExplosionShakesTheScreenPaysOutAndRemovesTheBossAfterFourPointTwoSeconds) {
    RefPtr<StillPlane> boss = placePlane(Vec2(360, 900));
    explode<BossExplosion>(boss);
    float widest = 0.f;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        step(1);
        widest = std::max(widest, boss->getPositionX() - 360.f);
        // The bursts push the boss only to the right of its place, so its x never falls below the
        // start.
        EXPECT_GE(boss->getPositionX(), 360.f);
    }
    EXPECT_GT(widest, 10.f);  // the bursts shook it
    // During the first 3 s only the boss shakes; the screen shake and the payout both wait for the
    // last explosion at 3.2 s.
    EXPECT_TRUE(shakesPosted.empty());
    EXPECT_EQ(boss->dropRewards, 0);
    around(3.2f, [&](bool after) {
        EXPECT_EQ(shakesPosted.size(), after ? 1u : 0u);
        EXPECT_EQ(boss->dropRewards, after ? 1 : 0);
    });
    around(3.4f, [&](bool after) { EXPECT_EQ(boss->skin->isVisible(), !after); });
    around(4.2f, [&](bool after) { EXPECT_EQ(boss->isRemoved(), after); });
    // Asked again after the removal: neither the shake nor the payout may come a second time.
    EXPECT_EQ(shakesPosted.size(), 1u);
    EXPECT_EQ(boss->dropRewards, 1);
}

TEST_F(ExplosionTest, TheLastExplosionOfABossWithoutABossShakesTheScreenAndGoes) {
    BossExplosion* burst = BossExplosion::create();
    burst->setPosition(360, 1080);
    RefPtr<Node> kept = burst;
    effects()->addChild(burst);
    // Called without setPlane, so it must manage with no boss. The shake is posted within the
    // call, before any frame is stepped.
    burst->LastExplosion();
    EXPECT_EQ(shakesPosted.size(), 1u);
    around(1.f, [&](bool after) { EXPECT_EQ(burst->getParent() == nullptr, after); });
}

TEST_F(ExplosionTest, ARingIsTenBlastsAMomentLateAroundItsCentre) {
    RefPtr<StillPlane> plane = placePlane(Vec2(300, 600));
    BossExplosion* explosion = BossExplosion::create();
    plane->addChild(explosion);
    const Vec2 centre(40, -20);
    // The radius, delay and scale are only middle or base values. Each blast varies them: radius
    // 100 by up to 20 either way, delay 0.5 by up to 0.25 more, scale 0.6 by up to 0.2 either way.
    explosion->OneExplosionCircle(100.f, 0.5f, 0.6f, centre);
    auto blasts = childrenOf<SingleExpl>(explosion);
    ASSERT_EQ(blasts.size(), 10u);
    for (std::size_t i = 0; i < blasts.size(); ++i) {
        Vec2 off = blasts[i]->getPosition() - centre;
        float r = std::sqrt(off.x * off.x + off.y * off.y);
        EXPECT_GE(r, 80.f - 1e-3f);
        EXPECT_LE(r, 120.f + 1e-3f);
        // Blast i stands i tenths of a turn round from straight up.
        float turn = std::atan2(-off.x, off.y);
        // A tenth of a turn is 0.6283 radians. The remainder brings the angle into the half turn
        // either way that atan2 returns: blast 7 at 4.398 becomes -1.885.
        float expected = std::remainder(i * 0.62831855f, 6.2831855f);
        // The difference is wrapped once more for blast 5, which stands straight down, where
        // rounding can give plus or minus half a turn.
        EXPECT_NEAR(std::remainder(turn - expected, 6.2831855f), 0.f, 1e-3f) << i;
        EXPECT_GE(blasts[i]->getDelay(), 0.5f);
        EXPECT_LE(blasts[i]->getDelay(), 0.75f);
        EXPECT_GE(blasts[i]->getScale(), 0.4f - 1e-5f);
        EXPECT_LE(blasts[i]->getScale(), 0.8f + 1e-5f);
    }
    // Without a plane the group of blasts spans a 100 high plane.
    auto points = BossExplosion::create()->getGroupExpl(4);
    ASSERT_EQ(points.size(), 4u);
    // Four points go up in steps of 100 / 4 from the lower edge: -50, -25, 0 and 25.
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_FLOAT_EQ(points[i].y, -50.f + 25.f * i);
}

TEST_F(ExplosionTest, ABlastWaitsItsDelayPlaysItsFramesAndGoes) {
    Node* holder = Node::create();
    battle()->addChild(holder);
    SingleExpl* late = SingleExpl::create(0.5f, true);
    SingleExpl* now = SingleExpl::create(0.f, false);
    RefPtr<Node> keptLate = late, keptNow = now;
    holder->addChild(late);
    holder->addChild(now);
    // A delayed blast stays empty until its time, while one without a delay has its picture
    // straight from the start.
    EXPECT_EQ(late->getChildrenCount(), 0u);
    ASSERT_EQ(now->getChildrenCount(), 1u);
    EXPECT_EQ(now->getChildren()[0]->getLocalZOrder(), 100);
    EXPECT_FLOAT_EQ(now->getChildren()[0]->getScale(), 2.f);

    // The picture and the fire come together when the delay is over, which makes two children; a
    // blast made with false gets only the picture.
    around(0.5f, [&](bool after) { EXPECT_EQ(late->getChildrenCount(), after ? 2u : 0u); });
    auto fire = childrenOf<engine::ParticleSystem>(late);
    ASSERT_EQ(fire.size(), 1u);
    EXPECT_EQ(fire[0]->getLocalZOrder(), 100000);
    EXPECT_FLOAT_EQ(fire[0]->getScale(), 1.5f);
    EXPECT_EQ(now->getParent(), nullptr);  // its 18 frames took 0.3 s
    // 0.5 s of delay and 0.3 s of frames. The fire is a child and goes with the blast.
    around(0.8f, [&](bool after) { EXPECT_EQ(late->getParent() == nullptr, after); });
}

TEST_F(ExplosionTest, AboutOneBlastInFiveGoesOffWithABang) {
    NewAudio::getInstance()->setSoundEffState(true);
    // Drops requests made while the battle was starting, so that only the blasts are counted.
    audio_->clearRequests();
    engine::seedRandom(3);
    // The C library's generator is seeded as well as the engine's, so draws from either one
    // repeat.
    srand(3);
    for (int i = 0; i < 500; ++i) battle()->addChild(SingleExpl::create(0.f, false));
    std::map<std::string, int> bangs;
    for (const std::string& file : audio_->filesOf(engine::AudioRequest::Kind::PlayEffect)) ++bangs[file];
    int total = 0;
    for (int n = 1; n <= 5; ++n) {
        // Each of the five files should come up about 20 times in some 100 bangs; more than 5
        // shows that none is left out.
        int count = bangs["Music/Music_PlDead" + std::to_string(n) + ".ogg"];
        EXPECT_GT(count, 5) << n;
        total += count;
    }
    // The five files must account for every effect asked for, so no blast may play a different
    // one.
    EXPECT_EQ(total, static_cast<int>(audio_->filesOf(engine::AudioRequest::Kind::PlayEffect).size()));
    EXPECT_NEAR(total, 100, 25);
}

TEST_F(ExplosionTest, TheBossFireballShakesTheScreenAndClearsTheFieldForASecond) {
    RefPtr<StillPlane> enemy = placePlane(Vec2(200, 400));
    contactmasks::applyMasks(enemy->getPhysicsBody(), contactmasks::kEnemyPlaneMasks);
    // Enough health to live through the whole clearing, so that the damage can be added up at the
    // end.
    enemy->setMaxHp(1000000);
    ExplosionSprite* fireball = ExplosionSprite::create();
    RefPtr<Node> kept = fireball;
    battle()->addChild(fireball);
    EXPECT_EQ(childrenOf<engine::ParticleSystem>(fireball).size(), 1u);
    // The fireball grows in stages: one particle system at first, four after 0.5 s and five once
    // the clearing has begun at 1.3 s.
    around(0.5f, [&](bool after) {
        EXPECT_EQ(childrenOf<engine::ParticleSystem>(fireball).size(), after ? 4u : 1u);
    });

    around(1.3f, [&](bool after) {
        EXPECT_EQ(shakesPosted.size(), after ? 1u : 0u);
        EXPECT_EQ(childrenOf<AttackContinuous>(effects()).size(), after ? 1u : 0u);
    });
    // The clearing area hangs on the effects layer, not on the fireball, and has its own life of
    // one second.
    AttackContinuous* clear = childrenOf<AttackContinuous>(effects()).at(0);
    EXPECT_EQ(clear->getMyId(), UnitId_ScopeEffect);
    EXPECT_EQ(clear->getHurts(), -1000);
    EXPECT_EQ(clear->getPosition(), Vec2(360, 640));
    EXPECT_EQ(clear->getPhysicsBody()->getCategoryBitmask(), contactmasks::kSkillAreaMasks.category);
    EXPECT_EQ(childrenOf<engine::ParticleSystem>(fireball).size(), 5u);

    around(2.3f,
           [&](bool after) { EXPECT_EQ(childrenOf<AttackContinuous>(effects()).size(), after ? 0u : 1u); });
    // A tick every 0.1 s while it lasted.
    EXPECT_NEAR(1000000 - enemy->getCurHp(), 10 * 1000, 1000);
    // The fireball stays long after the clearing is over and goes only at 10 s.
    around(10.f, [&](bool after) { EXPECT_EQ(fireball->getParent() == nullptr, after); });
}
