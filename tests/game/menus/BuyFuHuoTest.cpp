#include <gtest/gtest.h>

#include <algorithm>

#include "engine/events/EventDispatcher.h"
#include "game/battle/BasePro.h"
#include "game/battle/PhysicsLayer.h"
#include "game/config/CsvMgr.h"
#include "game/menus/BuyFuHuo.h"
#include "game/menus/SettingLayer.h"
#include "game/planes/MainPlane.h"
#include "tests/game/support/GoldPricedGoods.h"
#include "tests/game/support/WidgetFixture.h"

namespace {
BasePro hit() {
    BasePro r;
    r.setHurts(-1);
    return r;
}
}  // namespace

class BuyFuHuoTest : public WidgetFixture {
protected:
    static MainPlane* plane() { return GameData::getInstance()->getMainPlane(); }
    // A battle whose plane has just lost the last life.
    void loseTheLastLife() {
        NewAudio::getInstance()->setSoundEffState(true);
        enterWith(2, 0, 0);
        stepSeconds(PhysicsLayer::kPlaneDelay + MainPlane::kReviveSeconds + 0.1f);
        ASSERT_NE(plane(), nullptr);
        setStored(GoodsID_Life, 1);
        plane()->ChangeProperty(hit());
        step(2);
        ASSERT_EQ(plane(), nullptr);
        ASSERT_EQ(stored(GoodsID_Life), 0);
    }
    static BuyFuHuo* offer() { return onHud<BuyFuHuo>(BuyFuHuo::kName); }
};

// The last death brings the offer up, once, with the back key off and the role's death voice.
TEST_F(BuyFuHuoTest, TheLastDeathOffersARevive) {
    loseTheLastLife();
    ASSERT_NE(offer(), nullptr);
    EXPECT_TRUE(GameData::getInstance()->getisDisabledKey());
    EXPECT_EQ(shownscreens::all(), std::vector<std::string>{"BuyFuHuo"});
    const auto effects = audio_->filesOf(engine::AudioRequest::Kind::PlayEffect);
    EXPECT_NE(std::find(effects.begin(), effects.end(), "Music/Music_MainPlDeadVoice1.ogg"), effects.end());
    BuyFuHuo::showLayout(hud());
    int open = 0;
    for (engine::Node* child : hud()->getChildren()) open += child->getName() == BuyFuHuo::kName;
    EXPECT_EQ(open, 1);
    // The back key cannot reach the settings over the offer.
    input()->keyReleased(engine::KeyCode::Back);
    step(20);
    EXPECT_EQ(hud()->getChildByName(SettingLayer::kName), nullptr);
    EXPECT_FALSE(UIController::getInstance()->getLastResult().recorded);
}

// Taking the revive buys one life, runs the 3-2-1 countdown and puts a new plane in.
TEST_F(BuyFuHuoTest, TakingTheReviveBringsANewPlaneAfterTheCountdown) {
    loseTheLastLife();
    press(nodeOf(offer(), "ButtonFuHuo"));
    EXPECT_EQ(offer(), nullptr);
    EXPECT_EQ(stored(GoodsID_Life), 1);
    EXPECT_TRUE(shown("ImgLife1"));
    ASSERT_NE(countdown(), nullptr);
    EXPECT_EQ(countdown()->getActivateType(), PauseLayer::ActivateTag_Revive);
    EXPECT_TRUE(GameData::getInstance()->getisGamePlaying());
    stepSeconds(2.9f);
    EXPECT_EQ(plane(), nullptr);
    stepSeconds(0.2f + PhysicsLayer::kPlaneDelay + 0.1f);
    EXPECT_EQ(countdown(), nullptr);
    EXPECT_NE(plane(), nullptr);
    EXPECT_FALSE(GameData::getInstance()->getisDisabledKey());
    EXPECT_FALSE(UIController::getInstance()->getLastResult().recorded);
}

// Giving up pays for what was used and records the level as lost.
TEST_F(BuyFuHuoTest, DecliningTheReviveLosesTheLevel) {
    loseTheLastLife();
    press(nodeOf(offer(), "Buttonclose"));
    const BattleResult& result = UIController::getInstance()->getLastResult();
    EXPECT_TRUE(result.recorded);
    EXPECT_FALSE(result.won);
    EXPECT_EQ(stored(GoodsID_Life), 0);
    EXPECT_FALSE(GameData::getInstance()->getisDisabledKey());
    EXPECT_EQ(GameSceneMgr::getInstance()->getCurScen(), GameSceneType_Role);
}

// A revive priced beyond the player's gold opens the goods offer and leaves the revive offer up:
// the back key stays off, so the settings cannot resume a battle that has no plane.
TEST_F(BuyFuHuoTest, WithTooLittleGoldTheOfferStaysAndTheBackKeyStaysOff) {
    ASSERT_NE(CsvMgr::GetInst()->GetCsvBuyList()->GetByID(BuyFuHuo::kReviveGoods), nullptr);
    const GoldPricedGoods revive(BuyFuHuo::kReviveGoods, 1000000);
    loseTheLastLife();
    press(nodeOf(offer(), "ButtonFuHuo"));
    EXPECT_NE(offer(), nullptr);
    EXPECT_EQ(stored(GoodsID_Life), 0);
    EXPECT_TRUE(GameData::getInstance()->getisDisabledKey());
    EXPECT_NE(director()->getRunningScene()->getChildByName("ShowGoodsLayer"), nullptr);
    input()->keyReleased(engine::KeyCode::Back);
    step(20);
    EXPECT_EQ(hud()->getChildByName(SettingLayer::kName), nullptr);
    // Closing the goods offer leaves the battle to the revive offer: no countdown resumes it.
    press(nodeOf(director()->getRunningScene()->getChildByName("ShowGoodsLayer"), "ButtonClose"));
    EXPECT_EQ(countdown(), nullptr);
    EXPECT_NE(offer(), nullptr);
}
