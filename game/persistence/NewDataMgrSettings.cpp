// NewDataMgr's settings accessors: one key of the engine's settings store each.
#include <algorithm>
#include <climits>
#include <cstdio>

#include "engine/platform/UserDefault.h"
#include "game/persistence/NewDataMgr.h"
#include "game/persistence/SettingsKeys.h"

namespace {

// A day stamp is a day of the month.
constexpr int kLastDayOfMonth = 31;

// Asks for the engine's store on each call, so no pointer to it is kept here.
engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

}  // namespace

// The buffer fits both level formats with any int: "levelFinish_%d" needs at most 12 + 11
// characters and the terminator, 24 of the 32. snprintf would cut a longer format, and the cut
// keys of different levels could coincide.
std::string NewDataMgr::levelKey(const char* format, int level) {
    char key[32];
    std::snprintf(key, sizeof key, format, level);
    return key;
}

bool NewDataMgr::getNewUserState() const {
    return store()->getBoolForKey(settings::kNewUserState, false);
}
void NewDataMgr::setNewUserState(bool on) {
    store()->setBoolForKey(settings::kNewUserState, on);
}

bool NewDataMgr::getCardUseState() const {
    return store()->getBoolForKey(settings::kCardUserState, false);
}
void NewDataMgr::setCardUseState(bool on) {
    store()->setBoolForKey(settings::kCardUserState, on);
}

bool NewDataMgr::getFirstEntryUpgradeState() const {
    return store()->getBoolForKey(settings::kFirstEntryUpgradeState, false);
}
void NewDataMgr::setFirstEntryUpgradeState(bool on) {
    store()->setBoolForKey(settings::kFirstEntryUpgradeState, on);
}

bool NewDataMgr::getFirstEntryCardState() const {
    return store()->getBoolForKey(settings::kFirstEntryCardState, false);
}
void NewDataMgr::setFirstEntryCardState(bool on) {
    store()->setBoolForKey(settings::kFirstEntryCardState, on);
}

int NewDataMgr::getCurMaxLevel() const {
    // The saved key reads "getCurLevel", unlike its constant; changing that text would make
    // existing progress read as the default 1.
    return store()->getIntegerForKey(settings::kCurMaxLevel, 1, 0, kLevelCount);
}
// Only the upper end is held here: kLevelCount + 1 is stored as kLevelCount, while 0 or a negative
// number is written as given.
void NewDataMgr::setCurMaxLevel(int level) {
    store()->setIntegerForKey(settings::kCurMaxLevel, std::min(level, kLevelCount));
}

// The default 0 is no day of a month, so a stamp that was never written cannot equal a real day.
int NewDataMgr::getVipGetDate() const {
    return store()->getIntegerForKey(settings::kVipGetDate, 0, 0, kLastDayOfMonth);
}
// Writes the day as given; the range 0 to 31 is passed only when reading.
void NewDataMgr::setVipGetDate(int day) {
    store()->setIntegerForKey(settings::kVipGetDate, day);
}

int NewDataMgr::getVipDay() const {
    return store()->getIntegerForKey(settings::kVipDay, 0, 0, INT_MAX);
}
void NewDataMgr::setVipDay(int days) {
    store()->setIntegerForKey(settings::kVipDay, days);
}

// Adding one to the upper bound gives INT_MAX, still a valid int; from INT_MAX itself the addition
// would overflow.
int NewDataMgr::getSignInDay() const {
    // One below the top, so that the next collection still counts.
    return store()->getIntegerForKey(settings::kSignInDay, 0, 0, INT_MAX - 1);
}
void NewDataMgr::setSignInDay(int day) {
    store()->setIntegerForKey(settings::kSignInDay, day);
}

int NewDataMgr::getTaskDate() const {
    return store()->getIntegerForKey(settings::kTaskDate, 0, 0, kLastDayOfMonth);
}
void NewDataMgr::setTaskDate(int day) {
    store()->setIntegerForKey(settings::kTaskDate, day);
}

int NewDataMgr::getSignInDate() const {
    return store()->getIntegerForKey(settings::kSignInDate, 0, 0, kLastDayOfMonth);
}
void NewDataMgr::setSignInDate(int day) {
    store()->setIntegerForKey(settings::kSignInDate, day);
}

bool NewDataMgr::getTyrantPackBuyState() const {
    return store()->getBoolForKey(settings::kTyrantPackBuyState, false);
}
void NewDataMgr::setTyrantPackBuyState(bool on) {
    store()->setBoolForKey(settings::kTyrantPackBuyState, on);
}

// Stars and the finished flag are separate entries, "level_3" and "levelFinish_3" for level 3, so
// writing one leaves the other unchanged.
int NewDataMgr::getLevelStarGrade(int level) const {
    return store()->getIntegerForKey(levelKey(settings::kLevelStarFormat, level), 0, 0, kMostStars);
}

bool NewDataMgr::getLevelFinishState(int level) const {
    return store()->getBoolForKey(levelKey(settings::kLevelFinishFormat, level), false);
}
void NewDataMgr::setLevelFinishState(int level, bool finished) {
    store()->setBoolForKey(levelKey(settings::kLevelFinishFormat, level), finished);
}
