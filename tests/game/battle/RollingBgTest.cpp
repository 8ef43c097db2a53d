/*
 * Steps a battle frame by frame and measures how the two stacked copies of the background picture
 * move. The tests set the speed in the shared GameData, and the ground picks it up after
 * scrolling, so a measurement usually needs one frame in between. Positions are compared before
 * and after a step, which shows both the steady fall and the leap of a copy back to the top. Other
 * tests cover the choice of picture, the starting layout and the screen shake.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/actions/InstantActions.h"
#include "engine/events/NotificationCenter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "game/app/MessageNames.h"
#include "game/battle/GameData.h"
#include "game/battle/RollingBg.h"
#include "game/battle/UIController.h"
#include "tests/game/support/GameFixture.h"

using engine::Sprite;
using engine::Vec2;

class RollingBgTest : public GameFixture {
protected:
    static RollingBg* ground() { return UIController::getInstance()->getGameBgMgr(); }
    // The anchor is at the top edge, so a copy reaches from this y down to y minus its height.
    static float top(const Sprite* copy) { return copy->getPositionY(); }
    static float height(const Sprite* copy) { return copy->getContentSize().height; }

    // The two copies touch, one on top of the other, and together cover the whole screen.
    static void expectCovered(const RollingBg* bg) {
        // The copies swap places at each leap, so they are sorted first. With equal tops the
        // difference below is 0 and the first assertion fails.
        const Sprite* low = top(bg->getBg1()) < top(bg->getBg2()) ? bg->getBg1() : bg->getBg2();
        const Sprite* high = low == bg->getBg1() ? bg->getBg2() : bg->getBg1();
        ASSERT_FLOAT_EQ(top(high) - top(low), height(low));
        ASSERT_LE(top(low) - height(low), 0.f);
        ASSERT_GE(top(high), 1280.f);
    }
};

TEST_F(RollingBgTest, EachLevelFliesOverItsPicture) {
    struct Case {
        int level;
        const char* picture;
    };
    // Both ends of each run of four levels are tried, then level 0, which shares the first
    // picture, and levels past 16, which take the third.
    const Case cases[] = {{0, "Bg/bg1.jpg"},  {1, "Bg/bg1.jpg"},  {4, "Bg/bg1.jpg"},  {5, "Bg/bg2.jpg"},
                          {8, "Bg/bg2.jpg"},  {9, "Bg/bg3.jpg"},  {12, "Bg/bg3.jpg"}, {13, "Bg/bg4.jpg"},
                          {16, "Bg/bg4.jpg"}, {17, "Bg/bg3.jpg"}, {40, "Bg/bg3.jpg"}};
    for (const Case& c : cases) EXPECT_EQ(GameBg::pictureForLevel(c.level), c.picture) << c.level;

    enterBattle(6);
    engine::Texture2D* canyon = engine::TextureCache::getInstance()->addImage("Bg/bg2.jpg");
    ASSERT_NE(canyon, nullptr);
    // The id is the level, 6, not the number of the picture, 2.
    EXPECT_EQ(ground()->getCurBgId(), 6);
    EXPECT_EQ(ground()->getBg1()->getTexture(), canyon);
    EXPECT_EQ(ground()->getBg2()->getTexture(), canyon);
}

TEST_F(RollingBgTest, StartsWithTheCopiesStackedOverTheScreenAndTheFogAtTheTop) {
    store()->setCurLevel(1);
    GameSceneMgr::getInstance()->changeScene(GameSceneType_Battle);
    GameData::getInstance()->GamePause();  // hold the ground where it was placed
    step(1);
    RollingBg* bg = ground();
    EXPECT_EQ(bg->getBg1()->getAnchorPoint(), Vec2(0.5f, 1.f));
    EXPECT_EQ(bg->getBg1()->getPosition(), Vec2(360, 640));   // -640 to 640
    EXPECT_EQ(bg->getBg2()->getPosition(), Vec2(360, 1920));  // 640 to 1920
    EXPECT_FLOAT_EQ(height(bg->getBg1()), 1280.f);

    engine::ParticleSystem* fog = nullptr;
    for (engine::Node* child : bg->getChildren())
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(child)) fog = p;
    ASSERT_NE(fog, nullptr);
    // 1408, which is 128 above the screen's top edge at 1280.
    EXPECT_EQ(fog->getPosition(), Vec2(360, 1280 * 1.1f));
    EXPECT_EQ(fog->getLocalZOrder(), 10);
    EXPECT_EQ(fog->getPositionType(), engine::ParticlePositionType::Grouped);
}

// The copies leap-frog without a gap, whatever the speed: normal, the dash, the fly-out.
TEST_F(RollingBgTest, TheCopiesLeapFrogWithoutAGapAtEverySpeed) {
    enterBattle();
    // A minute of battle: the waves would end it first.
    holdTheWaves();
    for (float speed : {5.f, 30.f, 1.f}) {
        GameData::getInstance()->setUpdateSpeed(speed);
        // This frame still scrolls at the previous speed; without it the first measured move would
        // be wrong.
        step(1);
        // At speed 5 this is 640 frames and at speed 1 it is 3200, the same 3200 units of travel.
        const float frames = 2.5f * 1280.f / speed;  // two leaps or more
        int leaps = 0;
        for (int i = 0; i < frames; ++i) {
            float before = top(ground()->getBg1());
            step(1);
            // A fatal assertion in the helper only returns from the helper, so it is passed on
            // here to stop the test at the first gap.
            ASSERT_NO_FATAL_FAILURE(expectCovered(ground())) << speed << " " << i;
            float moved = top(ground()->getBg1()) - before;
            // A copy only rises when it leaps; in any other frame it must fall by exactly the
            // speed.
            if (moved > 0.f) {
                ++leaps;
            } else {
                ASSERT_FLOAT_EQ(moved, -speed) << i;
            }
        }
        // A leap lifts a copy by two heights, 2560, so each copy leaps once per 2560 of travel and
        // the 3200 travelled hold at least one leap of the first copy.
        EXPECT_GE(leaps, 1) << speed;
    }
}

TEST_F(RollingBgTest, TheGroundFollowsTheBattleSpeedStandsStillWhilePausedAndIgnoresSlowMotion) {
    enterBattle();
    RollingBg* bg = ground();
    // Downward movement counts as positive. A frame in which the second copy leaps would give a
    // negative result, so the measured frames must not contain one.
    auto movedInOneFrame = [bg] {
        float before = top(bg->getBg2());
        step(1);
        return before - top(bg->getBg2());
    };
    EXPECT_FLOAT_EQ(bg->getCurSpeed(), 5.f);
    const float flown = bg->getScrolled();
    EXPECT_FLOAT_EQ(movedInOneFrame(), 5.f);
    EXPECT_FLOAT_EQ(bg->getScrolled() - flown, 5.f);

    GameData::getInstance()->GameSpeedUp();
    step(1);
    EXPECT_FLOAT_EQ(bg->getCurSpeed(), 30.f);
    EXPECT_FLOAT_EQ(movedInOneFrame(), 30.f);

    // Slow motion leaves the scroll per frame at 30.
    GameData::getInstance()->GameSlowDown(1.f, false);
    EXPECT_FLOAT_EQ(movedInOneFrame(), 30.f);
    GameData::getInstance()->GameResumeScale();

    GameData::getInstance()->GamePause();
    const float flownBeforePause = bg->getScrolled();
    EXPECT_FLOAT_EQ(movedInOneFrame(), 0.f);
    EXPECT_FLOAT_EQ(bg->getScrolled(), flownBeforePause);
    GameData::getInstance()->GameResume();
    GameData::getInstance()->setUpdateSpeed(GameData::kFlyOutScrollSpeed);
    step(1);
    EXPECT_FLOAT_EQ(movedInOneFrame(), 1.f);
}

// The ground takes the battle's speed after its scroll, for the next frame: a change in an action
// (the dash), which runs before the updates, scrolls it from the next frame on; a change in a
// timer (the fly-out after a win), which runs after them, from the frame after that.
TEST_F(RollingBgTest, ASpeedChangeScrollsTheGroundFromTheNextUpdateOn) {
    enterBattle();
    holdTheWaves();
    RollingBg* bg = ground();
    auto movedInOneFrame = [bg] {
        float before = top(bg->getBg2());
        step(1);
        return before - top(bg->getBg2());
    };
    // In the first frame the action sets 30, then the update scrolls by the 5 it still holds and
    // takes the 30 for the second.
    bg->runAction(engine::CallFunc::create([] { GameData::getInstance()->setUpdateSpeed(30.f); }));
    EXPECT_FLOAT_EQ(movedInOneFrame(), 5.f);
    EXPECT_FLOAT_EQ(movedInOneFrame(), 30.f);

    // The timer fires at the end of the first frame, after the ground has scrolled 30 and taken 30
    // again. The second frame scrolls 30 and takes the 1, which shows in the third.
    scheduler()->scheduleOnce([](float) { GameData::getInstance()->setUpdateSpeed(1.f); }, this, 0.f,
                              "flyOut");
    EXPECT_FLOAT_EQ(movedInOneFrame(), 30.f);
    EXPECT_FLOAT_EQ(movedInOneFrame(), 30.f);
    EXPECT_FLOAT_EQ(movedInOneFrame(), 1.f);
}

TEST_F(RollingBgTest, AScreenShakeJoltsTheGroundTenTimesAndTheObserverGoesWithTheScene) {
    enterBattle();
    engine::NotificationCenter::getInstance()->postNotification(msg::kScreenShake);
    int away = 0;
    for (int i = 0; i < 40; ++i) {
        step(1);
        // Keeps the number of the last frame that ended off centre, so away + 1 is the first one
        // at rest: 0.4 s at 60 frames a second is 24. The 40 frames leave room to notice a shake
        // that runs too long.
        if (ground()->getPositionX() != 0.f) away = i + 1;
    }
    EXPECT_NEAR(away + 1, 24, 1);  // at rest again after ten moves of 0.04 s
    EXPECT_FLOAT_EQ(ground()->getPositionX(), 0.f);

    director()->reset();
    EXPECT_EQ(engine::NotificationCenter::getInstance()->observerCount(msg::kScreenShake), 0);
}
