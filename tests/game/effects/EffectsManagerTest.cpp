/*
 * Checks the effect helpers by running them on nodes of a live battle and counting frames: shakes,
 * particle systems, frame animations, one-shot blasts and the pickup flash. Most checks sit a
 * frame or two on either side of the moment when an effect should end, because game time moves in
 * whole frames of 1/60 s. Effects remove themselves from their parent, so tests hold them in a
 * RefPtr or count the parent's children. The particle and animation caches are shared state: some
 * checks depend on what earlier lines of the same test have or haven't cached.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/particles/ParticleCache.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "game/battle/GameData.h"
#include "game/planes/MainPlane.h"
#include "tests/game/effects/EffectsFixture.h"

using engine::Node;
using engine::Vec2;

class EffectsManagerTest : public EffectsFixture {
protected:
    // Steps until the node's x is back where it started and stays; returns the frames that took
    // and the largest sideways swing on the way (signed, by the side it first went to).
    struct Jolts {
        int frames = 0;
        float widest = 0.f, narrowest = 1e9f;
        bool onlyRight = true;
    };
    // Watches for 120 frames, 2 s, which is longer than the longest shake tested here (10 moves of
    // 0.08 s). It doesn't stop at the first return to the start, since a shake passes through it
    // between moves.
    static Jolts followShake(Node* node) {
        Jolts j;
        const float x0 = node->getPositionX();
        int lastAway = 0;
        for (int frame = 1; frame <= 120; ++frame) {
            step(1);
            float dx = node->getPositionX() - x0;
            // The small tolerance keeps rounding in the position from counting as a swing.
            if (std::fabs(dx) > 1e-3f) {
                lastAway = frame;
                j.widest = std::max(j.widest, std::fabs(dx));
                j.onlyRight = j.onlyRight && dx > 0.f;
            }
        }
        // The frame after the last one spent away is the first one back for good. A node that
        // never moves gives 1.
        j.frames = lastAway + 1;
        return j;
    }
};

// n there-and-back moves of 0.04 s (screen) or 0.08 s (node): the shake is over after n times
// that, to the frame.
TEST_F(EffectsManagerTest, ShakesLastTheirNumberOfMoves) {
    struct Case {
        bool screen;
        float duration;
        float seconds;  // n x the time of one move
    };
    // A screen shake of 0.4 s is 10 moves of 0.04 s, and zero or a negative duration falls back to
    // the same 10. A part of a move is dropped: a node shake of 0.3 s holds 3.75 moves of 0.08 s,
    // so 3 are made and it ends after 0.24 s.
    const Case cases[] = {
        {true, 0.4f, 0.4f},   {true, 0.f, 0.4f},    {true, -0.1f, 0.4f},   {true, 0.2f, 0.2f},
        {true, 0.12f, 0.12f}, {false, 0.3f, 0.24f}, {false, 0.16f, 0.16f},
    };
    for (const Case& c : cases) {
        Node* node = Node::create();
        node->setPosition(300, 500);
        battle()->addChild(node);
        if (c.screen)
            EffectsManager::ScreenShake(node, c.duration);
        else
            EffectsManager::NodeShake(node, c.duration);
        Jolts j = followShake(node);
        // The time is turned into whole frames, so 0.24 s is 14.4 and becomes 14; the check then
        // allows one frame either way.
        int expected = static_cast<int>(std::lround(c.seconds * 60.f));
        EXPECT_NEAR(j.frames, expected, 1) << c.screen << " " << c.duration;
        if (c.screen) {
            EXPECT_GT(j.widest, 20.f) << c.duration;
            EXPECT_LE(j.widest, 95.f) << c.duration;
        } else {
            EXPECT_TRUE(j.onlyRight) << c.duration;
            EXPECT_LE(j.widest, 30.f) << c.duration;
        }
        // The node must end exactly where it began, or repeated shakes would let it drift across
        // the screen.
        EXPECT_FLOAT_EQ(node->getPositionX(), 300.f);
        node->removeFromParent();
    }
}

TEST_F(EffectsManagerTest, NodeShakeOfANegativeDurationMakesSevenToTenMovesAndOfNoNodeNothing) {
    // Passes if the call simply returns.
    EffectsManager::NodeShake(nullptr, 0.3f);
    // The number of moves is random, so several nodes are tried. Seven moves take 33.6 frames and
    // ten take 48, with one frame of slack at each end.
    for (int i = 0; i < 8; ++i) {
        Node* node = Node::create();
        battle()->addChild(node);
        EffectsManager::NodeShake(node, -1.f);
        Jolts j = followShake(node);
        EXPECT_GE(j.frames, 7 * 0.08f * 60.f - 1);
        EXPECT_LE(j.frames, 10 * 0.08f * 60.f + 1);
        node->removeFromParent();
    }
}

TEST_F(EffectsManagerTest, TheSecondRequestForAParticleFileIsACopyAndTheFilesGoWithTheBattle) {
    const std::string file = "particla/BossExpl/test3.plist";
    engine::RefPtr<engine::ParticleSystem> first = ParticleManager::getInstance()->getParticle(file);
    engine::RefPtr<engine::ParticleSystem> second = ParticleManager::getInstance()->getParticle(file);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(second->getTotalParticles(), first->getTotalParticles());
    // The copy has its own settings but shares the texture with the first system.
    EXPECT_EQ(second->getConfig().texture.get(), first->getConfig().texture.get());
    // One caller's change stays its own.
    first->setPositionType(engine::ParticlePositionType::Grouped);
    EXPECT_NE(ParticleManager::getInstance()->getParticle(file)->getPositionType(),
              engine::ParticlePositionType::Grouped);
    EXPECT_EQ(ParticleManager::getInstance()->getParticle("particla/none/missing.plist"), nullptr);

    // The files read go with the battle.
    EXPECT_TRUE(engine::ParticleCache::getInstance()->isCached(file));
    director()->reset();
    // Objects let go by the reset can stay alive in the autorelease pool until it is drained, so
    // the cache is asked only after that.
    engine::AutoreleasePool::getInstance()->drain();
    EXPECT_FALSE(engine::ParticleCache::getInstance()->isCached(file));
}

TEST_F(EffectsManagerTest, AddedParticlesSitWhereAskedAndGoWhenTheirTimeIsUp) {
    Node* parent = Node::create();
    battle()->addChild(parent);
    // The three systems cover the ways to end: the first isn't told to remove itself and stays,
    // the second is given a time, and the third is given 0 and so goes by the duration in its own
    // file.
    engine::RefPtr<engine::ParticleSystem> kept =
        EffectsManager::addParticle("particla/BossExpl/test1.plist", parent, Vec2(10, 20), false, 0.f, 7);
    engine::RefPtr<engine::ParticleSystem> timed =
        EffectsManager::addParticle("particla/BossExpl/test1.plist", parent, Vec2(), true, 0.5f, 0);
    engine::RefPtr<engine::ParticleSystem> ownTime =
        EffectsManager::addParticle("particla/BossExpl/test1.plist", parent, Vec2(), true, 0.f, 0);
    ASSERT_TRUE(kept && timed && ownTime);
    EXPECT_EQ(kept->getParent(), parent);
    EXPECT_EQ(kept->getPosition(), Vec2(10, 20));
    EXPECT_EQ(kept->getLocalZOrder(), 7);
    EXPECT_EQ(EffectsManager::addParticle("particla/BossExpl/test1.plist", nullptr, Vec2(), false, 0.f, 0),
              nullptr);

    // Stops two frames short of 0.7 s; the three steps that follow end one frame past it.
    stepSeconds(0.7f - 2 * kFrame);
    EXPECT_EQ(timed->getParent(), parent);
    step(3);
    EXPECT_EQ(timed->getParent(), nullptr);  // 0.5 + 0.2 s

    const engine::ParticleConfig& c = ownTime->getConfig();
    // The sum below is a lifetime only if the file's emission ends by itself.
    ASSERT_GT(c.duration, 0.f);
    // A particle sent out at the very end can live for life plus lifeVar, so the system may go
    // only after all three times. The 0.7 s already stepped are slack.
    stepSeconds(c.duration + c.life + c.lifeVar);
    EXPECT_EQ(ownTime->getParent(), nullptr);
    EXPECT_EQ(kept->getParent(), parent);
}

TEST_F(EffectsManagerTest, FrameAnimationsCountTheirFramesAndRestoreThePicture) {
    // The range form: frames 2 to 4.
    engine::Animate* range = EffectsManager::getFramesAnimation("PlaneDeadExpl_", 5, 0.1f, 2, 1, false);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->getAnimation()->getFrames().size(), 3u);
    EXPECT_FLOAT_EQ(range->getDuration(), 0.3f);
    // Past the last frame of the sheet (17) the frames are left out.
    EXPECT_EQ(EffectsManager::getFramesAnimation("PlaneDeadExpl_", 30, 0.1f, 0, 2, false)
                  ->getAnimation()
                  ->getFrames()
                  .size(),
              18u);
    // With not one frame found there is no animation at all, so callers must expect null before
    // running the result.
    EXPECT_EQ(EffectsManager::getFramesAnimation("noSuchFrames_", 5, 0.1f, 0, 1, false), nullptr);
    // This must come before the counting form below, which does fill the cache under this name.
    EXPECT_EQ(engine::AnimationCache::getInstance()->getAnimation("PlaneDeadExpl_"),
              nullptr);  // kept nothing

    // The counting form finds all 18 and keeps them; the range form then reuses them.
    engine::Animate* all = EffectsManager::getFramesAnimation("PlaneDeadExpl_", 1.f / 60.f, 3, false);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->getAnimation()->getFrames().size(), 18u);
    // The duration covers all the loops: 3 times 18 frames of 1/60 s is 0.9 s.
    EXPECT_FLOAT_EQ(all->getDuration(), 3 * 18 / 60.f);
    ASSERT_NE(engine::AnimationCache::getInstance()->getAnimation("PlaneDeadExpl_"), nullptr);
    // Frames 2 to 4 are asked for, yet all 18 come back: with the last argument true, an animation
    // cached under the name wins over the range.
    EXPECT_EQ(EffectsManager::getFramesAnimation("PlaneDeadExpl_", 5, 0.1f, 2, 1, true)
                  ->getAnimation()
                  ->getFrames()
                  .size(),
              18u);

    // Once through, then the sprite shows its own picture again; a negative count loops for ever.
    engine::Sprite* sprite = engine::Sprite::create("weapon.png");
    battle()->addChild(sprite);
    engine::RefPtr<engine::SpriteFrame> own = sprite->getSpriteFrame();
    sprite->runAction(EffectsManager::getFramesAnimation("lightingEff_", 3, 0.1f, 0, 1, false));
    step(1);
    // One frame in, the sprite must show the effect; 0.3 s later, after three frames of 0.1 s, its
    // own picture must be back.
    EXPECT_FALSE(sprite->isFrameDisplayed(own));
    stepSeconds(0.3f);
    EXPECT_TRUE(sprite->isFrameDisplayed(own));
    engine::Animate* forever = EffectsManager::getFramesAnimation("lightingEff_", 3, 0.1f, 0, -1, false);
    sprite->runAction(forever);
    // 5 s is more than sixteen rounds of 0.3 s, so an animation with any small finite count would
    // be done.
    stepSeconds(5.f);
    EXPECT_FALSE(forever->isDone());
}

TEST_F(EffectsManagerTest, OneShotBlastsAndSparksPlayTheirFramesOnceAndGo) {
    EffectsManager* layer = effects();
    const std::size_t before = battle()->getChildrenCount();
    layer->displayDeathExplosion(Vec2(200, 300));
    ASSERT_EQ(battle()->getChildrenCount(), before + 1);
    // The blast is asked of the effects layer but lands on the battle layer, where a new child is
    // the last in the list.
    Node* blast = battle()->getChildren().back();
    EXPECT_EQ(blast->getPosition(), Vec2(200, 300));
    // 18 frames of 1/60 s make 0.3 s; this looks one frame before the end, and the two steps below
    // go one frame past it.
    stepSeconds(18 / 60.f - kFrame);
    EXPECT_EQ(battle()->getChildrenCount(), before + 1);
    step(2);
    EXPECT_EQ(battle()->getChildrenCount(), before);

    Node* target = engine::Sprite::create("weapon.png");
    battle()->addChild(target);
    layer->displayLightingEff(target);
    ASSERT_EQ(target->getChildrenCount(), 1u);
    const engine::Size& size = target->getContentSize();
    EXPECT_EQ(target->getChildren()[0]->getPosition(), Vec2(size.width / 2, size.height / 2));
    // 3/72 s is 2.5 frames of game time, so four steps are enough for the sparks to finish and go.
    step(4);  // three frames of 1/72 s
    EXPECT_EQ(target->getChildrenCount(), 0u);
    layer->displayLightingEff(nullptr);
}

TEST_F(EffectsManagerTest, ThePickupFlashShowsOnThePlayerPlaneInItsColour) {
    EffectsManager* layer = effects();
    layer->playEffGetRewards(1);  // no player plane: nothing to show it on

    engine::RefPtr<MainPlane> plane = MainPlane::create(1);
    battle()->addChild(plane);
    GameData::getInstance()->setMainPlane(plane);
    // The flashes are the pictures of the reward effect among the plane's own children.
    auto flashesOn = [&plane] {
        std::vector<engine::Sprite*> found;
        engine::TextureCache* textures = engine::TextureCache::getInstance();
        // The texture cache hands out one texture for each path, so comparing pointers tells the
        // flashes from the plane's own sprites.
        for (engine::Sprite* sprite : childrenOf<engine::Sprite>(plane))
            for (const char* picture : {"Effect/getRewards/yellow1.png", "Effect/getRewards/yellow2.png"})
                if (sprite->getTexture() == textures->addImage(picture)) found.push_back(sprite);
        return found;
    };
    const std::size_t ownChildren = plane->getChildrenCount();
    // Colour 4 has no flash, so the plane must gain no child.
    layer->playEffGetRewards(4);
    EXPECT_EQ(plane->getChildrenCount(), ownChildren);

    layer->playEffGetRewards(2);
    auto flashes = flashesOn();
    ASSERT_EQ(flashes.size(), 2u);
    // The two are told apart by their z-order, so the test doesn't depend on the order in which
    // they were added.
    engine::Sprite* big =
        flashes[0]->getLocalZOrder() > flashes[1]->getLocalZOrder() ? flashes[0] : flashes[1];
    engine::Sprite* small = big == flashes[0] ? flashes[1] : flashes[0];
    EXPECT_EQ(small->getLocalZOrder(), -2);
    EXPECT_EQ(big->getLocalZOrder(), 1);
    EXPECT_EQ(big->getOpacity(), 200);
    const engine::Size& size = plane->getContentSize();
    EXPECT_EQ(big->getPosition(), Vec2(size.width * 0.5f, size.height * 0.8f));
    EXPECT_EQ(big->getTexture(),
              engine::TextureCache::getInstance()->addImage("Effect/getRewards/yellow1.png"));
    EXPECT_EQ(small->getTexture(),
              engine::TextureCache::getInstance()->addImage("Effect/getRewards/yellow2.png"));

    stepSeconds(0.1f);
    // Both flashes reach full size at 0.1 s, the big one at 5 and the small one at 3; the
    // tolerance covers a frame that doesn't land exactly on the end.
    EXPECT_NEAR(big->getScale(), 5.f, 0.05f);
    EXPECT_NEAR(small->getScale(), 3.f, 0.05f);
    stepSeconds(0.3f + kFrame);
    EXPECT_EQ(flashesOn().size(), 1u);  // the small one is gone after 0.4 s
    stepSeconds(0.2f + kFrame);
    EXPECT_TRUE(flashesOn().empty());  // the big one after 0.6 s
    // GameData is shared and outlasts this test's plane, so the plane is taken out of it before
    // the reference here ends.
    GameData::getInstance()->setMainPlane(nullptr);
}
