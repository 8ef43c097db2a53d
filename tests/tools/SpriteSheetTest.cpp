/*
 * Checks how artkit packs pictures into sheets and writes the plist files that describe sheets and
 * particles. The packer is tested on bare sizes, by the geometry of its placements. The file
 * writers are tested by a round trip: output goes to a temporary folder, the engine's root is
 * pointed there, and what the engine loads is compared with the input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "EngineFrames.h"
#include "TempDir.h"
#include "artkit/ParticlePlist.h"
#include "artkit/SheetPacker.h"

using namespace artkit;

namespace {

// Placements must come back in the order of the sizes, as they are compared by index. An ASSERT in
// here leaves only this helper, so the caller still goes on to its next set.
void expectInsideAndApart(const PackResult& pack, const std::vector<std::pair<int, int>>& sizes,
                          int padding) {
    ASSERT_TRUE(pack.ok);
    ASSERT_EQ(pack.placements.size(), sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const IntRect& r = pack.placements[i];
        EXPECT_EQ(r.w, sizes[i].first);
        EXPECT_EQ(r.h, sizes[i].second);
        EXPECT_GE(r.x, padding);
        EXPECT_GE(r.y, padding);
        EXPECT_LE(r.x + r.w + padding, pack.width);
        EXPECT_LE(r.y + r.h + padding, pack.height);
        // Growing one rectangle by the padding on each side turns the overlap test into a check
        // for a gap of at least that width. The gap is symmetric, so each pair is tested once.
        IntRect grown{r.x - padding, r.y - padding, r.w + 2 * padding, r.h + 2 * padding};
        for (std::size_t j = i + 1; j < sizes.size(); ++j)
            EXPECT_FALSE(grown.intersects(pack.placements[j])) << i << " " << j;
    }
}

}  // namespace

TEST(SheetPacker, RectanglesStayInsideAndApart) {
    // The fixed seed repeats the same random sequence in each run, so a failure can be reproduced.
    // Widths run from 1 to 120 and heights from 1 to 90.
    std::mt19937 rng(5);
    std::vector<std::pair<int, int>> mixed;
    for (int i = 0; i < 60; ++i) mixed.emplace_back(1 + rng() % 120, 1 + rng() % 90);
    const std::vector<std::vector<std::pair<int, int>>> sets = {
        mixed,
        {{1, 1}},
        std::vector<std::pair<int, int>>(15, {150, 150}),  // one animation's equal frames
        {{1000, 10}, {10, 1000}, {300, 300}},              // long thin pieces
        {{2040, 2040}},                                    // fills a 2048 sheet with its padding
    };
    for (const auto& sizes : sets) expectInsideAndApart(packRects(sizes, 2), sizes, 2);
}

TEST(SheetPacker, PowerOfTwoSheetsAndFailureWhenTooBig) {
    PackResult pack = packRects({{100, 60}, {30, 30}}, 2);
    ASSERT_TRUE(pack.ok);
    // n & (n - 1) clears the lowest set bit, so it is 0 for a power of two: 128 & 127 is 0, while
    // 96 & 95 is 64.
    EXPECT_EQ(pack.width & (pack.width - 1), 0);
    EXPECT_EQ(pack.height & (pack.height - 1), 0);
    EXPECT_FALSE(packRects({{5000, 10}}, 2, 4096).ok);
    // Each of these pieces would fit alone, but 40 million pixels exceed the roughly 16.8 million
    // of a 4096 by 4096 sheet. The case before fails on width alone, and an empty list counts as
    // success.
    EXPECT_FALSE(packRects(std::vector<std::pair<int, int>>(40, {1000, 1000}), 2, 4096).ok);
    EXPECT_TRUE(packRects({}, 2).ok);
}

TEST_F(EngineFrames, SheetLoadsThroughTheFrameCacheWithItsLayout) {
    // Three frames: a dot far from the middle of a big frame (trimmed, with an offset), a full
    // frame, and an empty one. Each frame must come back with its source size and show its
    // pixels at the same place within the frame as drawn.
    TempDir dir;
    Canvas dot(90, 60), full(7, 5, rgba(0, 1, 0, 1)), empty(16, 16);
    for (int y = 40; y < 44; ++y)
        for (int x = 10; x < 13; ++x) dot.at(x, y) = rgba(1, 0, 0, 1);
    SpriteSheet sheet;
    sheet.add("dot.png", dot);
    sheet.add("full.png", full);
    sheet.add("empty.png", empty);
    ASSERT_TRUE(sheet.write(dir.file("sheet.png"), dir.file("sheet.plist")));

    // From here on bare file names resolve inside the temporary folder. That folder is deleted
    // when the test body ends, before TearDown restores the root.
    useRoot(dir.path());
    auto* cache = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
    struct Expect {
        const char* name;
        const Canvas* source;
    } frames[] = {{"dot.png", &dot}, {"full.png", &full}, {"empty.png", &empty}};
    for (const Expect& e : frames) {
        engine::SpriteFrame* f = cache->getSpriteFrameByName(e.name);
        ASSERT_NE(f, nullptr) << e.name;
        EXPECT_EQ(f->getOriginalSize().width, e.source->width()) << e.name;
        EXPECT_EQ(f->getOriginalSize().height, e.source->height()) << e.name;
        const engine::Image& image = f->getTexture()->getImage();
        const engine::Rect& r = f->getRect();
        // Where the sprite draws the region inside its frame (bottom-left origin, as Sprite does).
        float left = (f->getOriginalSize().width - r.size.width) * 0.5f + f->getOffset().x;
        // The offset runs from the centre of the frame to the centre of the region, with y
        // pointing up. For the dot, left is 43.5 - 33.5 = 10 and bottom is 28 - 12 = 16. Canvas
        // rows count downwards, so top is 60 - 16 - 4 = 40, the row where the dot was drawn.
        float bottom = (f->getOriginalSize().height - r.size.height) * 0.5f + f->getOffset().y;
        float top = e.source->height() - bottom - r.size.height;
        for (int y = 0; y < static_cast<int>(r.size.height); ++y)
            for (int x = 0; x < static_cast<int>(r.size.width); ++x) {
                // Pixels are four bytes each, stored row by row across the whole sheet, so the row
                // is multiplied by the sheet's width and not the region's. Byte 0 is red and byte
                // 3 alpha.
                const std::uint8_t* px = &image.pixels[((static_cast<int>(r.origin.y) + y) * image.width +
                                                        static_cast<int>(r.origin.x) + x) *
                                                       4];
                const Rgba& want = e.source->at(static_cast<int>(left) + x, static_cast<int>(top) + y);
                ASSERT_EQ(px[3], std::lround(want.a * 255)) << e.name << " at " << x << "," << y;
                ASSERT_EQ(px[0], std::lround(want.r * 255)) << e.name;
            }
    }
    // The pixel comparison would also pass for an untrimmed frame; these sizes prove that the 90
    // by 60 picture was cut down to its 3 by 4 dot.
    EXPECT_EQ(cache->getSpriteFrameByName("dot.png")->getRect().size.width, 3.f);
    EXPECT_EQ(cache->getSpriteFrameByName("dot.png")->getRect().size.height, 4.f);
}

TEST_F(EngineFrames, ParticleFileReadsBackThroughThePlistReader) {
    TempDir dir;
    ParticleEmitter e;
    // emissionRate is deliberately not set here, so the last check sees the value that the writer
    // derives from this count.
    e.maxParticles = 42;
    e.angleVariance = 12.5f;
    e.startColor = {1.f, 0.5f, 0.25f, 0.75f};
    e.blendFuncDestination = kBlendOneMinusSrcAlpha;
    // The ampersand is special in XML, so the name survives only if the writer escapes it and the
    // reader turns it back.
    e.textureFileName = "spark & glow.png";
    ASSERT_TRUE(writeParticlePlist(e, dir.file("fx.plist")));
    useRoot(dir.path());
    engine::ValueMap d = engine::FileUtils::getInstance()->getValueMapFromFile("fx.plist");
    EXPECT_EQ(engine::valueForKey(d, "maxParticles").asInt(), 42);
    EXPECT_FLOAT_EQ(engine::valueForKey(d, "angleVariance").asFloat(), 12.5f);
    EXPECT_FLOAT_EQ(engine::valueForKey(d, "startColorBlue").asFloat(), 0.25f);
    EXPECT_EQ(engine::valueForKey(d, "blendFuncDestination").asInt(), 771);
    EXPECT_EQ(engine::valueForKey(d, "textureFileName").asString(), "spark & glow.png");
    // Unset rate: one lifetime's worth of particles per lifetime.
    EXPECT_FLOAT_EQ(engine::valueForKey(d, "emissionRate").asFloat(), 42.f);
}
