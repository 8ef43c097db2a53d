#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "rapidjson/fwd.h"

// A fire event on a trajectory leg.
class EventInfoObj : public engine::Ref {
public:
    static EventInfoObj* create();

    float eventTime = 0.f;  // seconds
    std::string eventName;
};

// One leg of a flight path: a cubic Bezier relative to where the leg starts, its fire events and
// the pause after them.
class TrajectoryConfigData : public engine::Ref {
public:
    // The curve takes the first three points: control 1, control 2, end.
    static constexpr std::size_t kCurvePoints = 3;

    static TrajectoryConfigData* create();
    // Fails (logged) when "pointList" is no array of at least three points, or an event lacks
    // its name or time.
    bool initData(const rapidjson::Value& value);

    std::vector<engine::Vec2> pointList;
    float time = 0.f;
    float stayTime = 0.f;
    bool isLoop = false;
    std::vector<engine::RefPtr<EventInfoObj>> eventList;
};

// The legs of one named trajectory, in order.
class TrajectoryConfigDataList : public engine::Ref {
public:
    static TrajectoryConfigDataList* create();

    std::vector<engine::RefPtr<TrajectoryConfigData>> legs;
};
