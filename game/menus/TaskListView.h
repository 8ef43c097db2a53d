#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

struct csvGameTaskConfig_s;

// One list of the task screen, the daily tasks or the achievements, as a table of rows: the
// reward, the task, and by its state the progress, the collect button or the collected stamp.
// The order is fixed when the list is made: rewards waiting first, then the collected ones,
// then those in progress, each group in the task system's order.
class TaskListView : public engine::Layer, public engine::ui::TableViewDataSource {
public:
    enum ListType { ListType_DayTask = 0, ListType_Achievement = 1 };
    // The children of a row, by tag.
    enum RowTag {
        RowTag_RewardIcon = 1101,
        RowTag_TaskName = 1103,
        RowTag_CollectButton = 1104,
        RowTag_ProgressCaption = 1105,
        RowTag_Progress = 1106,
        RowTag_CollectedStamp = 1107,
        RowTag_Reward = 1109,
    };
    static constexpr float kTableWidth = 640.f;
    static constexpr float kTableHeight = 850.f;
    static constexpr float kRowWidth = 600.f;
    static constexpr float kRowHeight = 130.f;

    static TaskListView* create(ListType type);
    using engine::Layer::init;
    bool init(ListType type);
    ~TaskListView() override;

    virtual ListType getMyListType() const { return type_; }
    virtual void setMyListType(ListType type) { type_ = type; }

    // Takes the tasks of the list's type in their order and shows them.
    void initTaskList();

    std::size_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, std::size_t index) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, std::size_t index) override;

    // Fills a row with the task's texts, reward and state.
    void updateTableItem(engine::ui::TableViewCell* row, int taskId);
    // The reward icon of a reward type; "" for a type without one.
    static std::string getGoodsResWithID(int rewardType);
    // The progress as a whole percent: 7 of 20 reads "35%"; a target of 0 reads "100%".
    static std::string getProgressText(int current, int target);
    // A collect button was released: grant its task's reward and show the row collected.
    void callFuncGetRewardEvent(engine::ui::Widget* sender);

    // Row index to task id.
    const std::map<std::size_t, int>& getRows() const { return rows_; }
    engine::ui::TableView* getTableView() const { return table_; }

private:
    engine::ui::TableViewCell* createRow();
    void showState(engine::ui::TableViewCell* row, const csvGameTaskConfig_s& task);

    ListType type_ = ListType_DayTask;
    std::map<std::size_t, int> rows_;
    engine::ui::TableView* table_ = nullptr;
};
