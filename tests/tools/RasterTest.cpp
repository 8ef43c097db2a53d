/*
 * Checks artkit's drawing operations on small cases whose results can be worked out by hand:
 * blending single pixels, filling and stroking shapes, and blurring. Shapes are drawn in opaque
 * white on an empty canvas, so the alpha of a pixel is the share of it that is covered. Some tests
 * read single pixels, while others sum the alpha of the whole canvas to compare areas or total
 * energy.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "artkit/Blend.h"
#include "artkit/Canvas.h"
#include "artkit/Filters.h"
#include "artkit/Path.h"

using namespace artkit;

namespace {

// For opaque white on an empty canvas the sum is the covered area in pixels, with edge pixels
// counted by their fraction.
float totalAlpha(const Canvas& c) {
    float sum = 0.f;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) sum += c.at(x, y).a;
    return sum;
}

}  // namespace

// All colours are premultiplied: half-transparent red is {0.5, 0, 0, 0.5}, not {1, 0, 0, 0.5}.
struct BlendCase {
    const char* name;
    Rgba dst, src;
    BlendMode mode;
    Rgba expected;
};

TEST(Blend, PremultipliedModesAtAPixel) {
    // Normal adds the source to the destination times one minus source alpha: for half red over
    // blue, blue becomes 0 + 1 * 0.5 = 0.5 and alpha 0.5 + 0.5 = 1. In the additive case alpha
    // would reach 1.5 and is held at 1. Screen gives 0.5 + 0.5 - 0.25 = 0.75 for red.
    const BlendCase cases[] = {
        {"opaque source covers",
         {0.2f, 0.4f, 0.6f, 1.f},
         {1.f, 0.f, 0.f, 1.f},
         BlendMode::Normal,
         {1.f, 0.f, 0.f, 1.f}},
        {"half red over blue",
         {0.f, 0.f, 1.f, 1.f},
         {0.5f, 0.f, 0.f, 0.5f},
         BlendMode::Normal,
         {0.5f, 0.f, 0.5f, 1.f}},
        {"over transparent keeps source",
         {},
         {0.3f, 0.2f, 0.1f, 0.5f},
         BlendMode::Normal,
         {0.3f, 0.2f, 0.1f, 0.5f}},
        {"additive sums light, alpha capped",
         {0.5f, 0.5f, 0.5f, 1.f},
         {0.25f, 0.f, 0.5f, 0.5f},
         BlendMode::Additive,
         {0.75f, 0.5f, 1.f, 1.f}},
        {"multiply darkens",
         {0.5f, 1.f, 1.f, 1.f},
         {0.5f, 0.5f, 0.f, 1.f},
         BlendMode::Multiply,
         {0.25f, 0.5f, 0.f, 1.f}},
        {"multiply over transparent is the source",
         {},
         {0.4f, 0.2f, 0.f, 0.5f},
         BlendMode::Multiply,
         {0.4f, 0.2f, 0.f, 0.5f}},
        {"screen lightens",
         {0.5f, 0.f, 1.f, 1.f},
         {0.5f, 0.5f, 0.5f, 1.f},
         BlendMode::Screen,
         {0.75f, 0.5f, 1.f, 1.f}},
    };
    for (const BlendCase& c : cases) {
        Rgba got = blend(c.dst, c.src, c.mode);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.name;
        EXPECT_NEAR(got.g, c.expected.g, 1e-5f) << c.name;
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.name;
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.name;
    }
}

TEST(Raster, CoverageMatchesArea) {
    // A rectangle on half pixels: whole pixels inside, half pixels along its left and right
    // edges; a circle: its area within a fraction of a percent.
    Canvas c(40, 40);
    // The rectangle spans x 10.5 to 15.5 and y 10 to 14. Columns 10 and 15 are half covered and 11
    // to 14 fully, so each of the four rows sums to 5 and the total is 20. Row 14 is the first one
    // below and must stay exactly empty.
    c.fill(rect(10.5f, 10.f, 5.f, 4.f), rgba(1, 1, 1, 1));
    EXPECT_NEAR(c.at(10, 11).a, 0.5f, 1e-4f);
    EXPECT_NEAR(c.at(12, 11).a, 1.f, 1e-4f);
    EXPECT_NEAR(c.at(15, 11).a, 0.5f, 1e-4f);
    EXPECT_EQ(c.at(12, 14).a, 0.f);
    EXPECT_NEAR(totalAlpha(c), 20.f, 1e-3f);

    Canvas disc(100, 100);
    disc.fill(circle(50.f, 50.f, 30.f), rgba(1, 1, 1, 1));
    EXPECT_NEAR(totalAlpha(disc) / (3.14159265f * 900.f), 1.f, 0.005f);
}

TEST(Raster, HolesFollowTheFillRule) {
    // A square with a smaller square inside turning the other way is a frame under both
    // rules; turning the same way, only even-odd cuts the hole.
    Polygon outer = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
    Polygon innerSame = {{5, 5}, {15, 5}, {15, 15}, {5, 15}};
    Polygon innerReversed(innerSame.rbegin(), innerSame.rend());
    // At the centre the windings add up to 2 for equal directions, which is filled under non-zero
    // and a hole under even-odd. Opposite directions cancel to 0, a hole under both.
    struct Case {
        Polygon inner;
        FillRule rule;
        float centre;
    } cases[] = {{innerReversed, FillRule::NonZero, 0.f},
                 {innerReversed, FillRule::EvenOdd, 0.f},
                 {innerSame, FillRule::NonZero, 1.f},
                 {innerSame, FillRule::EvenOdd, 0.f}};
    for (const Case& k : cases) {
        Canvas c(20, 20);
        c.fill({outer, k.inner}, solid(rgba(1, 1, 1, 1)), BlendMode::Normal, k.rule);
        EXPECT_NEAR(c.at(10, 10).a, k.centre, 1e-4f);
        EXPECT_NEAR(c.at(2, 2).a, 1.f, 1e-4f);
    }
}

TEST(Raster, StrokeCoversItsWidthWithoutGapsAtBends) {
    // A zig-zag of gentle and sharp bends: every point along the centre line is covered, and
    // the band is as wide as asked.
    Path p;
    p.moveTo(10, 50).lineTo(40, 45).lineTo(70, 50).lineTo(80, 20).lineTo(90, 50);
    Canvas c(100, 100);
    c.fill(p.stroke(6.f), rgba(1, 1, 1, 1));
    // Walks along the first segment, (10,50) to (40,45), and the steep third one, (70,50) to
    // (80,20).
    for (float t = 0.f; t <= 1.f; t += 0.05f) {
        EXPECT_GT(c.sample(10 + 30 * t, 50 - 5 * t).a, 0.95f);
        EXPECT_GT(c.sample(70 + 10 * t, 50 - 30 * t).a, 0.95f);
    }
    // At x = 25 the centre line is at y = 47.5 and the band reaches about 3 to either side, so row
    // 48 is inside and row 54 well outside.
    EXPECT_GT(c.at(25, 48).a, 0.95f);
    EXPECT_EQ(c.at(25, 54).a, 0.f);
}

TEST(Filters, BlurKeepsEnergyAndPlace) {
    Canvas c(61, 61);
    c.at(30, 30) = rgba(1, 1, 1, 1);
    gaussianBlur(c, 4.f);
    EXPECT_NEAR(totalAlpha(c), 1.f, 0.01f);
    // The sums are not divided by the total alpha, so they also react to lost energy: losing 0.2
    // percent would turn 30 into 29.94 and fail.
    double mx = 0.0, my = 0.0;
    for (int y = 0; y < 61; ++y)
        for (int x = 0; x < 61; ++x) {
            mx += c.at(x, y).a * x;
            my += c.at(x, y).a * y;
        }
    EXPECT_NEAR(mx, 30.0, 0.05);
    EXPECT_NEAR(my, 30.0, 0.05);
    // An untouched canvas would pass every check above; this one proves that the blur did spread
    // the pixel.
    EXPECT_GT(c.at(34, 30).a, 0.f);
}
