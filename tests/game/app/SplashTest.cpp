/*
 * Plays the splash scene from its first frame and checks when a tap opens the menu, that waiting
 * alone does not, and that its art is complete. The tap tests read the director's next scene,
 * because the menu waits there until a later frame shows it. The art test walks the node tree of
 * the running scene and counts what it finds.
 */
#include <gtest/gtest.h>

#include "engine/actions/Animate.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "game/app/GameFristScene.h"
#include "game/menus/GameRoleScene.h"
#include "tests/game/support/GameFixture.h"

namespace {

const engine::Vec2 kAnywhere(360, 400);

// Tests the scene still waiting to be shown, not the running one. The check for children comes
// before front(), which must not be called on an empty list.
bool menuIsNext() {
    engine::Scene* next = engine::Director::getInstance()->getNextScene();
    return next && !next->getChildren().empty() &&
           dynamic_cast<GameRoleScene*>(next->getChildren().front().get());
}

// Counts the node itself and its whole subtree, so the scene may be passed as the root.
template <typename T>
int countInTree(engine::Node* node) {
    int n = dynamic_cast<T*>(node) ? 1 : 0;
    for (engine::Node* child : node->getChildren()) n += countInTree<T>(child);
    return n;
}

}  // namespace

class SplashTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameSceneMgr::getInstance()->changeScene(GameSceneType_Frist);
        step(1);
    }
};

TEST_F(SplashTest, TapsDuringTheLogoAreIgnoredTheFirstTapAfterOpensTheMenuAndASecondDoesNothing) {
    // The limit lies between the two waits: a tap after about 1.7 seconds is ignored, one after
    // about 1.9 opens the menu.
    stepSeconds(1.7f);
    tap(kAnywhere);
    EXPECT_EQ(director()->getNextScene(), nullptr);
    EXPECT_EQ(GameSceneMgr::getInstance()->getCurScen(), GameSceneType_Frist);

    stepSeconds(0.2f);
    tap(kAnywhere);
    ASSERT_TRUE(menuIsNext());
    EXPECT_EQ(GameSceneMgr::getInstance()->getCurScen(), GameSceneType_Role);
    engine::Scene* menu = director()->getNextScene();
    tap(kAnywhere);
    // The same pointer as before the second tap shows that no second menu scene was made.
    EXPECT_EQ(director()->getNextScene(), menu);
}

TEST_F(SplashTest, ThereIsNoTimeOut) {
    stepSeconds(30.f);
    EXPECT_EQ(director()->getNextScene(), nullptr);
    EXPECT_EQ(GameSceneMgr::getInstance()->getCurScen(), GameSceneType_Frist);
}

// Every picture, animation frame and particle file of the splash is there, and the launch
// switches music and sound on.
TEST_F(SplashTest, BuildsItsArtWithoutAWarningAndSwitchesTheSoundOn) {
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(engine::loggedWarnings().empty()) << engine::loggedWarnings().front();
    engine::Scene* scene = director()->getRunningScene();
    EXPECT_EQ(countInTree<engine::ParticleSystem>(scene), 9);
    EXPECT_EQ(countInTree<engine::ClippingNode>(scene), 1);
    int animated = 0;
    // A named std::function, because the lambda has to call itself for the children.
    std::function<void(engine::Node*)> visit = [&](engine::Node* node) {
        // The cast gives null both for a node without such an action and for one running another
        // kind, so just the animated nodes are counted.
        if (auto* animate =
                dynamic_cast<engine::Animate*>(node->getActionByTag(engine::Action::kInvalidTag))) {
            EXPECT_EQ(animate->getAnimation()->getFrames().size(), 15u);
            ++animated;
        }
        for (engine::Node* child : node->getChildren()) visit(child);
    };
    visit(scene);
    EXPECT_EQ(animated, 4);
    EXPECT_TRUE(NewAudio::getInstance()->getMusicState());
    EXPECT_TRUE(NewAudio::getInstance()->getSoundEffState());
}
