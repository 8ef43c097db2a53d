#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "tests/engine/support/MediaTestSupport.h"

using namespace engine;

namespace {

class EmptySceneApp : public Application {
public:
    bool applicationDidFinishLaunching() override {
        Director::getInstance()->runWithScene(Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

}  // namespace

// A picture loaded in the background arrives on the frame after the request, however long the
// decoding takes: frames cost next to nothing headless, so without waiting it would land many
// frames later, and on a different frame each run.
TEST(HeadlessRunnerTest, BackgroundLoadsCompleteOnTheNextFrame) {
    mediatest::TempResources resources;
    Image big;
    big.width = big.height = 512;
    big.pixels.resize(static_cast<std::size_t>(big.width) * big.height * 4);
    std::uint32_t noise = 12345;
    for (auto& byte : big.pixels) {
        noise = noise * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(noise >> 24);
    }
    ASSERT_TRUE(writePng(resources.prepare("big.png"), big));

    EmptySceneApp app;
    // Counted from the request: the director's frame count goes on from earlier runs.
    std::uint64_t requestedOn = 0;
    std::uint64_t arrivedOn = 0;
    HeadlessRunner::Options options;
    options.frames = 30;
    options.beforeFrame = [&requestedOn, &arrivedOn](std::uint64_t frame) {
        if (frame != 2) return;
        requestedOn = Director::getInstance()->getTotalFrames();
        TextureCache::getInstance()->addImageAsync("big.png", [&arrivedOn](Texture2D* texture) {
            if (texture) arrivedOn = Director::getInstance()->getTotalFrames();
        });
    };
    ASSERT_EQ(HeadlessRunner::run(app, options), 30);
    EXPECT_EQ(arrivedOn, requestedOn + 1);
    Director::getInstance()->reset();
    TextureCache::getInstance()->removeAllTextures();
}
