#pragma once

#include <string>
#include <vector>

// One resource the loading screen loads. A sprite sheet: its frame list, its picture and "". A
// skeletal animation: its picture, its frame list and its description file.
struct ResStruct {
    std::string first;
    std::string second;
    std::string third;
};

// What a battle loads before it starts, in load order.
struct LoadingList {
    std::vector<ResStruct> sheets;
    std::vector<ResStruct> animations;
};

namespace loadinglist {

// The battle's sheets and animations for the selected role (1 to 3; any other has no role sheet)
// and the selected type-3 card, which brings what its weapon draws with.
LoadingList battleResources(int role, int typeThreeCard);

}  // namespace loadinglist
