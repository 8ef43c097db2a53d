#pragma once

#include "game/menus/MenuScreen.h"

// The task screen: two tabs, the daily tasks and the achievements, each opening its list
// (TaskListView, named "taskList"), with a badge on each tab counting the rewards waiting.
class GameTaskList : public MenuScreen {
public:
    static constexpr const char* kName = "GameTaskList";
    static constexpr const char* kListName = "taskList";
    static constexpr int kZOrder = 500;
    enum ButtonTag { ButtonTag_Back = 0, ButtonTag_DayTask = 2, ButtonTag_OtherTask = 3 };

    static void showLayout(engine::Node* parent, int tag) { showOn<GameTaskList>(parent, tag, kZOrder); }

    // Shows the list of the tab (ButtonTag_DayTask or ButtonTag_OtherTask) in place of the one
    // shown; any other tab only removes it.
    void changeTaskLable(int tab);
    // The badges follow the rewards waiting in each list.
    void checkTaskFinish();

protected:
    void onEnter() override;
    void callFuncButtonEvent(engine::ui::Widget* sender, int tag) override;
    void onMessageEvent(int code) override;

private:
    void wireTab(const assets::LayoutNode& button, int tag);
    void showBadge(int index, int waiting);
};
