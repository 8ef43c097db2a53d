/*
 * Measures play against the daily tasks and the achievements and pays out their rewards. Game
 * events change a counter in memory and, unless saves are held, in gamePro_Table; the lists and
 * the reward call then copy counters, level progress, roles and upgrades into the task records
 * just before reading them. That refresh moves a record from in progress to complete, and taking
 * the reward moves it on to collected. initGameTask must run first, since it supplies the database
 * connection and loads the saved state before deciding whether a new day has begun.
 */
#include "game/persistence/GameTaskSystem.h"

#include <algorithm>
#include <random>
#include <string>

#include "engine/base/Log.h"
#include "game/app/CProtocolManager.h"
#include "game/app/CppCallJava.h"
#include "game/app/MessageNames.h"
#include "game/config/CsvMgr.h"
#include "game/persistence/GameGradeMsg.h"
#include "game/persistence/GameRoleSystem.h"
#include "game/persistence/NewDataMgr.h"
#include "game/persistence/SqlStatement.h"

namespace {

// The counter each daily task 101 to 109 follows.
constexpr int kDailyTaskCounter[] = {
    GameProperty_GoldBought,     GameProperty_SkillsUsed,   GameProperty_ShieldsUsed,
    GameProperty_UpgradesBought, GameProperty_BluePowerUps, GameProperty_RedPowerUps,
    GameProperty_YellowPowerUps, GameProperty_LevelsWon,    GameProperty_PlanesShotDown,
};
// refreshDayTasks indexes this array with the task id less 101, so task 101 reads entry 0 and task
// 109 entry 8. A daily task added without a counter here would read past the end.
static_assert(sizeof kDailyTaskCounter / sizeof kDailyTaskCounter[0] ==
                  GameTaskSystem::kLastDailyTask - GameTaskSystem::kFirstDailyTask + 1,
              "one counter per daily task");

// Achievement groups by what they measure.
constexpr int kLastLevelAchievement = 207;
constexpr int kAllLevelsAchievement = 208;
constexpr int kFirstDeathAchievement = 209;
constexpr int kLastDeathAchievement = 211;
constexpr int kAllRolesAchievement = 212;
constexpr int kFirstShotDownAchievement = 213;
constexpr int kLastShotDownAchievement = 215;
constexpr int kFirstUpgradeAchievement = 216;
constexpr int kLastUpgradeAchievement = 221;
constexpr int kUpgradeLineOffset = kFirstUpgradeAchievement - 1;  // achievement 216 is line 1

// The achievements that follow counters cleared every day; they start again each day.
bool followsDailyCounter(int taskId) {
    return (taskId >= kFirstDeathAchievement && taskId <= kLastDeathAchievement) ||
           (taskId >= kFirstShotDownAchievement && taskId <= kLastShotDownAchievement);
}

// Fields of the app shell's time text.
constexpr int kYearField = 1;
constexpr int kMonthField = 2;
constexpr int kDayField = 3;

// The date as a number, year first: 20240517.
unsigned calendarDay(const std::string& timeText) {
    const NewDataMgr* store = NewDataMgr::getInstance();
    return static_cast<unsigned>(store->convertTimeStrToNumber(timeText, kYearField) * 10000 +
                                 store->convertTimeStrToNumber(timeText, kMonthField) * 100 +
                                 store->convertTimeStrToNumber(timeText, kDayField));
}

bool validCounter(int counter) {
    return counter >= 0 && counter < GameProperty_Count;
}

// Whether all three roles are unlocked.
bool allRolesUnlocked() {
    const GameRoleSystem* roles = NewDataMgr::getInstance()->getGameRoleSystem();
    // NewDataMgr creates the task system before the role system, so there may be no roles to ask
    // yet.
    if (!roles) return false;
    for (int role = 1; role <= GameRoleSystem::kRoleCount; ++role) {
        const csvRoleUpgrade_s* record = roles->getRoleConfigWithID(role);
        if (!record || record->isUnlock != 1) return false;
    }
    return true;
}

bool upgradeLineFinished(int type) {
    const GameGradeMsg* grades = NewDataMgr::getInstance()->getGameGradeMsg();
    const GradeInfo* grade = grades ? grades->getObjectGradeWithType(type) : nullptr;
    return grade && grade->curGrade >= grade->maxGrade;
}

// A collected task keeps its state; any other follows its progress.
void applyStateRule(csvGameTaskConfig_s& task) {
    if (task.curNum < task.targetNum) {
        task.taskState = GameTaskSystem::TaskState_InProgress;
    } else if (task.taskState == GameTaskSystem::TaskState_InProgress) {
        // Only a task in progress is promoted here, so reaching the target leaves a collected one
        // alone and its reward is not offered again. With a target of 5, a count of 4 stays in
        // progress and a count of 5 completes.
        task.taskState = GameTaskSystem::TaskState_Complete;
    }
}

// Gives "data0, data1, ..., data22". Loading and saving both use it, so column i and counters_[i]
// stay matched.
std::string counterColumns() {
    std::string columns;
    for (int i = 0; i < GameProperty_Count; ++i) columns += (i ? ", data" : "data") + std::to_string(i);
    return columns;
}

}  // namespace

void GameTaskSystem::initGameTask(StoreConnection* db) {
    db_ = db;
    // The records start from nothing; what the player reached comes from the file.
    for (const auto& [id, task] : CsvMgr::GetInst()->GetCsvGameTaskConfig()->GetAll()) {
        task->curNum = 0;
        task->taskState = TaskState_InProgress;
    }
    loadCounters();
    loadDayTasks();
    // Must follow loadDayTasks: where both tables hold a state for a task, the one from
    // TaskState_Table stands.
    loadCollectedTasks();
    NewDataMgr* store = NewDataMgr::getInstance();
    const std::string now = CppCallJava::getInstance()->getSystemTime();
    const int today = store->convertTimeStrToNumber(now, kDayField);
    const int history = store->getTaskDate();
    engine::log("initGameTask\ttoday[%d] history[%d]", today, history);
    // An empty list forces a draw even when the stamp matches, as when the database is new but the
    // settings still hold today's date.
    if (today != history || dayTasks_.empty()) startNewDay(today, calendarDay(now));
    achievements_.clear();
    for (int id = kFirstAchievement; id <= kLastAchievement; ++id) achievements_.push_back(id);
}

void GameTaskSystem::loadCounters() {
    // The store created the table with its one row of zeros; the last row wins.
    sqlEachRow(db_, "SELECT " + counterColumns() + " FROM gamePro_Table", [this](const SqlStatement& row) {
        for (int i = 0; i < GameProperty_Count; ++i) counters_[i] = row.columnInt(i);
    });
}

void GameTaskSystem::loadDayTasks() {
    dayTasks_.clear();
    sqlEachRow(db_, "SELECT taskid, state FROM dayTask_Table", [this](const SqlStatement& row) {
        const int id = row.columnInt(0);
        csvGameTaskConfig_s* task = getGameTaskListWithID(id);
        // A saved id that is no daily task, or one listed twice, would show a task that never moves.
        if (!task || id < kFirstDailyTask || id > kLastDailyTask ||
            std::find(dayTasks_.begin(), dayTasks_.end(), id) != dayTasks_.end()) {
            engine::logWarning("zuna.db: daily task %d is left out of the list", id);
            return;
        }
        dayTasks_.push_back(id);
        task->taskState = row.columnInt(1);
    });
}

void GameTaskSystem::loadCollectedTasks() {
    sqlEachRow(db_, "SELECT taskid, state FROM TaskState_Table", [this](const SqlStatement& row) {
        if (csvGameTaskConfig_s* task = getGameTaskListWithID(row.columnInt(0)))
            task->taskState = row.columnInt(1);
    });
}

// The records and the list are brought up to date in memory first, because writeCounters and
// writeDayTasks save what they find there; drawing after the transaction would store yesterday's
// list.
void GameTaskSystem::startNewDay(int today, unsigned calendarDay) {
    NewDataMgr::getInstance()->setTaskDate(today);
    cleanTaskProperty();
    drawDayTasks(calendarDay);
    for (int id = kFirstAchievement; id <= kLastAchievement; ++id) {
        csvGameTaskConfig_s* task = getGameTaskListWithID(id);
        if (task && followsDailyCounter(id)) task->taskState = TaskState_InProgress;
    }
    // The counters, the new list and the forgotten collections go to the file together.
    sqlInTransaction(db_, [this] {
        bool ok = writeCounters() && writeDayTasks();
        // Eleven ids in all: the five drawn today and achievements 209 to 211 and 213 to 215. A
        // row of a daily task not drawn today may stay, since the task is not listed, and being
        // drawn later removes the row.
        std::vector<int> restarted = dayTasks_;
        for (int id = kFirstAchievement; id <= kLastAchievement; ++id)
            if (followsDailyCounter(id)) restarted.push_back(id);
        for (int id : restarted) ok = ok && sqlRun(db_, "DELETE FROM TaskState_Table WHERE taskid = ?", {id});
        return ok;
    });
    countersChanged_ = false;
}

void GameTaskSystem::drawDayTasks(unsigned calendarDay) {
    // The game's generators start alike in every process, and the list is drawn at start-up: drawn
    // from them, every day would bring the same five. A draw of its own, fixed by the date, differs
    // from day to day and stays the same within one (and in a replay of it).
    std::mt19937 draw(calendarDay);
    // mt19937 gives the same sequence everywhere, but the standard leaves the distribution's
    // mapping to the library, so one date can give another list on another platform.
    std::uniform_int_distribution<int> anyDailyTask(kFirstDailyTask, kLastDailyTask);
    dayTasks_.clear();
    // Ends because nine ids are on offer for five places; raising kDailyTaskCount above nine would
    // make it run forever.
    while (static_cast<int>(dayTasks_.size()) < kDailyTaskCount) {
        const int id = anyDailyTask(draw);
        if (std::find(dayTasks_.begin(), dayTasks_.end(), id) != dayTasks_.end()) continue;
        dayTasks_.push_back(id);
        // A task drawn again starts afresh, whatever it reached on an earlier day.
        if (csvGameTaskConfig_s* task = getGameTaskListWithID(id)) task->taskState = TaskState_InProgress;
    }
}

void GameTaskSystem::addTaskPropertyWithKey(int counter, int delta) {
    if (!validCounter(counter)) return;
    setTaskPropertyWithKey(counter, counters_[counter] + delta);
}

int GameTaskSystem::getTaskPropertyWithKey(int counter) const {
    return validCounter(counter) ? counters_[counter] : 0;
}

void GameTaskSystem::setTaskPropertyWithKey(int counter, int value) {
    if (!validCounter(counter) || counters_[counter] == value) return;
    counters_[counter] = value;
    countersChanged_ = true;
    if (!savesHeld_) saveGamePropertyData();
}

// Nothing is written here: startNewDay puts the zeros in its own transaction, and any other caller
// must see to the save.
void GameTaskSystem::cleanTaskProperty() {
    std::fill(std::begin(counters_), std::end(counters_), 0);
    countersChanged_ = true;
}

void GameTaskSystem::holdCounterSaves(bool held) {
    savesHeld_ = held;
    if (!held && countersChanged_) saveGamePropertyData();
}

void GameTaskSystem::refreshDayTasks() {
    for (int id : dayTasks_) {
        csvGameTaskConfig_s* task = getGameTaskListWithID(id);
        if (!task) continue;
        // The index stays within the array because loadDayTasks and drawDayTasks let only ids 101
        // to 109 into the list.
        task->curNum = counters_[kDailyTaskCounter[id - kFirstDailyTask]];
        applyStateRule(*task);
    }
}

void GameTaskSystem::refreshAchievements() {
    const NewDataMgr* store = NewDataMgr::getInstance();
    for (int id : achievements_) {
        csvGameTaskConfig_s* task = getGameTaskListWithID(id);
        if (!task) continue;
        // Each test gives only the upper end of a group and counts on the ones before it to have
        // taken the lower ids, so the order of the branches matters.
        if (id <= kLastLevelAchievement) {
            // The highest open level itself is left out: with level 5 open, four count.
            task->curNum = store->getCurMaxLevel() - 1;
        } else if (id == kAllLevelsAchievement) {
            // The open level is capped at 16, so the count above ends at 15 even when the last
            // level is won. A star on level 16 shows that win instead.
            if (store->getLevelStarGrade(NewDataMgr::kLevelCount) > 0) task->curNum = NewDataMgr::kLevelCount;
        } else if (id <= kLastDeathAchievement) {
            task->curNum = counters_[GameProperty_Deaths];
        } else if (id == kAllRolesAchievement) {
            // curNum is left alone while a role is locked, so it stays at the 0 set by
            // initGameTask; a row with a targetNum above 1 could never complete.
            if (allRolesUnlocked()) task->curNum = 1;
        } else if (id <= kLastShotDownAchievement) {
            task->curNum = counters_[GameProperty_PlanesShotDown];
        } else if (id <= kLastUpgradeAchievement) {
            if (upgradeLineFinished(id - kUpgradeLineOffset)) task->curNum = 1;
        } else {
            task->curNum = store->getCountStarNum();
        }
        applyStateRule(*task);
    }
}

std::vector<int> GameTaskSystem::getDayTaskList() {
    refreshDayTasks();
    return dayTasks_;
}

std::vector<int> GameTaskSystem::getAchiTaskList() {
    refreshAchievements();
    return achievements_;
}

int GameTaskSystem::finishedCount(const std::vector<int>& tasks) const {
    int finished = 0;
    for (int id : tasks) {
        const csvGameTaskConfig_s* task = getGameTaskListWithID(id);
        // Collected tasks are left out, so the number falls by one when a reward is taken.
        finished += task && task->taskState == TaskState_Complete;
    }
    return finished;
}

int GameTaskSystem::getDayTaskFinishNum() {
    return finishedCount(getDayTaskList());
}

int GameTaskSystem::getAchiTaskFinishNum() {
    return finishedCount(getAchiTaskList());
}

bool GameTaskSystem::getTaskRewardWithTaskId(int taskId) {
    // Counters change without touching the records, so a task just reached would still read as in
    // progress without these two calls.
    refreshDayTasks();
    refreshAchievements();
    csvGameTaskConfig_s* task = getGameTaskListWithID(taskId);
    if (!task || task->taskState != TaskState_Complete) {
        engine::logWarning("task %d has no reward waiting (state %d); nothing granted", taskId,
                           task ? task->taskState : -1);
        return false;
    }
    if (task->rewardType >= GoodsID_Gold && task->rewardType <= GoodsID_Life)
        NewDataMgr::getInstance()->addGoodsNumWithID(task->rewardType, task->rewardNum, true);
    // Set before saveDayTaskData, which copies the state from the record. It also makes a second
    // call for the same task return false.
    task->taskState = TaskState_Collected;
    // One row per collected task, however often an achievement comes round again.
    sqlInTransaction(db_, [this, taskId] {
        return sqlRun(db_, "DELETE FROM TaskState_Table WHERE taskid = ?", {taskId}) &&
               sqlRun(db_, "INSERT INTO TaskState_Table (taskid, state) VALUES (?, ?)",
                      {taskId, TaskState_Collected});
    });
    // The daily list saves each task's state.
    if (std::find(dayTasks_.begin(), dayTasks_.end(), taskId) != dayTasks_.end()) saveDayTaskData();
    CProtocolManager::sendNotificationMsg(msg::kToTaskbar, EProtocolID_RefreshGold);
    CProtocolManager::sendNotificationMsg(msg::kToTaskbar, EProtocolID_CheckTasks);
    CProtocolManager::sendNotificationMsg(msg::kToTask, EProtocolID_TaskCheck);
    return true;
}

csvGameTaskConfig_s* GameTaskSystem::getGameTaskListWithID(int taskId) const {
    return CsvMgr::GetInst()->GetCsvGameTaskConfig()->GetByID(taskId);
}

bool GameTaskSystem::writeCounters() {
    // Between the two statements the table has no row, so the caller must wrap this in a
    // transaction.
    return sqlRun(db_, "DELETE FROM gamePro_Table") &&
           sqlRun(db_,
                  "INSERT INTO gamePro_Table (" + counterColumns() + ") VALUES " +
                      sqlPlaceholderRows(1, GameProperty_Count),
                  std::vector<int>(std::begin(counters_), std::end(counters_)));
}

bool GameTaskSystem::writeDayTasks() {
    if (!sqlRun(db_, "DELETE FROM dayTask_Table")) return false;
    if (dayTasks_.empty()) return true;
    std::vector<int> values;
    for (int id : dayTasks_) {
        const csvGameTaskConfig_s* task = getGameTaskListWithID(id);
        values.push_back(id);
        values.push_back(task ? task->taskState : TaskState_InProgress);
    }
    return sqlRun(db_,
                  "INSERT INTO dayTask_Table (taskid, state) VALUES " +
                      sqlPlaceholderRows(static_cast<int>(dayTasks_.size()), 2),
                  values);
}

void GameTaskSystem::saveGamePropertyData() {
    // The flag stays set after a failed save, so releasing a hold tries again. A hold does not
    // stop this call; only setTaskPropertyWithKey looks at it.
    if (sqlInTransaction(db_, [this] { return writeCounters(); })) countersChanged_ = false;
}

void GameTaskSystem::saveDayTaskData() {
    sqlInTransaction(db_, [this] { return writeDayTasks(); });
}

void GameTaskSystem::saveGameAboutData() {
    saveGamePropertyData();
    saveDayTaskData();
}

// The first call on a day takes the offer and stamps it: with a stamp of 16 on the 17th the answer
// is true, and a second call that day gets false.
bool GameTaskSystem::takeSignInOffer() {
    NewDataMgr* store = NewDataMgr::getInstance();
    const int today = store->getTodayStamp();
    if (store->getSignInDate() == today) return false;
    store->setSignInDate(today);
    return true;
}
