#pragma once

#include <functional>
#include <string>
#include <vector>

// A plane's drop list ("dropArr"): sections joined by "|", numbered from 1. Section 1 counts only
// on the first play of a level, section 2 only on replays, sections 3 and later always; a text
// without "|" drops nothing. A section holds items joined by "#", each "item id,count,chance"
// with the chance in percent.
struct DropListItem {
    int itemId = 0;
    int count = 0;
    float chance = 0.f;
};

struct DropListSection {
    int number = 0;  // from 1
    std::vector<DropListItem> items;
};

// Every section with its items (items without a comma are left out, as they never drop).
std::vector<DropListSection> parseDropSections(const std::string& dropArr);
// What is wrong with a drop list, or empty when nothing is: a text without "|" (it drops
// nothing), or an item that is not an integer kind, an integer count and a number chance. An
// empty list is fine.
std::string dropListProblem(const std::string& dropArr);
// The items of the sections that apply to this run, in order, before their chances are rolled.
std::vector<DropListItem> dropCandidates(const std::string& dropArr, bool firstPlay);
// The candidates that drop. An item with the chance 100 always drops; for any other item
// drawPercent() gives r from 1 to 100 and the item drops when chance >= r.
std::vector<DropListItem> rollDrops(const std::vector<DropListItem>& candidates,
                                    const std::function<int()>& drawPercent);
