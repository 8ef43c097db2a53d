/*
 * Checks how a resource description is turned into what a sprite shows: a single frame, a looping
 * or counted animation, or nothing. Frames come from a sheet loaded into the shared frame cache,
 * and built animations are kept in the shared animation cache under the resource's name. Tests
 * apply a resource to a sprite in a running scene, step time, then look at the displayed frame,
 * the running actions and the cached animation.
 */
#include <gtest/gtest.h>

#include "engine/render/Animation.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/app/DrawSpriteUtil.h"
#include "game/app/GameResource.h"
#include "tests/game/support/GameFixture.h"

// The drops' sheet holds the coin frames "gold_1_1.png" to "gold_1_8.png" and the shield
// pickup "drop_item_shield.png".
class DrawSpriteUtilTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The cache outlives a test. A "gold_1" left there would skip the building step, and with
        // it the showing of the first frame.
        engine::AnimationCache::getInstance()->removeAll();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Drops/DropResList.plist");
        engine::Scene* scene = engine::Scene::create();
        // The scene has to be running before actions on its sprites advance with time.
        director()->runWithScene(scene);
        step(1);
        sprite_ = engine::Sprite::create();
        scene->addChild(sprite_);
    }
    void TearDown() override {
        engine::AnimationCache::getInstance()->removeAll();
        GameFixture::TearDown();
    }
    static engine::SpriteFrame* frame(const std::string& name) {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }

    engine::Sprite* sprite_ = nullptr;
};

TEST_F(DrawSpriteUtilTest, ASingleFrameIsShownAtOnceAndOtherKindsShowNothing) {
    DrawSpriteUtil::setSpriteWithGameResource(
        sprite_, GameResource::create(1, "drop_item_shield.png", 0, 0.f, 0.f, false));
    EXPECT_TRUE(sprite_->isFrameDisplayed(frame("drop_item_shield.png")));
    EXPECT_EQ(sprite_->getNumberOfRunningActions(), 0u);

    // Neither a missing frame nor kind 3 touches the sprite: it keeps the shield from the step
    // above, and kind 3 caches no animation.
    DrawSpriteUtil::setSpriteWithGameResource(sprite_,
                                              GameResource::create(1, "no_such.png", 0, 0.f, 0.f, false));
    DrawSpriteUtil::setSpriteWithGameResource(sprite_,
                                              GameResource::create(3, "gold_1", 8, 0.1f, 0.f, false));
    EXPECT_TRUE(sprite_->isFrameDisplayed(frame("drop_item_shield.png")));
    EXPECT_EQ(sprite_->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(engine::AnimationCache::getInstance()->getAnimation("gold_1"), nullptr);
}

// A coin: its first frame at once, then its frames round and round; missing frames are skipped
// and the animation is cached under the stem with the resource's timing.
TEST_F(DrawSpriteUtilTest, ALoopingSequenceShowsItsFirstFrameAndRunsForever) {
    // Asks for 10 frames where the sheet has 8, so the last two are skipped. A loop count of 0
    // means forever.
    DrawSpriteUtil::setSpriteWithGameResource(sprite_,
                                              GameResource::create(2, "gold_1", 10, 0.1f, 0.f, false));
    EXPECT_TRUE(sprite_->isFrameDisplayed(frame("gold_1_1.png")));
    engine::Animation* coin = engine::AnimationCache::getInstance()->getAnimation("gold_1");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getFrames().size(), 8u);
    EXPECT_FLOAT_EQ(coin->getDelayPerUnit(), 0.1f);
    // A round lasts 8 x 0.1 = 0.8 seconds, so 0.45 is about the middle of the first one.
    stepSeconds(0.45f);
    EXPECT_FALSE(sprite_->isFrameDisplayed(frame("gold_1_1.png")));
    // More than twelve further rounds, and the action is still there.
    stepSeconds(10.f);
    EXPECT_EQ(sprite_->getNumberOfRunningActions(), 1u);
}

// Loops from 1 up run that many times and end; with the restore flag the sprite shows again the
// frame it had before (once the animation is cached: building it shows its first frame at once).
// The shared animation takes the latest resource's timing.
TEST_F(DrawSpriteUtilTest, ACountedSequenceEndsOnTheFrameItStartedFrom) {
    // This other sprite gets the animation built and cached first. Otherwise the building would
    // put the coin's first frame on the tested sprite, and that would be the frame restored at the
    // end instead of the shield.
    engine::Sprite* first = engine::Sprite::create();
    sprite_->getParent()->addChild(first);
    DrawSpriteUtil::setSpriteWithGameResource(first, GameResource::create(2, "gold_1", 8, 0.1f, 0.f, false));
    sprite_->setSpriteFrame(frame("drop_item_shield.png"));
    // The fraction is dropped, so 2.7 gives 2 loops. They last 2 x 8 x 0.05 = 0.8 seconds: still
    // running at 0.6, over at 0.9.
    GameResource* twice = GameResource::create(2, "gold_1", 8, 0.05f, 2.7f, true);
    EXPECT_EQ(twice->getLoops(), 2);
    DrawSpriteUtil::setSpriteWithGameResource(sprite_, twice);
    engine::Animation* coin = engine::AnimationCache::getInstance()->getAnimation("gold_1");
    ASSERT_NE(coin, nullptr);
    // The cached animation was made for the endless resource and now carries the loops and delay
    // of this one, so sprites sharing a name share the latest settings.
    EXPECT_EQ(coin->getLoops(), 2u);
    EXPECT_FLOAT_EQ(coin->getDelayPerUnit(), 0.05f);
    stepSeconds(0.6f);
    EXPECT_EQ(sprite_->getNumberOfRunningActions(), 1u);
    EXPECT_FALSE(sprite_->isFrameDisplayed(frame("drop_item_shield.png")));
    stepSeconds(0.3f);
    EXPECT_EQ(sprite_->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(sprite_->isFrameDisplayed(frame("drop_item_shield.png")));
}

TEST_F(DrawSpriteUtilTest, ASequenceWithoutAnyFrameRunsNothing) {
    sprite_->setSpriteFrame(frame("drop_item_shield.png"));
    DrawSpriteUtil::setSpriteWithGameResource(sprite_,
                                              GameResource::create(2, "no_such", 8, 0.1f, 0.f, false));
    EXPECT_EQ(sprite_->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(sprite_->isFrameDisplayed(frame("drop_item_shield.png")));
    // Frame numbers start at 1 and become part of the name: 3 gives "gold_1_3.png", while 9 has no
    // frame in the sheet and gives null.
    EXPECT_EQ(
        DrawSpriteUtil::getSpriteFrameFromResource(GameResource::create(2, "gold_1", 8, 0.1f, 0.f, false), 9),
        nullptr);
    EXPECT_EQ(
        DrawSpriteUtil::getSpriteFrameFromResource(GameResource::create(2, "gold_1", 8, 0.1f, 0.f, false), 3),
        frame("gold_1_3.png"));
}
