/*
 * Feeds parseClockOption minutes written as YYYY-MM-DD-HH-MM and expects the shell's time text
 * back through the string argument, or a plain false for input that breaks the form or the
 * calendar.
 */
#include <gtest/gtest.h>

#include "ClockOption.h"

namespace {

TEST(ClockOptionTest, ARealMinuteBecomesTheShellsTimeText) {
    // Leading zeros fall away and the seconds come out as 0. Both February 29ths are real days:
    // 2024 divides by 4, and 2000 by 400.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-12-25-10-00", "2026||12||25||10||0||0"},
        {"2024-02-29-23-59", "2024||2||29||23||59||0"},
        {"2000-02-29-00-00", "2000||2||29||0||0||0"},
        {"0001-01-01-00-00", "1||1||1||0||0||0"},
    };
    for (const auto& [given, expected] : cases) {
        std::string text;
        EXPECT_TRUE(parseClockOption(given, text)) << given;
        EXPECT_EQ(text, expected) << given;
    }
}

TEST(ClockOptionTest, AnythingElseIsRefused) {
    // "+026" has the right width, so counting characters is not enough: a sign must not pass for a
    // digit. 1900 divides by 100 but not by 400, so it has no February 29.
    for (const char* given : {"",
                              "2026-12-25",
                              "2026-12-25-10",
                              "2026-12-25-10-00-00",
                              "2026-12-25-10-00 ",
                              " 2026-12-25-10-00",
                              "2026-1-25-10-00",
                              "26-12-25-10-00",
                              "2026/12/25/10/00",
                              "2026-12-25-10-0a",
                              "+026-12-25-10-00",
                              "2026-00-25-10-00",
                              "2026-13-25-10-00",
                              "2026-12-00-10-00",
                              "2026-12-32-10-00",
                              "2026-04-31-10-00",
                              "2025-02-29-10-00",
                              "1900-02-29-10-00",
                              "2026-12-25-24-00",
                              "2026-12-25-10-60",
                              "0000-01-01-00-00"}) {
        std::string text = "unchanged";
        EXPECT_FALSE(parseClockOption(given, text)) << given;
    }
}

}  // namespace
