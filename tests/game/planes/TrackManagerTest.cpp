#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/PhysicsBody.h"
#include "tests/game/planes/EnemiesFixture.h"

using engine::Vec2;

namespace {

// The point of a cubic curve from the origin at parameter t.
Vec2 bezier(const Vec2& c1, const Vec2& c2, const Vec2& end, float t) {
    const float u = 1.f - t;
    return c1 * (3.f * u * u * t) + c2 * (3.f * u * t * t) + end * (t * t * t);
}

// A straight leg of one second to the point.
LegEntry straight(const Vec2& to, bool isLoop = false) {
    LegEntry leg = curveLeg({to * (1.f / 3.f), to * (2.f / 3.f), to}, 1.f);
    leg.isLoop = isLoop;
    return leg;
}

constexpr float kFrameSlack = 2.f / 60.f;

}  // namespace

class TrackManagerTest : public EnemiesFixture {
protected:
    // A level of one plane at (200, 900) on the trajectory, running up to the plane's arrival.
    EnemyPlane* flyOne(const std::vector<LegEntry>& legs, const std::string& name = "track") {
        PlaneEntry entry;
        entry.x = 200;
        entry.y = 900;
        entry.track = name;
        playWaves({{entry}}, {{"track", legs}});
        secondsUntil([] { return !runner()->getWavePlanes().empty(); });
        EnemyPlane* plane = wavePlane(0);
        if (plane) plane->setIsShootPending(true);
        return plane;
    }
    // The seconds, from now, of each fire call in that time: a fire clears the pending shot.
    static std::vector<float> fireTimes(EnemyPlane* plane, float seconds) {
        std::vector<float> times;
        for (int frame = 1; frame <= static_cast<int>(seconds * 60); ++frame) {
            step(1);
            if (!plane->getIsShootPending()) {
                times.push_back(frame * kFrame);
                plane->setIsShootPending(true);
            }
        }
        return times;
    }
};

// One leg without events: the plane follows the curve from where it is, fires once at its end,
// then drifts down fast.
TEST_F(TrackManagerTest, ALegWithoutEventsFiresAtItsEndAndThePlaneDriftsAwayFast) {
    const Vec2 c1(0, -100), c2(200, -100), end(200, -300);
    EnemyPlane* plane = flyOne({curveLeg({c1, c2, end}, 2.f)});
    ASSERT_TRUE(plane);
    EXPECT_TRUE(plane->getIsSingleLegTrack());
    EXPECT_TRUE(plane->getIsMoveIn());
    step(60);
    const Vec2 halfway = Vec2(200, 900) + bezier(c1, c2, end, 0.5f);
    EXPECT_NEAR(plane->getPositionX(), halfway.x, 6.f);
    EXPECT_NEAR(plane->getPositionY(), halfway.y, 6.f);

    const std::vector<float> fired = fireTimes(plane, 1.5f);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0], 1.f, kFrameSlack);
    EXPECT_FALSE(plane->getIsMoveIn());
    EXPECT_EQ(plane->getPhysicsBody()->getVelocity(), Vec2(0, -TrackManager::kDriftAfterNoEvent));
    EXPECT_LT(plane->getPositionY(), 600.f - 0.4f * TrackManager::kDriftAfterNoEvent);
}

// Events at 1 s and 3 s: the later one first, so the plane fires 3 s after the curve and again
// 1 s after that, and the next leg starts after the pause. After legs that all fired it drifts
// down slowly.
TEST_F(TrackManagerTest, EventsFireOneAfterAnotherThenThePauseThenTheNextLeg) {
    LegEntry first = straight(Vec2(0, -100));
    first.events = {1.f, 3.f};
    first.stayTime = 0.5f;
    LegEntry second = straight(Vec2(100, 0));
    second.events = {0.f};
    EnemyPlane* plane = flyOne({first, second});
    ASSERT_TRUE(plane);
    EXPECT_FALSE(plane->getIsSingleLegTrack());

    float secondLegStart = -1.f;
    std::vector<float> fired;
    for (int frame = 1; frame <= 8 * 60; ++frame) {
        step(1);
        if (!plane->getIsShootPending()) {
            fired.push_back(frame * kFrame);
            plane->setIsShootPending(true);
        }
        if (secondLegStart < 0 && plane->getPositionX() > 200.5f) secondLegStart = frame * kFrame;
    }
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_NEAR(fired[0], 1.f + 3.f, kFrameSlack);
    EXPECT_NEAR(fired[1], 1.f + 4.f, kFrameSlack);
    EXPECT_NEAR(secondLegStart, 1.f + 4.f + 0.5f, kFrameSlack);
    EXPECT_NEAR(fired[2], 1.f + 4.f + 0.5f + 1.f, kFrameSlack);
    EXPECT_EQ(plane->getPhysicsBody()->getVelocity(), Vec2(0, -TrackManager::kDriftAfterEvents));
}

// Legs A, B (isLoop), C, D: A, B, C, D once, then C, D for ever.
TEST_F(TrackManagerTest, TheLegsAfterTheLoopLegRepeatForEver) {
    const std::vector<LegEntry> legs = {straight({10, 0}), straight({20, 0}, true), straight({40, 0}),
                                        straight({-40, 0})};
    EnemyPlane* plane = flyOne(legs);
    ASSERT_TRUE(plane);
    // The plane's move over the middle half of each second is half of that second's leg.
    std::vector<float> flown;
    for (int second = 0; second < 10; ++second) {
        step(15);
        const float from = plane->getPositionX();
        step(30);
        flown.push_back(2.f * (plane->getPositionX() - from));
        step(15);
    }
    const float expected[] = {10, 20, 40, -40, 40, -40, 40, -40, 40, -40};
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(flown[i], expected[i], 1.f) << "second " << i;
    EXPECT_EQ(plane->getTrackManager()->getLoopLegCount(), 2u);
    EXPECT_EQ(plane->getPhysicsBody()->getVelocity(), Vec2());
}

// A trajectory id that no trajectory has leaves the plane where it was put.
TEST_F(TrackManagerTest, AnUnknownTrajectoryLeavesThePlaneInPlace) {
    EnemyPlane* plane = flyOne({straight({0, -100})}, "nowhere");
    ASSERT_TRUE(plane);
    EXPECT_EQ(plane->getTrackManager()->getLegCount(), 0u);
    EXPECT_TRUE(fireTimes(plane, 3.f).empty());
    EXPECT_EQ(plane->getPosition(), Vec2(200, 900));
    EXPECT_EQ(plane->getPhysicsBody()->getVelocity(), Vec2());
}
