/*
 * Runs one sprite sheet through the frame cache twice, first with a null texture and then with a
 * real one. The sheet text goes into a temporary resource folder, so the cache reads it by its
 * relative name. The failed first load must leave no trace that could block the second.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteFrameCache.h"
#include "tests/engine/support/MediaTestSupport.h"

namespace {

const char* const kSheet = "sheets/ship.plist";
// One 8 by 8 frame that covers an 8 by 8 picture. The metadata names no picture, so the texture
// has to come from the caller.
const char* const kSheetFrames = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>ship_1.png</key><dict>
      <key>frame</key><string>{{0,0},{8,8}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>sourceSize</key><string>{8,8}</string>
      <key>rotated</key><false/>
    </dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer></dict>
</dict></plist>)";

}  // namespace

using SpriteFrameCacheTest = mediatest::EngineTest;

// A sheet whose picture failed to load registers nothing and stays unloaded, so that a later
// load with its picture still gets its frames.
TEST_F(SpriteFrameCacheTest, ASheetWithoutItsTextureStaysUnloadedAndLoadsLater) {
    mediatest::TempResources files;
    files.write(kSheet, kSheetFrames);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();

    EXPECT_FALSE(cache->addSpriteFramesWithFile(kSheet, static_cast<engine::Texture2D*>(nullptr)));
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded(kSheet));
    EXPECT_EQ(cache->getSpriteFrameByName("ship_1.png"), nullptr);

    engine::Texture2D* picture = mediatest::solidTexture("sheets/ship.png", 8, 8);
    ASSERT_TRUE(cache->addSpriteFramesWithFile(kSheet, picture));
    engine::SpriteFrame* frame = cache->getSpriteFrameByName("ship_1.png");
    ASSERT_NE(frame, nullptr);
    // Compares pointers: the frame must use the very texture passed in.
    EXPECT_EQ(frame->getTexture(), picture);
}
