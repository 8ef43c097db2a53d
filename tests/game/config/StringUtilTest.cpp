/*
 * Checks the helpers that cut table text into fields and turn it into ints, floats and points.
 * Each test runs literal inputs through one family of helpers and compares the result. Several
 * outputs are filled with stray values first, because the helpers write through a reference and
 * must replace what was there.
 */
#include <limits>

#include <gtest/gtest.h>

#include "game/config/StringUtil.h"

TEST(StringUtil, SplitKeepsEveryFieldAsItStands) {
    struct Case {
        std::string text;
        std::string separator;
        std::vector<std::string> fields;
    } cases[] = {
        {"3,,x", ",", {"3", "", "x"}},    {"", ",", {""}},           {"abc", ",", {"abc"}},
        {"a,", ",", {"a", ""}},           {",,", ",", {"", "", ""}}, {" a , b ", ",", {" a ", " b "}},
        {"1||2||", "||", {"1", "2", ""}},
    };
    // One vector serves every case and starts with a stray entry, so a helper that appended
    // instead of clearing would fail at the first case.
    std::vector<std::string> out = {"left over"};
    for (const auto& c : cases) {
        SplitString(c.text, c.separator, out);
        EXPECT_EQ(out, c.fields) << c.text;
    }
}

TEST(StringUtil, ConversionsFollowTheCLibrary) {
    EXPECT_EQ(StringToInt(" 12abc"), 12);
    EXPECT_EQ(StringToInt("-7"), -7);
    EXPECT_EQ(StringToInt("2.9"), 2);
    EXPECT_EQ(StringToInt("abc"), 0);
    EXPECT_EQ(StringToInt("99999999999"), 2147483647);  // a table value no int holds
    EXPECT_FLOAT_EQ(StringToFloat("2.9"), 2.9f);
    EXPECT_FLOAT_EQ(StringToFloat("1e2"), 100.f);
    EXPECT_FLOAT_EQ(StringToFloat("x"), 0.f);

    std::vector<int> ints;
    StringToIntVec("3,4,,x5", ",", ints);
    // The empty field and "x5" each become 0 and keep their slot, so later columns do not shift.
    EXPECT_EQ(ints, (std::vector<int>{3, 4, 0, 0}));
    std::vector<float> floats = {9.f};
    StringToFloatVec("0.5|2", "|", floats);
    EXPECT_EQ(floats, (std::vector<float>{0.5f, 2.f}));
}

// Fractions written into integer columns: a huge or unreadable number must not overflow the int.
TEST(StringUtil, TruncatedIntegersStayWithinTheIntRange) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"2.9", 2},
        {"-2.9", -2},
        {"x", 0},
        {"nan", 0},
        {"1e99", std::numeric_limits<int>::max()},
        {"inf", std::numeric_limits<int>::max()},
        {"-1e99", std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(StringToTruncatedInt(c.text), c.expected) << c.text;
}

TEST(StringUtil, PointsReadXAndYBetweenBars) {
    struct Case {
        std::string text;
        engine::Vec2 point;
    } cases[] = {{"", {0, 0}}, {"3.5|-2", {3.5f, -2}}, {"7", {7, 0}}, {"1|2|3", {1, 2}}};
    for (const auto& c : cases) {
        // Starting at 99 shows that an absent coordinate is written as 0: "7" must give (7, 0),
        // not (7, 99).
        engine::Vec2 p(99, 99);
        StringToCCPoint(c.text, p);
        EXPECT_FLOAT_EQ(p.x, c.point.x) << c.text;
        EXPECT_FLOAT_EQ(p.y, c.point.y) << c.text;
    }
}
