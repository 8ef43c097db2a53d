#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/app/CProtocolManager.h"
#include "game/app/MessageNames.h"
#include "game/config/CsvRecords.h"
#include "game/menus/GameTaskList.h"
#include "game/menus/TaskListView.h"
#include "tests/game/support/MenuFixture.h"

using engine::ui::TableViewCell;
using engine::ui::TouchEventType;

namespace {

// The play counter behind each daily task.
const std::map<int, int> kDailyCounter = {{101, 18}, {102, 19}, {103, 20}, {104, 21}, {105, 6},
                                          {106, 5},  {107, 7},  {108, 17}, {109, 0}};
constexpr int kPlanesShotDown = 0;
constexpr int kDeaths = 16;

// Node tags of a row.
constexpr int kIcon = 1101, kName = 1103, kCollect = 1104, kProgressCaption = 1105, kProgress = 1106,
              kStamp = 1107, kReward = 1109;

}  // namespace

// The main menu with the task screen opened through the screen queue.
class GameTaskListTest : public MenuFixture {
protected:
    void openTaskScreen() {
        enterMenu();
        open<GameTaskList>(GameInterfaceMgr::InterfaceTag_TaskList, 1);
        ASSERT_NE(screen(), nullptr);
        audio_->clearRequests();
    }
    static GameTaskList* screen() { return shownScreen<GameTaskList>(); }
    static engine::Node* screenNode(const std::string& name) { return nodeOf(screen(), name); }
    static TaskListView* list() {
        return screen() ? dynamic_cast<TaskListView*>(screen()->getChildByName("taskList")) : nullptr;
    }
    // The task ids of the rows, top down.
    static std::vector<int> rowIds() {
        std::vector<int> ids;
        for (const auto& row : list()->getRows()) ids.push_back(row.second);
        return ids;
    }
    // The row of a task, scrolled into view.
    static TableViewCell* rowOf(int taskId) {
        const std::vector<int> ids = rowIds();
        const auto at = std::find(ids.begin(), ids.end(), taskId);
        if (at == ids.end()) return nullptr;
        const float index = static_cast<float>(at - ids.begin());
        engine::ui::TableView* table = list()->getTableView();
        const float range = table->getInnerContainerSize().height - table->getContentSize().height;
        if (range > 0.f) table->jumpToPercentVertical(std::min(100.f, 100.f * 130.f * index / range));
        return table->cellAtIndex(static_cast<std::size_t>(index));
    }
    static bool shows(engine::Node* row, int tag) {
        engine::Node* child = row->getChildByTag(tag);
        return child && child->isVisible();
    }
    static std::string textOf(engine::Node* row, int tag) {
        auto* text = dynamic_cast<engine::ui::Text*>(row->getChildByTag(tag));
        return text ? text->getString() : "<missing>";
    }
    // "" while the badge is hidden.
    static std::string badge(int tab) {
        engine::Node* bg = screenNode("ImgTaskItem" + std::to_string(tab) + "TipsBg");
        auto* count =
            dynamic_cast<engine::ui::TextAtlas*>(screenNode("AtlasLabelTaskTips" + std::to_string(tab)));
        if (!bg || !count) return "<missing>";
        return bg->isVisible() ? count->getString() : "";
    }

    const csvGameTaskConfig_s& task(int id) { return *tasks()->getGameTaskListWithID(id); }
    // A daily task's counter at its target: its reward waits.
    void complete(int dailyTask) {
        tasks()->setTaskPropertyWithKey(kDailyCounter.at(dailyTask), task(dailyTask).targetNum);
    }
};

// Ready rewards first, then the collected ones, then those in progress, each in the task
// system's order; each row shows the piece of its state.
TEST_F(GameTaskListTest, TheListShowsReadyThenCollectedThenInProgress) {
    const std::vector<int> daily = tasks()->getDayTaskList();
    ASSERT_EQ(daily.size(), 5u);
    complete(daily[1]);
    complete(daily[3]);
    complete(daily[2]);
    ASSERT_TRUE(tasks()->getTaskRewardWithTaskId(daily[2]));
    openTaskScreen();
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->getMyListType(), TaskListView::ListType_DayTask);
    EXPECT_EQ(rowIds(), (std::vector<int>{daily[1], daily[3], daily[2], daily[0], daily[4]}));

    struct Shown {
        bool collect, stamp, progress;
    };
    const Shown expected[] = {{true, false, false},
                              {true, false, false},
                              {false, true, false},
                              {false, false, true},
                              {false, false, true}};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        TableViewCell* row = list()->getTableView()->cellAtIndex(i);
        ASSERT_NE(row, nullptr);
        const int id = rowIds()[i];
        EXPECT_EQ(shows(row, kCollect), expected[i].collect);
        EXPECT_EQ(dynamic_cast<engine::ui::Widget*>(row->getChildByTag(kCollect))->isTouchEnabled(),
                  expected[i].collect);
        EXPECT_EQ(shows(row, kStamp), expected[i].stamp);
        EXPECT_EQ(shows(row, kProgressCaption), expected[i].progress);
        EXPECT_EQ(shows(row, kProgress), expected[i].progress);
        EXPECT_EQ(textOf(row, kName), task(id).taskName);
        EXPECT_EQ(textOf(row, kReward), task(id).taskExplain);
        EXPECT_EQ(textOf(row, kProgressCaption), "进度");
        EXPECT_TRUE(shows(row, kIcon));
        EXPECT_EQ(row->getChildByTag(kIcon)->getName(), "ImgGoods");
        if (expected[i].progress) {
            EXPECT_EQ(textOf(row, kProgress), "0%");
        }
    }
    // Rows top down, 130 apart, the first at the top of the 850-high list at (40, 200).
    EXPECT_EQ(list()->getTableView()->cellAtIndex(0)->convertToWorldSpace(engine::Vec2()),
              engine::Vec2(40, 200 + 850 - 130));
    EXPECT_EQ(list()->getTableView()->cellAtIndex(1)->convertToWorldSpace(engine::Vec2()),
              engine::Vec2(40, 200 + 850 - 260));
}

// Collecting turns the row's button into the stamp where it is, grants the reward with its tip
// and sound, and the daily badge drops by one at once; the order changes only with the tab.
TEST_F(GameTaskListTest, CollectingStampsTheRowInPlaceAndTheBadgeDropsByOne) {
    const std::vector<int> daily = tasks()->getDayTaskList();
    complete(daily[0]);
    complete(daily[1]);
    openTaskScreen();
    EXPECT_EQ(screen()->getLocalZOrder(), 500);
    EXPECT_EQ(badge(1), "2");
    EXPECT_EQ(badge(2), "");

    const csvGameTaskConfig_s& first = task(daily[0]);
    const int goodsBefore = store()->getGoodsNumWithID(first.rewardType);
    TableViewCell* row = list()->getTableView()->cellAtIndex(0);
    const engine::Vec2 where = row->convertToWorldSpace(engine::Vec2());
    press(row->getChildByTag(kCollect));

    EXPECT_EQ(first.taskState, 1);
    EXPECT_EQ(store()->getGoodsNumWithID(first.rewardType), goodsBefore + first.rewardNum);
    EXPECT_EQ(list()->getTableView()->cellAtIndex(0), row);
    EXPECT_EQ(row->convertToWorldSpace(engine::Vec2()), where);
    EXPECT_EQ(rowIds()[0], daily[0]);
    EXPECT_FALSE(shows(row, kCollect));
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(row->getChildByTag(kCollect))->isTouchEnabled());
    EXPECT_TRUE(shows(row, kStamp));
    EXPECT_EQ(badge(1), "1");
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"Music/Music_FinishTask.ogg"}));
    step(2);
    ItemRewardTips* tips = ItemRewardTips::getInstance();
    EXPECT_EQ(tips->waitingCount() + static_cast<int>(tips->shownTips().size()), 1);

    // Once more on the same place: nothing more is granted.
    press(row->getChildByTag(kCollect));
    EXPECT_EQ(store()->getGoodsNumWithID(first.rewardType), goodsBefore + first.rewardNum);

    // The tab chosen again sorts the collected task behind the one still waiting.
    input()->touchBegan(0, screenNode("ButtonDayTask")->convertToWorldSpaceAR(engine::Vec2()));
    EXPECT_EQ(rowIds()[0], daily[1]);
    EXPECT_EQ(rowIds()[1], daily[0]);
}

// A tab answers as the finger comes down, silently: its list and tints are there at once.
// The achievements show their progress in whole percents, and their own badge.
TEST_F(GameTaskListTest, TheAchievementTabShowsItsListAsTheTouchBegins) {
    tasks()->setTaskPropertyWithKey(kPlanesShotDown, 105);
    tasks()->setTaskPropertyWithKey(kDeaths, 15);
    openTaskScreen();
    EXPECT_EQ(badge(2), "2");  // shot down once and ten times

    const engine::Vec2 tab = screenNode("ButtonOtherTask")->convertToWorldSpaceAR(engine::Vec2());
    input()->touchBegan(0, tab);
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->getMyListType(), TaskListView::ListType_Achievement);
    EXPECT_EQ(screenNode("ButtonOtherTask")->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(screenNode("ButtonDayTask")->getColor(), engine::Color3B(115, 115, 115));
    input()->touchEnded(0, tab);
    EXPECT_TRUE(effectsPlayed().empty());

    const std::vector<int> ids = rowIds();
    ASSERT_EQ(ids.size(), 25u);
    EXPECT_EQ(ids[0], 209);
    EXPECT_EQ(ids[1], 210);
    EXPECT_EQ(ids[2], 201);
    const std::map<int, std::string> progress = {{211, "50%"}, {213, "35%"}, {214, "10%"}, {225, "0%"}};
    for (const auto& [id, text] : progress) {
        SCOPED_TRACE(id);
        TableViewCell* row = rowOf(id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(textOf(row, kProgress), text);
        EXPECT_TRUE(shows(row, kProgress));
    }
    EXPECT_LE(list()->getTableView()->getInnerContainer()->getChildrenCount(), 9u);  // rows are reused
}

TEST_F(GameTaskListTest, TheProgressIsAWholePercentAndATargetOfZeroIsDone) {
    struct Case {
        int current, target;
        const char* text;
    };
    const Case cases[] = {{7, 20, "35%"},  {0, 20, "0%"},      {20, 20, "100%"}, {30, 20, "150%"},
                          {1, 3, "33%"},   {3, 300, "1%"},     {0, 0, "100%"},   {5, 0, "100%"},
                          {14, 20, "70%"}, {2000, 3, "66666%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.target));
        EXPECT_EQ(TaskListView::getProgressText(c.current, c.target), c.text);
    }
}

// The badges follow "to task" 17 while the screen is open; the back button closes it.
TEST_F(GameTaskListTest, TheBadgesFollowTheTaskMessageAndBackCloses) {
    openTaskScreen();
    EXPECT_EQ(badge(1), "");
    const std::vector<int> daily = tasks()->getDayTaskList();
    complete(daily[4]);
    CProtocolManager::sendNotificationMsg(msg::kToTask, EProtocolID_RefreshGold);
    EXPECT_EQ(badge(1), "");  // other codes are ignored
    CProtocolManager::sendNotificationMsg(msg::kToTask, EProtocolID_TaskCheck);
    EXPECT_EQ(badge(1), "1");

    press(screenNode("ButtonBack"));
    step(1);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"Music/ButtonBack.ogg"}));
}
