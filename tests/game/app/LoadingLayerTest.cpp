#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/NullAudioPlayer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "game/app/LoadingLayer.h"
#include "game/app/SoundFiles.h"
#include "tests/game/support/GameFixture.h"

namespace {

// A player whose every preload takes a while, so that a switch that does not wait for the
// sound worker would come before the last of them.
class SlowPreloads : public engine::NullAudioPlayer {
public:
    bool preloadEffect(const std::string& file) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        return NullAudioPlayer::preloadEffect(file);
    }
};

LoadingLayer* loadingLayerOf(engine::Scene* scene) {
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<LoadingLayer*>(child)) return layer;
    return nullptr;
}

// The name of one frame of a sheet, as its frame list has it.
std::string aFrameOf(const std::string& plist) {
    const engine::ValueMap sheet = engine::FileUtils::getInstance()->getValueMapFromFile(plist);
    const engine::ValueMap& frames = engine::valueForKey(sheet, "frames").asValueMap();
    return frames.empty() ? "" : frames.begin()->first;
}

}  // namespace

class LoadingLayerTest : public GameFixture {
protected:
    // Into the loading scene with the role and the type-3 card chosen; its layer.
    LoadingLayer* enterLoading(int role, int typeThreeCard) {
        NewDataMgr* data = store();
        data->setOptionRoleId(role);
        data->setOptionCardInfo(3, typeThreeCard, 1);
        NewAudio::getInstance()->setSoundEffState(true);
        GameSceneMgr::getInstance()->changeScene(GameSceneType_Loading);
        step(1);
        return loadingLayerOf(director()->getRunningScene());
    }

    // One frame, with the engine's background loads given the time to finish first.
    static void stepWithLoads() {
        engine::TextureCache::getInstance()->waitForAsyncLoads();
        engine::ArmatureDataManager::getInstance()->waitForAsyncLoads();
        step(1);
    }

    static bool inBattle() { return GameSceneMgr::getInstance()->getCurScen() == GameSceneType_Battle; }
};

// The bar fills to 100 % while the cursor rides its leading edge and stops at 95 % of its
// width; every sheet and animation counts one step; a second after the last, the battle.
TEST_F(LoadingLayerTest, TheBarFillsStepByStepAndTheCursorStopsAtNinetyFivePercent) {
    LoadingLayer* layer = enterLoading(2, 9);
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getProgressBar(), nullptr);
    ASSERT_NE(layer->getCursor(), nullptr);
    EXPECT_EQ(layer->getSheets().size() + layer->getAnimations().size(), 35u);
    const float width = layer->getProgressBar()->getContentSize().width;
    ASSERT_GT(width, 0.f);

    int partway = 0;
    int frames = 0;
    while (layer->getCount() < 35 && frames++ < 600) {
        stepWithLoads();
        const float done = layer->getProgressBar()->getPercentage() / 100.f;
        EXPECT_NEAR(done, layer->getCount() / 35.f, 1e-4f);
        EXPECT_NEAR(layer->getCursor()->getPositionX(), std::min(done, 0.95f) * width, 1e-3f);
        if (done > 0.f && done < 0.95f) ++partway;
    }
    ASSERT_EQ(layer->getCount(), 35);
    EXPECT_GT(partway, 0);
    EXPECT_FLOAT_EQ(layer->getProgressBar()->getPercentage(), 100.f);
    EXPECT_NEAR(layer->getCursor()->getPositionX(), 0.95f * width, 1e-3f);

    stepSeconds(0.9f);
    EXPECT_EQ(GameSceneMgr::getInstance()->getCurScen(), GameSceneType_Loading);
    stepSeconds(0.2f);
    EXPECT_TRUE(inBattle());
}

// Each sheet's frames are registered with the picture loaded for that very sheet: completions
// are taken in the order the pictures were asked for.
TEST_F(LoadingLayerTest, EverySheetGetsTheFramesOfItsOwnPicture) {
    LoadingLayer* layer = enterLoading(1, 7);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->getSheets().size(), 18u);
    for (int frames = 0; layer->getCount() < 18 && frames < 600; ++frames) stepWithLoads();
    for (const ResStruct& sheet : layer->getSheets()) {
        SCOPED_TRACE(sheet.first);
        const std::string frameName = aFrameOf(sheet.first);
        ASSERT_FALSE(frameName.empty());
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getTexture(), engine::TextureCache::getInstance()->getTextureForKey(sheet.second));
    }
}

// The switch waits for the sound worker: when the battle comes, every effect is preloaded; the
// new-user guide is over and the start sound plays.
TEST_F(LoadingLayerTest, TheBattleComesOnlyAfterEverySoundIsPreloaded) {
    auto* slow =
        static_cast<SlowPreloads*>(engine::AudioPlayer::setInstance(std::make_unique<SlowPreloads>()));
    ASSERT_TRUE(store()->getGuideNewUser());
    LoadingLayer* layer = enterLoading(3, 8);
    ASSERT_NE(layer, nullptr);
    for (int frames = 0; !inBattle() && frames < 600; ++frames) stepWithLoads();
    ASSERT_TRUE(inBattle());
    EXPECT_EQ(slow->filesOf(engine::AudioRequest::Kind::PreloadEffect), sounds::preloadedEffects());
    EXPECT_FALSE(store()->getGuideNewUser());
    const std::vector<std::string> played = slow->filesOf(engine::AudioRequest::Kind::PlayEffect);
    EXPECT_NE(std::find(played.begin(), played.end(), "Music/ButtonStart.ogg"), played.end());
}
