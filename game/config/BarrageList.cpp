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
        BarrageListItem item;
        if (fields.size() > 1) item.barrageId = fields[1];
        if (fields.size() > 4) item.x = StringToInt(fields[4]);
        if (fields.size() > 5) item.y = StringToInt(fields[5]);
        if (fields.size() > 6) item.aimFlag = StringToInt(fields[6]);
        items.push_back(item);
    }
    return items;
}
