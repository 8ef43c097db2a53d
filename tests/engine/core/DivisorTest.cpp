/*
 * Checks that Divisor gives the same bits as a plain double division by a float, and that it takes
 * its multiplying path only where that is exact. Two helpers build lists of divisors and dividends
 * that reach into subnormals, infinities and NaN, and the first test tries every pair.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "engine/actions/Divisor.h"

using engine::Divisor;

namespace {
// Comparing bits tells 0.0 from -0.0, which == treats as equal.
std::uint64_t bitsOf(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// Every power of two a float can hold, both signs, with its two neighbours (not powers of two),
// and the divisors a game meets or should survive.
std::vector<float> divisorsToTry() {
    std::vector<float> divisors;
    // -149 is the exponent of the smallest subnormal float, and 127 that of the largest power of
    // two a float holds.
    for (int e = -149; e <= 127; ++e) {
        const float p = std::ldexp(1.f, e);
        for (float d : {p, std::nextafter(p, 0.f), std::nextafter(p, HUGE_VALF)}) {
            divisors.push_back(d);
            divisors.push_back(-d);
        }
    }
    const float inf = std::numeric_limits<float>::infinity();
    for (float d : {0.3f, 0.1f, 1.f / 60.f, 1.f / 3.f, 0.75f, 1.5f, 3.f, 10.f, 0.f, -0.f, inf, -inf,
                    std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::max()})
        divisors.push_back(d);
    return divisors;
}

// Doubles across the whole range: random mantissas at every exponent, the edges, and the
// elapsed times of runs of 1/60 s frames.
std::vector<double> dividendsToTry() {
    std::vector<double> xs = {0.0,
                              -0.0,
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::min(),
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    // A fixed seed, so a failing pair comes up again on the next run.
    std::mt19937_64 random(20261225);
    std::uniform_real_distribution<double> mantissa(0.5, 1.0);
    for (int e = -1074; e <= 1024; e += 3) {
        const double x = std::ldexp(mantissa(random), e);
        xs.push_back(x);
        xs.push_back(-x);
    }
    double elapsed = 0.0;
    // Adds the float 1/60 to a double, so each elapsed time carries the accumulated error of real
    // frame stepping.
    for (int frame = 0; frame < 600; ++frame) xs.push_back(elapsed += 1.f / 60.f);
    return xs;
}
}  // namespace

TEST(DivisorTest, DividesBitForBitAsTheDivisionDoes) {
    const std::vector<double> xs = dividendsToTry();
    long compared = 0;
    for (float d : divisorsToTry()) {
        const Divisor divisor(d);
        ASSERT_EQ(bitsOf(divisor.value()), bitsOf(d));
        for (double x : xs) {
            const double expected = x / d;
            const double got = divisor.divide(x);
            // Two NaNs may differ in their bits and still agree. If only one side is NaN, the
            // comparison below fails.
            if (std::isnan(expected) && std::isnan(got)) continue;
            ASSERT_EQ(bitsOf(got), bitsOf(expected)) << x << " / " << d;
            ++compared;
        }
    }
    // About 1,700 divisors times 2,000 dividends make over three million pairs; this makes sure
    // the NaN skip didn't swallow most of them.
    EXPECT_GT(compared, 1000000);
}

TEST(DivisorTest, MultipliesExactlyForPowersOfTwo) {
    struct Case {
        float divisor;
        bool multiplies;
    };
    // The reciprocal of a power of two is exact, as 1 / 0.25 = 4, so multiplying by it rounds just
    // as the division does. 1 / 0.3 is itself rounded and could change the last bit. Zero,
    // infinity and NaN must divide as well.
    const Case cases[] = {
        {0.25f, true},
        {0.5f, true},
        {1.f, true},
        {2.f, true},
        {-0.5f, true},
        {std::numeric_limits<float>::denorm_min(), true},
        {0.3f, false},
        {1.f / 60.f, false},
        {3.f, false},
        {0.f, false},
        {std::numeric_limits<float>::infinity(), false},
        {std::numeric_limits<float>::quiet_NaN(), false},
    };
    for (const Case& c : cases) EXPECT_EQ(Divisor(c.divisor).multiplies(), c.multiplies) << c.divisor;
    // A default Divisor acts as one made from 0.
    EXPECT_FALSE(Divisor().multiplies());
    EXPECT_EQ(Divisor().value(), 0.f);
}
