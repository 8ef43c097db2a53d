#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "game/planes/EnemyAiOfHoverAttack.h"
#include "game/planes/MainPlane.h"
#include "game/planes/PlaneAIFactory.h"
#include "tests/game/planes/EnemiesFixture.h"

using engine::Vec2;

class EnemyAiOfHoverAttackTest : public EnemiesFixture {
protected:
    void SetUp() override {
        EnemiesFixture::SetUp();
        startWithHoverer();
    }
    void startWithHoverer() {
        PlaneEntry hoverer;
        hoverer.x = 360;
        hoverer.y = 900;
        playWaves({{hoverer}});
        secondsUntil([] { return !runner()->getWavePlanes().empty(); });
        // The player's guns would end the tests early.
        if (EnemyPlane* plane = wavePlane(0)) plane->setInvincible(1);
    }
    static PlaneAI* give(int id) {
        return GameData::getInstance()->getPlaneAIFactory()->AddEnemyAiByIdx(wavePlane(0), id);
    }
};

// Ids 10000 to 10003 give the hovering attack at aggression 1 to 4, every step shorter the
// harder it presses; other ids give nothing.
TEST_F(EnemyAiOfHoverAttackTest, TheIdSetsTheAggressionAndTheAggressionTheTimes) {
    struct Case {
        int id;
        float aggression, hover, aim, fade, dive;
    };
    const Case cases[] = {{10000, 1, 0.9f, 0.6f, 0.06f, 0.6f},
                          {10001, 2, 0.8f, 0.5f, 0.05f, 0.5f},
                          {10003, 4, 0.6f, 0.3f, 0.03f, 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto* ai = dynamic_cast<EnemyAiOfHoverAttack*>(give(c.id));
        ASSERT_TRUE(ai);
        EXPECT_EQ(ai->getParent(), wavePlane(0));
        EXPECT_EQ(ai->getTarget(), wavePlane(0));
        EXPECT_FLOAT_EQ(ai->getAggression(), c.aggression);
        EXPECT_FLOAT_EQ(ai->hoverSeconds(), c.hover);
        EXPECT_FLOAT_EQ(ai->aimSeconds(), c.aim);
        EXPECT_FLOAT_EQ(ai->blinkFadeSeconds(), c.fade);
        EXPECT_FLOAT_EQ(ai->diveSeconds(), c.dive);
        ai->removeFromParent();
    }
    for (int id : {9999, 10004, 101}) EXPECT_EQ(give(id), nullptr) << id;
}

// Without a player the plane only sways: sideways toward a quarter of the screen and back, and
// never down.
TEST_F(EnemyAiOfHoverAttackTest, WithoutAPlayerThePlaneKeepsSwaying) {
    ASSERT_EQ(GameData::getInstance()->getMainPlane(), nullptr);
    EnemyPlane* plane = wavePlane(0);
    give(10003);
    float lowest = 720, highest = 0;
    for (int frame = 0; frame < 10 * 60; ++frame) {
        step(1);
        lowest = std::min(lowest, plane->getPositionX());
        highest = std::max(highest, plane->getPositionX());
        ASSERT_EQ(plane->getPositionY(), 900.f);
    }
    EXPECT_GE(lowest, 360.f - 0.9f * 180.f - 1.f);
    EXPECT_LE(highest, 360.f + 0.9f * 180.f + 1.f);
    EXPECT_GT(highest - lowest, 0.5f * 180.f - 1.f);
    EXPECT_EQ(plane->getChildByName(EnemyAiOfHoverAttack::kAimMarkerName), nullptr);
}

// With a player the sway ends in a crosshair that travels to just above the player and blinks;
// then the plane dives to where the player was and climbs back.
class HoverAttackOnThePlayerTest : public EnemyAiOfHoverAttackTest {
protected:
    void SetUp() override {
        keepPlayer_ = true;
        EnemyAiOfHoverAttackTest::SetUp();
    }
};

TEST_F(HoverAttackOnThePlayerTest, ThePlaneAimsAndDivesAtWhereThePlayerWas) {
    ASSERT_GT(secondsUntil([] { return GameData::getInstance()->getMainPlane() != nullptr; }), -1.f);
    stepSeconds(2);
    EnemyPlane* plane = wavePlane(0);
    ASSERT_TRUE(plane);
    give(10003);
    const float aimed = secondsUntil(
        [plane] { return plane->getChildByName(EnemyAiOfHoverAttack::kAimMarkerName) != nullptr; }, 3.f);
    // One or two sways of 0.6 s out and 0.6 s back.
    EXPECT_TRUE((aimed > 1.1f && aimed < 1.3f) || (aimed > 2.3f && aimed < 2.5f)) << aimed;
    const Vec2 player = GameData::getInstance()->getMainPlane()->convertToWorldSpaceAR(Vec2());
    const float startY = plane->getPositionY();
    engine::Node* marker = plane->getChildByName(EnemyAiOfHoverAttack::kAimMarkerName);
    stepSeconds(0.3f);
    const Vec2 markerAt = marker->convertToWorldSpaceAR(Vec2());
    EXPECT_NEAR(markerAt.x, player.x, 2.f);
    EXPECT_NEAR(markerAt.y, player.y + EnemyAiOfHoverAttack::kMarkerAbovePlayer, 2.f);

    float nearest = std::numeric_limits<float>::max(), reachedAt = 0.f;
    for (int frame = 1; frame <= 60; ++frame) {
        step(1);
        const float distance = plane->convertToWorldSpaceAR(Vec2()).distance(player);
        if (distance < nearest) {
            nearest = distance;
            reachedAt = frame * kFrame;
        }
    }
    EXPECT_LT(nearest, 3.f);
    // The blinks take 0.3 s, the dive 0.3 s.
    EXPECT_NEAR(reachedAt, 0.6f, 2.f / 60.f);
    EXPECT_FALSE(marker->isVisible());
    stepSeconds(0.3f);
    EXPECT_NEAR(plane->getPositionY(), startY, 2.f);
}
