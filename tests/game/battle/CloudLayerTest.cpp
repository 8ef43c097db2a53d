/*
 * Checks how clouds are born, move and are removed, and how dashes and slow motion change their
 * speed. The layer owns one speed, one drift and one gap for all its clouds, and a new cloud draws
 * them afresh, so a birth changes the movement of the older clouds too. The tests step frame by
 * frame and compare positions with those shared values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/battle/CloudLayer.h"
#include "tests/game/support/GameFixture.h"

using engine::Sprite;

// A cloud layer on a scene of its own.
class CloudLayerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A fixed seed makes the random draws the same in every run.
        engine::seedRandom(11);
        engine::Scene* scene = engine::Scene::create();
        director()->runWithScene(scene);
        // The scene must be running before the layer is added: adding it then enters it at once,
        // and the first cloud exists without a further step.
        step(1);
        clouds_ = CloudLayer::create();
        scene->addChild(clouds_);
    }
    CloudLayer* clouds_ = nullptr;

    // What a newly added cloud must look like, the speeds drawn with it included.
    void expectNewCloud(const Sprite* cloud, float previousDrift) const {
        EXPECT_GE(cloud->getPositionX(), 0.2f * 720.f);
        EXPECT_LE(cloud->getPositionX(), 0.8f * 720.f);
        EXPECT_LE(cloud->getPositionY(), 2.f * 1280.f);
        // A cloud born during a step may already have fallen by one frame's distance, hence the
        // lower limit just under 2560; 1e-2 covers rounding.
        EXPECT_GT(cloud->getPositionY(), 2.f * 1280.f - clouds_->getSpeed() * kFrame - 1e-2f);
        int sky = cloud->getLocalZOrder();
        EXPECT_GE(sky, 1);
        EXPECT_LE(sky, 3);
        // Sky levels 1, 2 and 3 give opacities of 150, 200 and 250.
        EXPECT_EQ(cloud->getOpacity(), sky * 50 + 100);
        EXPECT_GE(cloud->getScale(), 1.f);
        EXPECT_LT(cloud->getScale(), 7.f);
        EXPECT_GE(clouds_->getSpeed(), 0.8f * clouds_->getBaseSpeed());
        EXPECT_LT(clouds_->getSpeed(), 1.1f * clouds_->getBaseSpeed());
        EXPECT_GE(clouds_->getNextGap(), 0.8f * CloudLayer::kSpawnGap);
        EXPECT_LT(clouds_->getNextGap(), 1.2f * CloudLayer::kSpawnGap);
        // Only the size is compared: the drift may change sign from cloud to cloud but may not
        // grow.
        EXPECT_LE(std::fabs(clouds_->getDrift()), std::fabs(previousDrift));
    }
};

TEST_F(CloudLayerTest, TheFirstCloudComesOnEnteringTwoScreensHighAndTheNextAfterItsGap) {
    ASSERT_EQ(clouds_->getClouds().size(), 1u);
    const Sprite* first = clouds_->getClouds()[0];
    EXPECT_FLOAT_EQ(first->getPositionY(), 2560.f);
    expectNewCloud(first, CloudLayer::kDrift);

    // About 1600 / 750 = 2.1 s later; exactly when the distance flown reaches the gap.
    const int frames = static_cast<int>(std::ceil(clouds_->getNextGap() / (clouds_->getSpeed() * kFrame)));
    // The shortest wait is 1280 / 825, about 1.55 s, and the longest 1920 / 600 = 3.2 s, plus one
    // frame because the count is rounded up.
    EXPECT_GE(frames * kFrame, 0.8f * 1600.f / (1.1f * 750.f));
    EXPECT_LE(frames * kFrame, 1.2f * 1600.f / (0.8f * 750.f) + kFrame);
    // Stops two frames short of the computed one and then goes one past it, so rounding in the
    // summed distance cannot upset the check.
    step(frames - 2);
    EXPECT_EQ(clouds_->getClouds().size(), 1u);
    step(3);
    EXPECT_EQ(clouds_->getClouds().size(), 2u);
}

TEST_F(CloudLayerTest, CloudsFallAndDriftTogetherAndGoFarBelowTheScreen) {
    float drift = CloudLayer::kDrift;
    std::size_t most = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        // A copy is needed, because the step below can add to and remove from the layer's own
        // list. Positions are saved for the same reason.
        std::vector<Sprite*> before = clouds_->getClouds();
        std::vector<engine::Vec2> was;
        for (Sprite* cloud : before) was.push_back(cloud->getPosition());
        step(1);
        const auto& now = clouds_->getClouds();
        most = std::max(most, now.size());
        // A birth shows as a longer list, or as a different last cloud when a removal in the same
        // frame keeps the size equal.
        if (now.size() > before.size() || (!now.empty() && !before.empty() && now.back() != before.back())) {
            expectNewCloud(now.back(), drift);
            drift = clouds_->getDrift();
        }
        // Every cloud that stayed moved by the shared speed and drift (the newest cloud's).
        for (std::size_t i = 0; i < before.size(); ++i) {
            // A removed cloud may be destroyed, so only its address and its saved position are
            // used. It must have been below the limit before this step.
            if (std::find(now.begin(), now.end(), before[i]) == now.end()) {
                EXPECT_LT(was[i].y, CloudLayer::kLeaveY);
                continue;
            }
            engine::Vec2 moved = before[i]->getPosition() - was[i];
            EXPECT_NEAR(moved.y, -clouds_->getSpeed() * kFrame, 1e-2f);
            EXPECT_NEAR(moved.x, -clouds_->getDrift() * kFrame, 1e-3f);
        }
        // A cloud goes only in the step after it crosses the limit, so it may be seen up to one
        // frame's fall below it at the top speed of 825.
        for (Sprite* cloud : now)
            EXPECT_GE(cloud->getPositionY(), CloudLayer::kLeaveY - 1.1f * 750.f * kFrame);
    }
    // 3460 points from birth to removal at about 750 a second, a new one every 2.1 s or so.
    EXPECT_GE(most, 2u);
    EXPECT_LE(most, 4u);
    // Removed clouds must leave the node tree as well as the list.
    EXPECT_EQ(clouds_->getChildrenCount(), clouds_->getClouds().size());
}

TEST_F(CloudLayerTest, EachDashMakesTheCloudsSixTimesFasterAndSlowMotionSlowsThem) {
    clouds_->setIsSpeedUp();
    EXPECT_FLOAT_EQ(clouds_->getBaseSpeed(), 6 * 750.f);
    // A dash draws the speed from 0.9 of the new base upwards, a narrower range than the 0.8 a new
    // cloud may get.
    EXPECT_GE(clouds_->getSpeed(), 0.9f * 6 * 750.f);
    EXPECT_LT(clouds_->getSpeed(), 1.1f * 6 * 750.f);
    clouds_->setIsSpeedUp();
    EXPECT_FLOAT_EQ(clouds_->getBaseSpeed(), 36 * 750.f);

    scheduler()->setTimeScale(0.3f);
    const Sprite* cloud = clouds_->getClouds()[0];
    float y = cloud->getPositionY();
    step(1);
    EXPECT_NEAR(y - cloud->getPositionY(), 0.3f * clouds_->getSpeed() * kFrame, 0.5f);
}
