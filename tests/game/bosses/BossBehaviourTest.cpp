#include <algorithm>

#include "engine/armature/Armature.h"
#include "game/bosses/BoneWarriorAI.h"
#include "game/bosses/DoubleGunBossAI.h"
#include "game/bosses/EyeBossAi.h"
#include "game/bosses/EyeOfBoss.h"
#include "game/bosses/FemaleGunBossAi.h"
#include "game/bosses/PoseidonBossAI.h"
#include "game/bosses/YizhiBossAI.h"
#include "game/effects/EffectsManager.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/DirectBullet.h"
#include "tests/game/bosses/BossFixture.h"

class BossBehaviourTest : public BossFixture {
protected:
    // The tags of the first `count` actions the behaviour starts.
    std::vector<int> firstActions(BossAI* ai, std::size_t count, float limit = 150.f) {
        std::vector<int> tags{ai->getCurrentTag()};
        int seen = ai->getActionCount();
        for (int frame = 0; frame < static_cast<int>(limit * 60.f) && tags.size() < count; ++frame) {
            step(1);
            if (ai->getActionCount() != seen) {
                seen = ai->getActionCount();
                tags.push_back(ai->getCurrentTag());
            }
        }
        return tags;
    }
};

// Each behaviour plays its list of the level in order before it draws at random.
TEST_F(BossBehaviourTest, EveryBehaviourPlaysItsListInOrderFirst) {
    const struct {
        int type;
        std::vector<int> order;
    } cases[] = {
        {1001, {5, 3, 1}}, {1002, {2, 3, 4, 6}}, {1003, {2, 4}},    {1004, {3, 2}},
        {1005, {1, 5, 3}}, {1006, {2, 5, 3}},    {1007, {2, 1, 5}}, {1008, {4, 5, 6}},
        {1009, {2, 4}},    {1010, {2, 3, 5, 6}}, {1011, {1, 2, 3}}, {1012, {4, 5, 6, 7}},
        {1013, {1, 2, 5}}, {1014, {6, 3, 4, 5}}, {1015, {1, 2, 5}}, {1016, {3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        BaseBoss* boss = fighting(c.type);
        ASSERT_TRUE(boss && boss->getBossAI());
        EXPECT_EQ(firstActions(boss->getBossAI(), c.order.size()), c.order);
        boss->RealDead();
        step(2);
    }
}

// Iron Man of the first stage: 5, 3, 1, then, once angry, only 4, 1 and 3.
TEST_F(BossBehaviourTest, IronManDrawsFromItsAngryListOnceAngry) {
    // Tough enough for the player's guns, which fire again after the angry phase.
    BaseBoss* boss = fighting(1001);
    BossAI* ai = boss->getBossAI();
    EXPECT_EQ(firstActions(ai, 3), (std::vector<int>{5, 3, 1}));
    boss->ChangeProperty(hit(-kTough / 2 - 1));
    ASSERT_TRUE(boss->isAngry());
    stepSeconds(4.6f);
    ASSERT_FALSE(boss->isAngry());
    std::vector<int> drawn = firstActions(ai, 8, 200.f);
    drawn.erase(drawn.begin());
    ASSERT_EQ(drawn.size(), 7u);
    for (int tag : drawn) EXPECT_TRUE(tag == 4 || tag == 1 || tag == 3) << tag;
}

// Poseidon's triangles and Yizhi's side-by-side bombs and missiles each have two ways to end:
// only one next action follows.
TEST_F(BossBehaviourTest, ActionsWithTwoEndsStartOneNextAction) {
    const struct {
        int type, tag;
        float next;
    } cases[] = {{1008, 6, 8.f}, {1014, 4, 9.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        BaseBoss* boss = fighting(c.type);
        BossAI* ai = boss->getBossAI();
        runAlone(ai, c.tag);
        const int before = ai->getActionCount();
        EXPECT_GT(secondsToNextAction(ai, c.next + 1.f), 0.f);
        EXPECT_EQ(ai->getActionCount(), before + 1);
        // The second way to end comes and goes without a second chain.
        stepSeconds(1.5f);
        EXPECT_EQ(ai->getActionCount(), before + 1);
        boss->RealDead();
        step(2);
    }
}

// The female gunner's action 4: the first wing at once, the sixth 5 s later, the next action at
// 6 s, the armature's wings back 1 s after that; a wing that is gone is never used again. (The
// second stage's list goes on with its machine gun, which leaves the wings alone.)
TEST_F(BossBehaviourTest, TheGunnerThrowsHerSixWingsASecondApart) {
    BaseBoss* boss = fighting(1010);
    auto* ai = dynamic_cast<FemaleGunBossAi*>(boss->getBossAI());
    ASSERT_TRUE(ai);
    stepSeconds(1.f);
    runAlone(ai, 4);
    std::vector<float> launched(FemaleGunBossAi::kWings, -1.f);
    int next = -1;
    const int before = ai->getActionCount();
    for (int frame = 0; frame <= 8 * 60; ++frame) {
        for (int w = 0; w < FemaleGunBossAi::kWings; ++w)
            if (launched[w] < 0 && ai->getFlyingWing(w)) launched[w] = frame / 60.f;
        if (next < 0 && ai->getActionCount() != before) next = frame;
        // A wing that struck the player is gone.
        if (frame == 3 * 60)
            if (DirectBullet* wing = ai->getFlyingWing(0)) wing->DeathForce();
        step(1);
    }
    for (int w = 0; w < FemaleGunBossAi::kWings; ++w) EXPECT_NEAR(launched[w], 1.f * w, 0.05f) << w;
    EXPECT_NEAR(next / 60.f, 6.f, 0.05f);
    EXPECT_FALSE(ai->getFlyingWing(0));
    engine::Bone* wingBone = boss->getArmature()->getBone("Layer2");
    ASSERT_TRUE(wingBone);
    EXPECT_TRUE(wingBone->isDisplayVisible());
    boss->ChangeProperty(hit(-kTough));
    step(1);
    for (int w = 0; w < FemaleGunBossAi::kWings; ++w) EXPECT_FALSE(ai->getFlyingWing(w)) << w;
}

// Yizhi's bomb sequence: bombs at 0, 3 and 6 s, the next action at 9 s.
TEST_F(BossBehaviourTest, YizhiFiresThreeBombsThenGoesOn) {
    auto* ai = dynamic_cast<YizhiBossAI*>(fighting(1013)->getBossAI());
    ASSERT_TRUE(ai && ai->getGun());
    runAlone(ai, 1);
    std::vector<float> shots;
    std::size_t guns = ai->getGun()->getChildrenCount();
    float next = -1.f;
    const int before = ai->getActionCount();
    for (int frame = 0; frame <= 10 * 60 && next < 0; ++frame) {
        if (ai->getGun()->getChildrenCount() > guns) shots.push_back(frame / 60.f);
        guns = ai->getGun()->getChildrenCount();
        if (ai->getActionCount() != before) next = frame / 60.f;
        step(1);
    }
    ASSERT_EQ(shots.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(shots[i], 3.f * i, 0.05f);
    EXPECT_NEAR(next, 9.f, 0.05f);
}

// The bone warrior's action 5: five aimed skulls 3 s apart, then the next action.
TEST_F(BossBehaviourTest, TheBoneWarriorAimsFiveSkullsThreeSecondsApart) {
    BaseBoss* boss = fighting(1003);
    auto* ai = dynamic_cast<BoneWarriorAI*>(boss->getBossAI());
    ASSERT_TRUE(ai);
    runAlone(ai, 5);
    std::vector<float> skulls;
    std::size_t guns = boss->getWeapons(WeaponType_Special).size();
    float next = -1.f;
    const int before = ai->getActionCount();
    for (int frame = 0; frame <= 16 * 60 && next < 0; ++frame) {
        const std::size_t now = boss->getWeapons(WeaponType_Special).size();
        if (ai->getActionCount() != before) {
            next = frame / 60.f;
            break;
        }
        if (now > guns) skulls.push_back(frame / 60.f);
        guns = now;
        step(1);
    }
    ASSERT_EQ(skulls.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(skulls[i], 3.f * i, 0.05f);
    EXPECT_NEAR(next, 15.f, 0.05f);
}

// The double gun's alternating shots: the animation holds for 1 s after each pair until ten
// shots are counted, then the next action follows.
TEST_F(BossBehaviourTest, TheDoubleGunPausesASecondBetweenPairsUntilTenShots) {
    for (int tag : {2, 3}) {
        SCOPED_TRACE(tag);
        BaseBoss* boss = fighting(tag == 2 ? 1015 : 1016);
        auto* ai = dynamic_cast<DoubleGunBossAI*>(boss->getBossAI());
        ASSERT_TRUE(ai);
        runAlone(ai, tag);
        std::map<int, int> pausedFramesAt;
        int shots = 0;
        const int before = ai->getActionCount();
        for (int frame = 0; frame <= 30 * 60 && ai->getActionCount() == before; ++frame) {
            shots = ai->getShotCount();
            if (boss->getArmature()->getAnimation()->isPaused()) ++pausedFramesAt[shots];
            step(1);
        }
        EXPECT_NE(ai->getActionCount(), before);
        EXPECT_EQ(shots, 10);
        for (int shots : {2, 4, 6, 8}) EXPECT_NEAR(pausedFramesAt[shots], 60, 2) << shots;
        boss->RealDead();
        step(2);
    }
}

// The eye boss's action 6: four volleys of four telescopic lasers, the next action at 20 s.
TEST_F(BossBehaviourTest, TheEyeBossFiresFourVolleysAndGoesOnAtTwentySeconds) {
    BaseBoss* boss = fighting(1012);
    auto* ai = dynamic_cast<EyeBossAi*>(boss->getBossAI());
    ASSERT_TRUE(ai);
    runAlone(ai, 6);
    int opened = 0;
    bool wasOpen = false;
    const int before = ai->getActionCount();
    float next = -1.f;
    for (int frame = 0; frame <= 21 * 60 && next < 0; ++frame) {
        const bool open = ai->getEye(0)->isOpen();
        opened += open && !wasOpen;
        wasOpen = open;
        if (ai->getActionCount() != before) next = frame / 60.f;
        step(1);
    }
    EXPECT_EQ(opened, 4);
    EXPECT_NEAR(next, 20.f, 0.05f);
}

// An event no animation is meant to send changes nothing; the ones that are still work.
TEST_F(BossBehaviourTest, AnUnknownFrameEventIsIgnored) {
    BaseBoss* boss = fighting(1015);
    auto* ai = dynamic_cast<DoubleGunBossAI*>(boss->getBossAI());
    ASSERT_TRUE(ai);
    runAlone(ai, 2);
    ai->onFrameEvent("end");
    const int shots = ai->getShotCount();
    const int actions = ai->getActionCount();
    for (const char* event : {"", "boom", "SHOOTL", "attack", "pause"}) ai->onFrameEvent(event);
    step(1);
    EXPECT_EQ(ai->getShotCount(), shots);
    EXPECT_EQ(ai->getActionCount(), actions);
    ai->onFrameEvent("shootL");
    EXPECT_EQ(ai->getShotCount(), shots + 1);
}

// The eye boss's spinning sprays, from every eye, belong to the boss: its death clears them.
TEST_F(BossBehaviourTest, TheEyeBossSpraysDieWithIt) {
    BaseBoss* boss = fighting(1011);
    BossAI* ai = boss->getBossAI();
    runAlone(ai, 4);
    stepSeconds(4.f);
    const auto sprays = [] {
        int n = 0;
        for (engine::Node* child : UIController::getInstance()->getEffectsLayer()->getChildren())
            if (auto* bullet = dynamic_cast<Bullet*>(child)) n += !bullet->isDead();
        return n;
    };
    EXPECT_GT(sprays(), 12);
    boss->ChangeProperty(hit(-kTough));
    step(2);
    EXPECT_EQ(sprays(), 0);
}
