/*
 * Checks the texts StatisticsHelp sends through the installed shell and the keys it looks up for
 * roles, cards and tasks. The key tests call the lookup functions directly and need no shell. The
 * others use ShellFixture, which joins the four texts of a call with bars and keeps log lines
 * apart from calls.
 */
#include "game/app/StatisticsHelp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "ShellFixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

TEST(StatisticsKeys, RoleCardAndTaskTables) {
    struct Case {
        std::function<std::string(int)> key;
        int id;
        const char* expected;
    };
    // Unknown ids are treated differently by kind: a role outside 1 to 3 and the tasks tried here
    // give an empty key, while cards 0, 10 and -3 fall back to kapai_1.
    const Case cases[] = {
        {StatisticsHelp::getRoleKey, 1, "renwu_1"},  {StatisticsHelp::getRoleKey, 3, "renwu_3"},
        {StatisticsHelp::getRoleKey, 0, ""},         {StatisticsHelp::getRoleKey, 4, ""},
        {StatisticsHelp::getCardKey, 0, "kapai_1"},  {StatisticsHelp::getCardKey, 10, "kapai_1"},
        {StatisticsHelp::getCardKey, -3, "kapai_1"}, {StatisticsHelp::getTaskKey, 105, ""},
        {StatisticsHelp::getTaskKey, 200, ""},       {StatisticsHelp::getTaskKey, 226, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.key(c.id), c.expected) << "id " << c.id;

    // The card keys run in steps of three: cards 1, 2, 3 give 1, 4, 7, and card 4 starts again at
    // 2. Card 6 is thus kapai_8.
    std::vector<std::string> cardKeys;
    for (int card = 1; card <= 9; ++card) cardKeys.push_back(StatisticsHelp::getCardKey(card));
    EXPECT_THAT(cardKeys, ElementsAre("kapai_1", "kapai_4", "kapai_7", "kapai_2", "kapai_5", "kapai_8",
                                      "kapai_3", "kapai_6", "kapai_9"));

    // Position decides the task: the first entry belongs to 201, the last to 225. Task 208 is the
    // eighth entry and gives chengjiu_19, so the number cannot be had by subtracting 200.
    const int achievementNumbers[] = {1,  2,  3,  4,  5,  6,  7,  19, 8,  20, 21, 9, 22,
                                      23, 24, 10, 11, 12, 13, 14, 15, 16, 17, 18, 25};
    std::vector<std::string> expectedTaskKeys, taskKeys;
    for (int n : achievementNumbers) expectedTaskKeys.push_back("chengjiu_" + std::to_string(n));
    for (int task = 201; task <= 225; ++task) taskKeys.push_back(StatisticsHelp::getTaskKey(task));
    EXPECT_THAT(taskKeys, ElementsAreArray(expectedTaskKeys));
}

using StatisticsHelpTest = ShellFixture;

TEST_F(StatisticsHelpTest, EachOperationSendsItsFourTexts) {
    StatisticsHelp::onEvent("renwu_2");
    StatisticsHelp::use("bisha");
    StatisticsHelp::startLevel(3);
    StatisticsHelp::failLevel(12);
    StatisticsHelp::finishLevel(-1);
    // One call sends three events, one per card; 10 is no known card and is reported under the
    // fallback key. Level numbers, by contrast, pass unchanged, even -1.
    StatisticsHelp::setCards(2, 6, 10);
    EXPECT_THAT(calls_, ElementsAre("onEvent|renwu_2||", "use|bisha|1|1", "startLevel|3||", "failLevel|12||",
                                    "finishLevel|-1||", "onEvent|kapai_4||", "onEvent|kapai_8||",
                                    "onEvent|kapai_1||"));
}

// An empty key is what holds a report back: 105 is logged with nothing after "key is", and no call
// reaches the shell.
TEST_F(StatisticsHelpTest, FinishTaskLogsEveryTaskButReportsOnlyAchievements) {
    StatisticsHelp::finishTask(105);
    EXPECT_THAT(calls_, IsEmpty());
    StatisticsHelp::finishTask(208);
    EXPECT_THAT(calls_, ElementsAre("onEvent|chengjiu_19||"));
    EXPECT_THAT(logLines_,
                ElementsAre("task id is 105     key is ", "task id is 208     key is chengjiu_19"));
}

TEST_F(StatisticsHelpTest, ShellWithoutAnalyticsIsLoggedAndSkipped) {
    // Replaces the shell from SetUp by one whose calls return false, which is what leads to the
    // log line.
    installShell(false);
    StatisticsHelp::finishLevel(4);
    EXPECT_THAT(logLines_, ElementsAre("### java func callFunction() is not exist ### "));
}
