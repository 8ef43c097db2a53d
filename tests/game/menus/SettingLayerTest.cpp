#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/CheckBox.h"
#include "game/menus/SettingLayer.h"
#include "tests/game/support/HudFixture.h"

class SettingLayerTest : public HudFixture {
protected:
    // The settings over a battle paused by its HUD.
    void openSettings() {
        enterWith(3, 5, 5);
        hud()->GamePause();
    }
    static SettingLayer* settings() {
        return dynamic_cast<SettingLayer*>(hud()->getChildByName(SettingLayer::kName));
    }
    static engine::Node* settingsNode(const char* name) {
        return engine::ui::findNodeByName(settings(), name);
    }
};

TEST_F(SettingLayerTest, TheSettingsOpenOnceAndTurnTheBackKeyOff) {
    openSettings();
    ASSERT_NE(settings(), nullptr);
    EXPECT_TRUE(paused());
    EXPECT_TRUE(GameData::getInstance()->getisDisabledKey());
    SettingLayer::showLayout(hud());
    int open = 0;
    for (engine::Node* child : hud()->getChildren()) open += child->getName() == SettingLayer::kName;
    EXPECT_EQ(open, 1);
}

// Each check box shows its switch as stored and flips it when tapped.
TEST_F(SettingLayerTest, TheCheckBoxesShowAndFlipMusicAndSound) {
    struct Case {
        const char* box;
        bool (NewAudio::*get)() const;
        void (NewAudio::*set)(bool);
    };
    const Case cases[] = {
        {"CheckBoxMuice", &NewAudio::getMusicState, &NewAudio::setMusicState},
        {"CheckBoxSound", &NewAudio::getSoundEffState, &NewAudio::setSoundEffState},
    };
    NewAudio* audio = NewAudio::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        (audio->*c.set)(false);
        openSettings();
        auto* box = dynamic_cast<engine::ui::CheckBox*>(settingsNode(c.box));
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isSelected());
        press(box);
        EXPECT_TRUE(box->isSelected());
        EXPECT_TRUE((audio->*c.get)());
        press(box);
        EXPECT_FALSE((audio->*c.get)());
        GameData::getInstance()->GameResume();
    }
}

// Closing the settings, by either button, runs the 3-2-1 countdown before the battle resumes.
TEST_F(SettingLayerTest, ClosingTheSettingsResumesAfterTheCountdown) {
    NewAudio::getInstance()->setSoundEffState(true);
    for (const char* name : {"ButtonContinue", "ButtonClose"}) {
        SCOPED_TRACE(name);
        openSettings();
        audio_->clearRequests();
        press(settingsNode(name));
        // The button's click, then the countdown's first tick.
        EXPECT_EQ(audio_->filesOf(engine::AudioRequest::Kind::PlayEffect),
                  (std::vector<std::string>{"Music/ButtonBack.ogg", "Music/ButtonStart.ogg"}));
        EXPECT_EQ(settings(), nullptr);
        ASSERT_NE(countdown(), nullptr);
        EXPECT_EQ(countdown()->getActivateType(), PauseLayer::ActivateTag_None);
        stepSeconds(2.9f);
        EXPECT_TRUE(paused());
        EXPECT_TRUE(GameData::getInstance()->getisDisabledKey());
        stepSeconds(0.2f);
        EXPECT_FALSE(paused());
        EXPECT_FALSE(GameData::getInstance()->getisDisabledKey());
        EXPECT_EQ(countdown(), nullptr);
    }
}

// Leaving the battle from the settings gives the level up: the counts used are paid for, the
// level is reported failed and the main menu comes back with the battle unpaused.
TEST_F(SettingLayerTest, ExitingGivesTheLevelUp) {
    openSettings();
    hud()->consumeHudun();
    hud()->changeDazhaoNum(3);
    press(settingsNode("ButtonExitGame"));
    EXPECT_EQ(stored(GoodsID_HuDun), 4);
    EXPECT_EQ(stored(GoodsID_DaZhao), 5);
    EXPECT_NE(std::find(shellCalls_.begin(), shellCalls_.end(), "failLevel|1||"), shellCalls_.end());
    EXPECT_EQ(GameSceneMgr::getInstance()->getCurScen(), GameSceneType_Role);
    EXPECT_FALSE(paused());
}
