#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "tests/game/support/WidgetFixture.h"

class ItemRewardTipsTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        enterWith(3, 0, 0);
        holdTheWaves();
    }
    static ItemRewardTips* tips() {
        return ItemRewardTips::getInstance(nullptr, 1000, engine::Vec2(360, 600));
    }
    // The words of a tip, left to right as they were added.
    static std::vector<std::string> words(engine::Node* tip) {
        std::vector<std::string> out;
        for (engine::Node* child : tip->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child)) out.push_back(label->getString());
        return out;
    }
    static int pictures(engine::Node* tip) {
        int n = 0;
        for (engine::Node* child : tip->getChildren()) n += dynamic_cast<engine::Label*>(child) == nullptr;
        return n;
    }
};

// What each kind of tip says: the amount kinds show an icon and "X<amount>" besides the band.
TEST_F(ItemRewardTipsTest, EachKindShowsItsItemAndAmount) {
    struct Case {
        int kind;
        int value;
        const char* text;
        std::vector<std::string> words;
        int pictures;  // the band, and an icon
    };
    const Case cases[] = {
        {1, 2888, "", {"获得", "X2888"}, 2},
        {2, 3, "", {"获得", "X3"}, 2},
        {3, 5, "", {"获得", "X5"}, 2},
        {4, 2, "", {"获得", "X2"}, 2},
        {5, 120, "", {"获得", "X120"}, 2},
        {6, 1, "雷鸣号", {"获得", "雷鸣号", "X1"}, 1},
        {7, 3, "", {"获得", "3星卡牌 ", "X1"}, 1},
        {999, 0, "", {"恭喜通关"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        OneItemRewardTips* tip = OneItemRewardTips::create(c.kind, c.value, c.text);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(words(tip), c.words);
        EXPECT_EQ(pictures(tip), c.pictures);
    }
    // A kind with no icon is dropped with its log lines; the tips go on.
    engine::clearLoggedWarnings();
    tips()->addItemTips(42, 1);
    EXPECT_EQ(tips()->waitingCount(), 0);
    const auto& warnings = engine::loggedWarnings();
    EXPECT_NE(
        std::find_if(warnings.begin(), warnings.end(),
                     [](const std::string& w) { return w.find("tips create faild") != std::string::npos; }),
        warnings.end());
}

// Four tips queued at once rise one after another, newest first, each once the one before has
// risen more than 81, and each leaves at 450 above the start.
TEST_F(ItemRewardTipsTest, QueuedTipsRiseInTurnAndLeaveAtTheTop) {
    ItemRewardTips* t = tips();
    for (int kind = 1; kind <= 4; ++kind) t->addItemTips(kind, kind * 10);
    EXPECT_EQ(t->waitingCount(), 4);
    step(1);
    ASSERT_EQ(t->shownTips().size(), 1u);
    EXPECT_EQ(words(t->shownTips()[0])[1], "X40");  // the last queued comes first
    int frames = 1;
    while (t->shownTips().size() < 2 && frames < 100) {
        step(1);
        ++frames;
    }
    ASSERT_EQ(t->shownTips().size(), 2u);
    EXPECT_GT(t->shownTips()[0]->getPositionY() - 600.f, 81.f);
    EXPECT_EQ(words(t->shownTips()[1])[1], "X30");
    engine::Node* first = t->shownTips()[0];
    EXPECT_EQ(first->getParent(), director()->getRunningScene());
    while (!t->shownTips().empty() && t->shownTips()[0] == first && frames < 400) {
        step(1);
        ++frames;
    }
    EXPECT_GE(first->getPositionY() - 600.f, 450.f);
    EXPECT_LT(first->getPositionY() - 600.f, 450.f + 4.6f + 0.01f);
    stepSeconds(3.f);
    EXPECT_TRUE(t->shownTips().empty());
    EXPECT_EQ(t->waitingCount(), 0);
}

// A scene change takes the tips and their parent with it; the next scene's tips show there.
TEST_F(ItemRewardTipsTest, ASceneChangeDropsTheTipsAndTheParent) {
    ItemRewardTips* t = tips();
    for (int kind = 1; kind <= 4; ++kind) t->addItemTips(kind, 1);
    step(1);
    ASSERT_FALSE(t->shownTips().empty());
    GameSceneMgr::getInstance()->changeScene(GameSceneType_Role);
    step(2);
    EXPECT_TRUE(t->shownTips().empty());
    EXPECT_EQ(t->waitingCount(), 0);
    // The progression systems' tips come up on the menu.
    RewardTips::get()->addItemTips(1, 100);
    step(1);
    ASSERT_EQ(ItemRewardTips::getInstance()->shownTips().size(), 1u);
    EXPECT_EQ(ItemRewardTips::getInstance()->shownTips()[0]->getParent(), director()->getRunningScene());
}
