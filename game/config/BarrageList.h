#pragma once

#include <string>
#include <vector>

// A plane's barrage list ("barrageArr"): weapon descriptions joined by "#", each a comma-separated
// list of which field 1 is the barrage id, fields 4 and 5 the weapon position relative to the
// plane and field 6 the aim flag. Fields 0, 2 and 3 carry nothing.
struct BarrageListItem {
    // Ids in this range give the plane a movement behaviour instead of a weapon.
    static constexpr int kFirstBehaviourId = 10000;
    static constexpr int kLastBehaviourId = 10003;

    std::string barrageId;
    int x = 0;
    int y = 0;
    int aimFlag = 0;

    bool isBehaviour() const;
    int behaviourId() const;  // the id as a number
};

std::vector<BarrageListItem> parseBarrageList(const std::string& barrageArr);
// What is wrong with a barrage list, or empty when nothing is: a description without a barrage
// id, or a position or aim flag that is no integer. An empty list (no weapon) is fine.
std::string barrageListProblem(const std::string& barrageArr);
