#include <gtest/gtest.h>

#include "game/weapons/Steering.h"

using engine::Vec2;

// v += (d - v) * 100 / (100 + |d| + 1): a far aim bends the flight a little, a near one a lot,
// and the result always flies at the given speed.
TEST(SteeringTest, TheTurnIsSharperTheNearerTheAim) {
    struct Case {
        Vec2 velocity, position, aim;
        Vec2 expected;
    };
    const Case cases[] = {
        // Aim 899 points to the right of a shot flying up at 100: d = (899, 0), factor 100 / 1000.
        {{0, 100}, {0, 0}, {899, 0}, Vec2(89.9f, 90.f).normalized() * 300.f},
        // Aim 99 points to the right: factor 100 / 200, halfway.
        {{0, 100}, {0, 0}, {99, 0}, Vec2(49.5f, 50.f).normalized() * 300.f},
        // Straight ahead: no turn at all.
        {{0, 100}, {10, 10}, {10, 1510}, {0, 300}},
    };
    for (const Case& c : cases) {
        const Vec2 v = steering::steer(c.velocity, c.position, c.aim, 100.f, 300.f);
        EXPECT_NEAR(v.x, c.expected.x, 0.01f);
        EXPECT_NEAR(v.y, c.expected.y, 0.01f);
        EXPECT_NEAR(v.length(), 300.f, 0.01f);
    }
    // Standing on its aim with no speed left, the shot keeps what it had.
    const Vec2 still = steering::steer({0, 0}, {5, 5}, {5, 5}, 100.f, 300.f);
    EXPECT_FLOAT_EQ(still.length(), 0.f);
}
