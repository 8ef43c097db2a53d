/*
 * Turns the daily tasks or the achievements into a table of reusable rows. The list type is stored
 * first, since initTaskList picks the ids by it, sorts their records by state and keeps just the
 * sorted ids in rows_. The table then asks this layer for the row count and the rows. createRow
 * builds a row with the widgets of the different states hidden, updateTableItem refills it from
 * the task's current record, and showState reveals what fits the state. A press on the collect
 * button finds its task through the id kept on that button, and a granted reward redraws that one
 * row.
 */
#include "game/menus/TaskListView.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/AppAssets.h"
#include "game/app/NewAudio.h"
#include "game/app/StatisticsHelp.h"
#include "game/config/CsvRecords.h"
#include "game/menus/CommonLayer.h"
#include "game/menus/ItemRewardTips.h"
#include "game/menus/MenuAssets.h"
#include "game/menus/MenuScreen.h"
#include "game/menus/TaskListAssets.h"
#include "game/persistence/GameTaskSystem.h"
#include "game/persistence/GoodsID.h"
#include "game/persistence/NewDataMgr.h"

using namespace engine;

namespace {

const Vec2 kTablePosition(40.f, 200.f);
constexpr const char* kRowFont = "Marker Felt";
const Color4B kCaptionColour(134, 23, 15, 255);
const Color4B kTextColour(46, 36, 26, 255);
constexpr float kCaptionSize = 27.f;
constexpr float kNameSize = 22.f;
constexpr float kNameWidth = 320.f;
constexpr const char* kIconName = "ImgGoods";
constexpr const char* kNameName = "StrTaskExplant";
constexpr const char* kCollectName = "ButtonTaskGet";
constexpr const char* kRewardCaption = "奖励";
constexpr const char* kProgressCaption = "进度";

// The reward tip rises from the middle of the screen.
constexpr int kTipZOrder = 1000;
const Vec2 kTipPosition(360.f, 600.f);

// Can be null, so the callers test it before they use it.
GameTaskSystem* taskSystem() {
    return NewDataMgr::getInstance()->getGameTaskSystem();
}

// The id itself is stored in the pointer's bits: it points at nothing, must not be dereferenced
// and needs no freeing. taskIdOfUserData reverses the same casts.
void* taskIdAsUserData(int taskId) {
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(taskId));
}

int taskIdOfUserData(const Node* node) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(node->getUserData()));
}

// Adds the label to the row under the given tag, by which updateTableItem finds it again, and
// returns it so that the caller can still hide it.
ui::Text* rowText(Node* row, int tag, const std::string& text, const Color4B& colour, float size,
                  const Vec2& anchor, const Vec2& at) {
    ui::Text* label = ui::Text::create(text, kRowFont, size);
    label->setTextColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    row->addChild(label, 0, tag);
    return label;
}

// Null both when the row has no child with the tag and when that child is of another type, so each
// use tests the result.
template <class T = Node>
T* child(Node* row, int tag) {
    return dynamic_cast<T*>(row->getChildByTag(tag));
}

}  // namespace

TaskListView* TaskListView::create(ListType type) {
    return createAndInit<TaskListView>(type);
}

bool TaskListView::init(ListType type) {
    if (!Layer::init()) return false;
    setMyListType(type);
    initTaskList();
    return true;
}

TaskListView::~TaskListView() {
    // The table may outlive its data source by a frame.
    if (table_) table_->setDataSource(nullptr);
}

// Without a task system it returns early: rows_ stays empty and table_ null, which the destructor
// allows for, and init still succeeds.
void TaskListView::initTaskList() {
    GameTaskSystem* tasks = taskSystem();
    if (!tasks) return;
    const std::vector<int> ids =
        getMyListType() == ListType_DayTask ? tasks->getDayTaskList() : tasks->getAchiTaskList();
    // These pointers are borrowed from the task system and used only within this call. Rows keep
    // the id instead and look the record up again whenever they are filled.
    std::vector<const csvGameTaskConfig_s*> records;
    for (int id : ids) {
        if (const csvGameTaskConfig_s* task = tasks->getGameTaskListWithID(id)) {
            records.push_back(task);
        } else {
            logWarning("task %d has no row in the task table; the task list leaves it out", id);
        }
    }
    // Ready (2), then collected (1), then in progress (0).
    std::stable_sort(records.begin(), records.end(),
                     [](const csvGameTaskConfig_s* a, const csvGameTaskConfig_s* b) {
                         // The comparison is strict, as a sort needs, and the stable sort keeps
                         // equals in place: states 0, 2, 1, 2 become 2, 2, 1, 0 with the two 2s in
                         // their former order.
                         return a->taskState > b->taskState;
                     });
    // The keys run from 0 without gaps even when an id was left out above: five ids with one
    // missing record give rows 0 to 3.
    rows_.clear();
    for (std::size_t i = 0; i < records.size(); ++i) rows_[i] = records[i]->id;

    // rows_ has to be complete by now, because the table takes its row count and contents from it.
    table_ = ui::TableView::create(this, Size(kTableWidth, kTableHeight));
    table_->setPosition(kTablePosition);
    addChild(table_);
    table_->reloadData();
}

std::size_t TaskListView::numberOfCellsInTableView(ui::TableView*) {
    return rows_.size();
}

Size TaskListView::tableCellSizeForIndex(ui::TableView*, std::size_t) {
    return Size(kRowWidth, kRowHeight);
}

// A dequeued row may still show another task, so it is refilled in full just like a new one. The
// index must lie below rows_.size(), as operator[] would add an entry with id 0 for one beyond it.
ui::TableViewCell* TaskListView::tableCellAtIndex(ui::TableView* table, std::size_t index) {
    ui::TableViewCell* row = table->dequeueCell();
    if (!row) row = createRow();
    updateTableItem(row, rows_[index]);
    return row;
}

// Builds what is common to all rows and sets no task's data. The children that change later carry
// a RowTag; the background and the reward caption stay as they are and need none.
ui::TableViewCell* TaskListView::createRow() {
    ui::TableViewCell* row = ui::TableViewCell::create();

    // A button used purely as a stretched picture; with touch off it doesn't act as a button
    // itself.
    ui::Button* background = ui::Button::create(menuassets::kTaskRowBackground.name());
    background->setTouchEnabled(false);
    background->setCapInsets(Rect(200.f, 50.f, 50.f, 50.f));
    background->setContentSize(Size(660.f, 160.f));
    background->setPosition(Vec2(getContentSize().width / 2 - 40.f, 55.f));
    row->addChild(background);

    if (Sprite* rewardBackground = Sprite::create(menuassets::kTaskRewardBackground.name())) {
        rewardBackground->setPosition(Vec2(85.f, 62.f));
        row->addChild(rewardBackground);
    }
    // Starts without a picture; updateTableItem sets one by the task's reward type.
    Sprite* icon = Sprite::create();
    icon->setName(kIconName);
    icon->setPosition(Vec2(85.f, 62.f));
    row->addChild(icon, 0, RowTag_RewardIcon);

    rowText(row, Node::kInvalidTag, kRewardCaption, kCaptionColour, kCaptionSize, Vec2(0.5f, 0.5f),
            Vec2(211.f, 80.f));
    rowText(row, RowTag_Reward, "", kTextColour, kCaptionSize, Vec2(0.f, 0.5f), Vec2(245.f, 80.f));
    ui::Text* name = ui::Text::create();
    name->setFontName(kRowFont);
    name->setFontSize(kNameSize);
    name->setTextColor(kTextColour);
    name->getLabel()->setDimensions(kNameWidth, 0.f);
    name->setTextHorizontalAlignment(TextHAlignment::Left);
    name->setTextVerticalAlignment(TextVAlignment::Top);
    // Anchored at its top left corner, so a name that wraps at kNameWidth grows downwards from y
    // 60.
    name->setAnchorPoint(Vec2(0.f, 1.f));
    name->setPosition(Vec2(180.f, 60.f));
    name->setName(kNameName);
    row->addChild(name, 0, RowTag_TaskName);

    const std::string collect = menuassets::kTaskCollectButton.name();
    ui::Button* button = ui::Button::create(collect, collect, collect);
    button->setName(kCollectName);
    button->setPosition(Vec2(550.f, 58.f));
    button->setVisible(false);
    button->setTouchEnabled(false);
    // The action captures the button, not a task id. The id is read from the button at the press,
    // so a reused row collects the task it shows at that moment. The button has no sound of its
    // own because callFuncGetRewardEvent plays one.
    CommonLayer::setButtonAction(
        button, [this, button] { callFuncGetRewardEvent(button); }, buttonSoundFile(ButtonSound::None));
    row->addChild(button, 0, RowTag_CollectButton);

    rowText(row, RowTag_ProgressCaption, kProgressCaption, kCaptionColour, kCaptionSize, Vec2(0.5f, 0.5f),
            Vec2(515.f, 60.f))
        ->setVisible(false);
    rowText(row, RowTag_Progress, "", kCaptionColour, kCaptionSize, Vec2(0.f, 0.5f), Vec2(555.f, 60.f))
        ->setVisible(false);

    if (Sprite* stamp = Sprite::create(menuassets::kTaskCollectedStamp.name())) {
        stamp->setPosition(Vec2(560.f, 58.f));
        stamp->setVisible(false);
        row->addChild(stamp, 0, RowTag_CollectedStamp);
    }
    return row;
}

// Hides the widgets of all states before showState reveals the right ones; otherwise a reused row,
// or one just collected, would keep the button or stamp of its earlier state. An unknown task
// leaves the row untouched.
void TaskListView::updateTableItem(ui::TableViewCell* row, int taskId) {
    GameTaskSystem* tasks = taskSystem();
    const csvGameTaskConfig_s* task = tasks ? tasks->getGameTaskListWithID(taskId) : nullptr;
    if (!row || !task) return;
    if (auto* name = child<ui::Text>(row, RowTag_TaskName)) name->setString(task->taskName);
    if (auto* reward = child<ui::Text>(row, RowTag_Reward)) reward->setString(task->taskExplain);
    if (auto* icon = child<Sprite>(row, RowTag_RewardIcon)) {
        const std::string picture = getGoodsResWithID(task->rewardType);
        // The empty test comes first, so setTexture is not called for a reward type without an
        // icon. The icon is also hidden when its picture can't be set, rather than show the one of
        // an earlier task.
        icon->setVisible(!picture.empty() && icon->setTexture(picture));
    }
    if (auto* button = child<ui::Widget>(row, RowTag_CollectButton)) {
        button->setTouchEnabled(false);
        button->setVisible(false);
        button->setUserData(taskIdAsUserData(taskId));
    }
    if (Node* caption = child(row, RowTag_ProgressCaption)) caption->setVisible(false);
    if (auto* progress = child<ui::Text>(row, RowTag_Progress)) {
        progress->setVisible(false);
        progress->setString(getProgressText(task->curNum, task->targetNum));
    }
    if (Node* stamp = child(row, RowTag_CollectedStamp)) stamp->setVisible(false);
    showState(row, *task);
}

// Only switches things on and relies on updateTableItem having hidden them. A state outside the
// three shows no progress, button or stamp.
void TaskListView::showState(ui::TableViewCell* row, const csvGameTaskConfig_s& task) {
    switch (task.taskState) {
        case GameTaskSystem::TaskState_InProgress:
            if (Node* caption = child(row, RowTag_ProgressCaption)) caption->setVisible(true);
            if (Node* progress = child(row, RowTag_Progress)) progress->setVisible(true);
            break;
        case GameTaskSystem::TaskState_Collected:
            if (Node* stamp = child(row, RowTag_CollectedStamp)) stamp->setVisible(true);
            break;
        case GameTaskSystem::TaskState_Complete:
            if (auto* button = child<ui::Widget>(row, RowTag_CollectButton)) {
                button->setVisible(true);
                button->setTouchEnabled(true);
            }
            break;
        default:
            break;
    }
}

std::string TaskListView::getGoodsResWithID(int rewardType) {
    switch (rewardType) {
        case GoodsID_Gold:
            return menuassets::kTaskGoldReward.name();
        case GoodsID_DaZhao:
            return menuassets::kSkillIcon.name();
        case GoodsID_HuDun:
            return menuassets::kTaskShieldReward.name();
        case GoodsID_Life:
            return menuassets::kLifeIcon.name();
        default:
            return "";
    }
}

// The division drops the fraction, so 199 of 200 reads "99%" and a task short of its target
// doesn't read "100%". There is no upper limit: 25 of 20 gives "125%". The product is formed as
// long long, so a large count doesn't overflow int.
std::string TaskListView::getProgressText(int current, int target) {
    // Whole numbers throughout: 7 * 100 / 20 is 35, where 7.f / 20.f * 100 falls just short.
    const long long percent = target > 0 ? static_cast<long long>(current) * 100 / target : 100;
    return std::to_string(percent) + "%";
}

// The sender must be a collect button directly under its row, since the row is taken from its
// parent. The sound plays for each press, but statistics, tip and redraw follow only when the task
// system grants the reward.
void TaskListView::callFuncGetRewardEvent(ui::Widget* sender) {
    NewAudio::getInstance()->playEffect(appassets::kFinishTaskSound.name());
    const int taskId = taskIdOfUserData(sender);
    auto* row = dynamic_cast<ui::TableViewCell*>(sender->getParent());
    GameTaskSystem* tasks = taskSystem();
    if (!tasks || !row || !tasks->getTaskRewardWithTaskId(taskId)) return;
    StatisticsHelp::finishTask(taskId);
    if (const csvGameTaskConfig_s* task = tasks->getGameTaskListWithID(taskId))
        ItemRewardTips::getInstance(nullptr, kTipZOrder, kTipPosition)
            ->addItemTips(task->rewardType, task->rewardNum);
    // Comes after the grant, so the row is filled from the task's new state. The row keeps its
    // place, as the list isn't sorted again here.
    table_->updateCellAtIndex(row->getIdx());
}
