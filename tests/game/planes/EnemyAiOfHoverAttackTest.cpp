#include <gtest/gtest.h>

#include <algorithm>

#include "game/planes/EnemyAiOfHoverAttack.h"
#include "game/planes/PlaneAIFactory.h"
#include "tests/game/planes/EnemiesFixture.h"

using engine::Vec2;

class EnemyAiOfHoverAttackTest : public EnemiesFixture {
protected:
    void SetUp() override {
        EnemiesFixture::SetUp();
        PlaneEntry hoverer;
        hoverer.x = 360;
        hoverer.y = 900;
        playWaves({{hoverer}});
        secondsUntil([] { return !runner()->getWavePlanes().empty(); });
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
