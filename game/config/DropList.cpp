/*
 * Turns a drop text into the items that fall: parseDropSections splits it, dropCandidates keeps
 * the sections that apply to this play, and rollDrops draws for each item left. Sections are
 * separated by "|", items by "#" and an item's kind, count and chance by commas. Section 1 counts
 * only on a first play, section 2 only on later ones, and other sections on both.
 */
#include "game/config/DropList.h"

#include "game/config/StringUtil.h"

namespace {

bool sectionApplies(int number, bool firstPlay) {
    if (number == 1) return firstPlay;
    if (number == 2) return !firstPlay;
    return true;
}

}  // namespace

// "1,2,50|3,1,100" gives section 1 with kind 1, count 2, chance 50, and section 2 with kind 3,
// count 1, chance 100. A text without "|" gives no sections, even if it holds a valid item.
std::vector<DropListSection> parseDropSections(const std::string& dropArr) {
    std::vector<DropListSection> sections;
    if (dropArr.find('|') == std::string::npos) return sections;
    std::vector<std::string> texts;
    std::vector<std::string> itemTexts;
    std::vector<std::string> fields;
    SplitString(dropArr, "|", texts);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].empty()) continue;
        DropListSection section;
        // Taken from the position in the text, so skipping an empty section does not renumber the
        // ones after it.
        section.number = static_cast<int>(i) + 1;
        SplitString(texts[i], "#", itemTexts);
        for (const auto& itemText : itemTexts) {
            // Without a comma there would be no fields[1] to read below.
            if (itemText.find(',') == std::string::npos) continue;
            SplitString(itemText, ",", fields);
            DropListItem item;
            item.itemId = StringToInt(fields[0]);
            item.count = StringToInt(fields[1]);
            if (fields.size() > 2) item.chance = StringToFloat(fields[2]);
            section.items.push_back(item);
        }
        sections.push_back(section);
    }
    return sections;
}

// Stricter than the parser: "5,1" is reported here, while parseDropSections accepts it and leaves
// the chance at its default. An empty result means no problem, and only the first bad item is
// named.
std::string dropListProblem(const std::string& dropArr) {
    if (dropArr.empty()) return "";
    if (dropArr.find('|') == std::string::npos) return "has no \"|\", so it drops nothing";
    std::vector<std::string> texts;
    std::vector<std::string> itemTexts;
    std::vector<std::string> fields;
    SplitString(dropArr, "|", texts);
    for (const auto& text : texts) {
        if (text.empty()) continue;
        SplitString(text, "#", itemTexts);
        for (const auto& itemText : itemTexts) {
            SplitString(itemText, ",", fields);
            // The size is tested first, so the three field reads stay in range.
            if (fields.size() != 3 || !IsIntText(fields[0]) || !IsIntText(fields[1]) ||
                !IsNumberText(fields[2]))
                return "has the item \"" + itemText + "\", which is no kind,count,chance";
        }
    }
    return "";
}

std::vector<DropListItem> dropCandidates(const std::string& dropArr, bool firstPlay) {
    std::vector<DropListItem> candidates;
    for (const auto& section : parseDropSections(dropArr)) {
        if (!sectionApplies(section.number, firstPlay)) continue;
        candidates.insert(candidates.end(), section.items.begin(), section.items.end());
    }
    return candidates;
}

std::vector<DropListItem> rollDrops(const std::vector<DropListItem>& candidates,
                                    const std::function<int()>& drawPercent) {
    std::vector<DropListItem> drops;
    for (const auto& item : candidates) {
        // Each item is rolled on its own, so none or all may drop. A chance of exactly 100 passes
        // without calling drawPercent, so it uses up no draw. With chance 30, a draw of 30 drops
        // the item and 31 does not.
        if (item.chance == 100.f || item.chance >= static_cast<float>(drawPercent())) drops.push_back(item);
    }
    return drops;
}
