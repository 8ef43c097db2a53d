/*
 * Covers both directions of the time text: formatTimeText writes six fields parted by double bars,
 * and timeTextField reads one of them back as a number. Fields are counted from 1, and input that
 * cannot be read gives 0.
 */
#include "game/app/TimeText.h"

#include <gtest/gtest.h>

TEST(TimeText, FormatsTheSixFieldsOfTheLocalClock) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so the formatter has to add both back:
    // month 4 is written as 5. Numbers are not padded, hence 3 and not 03.
    local.tm_year = 2024 - 1900;
    local.tm_mon = 4;  // May
    local.tm_mday = 17;
    local.tm_hour = 10;
    local.tm_min = 3;
    local.tm_sec = 9;
    EXPECT_EQ(formatTimeText(local), "2024||5||17||10||3||9");

    // December is the upper end, 11 written as 12, and second 0 still fills its field.
    local.tm_mon = 11;
    local.tm_mday = 31;
    local.tm_hour = 23;
    local.tm_min = 59;
    local.tm_sec = 0;
    std::string text = formatTimeText(local);
    EXPECT_EQ(text, "2024||12||31||23||59||0");
    EXPECT_EQ(timeTextField(text, 3), 31);
}

TEST(TimeText, ReadsOneFieldAsADecimalNumber) {
    struct Case {
        const char* text;
        int field;
        int expected;
    };
    const Case cases[] = {
        {"2024||5||17||10||3||9", 1, 2024},
        {"2024||5||17||10||3||9", 3, 17},
        {"2024||5||17||10||3||9", 6, 9},
        {"2024||08||09", 2, 8},  // zero-padded fields are decimal, not octal
        {"2024||08||09", 3, 9},
        {"2024||5", 3, 0},  // a shell that sends fewer fields
        {"", 3, 0},         // a shell that sends nothing: day 0
        {"2024||5||17", 0, 0},
        {"2024||5||17||10||3||9", 7, 0},
        {"2024||||17", 2, 0},
        {"2024||x||17", 2, 0},
        {"2024|5|17", 3, 0},  // one bar is not a separator
    };
    for (const Case& c : cases)
        EXPECT_EQ(timeTextField(c.text, c.field), c.expected) << c.text << " field " << c.field;
}
