#include <gtest/gtest.h>

#include "game/menus/SettingLayer.h"
#include "tests/game/support/HudFixture.h"

class PauseLayerTest : public HudFixture {
protected:
    int ticks() const {
        int n = 0;
        for (const std::string& file : audio_->filesOf(engine::AudioRequest::Kind::PlayEffect))
            n += file == "Music/ButtonStart.ogg";
        return n;
    }
    // The number pictures showing now.
    static int numbersShown() {
        int n = 0;
        if (PauseLayer* layer = countdown())
            for (engine::Node* child : layer->getChildren()) n += child->isVisible();
        return n;
    }
};

// 3, 2, 1, once a second from the start, each with its tick; the battle resumes at 3 s.
TEST_F(PauseLayerTest, TheCountdownTicksThreeTimesAndResumesAtThreeSeconds) {
    NewAudio::getInstance()->setSoundEffState(true);
    enterWith(3, 5, 5);
    GameData::getInstance()->GamePause();
    audio_->clearRequests();
    PauseLayer* layer = PauseLayer::addToRunningScene(PauseLayer::ActivateTag_None);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(ticks(), 1);
    EXPECT_EQ(layer->getNumber(), 2);
    EXPECT_EQ(numbersShown(), 1);
    stepSeconds(1.f);
    EXPECT_EQ(ticks(), 2);
    EXPECT_EQ(layer->getNumber(), 1);
    stepSeconds(1.f);
    EXPECT_EQ(ticks(), 3);
    // From 1 it would start again at 3.
    EXPECT_EQ(layer->getNumber(), 3);
    EXPECT_EQ(numbersShown(), 1);
    EXPECT_TRUE(paused());
    stepSeconds(1.05f);
    EXPECT_EQ(ticks(), 3);
    EXPECT_FALSE(paused());
    EXPECT_EQ(countdown(), nullptr);
}

// While it counts, taps reach nothing beneath it and the back key is off.
TEST_F(PauseLayerTest, TheCountdownTakesEveryTouchAndTheBackKey) {
    enterWith(3, 5, 5);
    GameData::getInstance()->GamePause();
    PauseLayer::addToRunningScene(PauseLayer::ActivateTag_None);
    EXPECT_TRUE(GameData::getInstance()->getisDisabledKey());
    press(hudNode("ButtonMenu"));
    input()->keyReleased(engine::KeyCode::Back);
    stepSeconds(0.5f);
    EXPECT_EQ(hud()->getChildByName(SettingLayer::kName), nullptr);
}
