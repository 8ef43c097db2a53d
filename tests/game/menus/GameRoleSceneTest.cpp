#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/NodeSearch.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TextAtlas.h"
#include "game/app/CProtocolManager.h"
#include "game/app/MessageNames.h"
#include "game/menus/CommonWidget.h"
#include "game/menus/GameRoleScene.h"
#include "game/menus/HelpFeqLayer.h"
#include "game/menus/ShowGoodsLayer.h"
#include "game/persistence/GameRoleSystem.h"
#include "game/planes/MainPlane.h"
#include "game/weapons/Bullet.h"
#include "tests/game/support/MenuFixture.h"
#include "tests/game/support/MessageCodes.h"

namespace {

using Tags = std::vector<int>;
constexpr int kNone = 1888, kShop = 1890, kUpgrade = 1891, kSignIn = 1894, kLevels = 1895, kVipGift = 1897,
              kLoss = 1899;

class GameRoleSceneTest : public MenuFixture {
protected:
    static GameInterfaceMgr* screens() { return GameInterfaceMgr::getInstance(); }
    static engine::Scene* scene() { return director()->getRunningScene(); }

    static GameRoleScene* roleScene() {
        return scene() ? dynamic_cast<GameRoleScene*>(scene()->getChildByName(GameRoleScene::kName))
                       : nullptr;
    }
    template <typename T = engine::Node>
    static T* menuNode(const std::string& name) {
        return roleScene() ? engine::ui::findNodeByName<T>(roleScene(), name) : nullptr;
    }
    static void back() { roleScene()->onKeyReleased(engine::KeyCode::Back, nullptr); }
    bool unlocked(int role) { return store()->getGameRoleSystem()->getRoleConfigWithID(role)->isUnlock != 0; }

    MessageCodes taskbar_{msg::kToTaskbar};
    MessageCodes role_{msg::kToRole};
};

// The queue is last in, first out: a tag already queued is not queued again, the level selection
// hides the task bar and every other screen shows it, and closing the last screen returns to
// the bare menu.
TEST_F(GameRoleSceneTest, TheScreenQueueShowsTheNewestAndClosingRevealsTheOneBefore) {
    enterMenu();
    engine::Node* parent = screens()->getParentNode();
    ASSERT_EQ(parent, scene());
    struct Step {
        const char* what;
        int tag;  // 0 closes the current screen
        Tags queued;
        int current;
        int taskbar;  // the code posted, 0 for none
    };
    const Step steps[] = {
        {"the shop", kShop, {kShop}, kShop, 1},
        {"the level selection over it", kLevels, {kShop, kLevels}, kLevels, 2},
        {"the shop again", kShop, {kShop, kLevels}, kLevels, 0},
        {"the upgrade on top", kUpgrade, {kShop, kLevels, kUpgrade}, kUpgrade, 1},
        {"close", 0, {kShop, kLevels}, kLevels, 2},
        {"close", 0, {kShop}, kShop, 1},
        {"close the last", 0, {}, kNone, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        taskbar_.codes.clear();
        role_.codes.clear();
        const int closed = screens()->getCurInterfaceTag();
        if (s.tag) {
            screens()->addInterfaceToList(s.tag, true, nullptr);
        } else {
            screens()->closeCurInterface();
            EXPECT_EQ(parent->getChildByTag(closed), nullptr);
            EXPECT_EQ(role_.codes, Tags{EProtocolID_RefreshRole});
        }
        EXPECT_EQ(screens()->getQueuedInterfaces(), s.queued);
        EXPECT_EQ(screens()->getCurInterfaceTag(), s.current);
        EXPECT_EQ(taskbar_.codes, s.taskbar ? Tags{s.taskbar} : Tags{});
        if (s.current != kNone) {
            EXPECT_NE(parent->getChildByTag(s.current), nullptr);
        }
    }
}

// A screen queued before the menu (a battle's result) lies under the day's screens: on a new
// day with a VIP gift due the sign-in comes up first, the gift after it, then the result. The
// sign-in day is stored as it is queued.
TEST_F(GameRoleSceneTest, AResultQueuedBeforeTheMenuComesUpAfterTheSignInAndTheVipGift) {
    store()->setGuideNewUser(false);
    store()->setVipDay(3);
    screens()->addInterfaceToList(kLoss, false, nullptr);
    enterMenu(true);
    EXPECT_EQ(store()->getSignInDate(), kToday);
    EXPECT_EQ(screens()->getQueuedInterfaces(), (Tags{kLoss, kVipGift, kSignIn}));
    for (int expected : {kSignIn, kVipGift, kLoss, kNone}) {
        EXPECT_EQ(screens()->getCurInterfaceTag(), expected);
        screens()->closeCurInterface();
    }
    // Coming back the same day offers no sign-in again; the gift, not taken, is still due.
    enterMenu(true);
    EXPECT_EQ(screens()->getQueuedInterfaces(), Tags{kVipGift});
}

// The VIP gift is offered on the first visit of the menu in a process only, outside the guide,
// while VIP days are left and today's gift is not taken.
TEST_F(GameRoleSceneTest, TheVipGiftIsOfferedOnlyOnTheFirstVisit) {
    struct Case {
        const char* what;
        bool firstEntry;
        bool guide;
        int vipDays;
        int giftDay;
        bool offered;
    };
    const Case cases[] = {
        {"first visit", true, false, 3, 0, true},           {"back from a battle", false, false, 3, 0, false},
        {"in the new-user guide", true, true, 3, 0, false}, {"no VIP days", true, false, 0, 0, false},
        {"taken today", true, false, 3, kToday, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screens()->closeAllInterface();
        store()->setFirstEntryState(c.firstEntry);
        store()->setGuideNewUser(c.guide);
        store()->setVipDay(c.vipDays);
        store()->setVipGetDate(c.giftDay);
        enterMenu();
        EXPECT_EQ(screens()->getCurInterfaceTag(), c.offered ? kVipGift : kNone);
    }
}

// The back key closes one thing at a time: the goods screen, then the message box, then the
// queued screen, and with nothing open asks for the exit dialog; a tutorial step keeps it off.
TEST_F(GameRoleSceneTest, TheBackKeyClosesOneThingAtATimeThenAsksToExit) {
    enterMenu();
    press(menuNode("ButtonNewPack"));
    ASSERT_NE(scene()->getChildByName(ShowGoodsLayer::kName), nullptr);
    screens()->addInterfaceToList(kShop, true, nullptr);
    scene()->addChild(CommonWidget::create(), 2000);
    ASSERT_NE(scene()->getChildByName(CommonWidget::kName), nullptr);

    store()->setGuideState(true);
    back();
    EXPECT_NE(scene()->getChildByName(ShowGoodsLayer::kName), nullptr);
    store()->setGuideState(false);

    back();
    EXPECT_EQ(scene()->getChildByName(ShowGoodsLayer::kName), nullptr);
    EXPECT_NE(scene()->getChildByName(CommonWidget::kName), nullptr);
    back();
    EXPECT_EQ(scene()->getChildByName(CommonWidget::kName), nullptr);
    EXPECT_EQ(screens()->getCurInterfaceTag(), kShop);
    back();
    EXPECT_EQ(screens()->getCurInterfaceNum(), 0);
    EXPECT_TRUE(shellCalls_.empty() || shellCalls_.back() != "exit dialog");
    back();
    ASSERT_FALSE(shellCalls_.empty());
    EXPECT_EQ(shellCalls_.back(), "exit dialog");
}

// A fresh save has role 1 only: paging shows each role's price or the play label, the arrows
// follow the page, the demo flies the role's plane with its stars, and play on a locked role
// tries to buy it: short of gold the gold offer opens and the role stays locked, with the gold
// it is bought and greeted.
TEST_F(GameRoleSceneTest, PagingShowsEachRolesStateAndPlayBuysALockedRole) {
    store()->setGuideNewUser(false);
    // Back from a won battle: its boss lies dead, and the demo's guns fire all the same.
    GameData::getInstance()->setIsBossDead(true);
    enterMenu();
    stepSeconds(1.1f);
    struct Case {
        int role;
        bool locked;
        const char* price;
        bool left, right;
        int stars;
    };
    const Case cases[] = {
        {1, false, nullptr, false, true, 2},
        {2, true, "38000", true, true, 3},
        {3, true, "88000", true, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        roleScene()->updateOptionRole(c.role - 1);
        EXPECT_EQ(roleScene()->getSelectedRole(), c.role);
        EXPECT_EQ(menuNode("ImgPlay")->isVisible(), !c.locked);
        auto* price = menuNode<engine::ui::TextAtlas>("AtlasLabelLockPrice");
        EXPECT_EQ(price->isVisible(), c.locked);
        if (c.price) {
            EXPECT_EQ(price->getString(), c.price);
        }
        EXPECT_EQ(menuNode<engine::ui::Button>("ButtonPlay")->isBright(), c.locked);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(menuNode<engine::ui::Button>("ButtonRole" + std::to_string(i))->isBright(),
                      i == c.role);
        }
        EXPECT_EQ(menuNode("ButtonLeftRoll")->isVisible(), c.left);
        EXPECT_EQ(menuNode("ButtonRightRoll")->isVisible(), c.right);
        engine::Node* demo = scene()->getChildByName("MainPlaneShowLayer");
        ASSERT_NE(demo, nullptr);
        auto* plane = dynamic_cast<MainPlane*>(demo->getChildByName("mainPlane"));
        ASSERT_NE(plane, nullptr);
        EXPECT_EQ(plane->getPlaneType(), c.role);
        EXPECT_EQ(plane->getPosition(), engine::Vec2(360 + 200, 512 + 100));
        stepSeconds(0.5f);
        int bullets = 0;
        for (engine::Node* child : demo->getChildren()) bullets += dynamic_cast<Bullet*>(child) ? 1 : 0;
        EXPECT_GT(bullets, 0);
        int stars = 0;
        for (int i = 1; i <= 5; ++i) stars += menuNode("ImgStar" + std::to_string(i))->isVisible() ? 1 : 0;
        EXPECT_EQ(stars, c.stars);
    }

    // Role 3 with too little gold: the gold offer, and role 3 stays selected and locked.
    store()->addGoodsNumWithID(GoodsID_Gold, -store()->getGoodsNumWithID(GoodsID_Gold), true);
    press(menuNode("ButtonPlay"));
    EXPECT_NE(scene()->getChildByName(ShowGoodsLayer::kName), nullptr);
    EXPECT_FALSE(unlocked(3));
    EXPECT_EQ(roleScene()->getSelectedRole(), 3);
    scene()->removeChildByName(ShowGoodsLayer::kName);

    // With the gold: bought, paid, and the play label comes up.
    store()->addGoodsNumWithID(GoodsID_Gold, 100000, true);
    stepSeconds(0.2f);
    press(menuNode("ButtonPlay"));
    EXPECT_TRUE(unlocked(3));
    EXPECT_EQ(store()->getGoodsNumWithID(GoodsID_Gold), 100000 - 88000);
    EXPECT_TRUE(menuNode("ImgPlay")->isVisible());
    EXPECT_FALSE(menuNode("AtlasLabelLockPrice")->isVisible());
    EXPECT_EQ(screens()->getCurInterfaceNum(), 0);
}

// Play with an unlocked role stores it; a new player goes straight into the tutorial level,
// anyone else to the level selection.
TEST_F(GameRoleSceneTest, PlayTakesANewPlayerToTheTutorialAndOthersToTheLevels) {
    for (bool newPlayer : {true, false}) {
        SCOPED_TRACE(newPlayer);
        screens()->closeAllInterface();
        store()->setOptionRoleId(2);
        store()->setGuideNewUser(newPlayer);
        store()->setCurLevel(5);
        enterMenu();
        roleScene()->updateOptionRole(0);
        press(menuNode("ButtonPlay"));
        EXPECT_EQ(store()->getOptionRoleId(), 1);
        EXPECT_FALSE(store()->getGuideNewUser());
        if (newPlayer) {
            EXPECT_EQ(store()->getCurLevel(), 0);
            EXPECT_EQ(GameSceneMgr::getInstance()->getCurScen(), GameSceneType_Loading);
        } else {
            // The level selection has come up on the furthest level open.
            EXPECT_EQ(store()->getCurLevel(), store()->getCurMaxLevel());
            EXPECT_EQ(GameSceneMgr::getInstance()->getCurScen(), GameSceneType_Role);
            EXPECT_EQ(screens()->getCurInterfaceTag(), kLevels);
        }
    }
}

// The menu's messages: 9 points the tutorial at the play button, 7 lifts the VIP corner away.
TEST_F(GameRoleSceneTest, TheMenuAnswersItsMessages) {
    enterMenu();
    CProtocolManager::sendNotificationMsg(msg::kToRole, EProtocolID_GuidePlayButton);
    auto* overlay = dynamic_cast<HelpFeqLayer*>(scene()->getChildByName(HelpFeqLayer::kName));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getType(), 1);
    EXPECT_EQ(overlay->getGuidedNode(), menuNode("ButtonPlay"));

    engine::Node* corner = roleScene()->getChildByName("ImgVIpBG");
    ASSERT_NE(corner, nullptr);
    const float y = corner->getPositionY();
    store()->setVipDay(30);
    CProtocolManager::sendNotificationMsg(msg::kToRole, EProtocolID_RefreshVip);
    stepSeconds(1.1f);
    EXPECT_FLOAT_EQ(corner->getPositionY(), y + 210.f);
    EXPECT_FALSE(menuNode<engine::ui::Widget>("ButtonVIP")->isTouchEnabled());
}

}  // namespace
