#include <gtest/gtest.h>

#include <string>

#include "engine/events/NotificationCenter.h"
#include "engine/scene/ProgressTimer.h"
#include "game/app/CProtocolManager.h"
#include "game/app/MessageNames.h"
#include "game/menus/SettingLayer.h"
#include "game/menus/ShowGoodsLayer.h"
#include "game/persistence/GameBuySystem.h"
#include "tests/game/support/HudFixture.h"

using engine::ui::Widget;

class GameMainLayerTest : public HudFixture {
protected:
    static Widget* button(const char* name) { return dynamic_cast<Widget*>(hudNode(name)); }
};

// Every battle starts with at least two lives; more are kept.
TEST_F(GameMainLayerTest, ABattleStartsWithAtLeastTwoLives) {
    for (int lives : {0, 1, 2, 3}) {
        SCOPED_TRACE(lives);
        enterWith(lives, 5, 5);
        EXPECT_EQ(stored(GoodsID_Life), std::max(lives, 2));
    }
}

// Up to four lives show as icons; five and more as one icon and the number.
TEST_F(GameMainLayerTest, LivesShowAsIconsUpToFourThenAsANumber) {
    struct Case {
        int lives;
        bool icons[4];
        bool number;
    };
    const Case cases[] = {
        {2, {true, true, false, false}, false}, {3, {true, true, true, false}, false},
        {4, {true, true, true, true}, false},   {5, {true, false, false, false}, true},
        {7, {true, false, false, false}, true},
    };
    enterWith(2, 5, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lives);
        hud()->changeLifeNum(c.lives - stored(GoodsID_Life));
        EXPECT_EQ(stored(GoodsID_Life), c.lives);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(shown("ImgLife" + std::to_string(i + 1)), c.icons[i]) << i + 1;
        EXPECT_EQ(shown("AtlasLabelLifeNum"), c.number);
        EXPECT_EQ(hudText("AtlasLabelLifeNum"), "." + std::to_string(c.lives));
    }
}

// An empty count shows the purchase mark and blinks its tip; a refill hides both.
TEST_F(GameMainLayerTest, AnEmptyCountShowsItsMarkAndBlinksUntilRefilled) {
    enterWith(3, 0, 2);
    EXPECT_EQ(hudText("AtlasLabelHudunNum"), "0");
    EXPECT_TRUE(shown("ImgHudunAdd"));
    EXPECT_TRUE(shown("ImgHudunTipsFlash"));
    EXPECT_FALSE(shown("ImgDaZhaoAdd"));
    EXPECT_FALSE(shown("ImgDaZhaoTipsFlash"));
    engine::Node* flash = hudNode("ImgHudunTipsFlash");
    stepSeconds(0.25f);
    EXPECT_LT(flash->getOpacity(), 200);

    hud()->changeHudunNUm(1);
    EXPECT_EQ(hudText("AtlasLabelHudunNum"), "1");
    EXPECT_FALSE(shown("ImgHudunAdd"));
    EXPECT_FALSE(shown("ImgHudunTipsFlash"));
    EXPECT_EQ(flash->getOpacity(), 255);

    // Emptied twice over, it blinks once, not twice as fast.
    hud()->changeDazhaoNum(-2);
    hud()->changeDazhaoNum(0);
    EXPECT_EQ(hudNode("ImgDaZhaoTipsFlash")->getNumberOfRunningActions(), 1u);
}

TEST_F(GameMainLayerTest, ScoreGoldAndDistanceShowTheBattlesCounts) {
    enterWith(3, 5, 5);
    GameData::getInstance()->addScore(1500);
    GameData::getInstance()->addGoldNum(7);
    GameData::getInstance()->addGoldNum(5);
    hud()->updataGamedistance(123);
    EXPECT_EQ(hudText("AtlasLabelScore"), "1500");
    EXPECT_EQ(hudText("AtlasLabelGold"), "12");
    EXPECT_EQ(hudText("AtlasLabelDistance"), "123");
    // The unit mark follows the digits.
    EXPECT_FLOAT_EQ(hudNode("SpriteKmIco")->getPositionX(),
                    hudNode("AtlasLabelDistance")->getContentSize().width);
    EXPECT_FLOAT_EQ(hudNode("SpriteKmIco")->getPositionX(), 3 * 26.f);

    // Asked again and again: the same number stays, a new one shows, the mark follows it.
    const struct {
        int distance;
        const char* shown;
    } flown[] = {{123, "123"}, {123, "123"}, {9, "9"}, {10000, "10000"}, {10000, "10000"}, {0, "0"}};
    for (const auto& f : flown) {
        hud()->updataGamedistance(f.distance);
        EXPECT_EQ(hudText("AtlasLabelDistance"), f.shown);
        EXPECT_FLOAT_EQ(hudNode("SpriteKmIco")->getPositionX(),
                        static_cast<float>(std::string(f.shown).size()) * 26.f);
    }
}

// The store keeps what a won battle ends with; a lost one only gives up what it used, never
// going below zero.
TEST_F(GameMainLayerTest, TheCountsAreWrittenBackAfterAWinAndALoss) {
    struct Case {
        const char* what;
        bool won;
        int storedShields, storedSkills;  // when the battle ends
        int expectShields, expectSkills;
    };
    // Each battle starts with 5 and 5, breaks 2 shields, picks up 1 shield and fires 1 skill.
    const Case cases[] = {
        {"won", true, 5, 5, 4, 4},
        {"lost", false, 5, 5, 3, 4},
        {"lost with less stored than used", false, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterWith(3, 5, 5);
        hud()->consumeHudun();
        hud()->consumeHudun();
        hud()->changeHudunNUm(1);
        hud()->consumeDazhao();
        EXPECT_EQ(hud()->getShields(), 4);
        EXPECT_EQ(hud()->getSkills(), 4);
        setStored(GoodsID_HuDun, c.storedShields);
        setStored(GoodsID_DaZhao, c.storedSkills);
        hud()->setUserItemNumWhenGameEnd(c.won);
        EXPECT_EQ(stored(GoodsID_HuDun), c.expectShields);
        EXPECT_EQ(stored(GoodsID_DaZhao), c.expectSkills);
    }
}

TEST_F(GameMainLayerTest, ThePauseButtonOpensTheSettingsOverThePausedBattle) {
    enterWith(3, 5, 5);
    press(button("ButtonMenu"));
    stepSeconds(0.1f);
    EXPECT_FALSE(paused());
    stepSeconds(0.1f);
    EXPECT_TRUE(paused());
    EXPECT_NE(hud()->getChildByName(SettingLayer::kName), nullptr);
    EXPECT_TRUE(GameData::getInstance()->getisDisabledKey());
}

// With nothing in stock, the shield, skill and pack buttons pause the battle where the goods
// would be offered; the pause button still leads out through the settings.
// With none in stock the shield and skill buttons, and the pack button always, pause the battle
// under the goods information screen of their goods.
TEST_F(GameMainLayerTest, EmptyStockButtonsOfferTheirGoods) {
    const std::pair<const char*, int> cases[] = {{"ButtonHuDun", 4}, {"ButtonDaZhao", 5}, {"ButtonPack", 2}};
    for (const auto& [name, mode] : cases) {
        SCOPED_TRACE(name);
        enterWith(3, 0, 0);
        press(button(name));
        EXPECT_TRUE(paused());
        EXPECT_EQ(hud()->getShields(), 0);
        EXPECT_EQ(hud()->getSkills(), 0);
        auto* offer = dynamic_cast<ShowGoodsLayer*>(hud()->getChildByTag(1));
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->getName(), "ShowGoodsLayer");
        EXPECT_EQ(offer->getShowInfoType(), mode);
        GameData::getInstance()->GameResume();
    }
}

TEST_F(GameMainLayerTest, TheShieldButtonDoesNothingWhileTheSkillRuns) {
    enterWith(3, 0, 5);
    GameData::getInstance()->setIsRewardValid(false);
    press(button("ButtonHuDun"));
    EXPECT_FALSE(paused());
}

// Goods bought in battle pause it and come back with a countdown that fires what was bought; the
// battle counts exactly what the goods gave.
TEST_F(GameMainLayerTest, GoodsBoughtInBattleAddTheirCountsBehindACountdown) {
    struct Case {
        int goodsId;
        EProtocolID code;
        int shields, skills;
        int fires;
    };
    const Case cases[] = {
        {1101, EProtocolID_PackBought, 5 + 12, 5 + 12, PauseLayer::ActivateTag_Shield},
        {1401, EProtocolID_SkillsBought, 5, 5 + 5, PauseLayer::ActivateTag_Skill},
        {1301, EProtocolID_ShieldsBought, 5 + 5, 5, PauseLayer::ActivateTag_Shield},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goodsId);
        enterWith(3, 5, 5);
        ASSERT_TRUE(store()->getGameBuySystem()->buyGoodsWithKey(c.goodsId, 1, false));
        EXPECT_EQ(hud()->getShields(), c.shields);
        EXPECT_EQ(hud()->getSkills(), c.skills);
        EXPECT_EQ(hudText("AtlasLabelHudunNum"), std::to_string(c.shields));
        EXPECT_TRUE(paused());
        ASSERT_NE(countdown(), nullptr);
        EXPECT_EQ(countdown()->getActivateType(), c.fires);
        EXPECT_EQ(store()->getTyrantPackBuyState(), c.code == EProtocolID_PackBought);
        stepSeconds(3.1f);
        EXPECT_FALSE(paused());
        EXPECT_EQ(countdown(), nullptr);
        store()->setTyrantPackBuyState(false);
    }
}

// Whatever is bought in battle outlives it: a win keeps the battle's counts, which hold every
// bought item, and a loss only takes away what was used.
TEST_F(GameMainLayerTest, ShieldsAndSkillsBoughtInBattleAreNeverLost) {
    struct Case {
        std::vector<int> goods;
        bool won;
        int shieldsUsed;
        int shields, skills;
    };
    const Case cases[] = {
        {{1301}, true, 0, 5 + 5, 5},       // five shields bought, then a win
        {{1301}, true, 1, 5 + 5 - 1, 5},   // one of them raised
        {{1301}, false, 1, 5 + 5 - 1, 5},  // and a loss
        {{1001}, true, 0, 5 + 6, 5 + 6},   // the value pack tells the battle nothing
        {{1401, 1302}, true, 0, 5 + 15, 5 + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.goods) + (c.won ? " won" : " lost"));
        enterWith(3, 5, 5);
        for (int goodsId : c.goods)
            ASSERT_TRUE(store()->getGameBuySystem()->buyGoodsWithKey(goodsId, 1, false));
        for (int i = 0; i < c.shieldsUsed; ++i) hud()->consumeHudun();
        hud()->setUserItemNumWhenGameEnd(c.won);
        EXPECT_EQ(stored(GoodsID_HuDun), c.shields);
        EXPECT_EQ(stored(GoodsID_DaZhao), c.skills);
        GameData::getInstance()->GameResume();
    }
}

TEST_F(GameMainLayerTest, OtherGoodsMessagesLeaveTheBattleRunning) {
    enterWith(3, 5, 5);
    CProtocolManager::sendNotificationMsg(msg::kToMainLayer, EProtocolID_RefreshGold);
    EXPECT_FALSE(paused());
    EXPECT_EQ(countdown(), nullptr);
}

// The tutorial level hands the shield and skill buttons over at their own steps.
TEST_F(GameMainLayerTest, TheTutorialKeepsTheShieldAndSkillButtonsGreyUntilTheirSteps) {
    enterWith(3, 5, 5, 0);
    for (const char* name : {"ButtonHuDun", "ButtonDaZhao"}) {
        EXPECT_FALSE(button(name)->isTouchEnabled()) << name;
        EXPECT_EQ(button(name)->getColor(), engine::Color3B(47, 47, 47)) << name;
    }
    store()->setGuideHunDun(true);
    hud()->helpFeqHuDun();
    EXPECT_TRUE(button("ButtonHuDun")->isTouchEnabled());
    EXPECT_EQ(button("ButtonHuDun")->getColor(), engine::Color3B::white());
    EXPECT_FALSE(store()->getGuideHunDun());
    EXPECT_FALSE(button("ButtonDaZhao")->isTouchEnabled());

    enterWith(3, 5, 5, 1);
    EXPECT_TRUE(button("ButtonHuDun")->isTouchEnabled());
    EXPECT_EQ(button("ButtonDaZhao")->getColor(), engine::Color3B::white());
}

// After the skill's effect the button waits 5 s under a shrinking dark disc.
TEST_F(GameMainLayerTest, TheSkillButtonComesBackFiveSecondsAfterTheSkill) {
    enterWith(3, 5, 5);
    hud()->setDaZhaoState(false);
    hud()->startDaZhaoSD();
    Widget* skill = button("ButtonDaZhao");
    auto findDisc = [skill]() -> engine::ProgressTimer* {
        for (engine::Node* n : skill->getParent()->getChildren())
            if (auto* disc = dynamic_cast<engine::ProgressTimer*>(n)) return disc;
        return nullptr;
    };
    ASSERT_NE(findDisc(), nullptr);
    stepSeconds(2.5f);
    EXPECT_NEAR(findDisc()->getPercentage(), 50.f, 2.f);
    EXPECT_FALSE(skill->isTouchEnabled());
    stepSeconds(2.6f);
    EXPECT_EQ(findDisc(), nullptr);
    EXPECT_TRUE(skill->isTouchEnabled());
}

TEST_F(GameMainLayerTest, TheLastPlaneGoneLeavesNoButtonAnswering) {
    enterWith(3, 5, 5);
    hud()->setPropEnabled();
    for (const char* name : {"ButtonMenu", "ButtonDaZhao", "ButtonPack", "ButtonHuDun"})
        EXPECT_FALSE(button(name)->isTouchEnabled()) << name;
}
