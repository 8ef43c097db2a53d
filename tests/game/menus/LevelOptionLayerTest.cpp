#include <gtest/gtest.h>

#include <string>

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "game/app/CProtocolManager.h"
#include "game/app/MessageNames.h"
#include "game/menus/HelpFeqLayer.h"
#include "game/menus/LevelOptionLayer.h"
#include "game/menus/ShowGoodsLayer.h"
#include "tests/game/support/MenuFixture.h"

using engine::Node;
using engine::ui::Button;
using engine::ui::ImageView;

// The level selection opened through the screen queue over a stand-in for the main menu.
class LevelOptionLayerTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        enterStandInMenu();
        GameSceneMgr::getInstance()->setCurScen(GameSceneType_Role);
        // A fresh store guides a new player, whose pointer would take the first touch.
        store()->setGuideNewUser(false);
    }

    // Opens the screen with that highest unlocked level and waits for its page to come up.
    LevelOptionLayer* open(int highest) {
        store()->setCurMaxLevel(highest);
        MenuFixture::open<LevelOptionLayer>(1895);
        stepSeconds(0.3f + 0.3f + 0.1f);
        return screen();
    }
    LevelOptionLayer* screen() const { return shownScreen<LevelOptionLayer>(); }
    Node* screenNode(const std::string& name) const { return nodeOf(screen(), name); }
    template <class T>
    T* of(const std::string& name) const {
        return dynamic_cast<T*>(screenNode(name));
    }
    Button* levelButton(int level) const { return of<Button>("ButtonLv" + std::to_string(level)); }
    int page() const {
        auto* pager = of<engine::ui::PageView>("PageViewLevel");
        return pager ? pager->getCurrentPageIndex() : -1;
    }
    bool shown(const std::string& name) const { return visible(screen(), name); }
    bool touchable(const std::string& name) const {
        auto* widget = of<engine::ui::Widget>(name);
        return widget && widget->isTouchEnabled();
    }
    void pressAndSettle(const std::string& name) {
        press(screenNode(name));
        stepSeconds(0.5f);
    }
    std::string texture(const std::string& name) const {
        auto* image = of<ImageView>(name);
        return image ? image->getTextureName() : "<missing>";
    }

    static int countNamed(Node* root, const std::string& name) {
        int count = root->getName() == name;
        for (Node* child : root->getChildren()) count += countNamed(child, name);
        return count;
    }
};

// The highest unlocked level decides what is open: it is chosen, its page is shown, it wears its
// unlit face, and every level above it is grey, untouchable and starless.
TEST_F(LevelOptionLayerTest, LevelsAreOpenUpToTheHighestUnlocked) {
    struct Case {
        int highest;
        int page;
    };
    for (const Case& c : {Case{1, 0}, Case{4, 0}, Case{5, 1}, Case{12, 2}, Case{16, 3}}) {
        SCOPED_TRACE(c.highest);
        ASSERT_NE(open(c.highest), nullptr);
        EXPECT_EQ(store()->getCurLevel(), c.highest);
        EXPECT_EQ(page(), c.page);
        for (int level = 1; level <= 16; ++level) {
            SCOPED_TRACE(level);
            Button* button = levelButton(level);
            ASSERT_NE(button, nullptr);
            const bool open = level <= c.highest;
            EXPECT_EQ(button->getTag(), level);
            EXPECT_EQ(button->getLocalZOrder(), 100);
            EXPECT_EQ(button->isTouchEnabled(), open);
            EXPECT_EQ(button->getColor(),
                      open ? engine::Color3B(255, 255, 255) : engine::Color3B(74, 74, 74));
            EXPECT_EQ(button->isBright(), level != c.highest);
            EXPECT_EQ(screenNode("AtlasLabelLv" + std::to_string(level))->getLocalZOrder(), 200);
            for (int star = 1; star <= 3; ++star) {
                const std::string name = "ImgStarLv" + std::to_string(level) + "_" + std::to_string(star);
                EXPECT_EQ(shown(name), open);
                EXPECT_EQ(screenNode(name)->getLocalZOrder(), 151);
            }
        }
        GameInterfaceMgr::getInstance()->closeAllInterface();
        step(1);
    }
}

// A highest level below 1 in the store is said so and read as 1: the first level stays open.
TEST_F(LevelOptionLayerTest, AHighestLevelBelowOneOpensTheFirst) {
    ASSERT_NE(open(0), nullptr);
    EXPECT_EQ(store()->getCurLevel(), 1);
    EXPECT_TRUE(levelButton(1)->isTouchEnabled());
    EXPECT_FALSE(levelButton(2)->isTouchEnabled());
    ASSERT_EQ(engine::loggedWarnings().size(), 1u);
    EXPECT_NE(engine::loggedWarnings()[0].find("out of range"), std::string::npos);
}

// A grey level ignores a press; an open one becomes the level to play.
TEST_F(LevelOptionLayerTest, OnlyOpenLevelsCanBeChosen) {
    ASSERT_NE(open(5), nullptr);
    press(levelButton(6));
    EXPECT_EQ(store()->getCurLevel(), 5);
    pressAndSettle("ButtonLeftPage");
    ASSERT_EQ(page(), 0);
    press(levelButton(2));
    EXPECT_EQ(store()->getCurLevel(), 2);
    EXPECT_EQ(effectCount("Music/ButtonStart.ogg"), 1);
}

// Each star of a level is lit up to its best grade and dimmed above it.
TEST_F(LevelOptionLayerTest, StarsShowTheBestGrade) {
    store()->setLevelStarGrade(1, 3);
    store()->setLevelStarGrade(2, 1);
    store()->setLevelStarGrade(3, 2);
    ASSERT_NE(open(4), nullptr);
    const char* lit = "ccsRes/resLevelOption/starLit.png";
    const char* dim = "ccsRes/resLevelOption/starDim.png";
    const struct {
        int level;
        const char* stars[3];
    } expected[] = {{1, {lit, lit, lit}}, {2, {lit, dim, dim}}, {3, {lit, lit, dim}}, {4, {dim, dim, dim}}};
    for (const auto& e : expected) {
        for (int star = 1; star <= 3; ++star) {
            SCOPED_TRACE(e.level * 10 + star);
            EXPECT_EQ(texture("ImgStarLv" + std::to_string(e.level) + "_" + std::to_string(star)),
                      e.stars[star - 1]);
        }
    }
}

// The chosen level wears the pulsing ring of its page beside its button, the sparks and the
// sparkle on its platform; choosing another moves all three.
TEST_F(LevelOptionLayerTest, TheChosenLevelCarriesTheMarkers) {
    ASSERT_NE(open(8), nullptr);
    for (int level : {8, 3}) {
        SCOPED_TRACE(level);
        screen()->setOptionLevelBut(level);
        step(1);
        Node* button = levelButton(level);
        Node* base = screenNode("ImgBase" + std::to_string(level));
        Node* ring = screenNode("levelOptionState");
        Node* sparks = screenNode("optionEff");
        Node* sparkle = screenNode("animoNode");
        ASSERT_NE(ring, nullptr);
        ASSERT_NE(sparks, nullptr);
        ASSERT_NE(sparkle, nullptr);
        EXPECT_EQ(ring->getParent(), button->getParent());
        EXPECT_EQ(ring->getPosition(), button->getPosition());
        EXPECT_EQ(ring->getNumberOfRunningActions(), 1u);
        EXPECT_EQ(sparks->getParent(), base);
        EXPECT_FLOAT_EQ(sparks->getScale(), 5.f);
        EXPECT_EQ(sparks->getPosition(),
                  engine::Vec2(base->getContentSize().width * 0.5f, base->getContentSize().height * 0.35f));
        EXPECT_EQ(sparkle->getParent(), base);
        EXPECT_EQ(sparkle->getLocalZOrder(), 8888);
        EXPECT_EQ(sparkle->getPosition(),
                  engine::Vec2(base->getContentSize().width * 0.5f, base->getContentSize().height));
        EXPECT_EQ(sparkle->getNumberOfRunningActions(), 1u);
    }
    EXPECT_EQ(countNamed(screen(), "levelOptionState"), 1);
    EXPECT_EQ(countNamed(screen(), "optionEff"), 1);
    EXPECT_EQ(countNamed(screen(), "animoNode"), 1);
}

TEST_F(LevelOptionLayerTest, TheRingTakesThePagesColour) {
    const struct {
        int level;
        const char* picture;
    } cases[] = {{1, "roleImg/imgLevelFlash1.png"},  {4, "roleImg/imgLevelFlash1.png"},
                 {5, "roleImg/imgLevelFlash2.png"},  {8, "roleImg/imgLevelFlash2.png"},
                 {9, "roleImg/imgLevelFlash3.png"},  {12, "roleImg/imgLevelFlash3.png"},
                 {13, "roleImg/imgLevelFlash4.png"}, {16, "roleImg/imgLevelFlash4.png"}};
    for (const auto& c : cases) EXPECT_EQ(LevelOptionLayer::getLevelStateRes(c.level), c.picture) << c.level;
}

// The boss's name and its three ratings in half steps: attack from the second value, health
// from the first, speed from the third; a trailing .5 shows as a half mark.
TEST_F(LevelOptionLayerTest, TheBossRowShowsItsNameAndRatings) {
    csvBossProConfig_s* row = store()->getBossProConfigWithId(1);
    ASSERT_NE(row, nullptr);
    const csvBossProConfig_s shipped = *row;
    row->bossParam1 = 3.5f;
    row->bossParam2 = 5.f;
    row->bossParam3 = 0.5f;
    ASSERT_NE(open(1), nullptr);
    *row = shipped;

    EXPECT_EQ(of<engine::ui::Text>("TextBossName")->getString(), row->bossName);
    const char* lit = "ccsRes/resLevelOption/markLit.png";
    const char* half = "ccsRes/resLevelOption/markHalf.png";
    const struct {
        const char* row;
        const char* marks[5];  // null: hidden
    } expected[] = {
        {"ImgStar1_", {lit, lit, lit, lit, lit}},
        {"ImgStar2_", {lit, lit, lit, half, nullptr}},
        {"ImgStar3_", {half, nullptr, nullptr, nullptr, nullptr}},
    };
    for (const auto& e : expected) {
        for (int i = 1; i <= 5; ++i) {
            const std::string name = e.row + std::to_string(i);
            SCOPED_TRACE(name);
            EXPECT_EQ(shown(name), e.marks[i - 1] != nullptr);
            if (e.marks[i - 1]) {
                EXPECT_EQ(texture(name), e.marks[i - 1]);
            }
        }
    }
}

// Every level shows its boss playing the animation it is previewed with, placed and scaled.
TEST_F(LevelOptionLayerTest, EachLevelShowsItsBossFigure) {
    const struct {
        int levels[2];
        const char* armature;
        int animation;
        engine::Vec2 position;
        float scale;
    } figures[] = {
        {{1, 9}, "boss-nvpaoshou", 4, {0, 60}, 0.8f}, {{2, 10}, "kaijia", 0, {0, 0}, 1.f},
        {{3, 11}, "boss-siyan", 2, {0, 60}, 0.8f},    {{4, 12}, "boss-siling", 0, {0, 80}, 0.8f},
        {{5, 13}, "boss-yizhi", 7, {0, 60}, 0.9f},    {{6, 14}, "renzheboss-2", 0, {40, 50}, 0.9f},
        {{7, 15}, "boss-haidao", 7, {0, 80}, 0.8f},   {{8, 16}, "boss-meinv", 0, {10, 10}, 0.8f},
    };
    ASSERT_NE(open(16), nullptr);
    Node* holder = screenNode("NodeaBossAnim");
    ASSERT_NE(holder, nullptr);
    for (const auto& f : figures) {
        for (int level : f.levels) {
            SCOPED_TRACE(level);
            screen()->setOptionLevelBut(level);
            ASSERT_EQ(holder->getChildrenCount(), 1u);
            auto* boss = dynamic_cast<engine::Armature*>(holder->getChildren().front().get());
            ASSERT_NE(boss, nullptr);
            EXPECT_EQ(boss->getArmatureName(), f.armature);
            EXPECT_EQ(boss->getAnimation()->getCurrentMovementIndex(), f.animation);
            EXPECT_TRUE(boss->getAnimation()->isPlaying());
            EXPECT_EQ(boss->getPosition(), f.position);
            EXPECT_FLOAT_EQ(boss->getScale(), f.scale);
        }
    }
    // Past the last level the choice stays on it.
    screen()->setOptionLevelBut(17);
    EXPECT_EQ(store()->getCurLevel(), 16);
}

// A level chosen and then started is the one the loading scene goes on to play.
TEST_F(LevelOptionLayerTest, StartingPlaysTheChosenLevel) {
    ASSERT_NE(open(5), nullptr);
    pressAndSettle("ButtonLeftPage");
    press(levelButton(3));
    press(screenNode("ButtonStart"));
    EXPECT_EQ(GameSceneMgr::getInstance()->getCurScen(), GameSceneType_Loading);
    EXPECT_EQ(store()->getCurLevel(), 3);
}

// The arrows turn one page at a time and only show where there is a page to go to.
TEST_F(LevelOptionLayerTest, TheArrowsTurnThePages) {
    ASSERT_NE(open(16), nullptr);
    struct Step {
        const char* press;  // null: as opened
        int page;
    };
    const Step steps[] = {{nullptr, 3},          {"ButtonLeftPage", 2},  {"ButtonLeftPage", 1},
                          {"ButtonLeftPage", 0}, {"ButtonRightPage", 1}, {"ButtonRightPage", 2},
                          {"ButtonRightPage", 3}};
    for (const Step& s : steps) {
        if (s.press) pressAndSettle(s.press);
        SCOPED_TRACE(s.page);
        EXPECT_EQ(page(), s.page);
        EXPECT_EQ(shown("ButtonLeftPage"), s.page > 0);
        EXPECT_EQ(touchable("ButtonLeftPage"), s.page > 0);
        EXPECT_EQ(shown("ButtonRightPage"), s.page < 3);
        EXPECT_EQ(touchable("ButtonRightPage"), s.page < 3);
    }
}

// The pack buttons open the goods screen over the screens, the large pack in mode 2; the back
// button closes the selection.
TEST_F(LevelOptionLayerTest, PacksOpenTheGoodsScreenAndBackCloses) {
    ASSERT_NE(open(1), nullptr);
    for (const auto& [button, mode] : {std::pair{"ButtonNewPack", 1}, std::pair{"ButtonThPack", 2}}) {
        SCOPED_TRACE(button);
        press(screenNode(button));
        auto* offer = shownScreen<ShowGoodsLayer>();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->getShowInfoType(), mode);
        EXPECT_EQ(offer->getLocalZOrder(), 1000);
        offer->removeFromParent();
    }
    EXPECT_EQ(effectCount("Music/Music_Menu.ogg"), 2);
    press(screenNode("ButtonBack"));
    step(1);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(GameInterfaceMgr::getInstance()->getCurInterfaceNum(), 0);
}

// Word that the large pack was bought marks it bought; other codes change nothing.
TEST_F(LevelOptionLayerTest, TheLargePackBoughtIsRemembered) {
    ASSERT_NE(open(1), nullptr);
    CProtocolManager::sendNotificationMsg(msg::kToLevelOption, EProtocolID(17));
    EXPECT_FALSE(store()->getTyrantPackBuyState());
    CProtocolManager::sendNotificationMsg(msg::kToLevelOption, EProtocolID(18));
    EXPECT_TRUE(store()->getTyrantPackBuyState());
}

// A new player is pointed at the start button.
TEST_F(LevelOptionLayerTest, ANewPlayerIsPointedAtStart) {
    store()->setGuideNewUser(true);
    ASSERT_NE(open(1), nullptr);
    auto* help = shownScreen<HelpFeqLayer>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getType(), 2);
    EXPECT_EQ(help->getGuidedNode(), screenNode("ButtonStart"));
}
