#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/NodeSearch.h"
#include "engine/ui/TextAtlas.h"
#include "game/app/CProtocolManager.h"
#include "game/app/MessageNames.h"
#include "game/menus/MainSceneTaskBar.h"
#include "tests/game/support/MenuFixture.h"

// The bar on a bare main menu: the menu layer the screens are shown on, the bar above them.
class MainSceneTaskBarTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        store();
        menu_ = enterStandInMenu();
    }

    MainSceneTaskBar* openBar(bool shown = true) {
        MainSceneTaskBar::showLayout(menu_, shown);
        step(1);
        return bar();
    }
    MainSceneTaskBar* bar() const { return shownScreen<MainSceneTaskBar>(); }
    engine::Node* barNode(const char* name) const { return engine::ui::findNodeByName(bar(), name); }
    template <typename T>
    T* barNode(const char* name) const {
        return dynamic_cast<T*>(barNode(name));
    }
    static void post(EProtocolID code) { CProtocolManager::sendNotificationMsg(msg::kToTaskbar, code); }
    engine::Vec2 barPosition() const { return barNode("bottomBar")->getPosition(); }
    std::string taskBadge() const {
        if (!barNode("ImgTaskTipsBg")->isVisible()) return "hidden";
        return barNode<engine::ui::TextAtlas>("AtlasLabelTaskTips")->getString();
    }

    engine::Layer* menu_ = nullptr;
};

TEST_F(MainSceneTaskBarTest, TheBarComesOnceAboveTheMenu) {
    ASSERT_NE(openBar(), nullptr);
    MainSceneTaskBar::showLayout(menu_, true);
    EXPECT_EQ(std::count_if(menu_->getChildren().begin(), menu_->getChildren().end(),
                            [](engine::Node* child) { return child->getName() == "MainSceneTaskBar"; }),
              1);
    EXPECT_EQ(bar()->getLocalZOrder(), 1000);
    EXPECT_EQ(barPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(barNode<engine::ui::TextAtlas>("AtlasLabelGoldNum")->getString(), "20000");
    EXPECT_FALSE(barNode("ImgVip")->isVisible());
}

// Each box switches the setting its name says, and only that one: ticked means on, as in the
// battle's settings.
TEST_F(MainSceneTaskBarTest, EachSwitchTurnsItsOwnSettingOffAndOn) {
    struct Case {
        const char* box;
        bool (NewAudio::*own)() const;
        bool (NewAudio::*other)() const;
    };
    const Case cases[] = {
        {"CheckBoxMusic", &NewAudio::getMusicState, &NewAudio::getSoundEffState},
        {"CheckBoxSoundEff", &NewAudio::getSoundEffState, &NewAudio::getMusicState},
    };
    NewAudio* audio = NewAudio::getInstance();
    openBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        auto* box = barNode<engine::ui::CheckBox>(c.box);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isSelected());
        press(box);
        EXPECT_FALSE(box->isSelected());
        EXPECT_FALSE((audio->*c.own)());
        EXPECT_TRUE((audio->*c.other)());
        press(box);
        EXPECT_TRUE(box->isSelected());
        EXPECT_TRUE((audio->*c.own)());
        EXPECT_TRUE((audio->*c.other)());
    }
    // A setting stored off shows its box unticked on the next visit.
    audio->setMusicState(false);
    bar()->removeFromParent();
    openBar();
    EXPECT_FALSE(barNode<engine::ui::CheckBox>("CheckBoxMusic")->isSelected());
    EXPECT_TRUE(barNode<engine::ui::CheckBox>("CheckBoxSoundEff")->isSelected());
}

// Each button closes whatever screens are open and opens its own, with the menu click; it
// rests a moment before it takes the next press.
TEST_F(MainSceneTaskBarTest, EachButtonOpensItsScreenOverTheOthers) {
    struct Case {
        const char* button;
        int screen;
    };
    const Case cases[] = {
        {"ButtonUpgrade", 1891}, {"ButtonCard", 1892},    {"ButtonTask", 1889},
        {"ButtonShop", 1890},    {"ButtonBuyGold", 1890},
    };
    NewAudio::getInstance()->setSoundEffState(true);
    openBar();
    GameInterfaceMgr* screens = GameInterfaceMgr::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A screen under the bar, other than the button's own (the day's sign-in stands over it).
        const int other = c.screen == 1889 ? 1891 : 1889;
        screens->closeAllInterface();
        screens->addInterfaceToList(1899, false, nullptr);
        screens->addInterfaceToList(other, true, nullptr);
        ASSERT_NE(menu_->getChildByTag(other), nullptr);
        audio_->clearRequests();
        auto* button = barNode<engine::ui::Widget>(c.button);
        press(button);
        EXPECT_EQ(screens->getQueuedInterfaces(), std::vector<int>{c.screen});
        EXPECT_EQ(screens->getCurInterfaceTag(), c.screen);
        EXPECT_NE(menu_->getChildByTag(c.screen), nullptr);
        EXPECT_EQ(menu_->getChildByTag(other), nullptr);
        EXPECT_EQ(audio_->filesOf(engine::AudioRequest::Kind::PlayEffect),
                  std::vector<std::string>{"Music/Music_Menu.ogg"});
        EXPECT_FALSE(button->isTouchEnabled());
        stepSeconds(0.1f);
        EXPECT_TRUE(button->isTouchEnabled());
        // Pressed again while its screen is up, it leaves that screen alone.
        engine::Node* shown = menu_->getChildByTag(c.screen);
        press(button);
        EXPECT_EQ(screens->getQueuedInterfaces(), std::vector<int>{c.screen});
        EXPECT_EQ(menu_->getChildByTag(c.screen), shown);
        stepSeconds(0.1f);
    }
}

// Until their screens are first opened, the upgrade and card buttons sparkle and blink; opening
// one puts its hint out.
TEST_F(MainSceneTaskBarTest, UnvisitedScreensAreHintedUntilOpened) {
    openBar();
    for (const char* hint : {"ImgUpgradeFlash", "ParticleMF", "ImgCardFlash", "ParticleCard"})
        EXPECT_TRUE(barNode(hint)->isVisible()) << hint;
    press(barNode("ButtonUpgrade"));
    EXPECT_FALSE(barNode("ImgUpgradeFlash")->isVisible());
    EXPECT_FALSE(barNode("ParticleMF")->isVisible());
    EXPECT_TRUE(barNode("ParticleCard")->isVisible());

    store()->setFirstEntryUpgradeState(true);
    store()->setFirstEntryCardState(true);
    bar()->removeFromParent();
    openBar();
    for (const char* hint : {"ImgUpgradeFlash", "ParticleMF", "ImgCardFlash", "ParticleCard"})
        EXPECT_FALSE(barNode(hint)->isVisible()) << hint;
}

// The badge counts finished daily tasks and achievements whose reward waits; collected ones
// leave the count.
TEST_F(MainSceneTaskBarTest, TheTaskBadgeCountsRewardsWaiting) {
    openBar();
    EXPECT_EQ(taskBadge(), "hidden");
    // Every daily task's counter past its target (none is above 200), without reaching the
    // 300 planes of the first planes achievement; and ten deaths for achievements 209 and 210.
    for (int counter : {18, 19, 20, 21, 6, 5, 7, 17, 0}) tasks()->setTaskPropertyWithKey(counter, 200);
    tasks()->setTaskPropertyWithKey(16, 10);
    post(EProtocolID_CheckTasks);
    EXPECT_EQ(taskBadge(), "7");
    tasks()->getTaskRewardWithTaskId(tasks()->getDayTaskList().front());
    EXPECT_EQ(taskBadge(), "6");
    tasks()->getTaskRewardWithTaskId(209);
    EXPECT_EQ(taskBadge(), "5");
    // The gold the rewards brought shows at once.
    EXPECT_EQ(barNode<engine::ui::TextAtlas>("AtlasLabelGoldNum")->getString(),
              std::to_string(store()->getGoodsNumWithID(GoodsID_Gold)));
}

// The level selection slides the bar away, every other screen and the bare menu bring it back.
TEST_F(MainSceneTaskBarTest, TheLevelSelectionHidesTheBar) {
    openBar();
    GameInterfaceMgr* screens = GameInterfaceMgr::getInstance();
    screens->addInterfaceToList(1895, true, nullptr);
    stepSeconds(0.5f);
    EXPECT_EQ(barPosition(), engine::Vec2(0, -300));
    screens->closeCurInterface();
    stepSeconds(0.5f);
    EXPECT_EQ(barPosition(), engine::Vec2(0, 0));
    post(EProtocolID_TaskbarHide);
    stepSeconds(0.5f);
    EXPECT_EQ(barPosition(), engine::Vec2(0, -300));
    post(EProtocolID_TaskbarShow);
    stepSeconds(0.5f);
    EXPECT_EQ(barPosition(), engine::Vec2(0, 0));

    // Made hidden, it starts out of sight.
    bar()->removeFromParent();
    openBar(false);
    EXPECT_EQ(barPosition(), engine::Vec2(0, -300));
}

// A running membership shows its days and the shining badge; buying one while the menu is up
// shows the badge and lifts the menu's member corner out of the way.
TEST_F(MainSceneTaskBarTest, AMembershipShowsItsDaysAndLiftsTheMenuCorner) {
    openBar();
    auto daysShown = [this]() -> std::string {
        for (engine::Node* child : barNode("ImgVip")->getParent()->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
        return "";
    };
    EXPECT_EQ(daysShown(), "");
    // Without the menu's corner there is nothing to lift and nothing to complain about.
    engine::clearLoggedWarnings();
    store()->setVipDay(30);
    post(EProtocolID_RefreshVip);
    EXPECT_TRUE(engine::loggedWarnings().empty());
    EXPECT_TRUE(barNode("ImgVip")->isVisible());
    EXPECT_EQ(daysShown(), "剩余30天 ");

    engine::Sprite* corner = engine::Sprite::create();
    corner->setName("ImgVIpBG");
    corner->setPosition(engine::Vec2(620, 1069));
    engine::ui::Button* button = engine::ui::Button::create();
    button->setName("ButtonVIP");
    corner->addChild(button);
    menu_->addChild(corner, 100);
    post(EProtocolID_RefreshVip);
    stepSeconds(1.1f);
    EXPECT_EQ(corner->getPosition(), engine::Vec2(620, 1279));
    EXPECT_FALSE(button->isTouchEnabled());

    // The next visit shines the badge.
    bar()->removeFromParent();
    openBar();
    EXPECT_EQ(daysShown(), "剩余30天 ");
    int shines = 0;
    for (engine::Node* child : barNode("ImgVip")->getParent()->getChildren())
        shines += dynamic_cast<engine::ClippingNode*>(child) != nullptr;
    EXPECT_EQ(shines, 1);
}
