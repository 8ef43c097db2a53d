/*
 * Fills the wave and plane records of an enemy file from JSON. A wave makes one plane for each
 * entry of its "plane_list", and the plane reads its keys over its defaults. An entry that is no
 * object costs the wave just that plane, while a missing list fails the wave. The log lines name
 * the file of the FileScope that the caller has open.
 */
#include "game/config/LevelPlaneConfigData.h"

#include "engine/base/Log.h"
#include "game/config/BarrageList.h"
#include "game/config/DropList.h"
#include "game/config/JsonFields.h"
#include "game/config/NewAutoreleased.h"
#include "rapidjson/document.h"

using namespace jsonfields;

namespace {

void warnAboutList(int type, const char* key, const std::string& list, const std::string& problem) {
    if (problem.empty()) return;
    engine::logWarning("%s: plane type %d: \"%s\" \"%s\" %s", currentFile().c_str(), type, key, list.c_str(),
                       problem.c_str());
}

}  // namespace

LevelPlaneConfigData* LevelPlaneConfigData::create() {
    return newAutoreleased<LevelPlaneConfigData>();
}

bool LevelPlaneConfigData::initData(const rapidjson::Value& value) {
    if (!value.IsObject()) {
        engine::logWarning("%s: a plane entry must be an object; skipped", currentFile().c_str());
        return false;
    }
    readNumber(value, "attack", attack);
    readString(value, "barrageArr", barrageArr);
    readString(value, "dropArr", dropArr);
    readInteger(value, "health", health);
    readInteger(value, "name", name);
    readInteger(value, "score", score);
    readNumber(value, "speed", speed);
    // The result of readPoint is not needed: a bad point is logged there and startPoint stays as
    // it was.
    if (const rapidjson::Value* point = member(value, "startPoint"))
        readPoint(*point, "\"startPoint\"", startPoint);
    readString(value, "trajectoryID", trajectoryID);
    // The lists are read only when the plane arms itself or dies: say at once what is wrong.
    warnAboutList(name, "barrageArr", barrageArr, barrageListProblem(barrageArr));
    // These checks only warn; the text is kept as read and the plane still loads. They come after
    // name is read, since the log line gives it as the plane type.
    warnAboutList(name, "dropArr", dropArr, dropListProblem(dropArr));
    return true;
}

LevelPlaneConfigDataList* LevelPlaneConfigDataList::create() {
    return newAutoreleased<LevelPlaneConfigDataList>();
}

bool LevelPlaneConfigDataList::initData(const rapidjson::Value& value) {
    const rapidjson::Value* list = member(value, "plane_list");
    if (!list || !list->IsArray()) {
        engine::logWarning("%s: a wave needs a \"plane_list\" array", currentFile().c_str());
        return false;
    }
    for (const auto& entry : list->GetArray()) {
        LevelPlaneConfigData* plane = LevelPlaneConfigData::create();
        // A wave whose entries are all refused, or whose list is empty, still succeeds and has no
        // planes.
        if (plane->initData(entry)) planes.emplace_back(plane);
    }
    return true;
}
