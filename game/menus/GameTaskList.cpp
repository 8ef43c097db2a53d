/*
 * Loads the task layout once, wires its buttons, and swaps the list beneath them as the tabs are
 * touched. A tab's touch goes straight to changeTaskLable, while the back button arrives by its
 * tag in callFuncButtonEvent. A task message only recounts the badges; the list on show is left as
 * it is.
 */
#include "game/menus/GameTaskList.h"

#include <string>

#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"
#include "game/app/CProtocolManager.h"
#include "game/app/MessageNames.h"
#include "game/menus/GameInterfaceMgr.h"
#include "game/menus/TaskListAssets.h"
#include "game/menus/TaskListView.h"
#include "game/persistence/GameTaskSystem.h"
#include "game/persistence/NewDataMgr.h"

using namespace engine;

namespace {
// Node colours multiply the texture: white leaves the chosen tab as drawn, and 115 of 255 dims the
// other to about 45%.
const Color3B kChosenTab(255, 255, 255);
const Color3B kOtherTab(115, 115, 115);
// The list sits above the layout.
constexpr int kListZOrder = 1;
}  // namespace

void GameTaskList::onEnter() {
    MenuScreen::onEnter();
    observe(msg::kToTask);
    if (root_) return;
    if (!loadLayout(menuassets::kTaskLayout)) return;
    setEventForNode(menuassets::kTaskBack, ButtonTag_Back, ButtonSound::Back);
    wireTab(menuassets::kTaskDayTab, ButtonTag_DayTask);
    wireTab(menuassets::kTaskAchievementTab, ButtonTag_OtherTask);
    changeTaskLable(ButtonTag_DayTask);
    checkTaskFinish();
}

// A tab answers as the finger comes down, without a sound or a tint.
void GameTaskList::wireTab(const assets::LayoutNode& button, int tag) {
    auto* tab = node<ui::Widget>(button);
    if (!tab) return;
    tab->setTag(tag);
    // The handler keeps a bare pointer to this screen, so the tab must not outlive it.
    tab->addTouchEventListener([this, tag](ui::Widget*, ui::TouchEventType type) {
        if (type == ui::TouchEventType::Began) changeTaskLable(tag);
    });
}

void GameTaskList::callFuncButtonEvent(ui::Widget*, int tag) {
    if (tag == ButtonTag_Back) GameInterfaceMgr::getInstance()->closeCurInterface();
}

void GameTaskList::onMessageEvent(int code) {
    if (code == EProtocolID_TaskCheck) checkTaskFinish();
}

void GameTaskList::changeTaskLable(int tab) {
    removeChildByName(kListName);
    if (tab != ButtonTag_DayTask && tab != ButtonTag_OtherTask) return;
    const bool daily = tab == ButtonTag_DayTask;
    if (Node* dayTab = node(menuassets::kTaskDayTab)) dayTab->setColor(daily ? kChosenTab : kOtherTab);
    if (Node* otherTab = node(menuassets::kTaskAchievementTab))
        otherTab->setColor(daily ? kOtherTab : kChosenTab);
    TaskListView* list =
        TaskListView::create(daily ? TaskListView::ListType_DayTask : TaskListView::ListType_Achievement);
    if (list) addChild(list, kListZOrder, kListName);
}

void GameTaskList::checkTaskFinish() {
    GameTaskSystem* tasks = NewDataMgr::getInstance()->getGameTaskSystem();
    if (!tasks) return;
    // Badge 1 belongs to the daily tasks and badge 2 to the achievements.
    showBadge(1, tasks->getDayTaskFinishNum());
    showBadge(2, tasks->getAchiTaskFinishNum());
}

void GameTaskList::showBadge(int index, int waiting) {
    if (Node* badge = node(menuassets::kTaskBadge, index)) badge->setVisible(waiting > 0);
    // A hidden badge keeps its old digits: going from 3 to 0 only hides it, and a later 2 rewrites
    // the text as the badge is shown again.
    if (waiting <= 0) return;
    if (auto* count = node<ui::TextAtlas>(menuassets::kTaskBadgeCount, index))
        count->setString(std::to_string(waiting));
}
