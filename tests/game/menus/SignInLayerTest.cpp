#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "game/app/MessageNames.h"
#include "game/menus/HelpFeqLayer.h"
#include "game/menus/SignInLayer.h"
#include "tests/game/support/MenuFixture.h"
#include "tests/game/support/MessageCodes.h"

class SignInLayerTest : public MenuFixture {
protected:
    SignInLayer* openSignIn() { return open<SignInLayer>(GameInterfaceMgr::InterfaceTag_SignIn); }
    struct Counts {
        int gold, skills, shields, lives;
        bool operator==(const Counts& o) const {
            return gold == o.gold && skills == o.skills && shields == o.shields && lives == o.lives;
        }
    };
    Counts counts() {
        return {stored(GoodsID_Gold), stored(GoodsID_DaZhao), stored(GoodsID_HuDun), stored(GoodsID_Life)};
    }
};

// The days collected so far show as taken, unlit and stamped; the frame marks the day the
// button collects, the big seventh day once six are taken.
TEST_F(SignInLayerTest, TakenDaysAreMarkedAndTheNextDayFramed) {
    struct Case {
        int taken;
        const char* framed;
    };
    const Case cases[] = {{0, "BtnDay_1"}, {3, "BtnDay_4"}, {5, "BtnDay_6"}, {6, "ImgDay7"}, {9, "ImgDay7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taken);
        enterBareMenu();
        store()->setSignInDay(c.taken);
        SignInLayer* screen = openSignIn();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getLocalZOrder(), 1000);
        for (int day = 1; day <= 6; ++day) {
            SCOPED_TRACE(day);
            auto* card =
                dynamic_cast<engine::ui::Widget*>(nodeOf(screen, ("BtnDay_" + std::to_string(day)).c_str()));
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->isBright(), day > c.taken);
            EXPECT_EQ(visible(screen, ("SpriteGet" + std::to_string(day)).c_str()), day <= c.taken);
        }
        EXPECT_EQ(nodeOf(screen, "ImgTodayFrame")->getPosition(), nodeOf(screen, c.framed)->getPosition());
        GameInterfaceMgr::getInstance()->closeCurInterface();
    }
}

// Collecting grants the reward of the day after those taken (the seventh's from then on, again
// and again), shows a tip for each part of it, counts the day and closes the screen.
TEST_F(SignInLayerTest, CollectingGrantsTheNextDayAndCountsIt) {
    struct Case {
        int taken;
        Counts gained;  // gold, skills, shields, lives; unset for the drawn seventh day
        bool drawn;
    };
    const Case cases[] = {
        {0, {500, 0, 0, 0}, false},
        {1, {0, 1, 1, 0}, false},
        {3, {0, 1, 1, 1}, false},
        {5, {2000, 0, 0, 0}, false},
        {6, {}, true},
        {7, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taken);
        enterBareMenu();
        store()->setSignInDay(c.taken);
        Counts gained = c.gained;
        if (c.drawn) {
            const SignInRewardInfo seventh = store()->getSignInRewardInfo(7);
            gained = {seventh.gold, seventh.dazhao, seventh.hudun, seventh.life};
        }
        const Counts before = counts();
        const int tipsBefore = tipCount();
        SignInLayer* screen = openSignIn();
        ASSERT_NE(screen, nullptr);
        press(nodeOf(screen, "ButtonGetReward"));
        EXPECT_EQ(counts(), (Counts{before.gold + gained.gold, before.skills + gained.skills,
                                    before.shields + gained.shields, before.lives + gained.lives}));
        EXPECT_EQ(store()->getSignInDay(), c.taken + 1);
        const int parts =
            (gained.gold != 0) + (gained.skills != 0) + (gained.shields != 0) + (gained.lives != 0);
        EXPECT_EQ(tipCount() - tipsBefore, parts);
        EXPECT_EQ(ItemRewardTips::getInstance()->getParent(), director()->getRunningScene());
        EXPECT_EQ(shownScreen<SignInLayer>(), nullptr);
        EXPECT_EQ(GameInterfaceMgr::getInstance()->getCurInterfaceNum(), 0);
    }
}

// The offer comes once a day: closing it without collecting gives the day up, and coming back
// to the menu that day does not offer it again.
TEST_F(SignInLayerTest, ClosingWithoutCollectingForfeitsTheDay) {
    store()->setGuideNewUser(false);
    store()->setSignInDay(2);
    GameSceneMgr::getInstance()->changeScene(GameSceneType_Role);
    step(1);
    GameInterfaceMgr* screens = GameInterfaceMgr::getInstance();
    ASSERT_EQ(screens->getQueuedInterfaces(), std::vector<int>{GameInterfaceMgr::InterfaceTag_SignIn});
    screens->showNextInterface();
    const Counts before = counts();
    press(nodeOf(shownScreen<SignInLayer>(), "ButtonClose"));
    EXPECT_EQ(shownScreen<SignInLayer>(), nullptr);
    EXPECT_EQ(store()->getSignInDay(), 2);
    EXPECT_EQ(counts(), before);

    GameSceneMgr::getInstance()->changeScene(GameSceneType_Role);
    step(1);
    EXPECT_TRUE(screens->getQueuedInterfaces().empty());
    EXPECT_EQ(shownScreen<SignInLayer>(), nullptr);
}

// A new player is pointed at the collect button; once the reward is taken the menu is told to
// point at its play button.
TEST_F(SignInLayerTest, ANewPlayerIsGuidedToCollectAndThenToPlay) {
    enterBareMenu();
    store()->setGuideNewUser(true);
    MessageCodes toRole(msg::kToRole);
    SignInLayer* screen = openSignIn();
    ASSERT_NE(screen, nullptr);
    auto* overlay = shownScreen<HelpFeqLayer>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getType(), HelpFeqLayer::HelpFeq_SignIn);
    EXPECT_EQ(overlay->getGuidedNode(), nodeOf(screen, "ButtonGetReward"));

    // The touch on the pointed button puts the pointer away and collects at once; the menu's
    // own pointer at its play button follows.
    press(nodeOf(screen, "ButtonGetReward"));
    EXPECT_EQ(store()->getSignInDay(), 1);
    stepSeconds(0.2f);
    overlay = shownScreen<HelpFeqLayer>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getType(), HelpFeqLayer::HelpFeq_ChuJi);
    EXPECT_NE(std::find(toRole.codes.begin(), toRole.codes.end(), EProtocolID_GuidePlayButton),
              toRole.codes.end());
}
