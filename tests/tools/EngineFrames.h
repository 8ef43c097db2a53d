#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

// Loads files through the engine from a folder of our choosing, and leaves the engine's caches
// and resource root as they were.
class EngineFrames : public ::testing::Test {
protected:
    void TearDown() override {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        if (changedRoot_) engine::FileUtils::getInstance()->setResourceRoot(previousRoot_);
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }
    void useRoot(const std::string& root) {
        if (!changedRoot_) previousRoot_ = engine::FileUtils::getInstance()->getResourceRoot();
        changedRoot_ = true;
        engine::FileUtils::getInstance()->setResourceRoot(root);
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }

private:
    std::string previousRoot_;
    bool changedRoot_ = false;
};
