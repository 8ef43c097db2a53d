/*
 * Fills one leg of a flight path and its fire events from JSON. The points are read first, then
 * the timing members, then the events, and a failure returns at once with what was read so far
 * still in the record, so the caller must drop a leg that failed. The timing members may be absent
 * and then keep their defaults, while one malformed point or event fails the whole leg.
 */
#include "game/config/TrajectoryConfigData.h"

#include "engine/base/Log.h"
#include "game/config/JsonFields.h"
#include "game/config/NewAutoreleased.h"
#include "rapidjson/document.h"

using namespace jsonfields;

EventInfoObj* EventInfoObj::create() {
    return newAutoreleased<EventInfoObj>();
}

namespace {

bool readEvent(const rapidjson::Value& value, EventInfoObj& event) {
    const rapidjson::Value* name = member(value, "eventName");
    const rapidjson::Value* time = member(value, "eventTime");
    // Both types are checked here because the readers below only log a wrong type and go on, which
    // would let through an event with no name or time.
    if (!name || !name->IsString() || !time || !time->IsNumber()) {
        engine::logWarning("%s: a fire event needs a string \"eventName\" and a number \"eventTime\"",
                           currentFile().c_str());
        return false;
    }
    readString(value, "eventName", event.eventName);
    readNumber(value, "eventTime", event.eventTime);
    return true;
}

}  // namespace

TrajectoryConfigData* TrajectoryConfigData::create() {
    return newAutoreleased<TrajectoryConfigData>();
}

bool TrajectoryConfigData::initData(const rapidjson::Value& value) {
    const rapidjson::Value* points = member(value, "pointList");
    if (!points || !points->IsArray()) {
        engine::logWarning("%s: a leg needs a \"pointList\" array", currentFile().c_str());
        return false;
    }
    for (const auto& p : points->GetArray()) {
        engine::Vec2 point;
        if (!readPoint(p, "a point of \"pointList\"", point)) return false;
        // Points are added to what the list holds, so initData is meant for a fresh record.
        pointList.push_back(point);
    }
    // Only too few points fail: a leg with two is refused, one with five passes and keeps all
    // five.
    if (pointList.size() < kCurvePoints) {
        engine::logWarning("%s: a leg needs %zu points in \"pointList\", found %zu", currentFile().c_str(),
                           kCurvePoints, pointList.size());
        return false;
    }
    readNumber(value, "time", time);
    readNumber(value, "stayTime", stayTime);
    readBool(value, "isLoop", isLoop);
    // Without an "eventList", or with null there, the leg is still valid and has no events.
    if (const rapidjson::Value* events = member(value, "eventList")) {
        if (!events->IsArray()) {
            engine::logWarning("%s: \"eventList\" must be an array", currentFile().c_str());
            return false;
        }
        for (const auto& e : events->GetArray()) {
            EventInfoObj* event = EventInfoObj::create();
            if (!readEvent(e, *event)) return false;
            eventList.emplace_back(event);
        }
    }
    return true;
}

// Makes an empty list; parseTrajectories adds the legs.
TrajectoryConfigDataList* TrajectoryConfigDataList::create() {
    return newAutoreleased<TrajectoryConfigDataList>();
}
