/*
 * Reads a plane's barrage list for use and, separately, checks its form. Parsing is lenient and
 * yields one item per description, while barrageListProblem stops at the first fault and words it
 * for a report.
 */
#include "game/config/BarrageList.h"

#include "game/config/StringUtil.h"

bool BarrageListItem::isBehaviour() const {
    int id = behaviourId();
    return id >= kFirstBehaviourId && id <= kLastBehaviourId;
}

int BarrageListItem::behaviourId() const {
    return StringToInt(barrageId);
}

std::vector<BarrageListItem> parseBarrageList(const std::string& barrageArr) {
    std::vector<BarrageListItem> items;
    std::vector<std::string> descriptions;
    std::vector<std::string> fields;
    SplitString(barrageArr, "#", descriptions);
    for (const auto& description : descriptions) {
        SplitString(description, ",", fields);
        // Missing trailing fields keep their default of 0, so "0,10089" gives a weapon at 0, 0
        // without the aim flag.
        BarrageListItem item;
        if (fields.size() > 1) item.barrageId = fields[1];
        if (fields.size() > 4) item.x = StringToInt(fields[4]);
        if (fields.size() > 5) item.y = StringToInt(fields[5]);
        if (fields.size() > 6) item.aimFlag = StringToInt(fields[6]);
        items.push_back(item);
    }
    return items;
}

std::string barrageListProblem(const std::string& barrageArr) {
    if (barrageArr.empty()) return "";
    std::vector<std::string> descriptions;
    std::vector<std::string> fields;
    SplitString(barrageArr, "#", descriptions);
    for (std::size_t d = 0; d < descriptions.size(); ++d) {
        // Descriptions are counted from 1 in the message.
        const std::string which = "description " + std::to_string(d + 1);
        SplitString(descriptions[d], ",", fields);
        if (fields.size() < 2 || fields[1].empty()) return which + " has no barrage id";
        // Fields 4 to 6 are optional, but those present must be integers.
        for (std::size_t f = 4; f < fields.size() && f <= 6; ++f) {
            if (!IsIntText(fields[f])) return which + " has \"" + fields[f] + "\" where an integer belongs";
        }
    }
    return "";
}
