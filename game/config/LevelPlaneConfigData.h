#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "rapidjson/fwd.h"

// One enemy plane of a wave in a level's ".enemy" file.
class LevelPlaneConfigData : public engine::Ref {
public:
    static LevelPlaneConfigData* create();
    // Reads every key it knows; a member of the wrong type is logged and left at its default.
    // Fails only when the value is no object.
    bool initData(const rapidjson::Value& value);

    float attack = 0.f;
    std::string barrageArr;
    std::string dropArr;
    int health = 0;
    int name = 0;  // plane type id
    int score = 0;
    float speed = 0.f;
    engine::Vec2 startPoint;  // in the special stage y is the trigger distance
    std::string trajectoryID;
};

// One wave: its planes in file order.
class LevelPlaneConfigDataList : public engine::Ref {
public:
    static LevelPlaneConfigDataList* create();
    // Fails when "plane_list" is not an array; planes that are no objects are skipped.
    bool initData(const rapidjson::Value& value);

    std::vector<engine::RefPtr<LevelPlaneConfigData>> planes;
};
