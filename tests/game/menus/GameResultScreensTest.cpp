#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "game/app/LoadingLayer.h"
#include "game/app/MessageNames.h"
#include "game/battle/UIController.h"
#include "game/menus/GameResultFail.h"
#include "game/menus/GameResultSuccess.h"
#include "game/menus/ItemRewardTips.h"
#include "game/persistence/GameCardSystem.h"
#include "game/persistence/GameGradeMsg.h"
#include "tests/game/support/MenuFixture.h"
#include "tests/game/support/MessageCodes.h"

using engine::Node;

namespace {
constexpr int kWin = GameInterfaceMgr::InterfaceTag_ResultSuccess;
constexpr int kLoss = GameInterfaceMgr::InterfaceTag_ResultFail;
}  // namespace

// The result screens as the main menu brings them up after a battle: the menu here is a bare
// scene that does nothing but show the queue.
class GameResultScreensTest : public MenuFixture {
protected:
    // A battle of the level ended through the end-of-battle bookkeeping, with this score and gold
    // and a boss fought for `fightSeconds`; then the menu.
    void endBattle(int level, bool won, int score, int gold, float fightSeconds) {
        enterBattle(level);
        holdTheWaves();
        GameData* battle = GameData::getInstance();
        battle->addScore(score);
        battle->addGoldNum(gold);
        battle->addBossRecord(1001, BossRating_Cool, fightSeconds);
        UIController::getInstance()->ShowResultLayer(won);
        openMenu();
    }
    // The screen queued for the level as the bookkeeping queues it, with the battle's score and
    // gold; then the menu.
    void queueResult(int tag, int level, int score = 0, int gold = 0) {
        store()->setCurLevel(level);
        GameData::getInstance()->setScoreNum(score);
        GameData::getInstance()->setGolds(gold);
        GameInterfaceMgr::getInstance()->addInterfaceToList(tag, false, nullptr);
        openMenu();
    }
    void openMenu() {
        menu_ = engine::Scene::create();
        director()->replaceScene(menu_);
        step(1);
        GameInterfaceMgr::getInstance()->setParentNode(menu_);
        GameInterfaceMgr::getInstance()->showNextInterface();
        step(1);
    }
    Node* screen(int tag) const {
        return menu_->getChildByName(tag == kWin ? "GameResultSuccess" : "GameResultFail");
    }
    Node* screenNode(int tag, const char* name) const { return nodeOf(screen(tag), name); }
    std::string label(int tag, const char* name) const { return textOf(screen(tag), name); }
    static int sparklesOn(Node* node) {
        int count = 0;
        for (Node* child : node->getChildren())
            count += dynamic_cast<engine::ParticleSystem*>(child) != nullptr;
        return count;
    }
    static bool loadingIsNext() {
        engine::Scene* next = director()->getNextScene();
        return next && !next->getChildren().empty() &&
               dynamic_cast<LoadingLayer*>(next->getChildren().front().get()) != nullptr;
    }

    engine::Scene* menu_ = nullptr;
    MessageCodes taskbar_{msg::kToTaskbar};
};

// The stars are the level's best grade as stored after the battle, so a slower win than before
// still shows the earlier, better stars.
TEST_F(GameResultScreensTest, TheWinScreenShowsTheStoredBestStars) {
    struct Case {
        int level;
        int storedBefore;  // 0: never won
        float fightSeconds;
        int stars;
    };
    const Case cases[] = {
        {1, 0, 1.f, 3},      // a fast first win
        {2, 3, 10000.f, 3},  // slower than before: the stored three stay
        {3, 2, 10000.f, 2},
        {4, 0, 10000.f, 1},  // slow, and the first win
    };
    store()->setCurMaxLevel(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        if (c.storedBefore > 0) store()->setLevelStarGrade(c.level, c.storedBefore);
        endBattle(c.level, true, 1000, 10, c.fightSeconds);
        ASSERT_NE(screen(kWin), nullptr);
        for (int i = 1; i <= 3; ++i) {
            const std::string name = "ImgStar" + std::to_string(i);
            ASSERT_NE(screenNode(kWin, name.c_str()), nullptr);
            EXPECT_EQ(screenNode(kWin, name.c_str())->isVisible(), i <= c.stars) << name;
        }
        GameInterfaceMgr::getInstance()->closeAllInterface();
    }
    EXPECT_EQ(shownscreens::all(), std::vector<std::string>(4, "GameResultSuccess"));
}

// The big star glitters from 0.5 s; the stars drop in from six times their size, the first at
// 1.5 s and each next one 0.2 s later, landing in 0.15 s with a burst of sparks.
TEST_F(GameResultScreensTest, TheStarsLandOneAfterAnother) {
    store()->setCurMaxLevel(10);
    store()->setLevelStarGrade(5, 3);
    queueResult(kWin, 5);
    Node* mainStar = screenNode(kWin, "ImgMainStar");
    std::vector<Node*> stars;
    for (const char* name : {"ImgStar1", "ImgStar2", "ImgStar3"}) stars.push_back(screenNode(kWin, name));
    ASSERT_NE(mainStar, nullptr);
    for (Node* star : stars) {
        ASSERT_NE(star, nullptr);
        EXPECT_EQ(star->getOpacity(), 0);
        EXPECT_FLOAT_EQ(star->getScale(), 6.f);
    }
    stepSeconds(0.4f);
    EXPECT_EQ(sparklesOn(mainStar), 0);
    stepSeconds(0.2f);
    EXPECT_EQ(sparklesOn(mainStar), 1);

    stepSeconds(1.75f - 0.6f);
    EXPECT_EQ(stars[0]->getOpacity(), 255);
    EXPECT_FLOAT_EQ(stars[0]->getScale(), 1.f);
    EXPECT_EQ(sparklesOn(stars[0]), 1);
    EXPECT_GT(stars[1]->getScale(), 1.f);  // on its way
    EXPECT_EQ(stars[2]->getOpacity(), 0);
    stepSeconds(0.4f);
    for (Node* star : stars) {
        EXPECT_EQ(star->getOpacity(), 255);
        EXPECT_FLOAT_EQ(star->getScale(), 1.f);
    }
}

// After the last level there is nothing to continue to, on either screen: continue is gone and
// untouchable and again moves to the middle at its own height.
TEST_F(GameResultScreensTest, TheLastLevelOffersNoContinue) {
    for (int tag : {kWin, kLoss}) {
        for (int level : {15, 16}) {
            SCOPED_TRACE(std::to_string(tag) + " level " + std::to_string(level));
            queueResult(tag, level);
            auto* next = dynamic_cast<engine::ui::Widget*>(screenNode(tag, "ButtonContinut"));
            Node* again = screenNode(tag, "ButtonAgain");
            ASSERT_NE(next, nullptr);
            ASSERT_NE(again, nullptr);
            const bool last = level == 16;
            EXPECT_EQ(next->isVisible(), !last);
            EXPECT_EQ(next->isTouchEnabled(), !last);
            EXPECT_EQ(again->getPositionX() == 0.f, last);
            EXPECT_FLOAT_EQ(again->getPositionY(), next->getPositionY());
            EXPECT_EQ(label(tag, "AtlasLabelLevel"), "." + std::to_string(level) + "/");
            GameInterfaceMgr::getInstance()->closeAllInterface();
        }
    }
}

// Winning the last level brings the all-levels-passed notice the first time only.
TEST_F(GameResultScreensTest, TheAllLevelsNoticeComesOnce) {
    queueResult(kWin, 15);
    EXPECT_EQ(tipCount(), 0);
    GameInterfaceMgr::getInstance()->closeAllInterface();

    queueResult(kWin, 16);
    EXPECT_EQ(tipCount(), 1);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("success_pass_all", false));
    GameInterfaceMgr::getInstance()->closeAllInterface();
    ItemRewardTips::getInstance()->stop();

    queueResult(kWin, 16);
    EXPECT_EQ(tipCount(), 0);
}

// The bonus stamp shows the gold line's bonus for the battle's gold, slamming down from five
// times its size to 0.6 after 0.5 s; without a bonus it is not there.
TEST_F(GameResultScreensTest, TheBonusStampShowsOnlyABonus) {
    struct Case {
        int goldGrade;
        int gold;
        const char* bonus;  // null: no stamp
    };
    const Case cases[] = {{0, 1234, nullptr}, {2, 1234, "493"}, {5, 0, nullptr}, {5, 250, "250"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.goldGrade) + " " + std::to_string(c.gold));
        store()->getGameGradeMsg()->setObjectGradeWithType(3, c.goldGrade);
        queueResult(kWin, 3, 500, c.gold);
        Node* stamp = screenNode(kWin, "ImgRewardTips");
        ASSERT_NE(stamp, nullptr);
        EXPECT_EQ(label(kWin, "AtlasLabelGold"), std::to_string(c.gold));
        EXPECT_EQ(stamp->isVisible(), c.bonus != nullptr);
        if (c.bonus) {
            EXPECT_EQ(label(kWin, "AtlasLabelRewardGold"), c.bonus);
            EXPECT_EQ(stamp->getOpacity(), 0);
            EXPECT_FLOAT_EQ(stamp->getScale(), 5.f);
            stepSeconds(0.7f);
            EXPECT_EQ(stamp->getOpacity(), 255);
            EXPECT_FLOAT_EQ(stamp->getScale(), 0.6f);
        }
        GameInterfaceMgr::getInstance()->closeAllInterface();
    }
}

// Both screens show the score and gold of the battle just ended, lost or won, though only a win
// banks the gold.
TEST_F(GameResultScreensTest, TheScreensShowTheBattlesScoreAndGold) {
    for (bool won : {false, true}) {
        SCOPED_TRACE(won);
        const int tag = won ? kWin : kLoss;
        store()->setCurMaxLevel(6);
        const int goldBefore = store()->getGoodsNumWithID(GoodsID_Gold);
        endBattle(6, won, 4321, 87, 20.f);
        ASSERT_NE(screen(tag), nullptr);
        EXPECT_EQ(label(tag, "AtlasLabelScore"), "4321");
        EXPECT_EQ(label(tag, "AtlasLabelGold"), "87");
        EXPECT_EQ(label(tag, "AtlasLabelLevel"), ".6/");
        EXPECT_EQ(store()->getGoodsNumWithID(GoodsID_Gold) > goldBefore, won);
        GameInterfaceMgr::getInstance()->closeAllInterface();
    }
}

// Where each button leads, with the shop queued under the result screen: back closes everything;
// the win screen's continue opens the level selection alone and its again starts the level
// anew; the loss screen's continue closes only itself, bringing up what was under it.
TEST_F(GameResultScreensTest, TheButtonsLeadOn) {
    constexpr int kShop = GameInterfaceMgr::InterfaceTag_Shop;
    constexpr int kLevels = GameInterfaceMgr::InterfaceTag_LevelOption;
    struct Case {
        int tag;
        const char* button;
        std::vector<int> queued;
        int current;
        bool loading;
    };
    const Case cases[] = {
        {kWin, "ButtonBack", {}, GameInterfaceMgr::InterfaceTag_None, false},
        {kWin, "ButtonContinut", {kLevels}, kLevels, false},
        {kWin, "ButtonAgain", {}, GameInterfaceMgr::InterfaceTag_None, true},
        {kLoss, "ButtonBack", {}, GameInterfaceMgr::InterfaceTag_None, false},
        {kLoss, "ButtonContinut", {kShop}, kShop, false},
        // Leaving for the loading scene closes the rest as well.
        {kLoss, "ButtonAgain", {}, GameInterfaceMgr::InterfaceTag_None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.tag));
        GameInterfaceMgr::getInstance()->addInterfaceToList(kShop, false, nullptr);
        queueResult(c.tag, 4);
        ASSERT_NE(screen(c.tag), nullptr);
        press(screenNode(c.tag, c.button));
        EXPECT_EQ(screen(c.tag), nullptr);
        EXPECT_EQ(GameInterfaceMgr::getInstance()->getQueuedInterfaces(), c.queued);
        EXPECT_EQ(GameInterfaceMgr::getInstance()->getCurInterfaceTag(), c.current);
        EXPECT_EQ(loadingIsNext(), c.loading);
        GameInterfaceMgr::getInstance()->closeAllInterface();
    }
}

// The loss screen's continue with nothing else queued leaves the bare main menu; a screen comes
// up only once however often it is asked for.
TEST_F(GameResultScreensTest, ALossContinuedAloneLeavesTheBareMenu) {
    queueResult(kLoss, 2);
    GameResultFail::showLayout(menu_, kLoss);
    int shown = 0;
    for (Node* child : menu_->getChildren()) shown += child->getName() == "GameResultFail";
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(screen(kLoss)->getTag(), kLoss);
    EXPECT_EQ(screen(kLoss)->getLocalZOrder(), 500);
    taskbar_.codes.clear();
    press(screenNode(kLoss, "ButtonContinut"));
    EXPECT_EQ(screen(kLoss), nullptr);
    EXPECT_TRUE(GameInterfaceMgr::getInstance()->getQueuedInterfaces().empty());
    EXPECT_EQ(GameInterfaceMgr::getInstance()->getCurInterfaceTag(), GameInterfaceMgr::InterfaceTag_None);
    EXPECT_EQ(taskbar_.codes, std::vector<int>{1});
    EXPECT_EQ(menu_->getChildrenCount(), 0u);
}

// Reaching the second level gives card 2 once; while the card screen was never opened the win
// screen asks the task bar for the card guide.
TEST_F(GameResultScreensTest, TheSecondLevelGivesCardTwo) {
    struct Case {
        int maxLevel;
        bool cardScreenSeen;
        bool unlockedBefore;
        bool unlocked;
        bool guide;
    };
    const Case cases[] = {
        {2, false, false, true, true},
        {2, true, false, true, false},
        {2, false, true, true, true},
        {3, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.maxLevel) + (c.cardScreenSeen ? " seen" : "") +
                     (c.unlockedBefore ? " had it" : ""));
        GameCardSystem* cards = store()->getGameCardSystem();
        cards->getCardConfigWithId(2)->lockState = c.unlockedBefore ? 1 : 0;
        cards->setNewUnlockCard(0);
        store()->setCardUseState(c.cardScreenSeen);
        store()->setCurMaxLevel(c.maxLevel);
        taskbar_.codes.clear();
        queueResult(kWin, 1);
        EXPECT_EQ(cards->getCardConfigWithId(2)->lockState, c.unlocked ? 1 : 0);
        // Only a card given now is new.
        EXPECT_EQ(cards->getNewUnlockCard(), c.unlocked && !c.unlockedBefore ? 2 : 0);
        const bool guideAsked =
            std::find(taskbar_.codes.begin(), taskbar_.codes.end(), 10) != taskbar_.codes.end();
        EXPECT_EQ(guideAsked, c.guide);
        GameInterfaceMgr::getInstance()->closeAllInterface();
    }
}
