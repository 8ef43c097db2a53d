/*
 * Checks how a particle store that is read by field and index ages, compacts and empties itself.
 * Particles go in through push, age subtracts time and reports whether a life ran out, and
 * removeDead then closes the gaps. Values are compared exactly, which works because the numbers
 * used are small enough for a float to hold without rounding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/particles/ParticleBlocks.h"

namespace {

using engine::Particle;
using engine::ParticleBlocks;

// A particle whose every field tells which one it is (field f of particle id holds id * 100 + f),
// with the given time to live.
Particle numbered(int id, float life) {
    // Offset 16 is left out below because that slot holds the life. The offsets follow the order
    // of ParticleBlocks::Field, so reordering that enum breaks the comparison by field number.
    const float b = id * 100.f;
    Particle p;
    p.pos = {b + 0, b + 1};
    p.start = {b + 2, b + 3};
    p.color = {b + 4, b + 5, b + 6, b + 7};
    p.deltaColor = {b + 8, b + 9, b + 10, b + 11};
    p.size = b + 12;
    p.deltaSize = b + 13;
    p.rotation = b + 14;
    p.deltaRotation = b + 15;
    p.timeToLive = life;
    p.dir = {b + 17, b + 18};
    p.radialAccel = b + 19;
    p.tangentialAccel = b + 20;
    p.angle = b + 21;
    p.degreesPerSecond = b + 22;
    p.radius = b + 23;
    p.deltaRadius = b + 24;
    return p;
}

TEST(ParticleBlocks, RemovingTheDeadKeepsTheOthersInOrderWithAllTheirFields) {
    ParticleBlocks blocks;
    // Ids 0, 3 and 7 are dead from the start: one at the front, one at exactly zero, one near the
    // end.
    const float lives[] = {-1.f, 5.f, 6.f, 0.f, 7.f, 8.f, 9.f, -0.5f, 10.f};
    for (int id = 0; id < 9; ++id) blocks.push(numbered(id, lives[id]));
    blocks.removeDead();
    const int survivors[] = {1, 2, 4, 5, 6, 8};
    ASSERT_EQ(blocks.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        for (std::size_t f = 0; f < ParticleBlocks::kFieldCount; ++f) {
            const auto field = static_cast<ParticleBlocks::Field>(f);
            const float expected =
                field == ParticleBlocks::TimeToLive ? lives[survivors[i]] : survivors[i] * 100.f + f;
            EXPECT_EQ(blocks.at(field, i), expected) << "particle " << i << " field " << f;
        }
    }
    // The lanes freed at the end never count as dead, however long they are aged.
    EXPECT_FALSE(blocks.age(4.f));
    // The shortest life left is 5, so ageing by 4 leaves 1 and this call brings it to exactly 0.
    EXPECT_TRUE(blocks.age(1.f));  // particle 1 (life 5) has run out now
}

TEST(ParticleBlocks, ALifeRunsOutAtZeroAndNeverWhenNotANumber) {
    struct Case {
        float life;
        float dt;
        bool runsOut;
    } cases[] = {
        {1.f, 0.5f, false},
        {1.f, 1.f, true},
        {1.f, 2.f, true},
        {std::nanf(""), 1.f, false},
    };
    for (const Case& c : cases) {
        ParticleBlocks blocks;
        blocks.push(numbered(1, 50.f));
        blocks.push(numbered(2, c.life));
        // The first particle has 50 to live, so the second alone decides the result. Comparisons
        // with NaN are false, so a test for life <= 0 keeps such a particle, while one written as
        // !(life > 0) would drop it.
        EXPECT_EQ(blocks.age(c.dt), c.runsOut) << c.life << " - " << c.dt;
        blocks.removeDead();
        EXPECT_EQ(blocks.size(), c.runsOut ? 1u : 2u);
    }
}

TEST(ParticleBlocks, RatesOfChangeAreForgottenOnceEveryParticleIsGone) {
    ParticleBlocks blocks;
    Particle still;
    still.timeToLive = 1.f;
    blocks.push(still);
    EXPECT_FALSE(blocks.anyNonZero(ParticleBlocks::DeltaAlpha));
    Particle fading = still;
    fading.deltaColor.a = -1.f;
    blocks.push(fading);
    EXPECT_TRUE(blocks.anyNonZero(ParticleBlocks::DeltaAlpha));
    blocks.truncate(1);
    EXPECT_TRUE(blocks.anyNonZero(ParticleBlocks::DeltaAlpha));  // some may still have it
    // A true answer only means that a particle with a rate may be present; emptying the store is
    // what resets it.
    blocks.clear();
    EXPECT_FALSE(blocks.anyNonZero(ParticleBlocks::DeltaAlpha));
    blocks.push(still);
    EXPECT_FALSE(blocks.anyNonZero(ParticleBlocks::DeltaAlpha));
}

}  // namespace
