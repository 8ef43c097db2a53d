/*
 * Checks the two small text formats in which a plane names its barrages and its drops. A barrage
 * list is cut at "#" into descriptions with comma-separated fields; a drop list is cut at "|" into
 * numbered sections and then at "#" into items. The parsers are lenient and fill gaps with zeros,
 * so separate problem functions tell garbage from sound lists. For drops the path is text,
 * sections, candidates for this play, and then a roll for each candidate that is not certain.
 */
#include <gtest/gtest.h>

#include "game/config/BarrageList.h"
#include "game/config/DropList.h"

// Of the seven fields, the second is the id, the fifth and sixth are x and y, and the seventh is
// the aim; missing ones read as 0. Thus "9,10000,9,9,5" gives x 5 and ignores the other nines. The
// cases treat ids 10000, 10001 and 10003 as behaviours, but not 9999 or 10004. An empty text still
// gives one item, with an empty id.
TEST(BarrageList, ReadsIdPositionAndAimOfEachDescription) {
    struct Case {
        std::string text;
        std::vector<std::string> ids;
        std::vector<int> xs, ys, aims;
        std::vector<bool> behaviours;
    } cases[] = {
        {"0,10001,0,0,0,0,0", {"10001"}, {0}, {0}, {0}, {true}},
        {"0,201,0,0,-30,-40,1#0,202,0,0,30,-40,0",
         {"201", "202"},
         {-30, 30},
         {-40, -40},
         {1, 0},
         {false, false}},
        {"9,10000,9,9,5", {"10000"}, {5}, {0}, {0}, {true}},
        {"0,10003", {"10003"}, {0}, {0}, {0}, {true}},
        {"0,10004,0,0,1,2,3", {"10004"}, {1}, {2}, {3}, {false}},
        {"0,9999", {"9999"}, {0}, {0}, {0}, {false}},
        {"", {""}, {0}, {0}, {0}, {false}},
    };
    for (const auto& c : cases) {
        auto items = parseBarrageList(c.text);
        ASSERT_EQ(items.size(), c.ids.size()) << c.text;
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].barrageId, c.ids[i]) << c.text;
            EXPECT_EQ(items[i].x, c.xs[i]) << c.text;
            EXPECT_EQ(items[i].y, c.ys[i]) << c.text;
            EXPECT_EQ(items[i].aimFlag, c.aims[i]) << c.text;
            EXPECT_EQ(items[i].isBehaviour(), c.behaviours[i]) << c.text;
        }
    }
}

namespace {

std::vector<int> idsOf(const std::vector<DropListItem>& items) {
    std::vector<int> ids;
    for (const auto& item : items) ids.push_back(item.itemId);
    return ids;
}

}  // namespace

// The first section counts on the first play and the second on later plays, while the cases for
// sections 3 and 4 show them applying whatever the flag rules out for those two. A text without
// any "|" gives nothing, even on the first play.
TEST(DropList, SectionsApplyByPlayAndItemsByChance) {
    struct Case {
        const char* text;
        bool firstPlay;
        std::vector<int> candidates;
    } cases[] = {
        {"|1,1,100", true, {}},
        {"|1,1,100", false, {1}},
        {"1,1,100", false, {}},
        {"1,1,100", true, {}},
        {"5,2,100|6,1,100", true, {5}},
        {"5,2,100|6,1,100", false, {6}},
        {"|||1,1,100#2,1,50", true, {1, 2}},
        {"||7,1,20#8#9,1", false, {7, 9}},  // an item without a comma is no item
        {"5,1,100||", true, {5}},
    };
    for (const auto& c : cases) EXPECT_EQ(idsOf(dropCandidates(c.text, c.firstPlay)), c.candidates) << c.text;

    auto sections = parseDropSections("|||1,3,100#2,1,50");
    ASSERT_EQ(sections.size(), 1u);
    // Empty sections are skipped but still counted, so the single section found behind three bars
    // keeps number 4.
    EXPECT_EQ(sections[0].number, 4);
    EXPECT_EQ(sections[0].items[0].count, 3);
    EXPECT_FLOAT_EQ(sections[0].items[1].chance, 50.f);
}

TEST(DropList, RollsOnlyItemsBelowCertainty) {
    auto candidates = dropCandidates("|||1,1,100#2,1,50#3,1,0#4,1", true);
    struct Case {
        // A roll drops an item when it is not above the chance: with a chance of 50, a roll of 50
        // drops item 2 and a roll of 51 does not. Item 3 with chance 0 and item 4 without a chance
        // stay away even at a roll of 1.
        int roll;
        std::vector<int> drops;
    } cases[] = {{1, {1, 2}}, {50, {1, 2}}, {51, {1}}, {100, {1}}};
    for (const auto& c : cases) {
        int draws = 0;
        auto drops = rollDrops(candidates, [&] {
            ++draws;
            return c.roll;
        });
        EXPECT_EQ(idsOf(drops), c.drops) << c.roll;
        // Items 2, 3 and 4 each draw once. Item 1 has a chance of 100 and takes no number from the
        // source.
        EXPECT_EQ(draws, 3) << "the certain item draws nothing";
    }
}

// Lists that the game would read as nothing, or as zeros, are named as garbage; sound ones are not.
TEST(PlaneLists, GarbageListsAreTold) {
    const std::pair<const char*, bool> barrageLists[] = {
        {"", false},
        {"0,201,0,0,0,-40,1", false},
        {"0,403,0,0,0,-60,0#0,207,0,0,-70,-30,0", false},
        {"0,10001", false},
        {"garbage", true},
        {"0,,0,0,0,0,0", true},
        {"0,201,0,0,x,-40,1", true},
        {"0,201,0,0,0,-40,1.5", true},
        {"0,201,0,0,0,99999999999,0", true},
        {"0,201,0,0,0,-40,1#", true},
    };
    for (const auto& [text, garbage] : barrageLists)
        EXPECT_EQ(!barrageListProblem(text).empty(), garbage) << text;
    const std::pair<const char*, bool> dropLists[] = {
        {"", false},
        {"5,2,100|5,1,100|6,1,10", false},
        {"||5,2,100#6,1,25#7,1,5", false},
        {"5,1,100|", false},
        {"5,1,12.5|", false},
        {"5,1,100", true},
        {"garbage|", true},
        {"5,1|", true},
        {"5,1,100,3|", true},
        {"x,1,100|", true},
        {"5,1,nan|", true},
        {"5,1,100#|", true},
    };
    for (const auto& [text, garbage] : dropLists) EXPECT_EQ(!dropListProblem(text).empty(), garbage) << text;
}
