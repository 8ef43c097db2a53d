/*
 * Turns game events into the four texts of PlatformShell::callFunction(). The level calls,
 * onEvent() and use() all go through callJava(), the one place that reaches the shell.
 * Achievements and cards are first mapped to a key through the number tables, then sent as an
 * "onEvent" call. Unused texts are sent as empty strings.
 */
#include "game/app/StatisticsHelp.h"

#include <array>

#include "engine/base/Log.h"
#include "game/app/PlatformShell.h"

namespace {

// Card c reports "kapai_" + kCardKeyNumbers[c - 1].
constexpr std::array<int, 9> kCardKeyNumbers = {1, 4, 7, 2, 5, 8, 3, 6, 9};

// Achievement t reports "chengjiu_" + kAchievementKeyNumbers[t - 201].
constexpr int kFirstAchievement = 201;
// The numbers do not follow the achievement ids: task 208 has index 7 and reports "chengjiu_19",
// while task 209 reports "chengjiu_8".
constexpr std::array<int, 25> kAchievementKeyNumbers = {1,  2,  3,  4,  5,  6,  7,  19, 8,  20, 21, 9, 22,
                                                        23, 24, 10, 11, 12, 13, 14, 15, 16, 17, 18, 25};

constexpr int kRoleCount = 3;

}  // namespace

void StatisticsHelp::callJava(const std::string& kind, const std::string& a, const std::string& b,
                              const std::string& c) {
    PlatformShell* shell = PlatformShell::get();
    // The null test comes first, so a missing shell and a shell that returns false end in the same
    // warning.
    if (!shell || !shell->callFunction(kind, a, b, c))
        engine::logWarning("### java func callFunction() is not exist ### ");
}

void StatisticsHelp::onEvent(const std::string& key) {
    callJava("onEvent", key, "", "");
}

void StatisticsHelp::use(const std::string& name) {
    callJava("use", name, "1", "1");
}

void StatisticsHelp::startLevel(int level) {
    callJava("startLevel", std::to_string(level), "", "");
}

void StatisticsHelp::failLevel(int level) {
    callJava("failLevel", std::to_string(level), "", "");
}

void StatisticsHelp::finishLevel(int level) {
    callJava("finishLevel", std::to_string(level), "", "");
}

void StatisticsHelp::finishTask(int taskId) {
    std::string key = getTaskKey(taskId);
    engine::log("task id is %d     key is %s", taskId, key.c_str());
    // An empty key marks a task outside the achievement range; it is logged above but sends no
    // event.
    if (!key.empty()) onEvent(key);
}

void StatisticsHelp::setCards(int card1, int card2, int card3) {
    // Sends one event per slot, so the same card in two slots is reported twice.
    for (int card : {card1, card2, card3}) onEvent(getCardKey(card));
}

std::string StatisticsHelp::getRoleKey(int roleId) {
    if (roleId < 1 || roleId > kRoleCount) return {};
    return "renwu_" + std::to_string(roleId);
}

std::string StatisticsHelp::getCardKey(int cardId) {
    // Ids start at 1 and the table at 0: card 4 reads index 3 and gives "kapai_2", while card 0 or
    // 10 falls back to "kapai_1".
    bool known = cardId >= 1 && cardId <= static_cast<int>(kCardKeyNumbers.size());
    return "kapai_" + std::to_string(known ? kCardKeyNumbers[cardId - 1] : kCardKeyNumbers[0]);
}

std::string StatisticsHelp::getTaskKey(int taskId) {
    int index = taskId - kFirstAchievement;
    if (index < 0 || index >= static_cast<int>(kAchievementKeyNumbers.size())) return {};
    return "chengjiu_" + std::to_string(kAchievementKeyNumbers[index]);
}
