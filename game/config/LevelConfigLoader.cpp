/*
 * Loads waves, trajectories and barrages from JSON files and finds the last two by name. A load
 * empties its collection, reads the file as text and hands it to the matching parse method, which
 * can also be called directly with text. The parse method opens a FileScope for the log lines and
 * lets the records fill themselves through initData. Bad input costs a different amount in each: a
 * bad wave empties the wave list, a bad leg ends the reading of trajectories, and a bad barrage is
 * skipped.
 */
#include "game/config/LevelConfigLoader.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "game/config/JsonFields.h"
#include "rapidjson/document.h"
#include "rapidjson/error/en.h"

namespace {

// Iterative parsing keeps deeply nested input from exhausting the stack.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag;

bool readLevelFile(const std::string& path, std::string& text) {
    auto* files = engine::FileUtils::getInstance();
    // Checked first so that a missing file gets its own log line; a file that is there but empty
    // passes here and fails in parseDocument as not JSON.
    if (!files->isFileExist(path)) {
        engine::logWarning("level file %s is missing", path.c_str());
        return false;
    }
    text = files->getStringFromFile(path);
    return true;
}

// What was loaded before goes even when the file is missing.
template <typename Loaded, typename Parse>
bool loadLevelFile(const std::string& path, Loaded& loaded, Parse parse) {
    loaded.clear();
    std::string text;
    // The text is parsed only when the file was read, so after a missing file the collection stays
    // empty.
    return readLevelFile(path, text) && parse(text);
}

bool parseDocument(const std::string& text, const std::string& name, rapidjson::Document& doc) {
    doc.Parse<kParseFlags>(text.data(), text.size());
    if (doc.HasParseError()) {
        engine::logWarning("%s: not JSON (%s at byte %zu)", name.c_str(),
                           rapidjson::GetParseError_En(doc.GetParseError()), doc.GetErrorOffset());
        return false;
    }
    // An array or a bare number is valid JSON too, but the callers look up members, which needs an
    // object at the root.
    if (!doc.IsObject()) {
        engine::logWarning("%s: the document must be an object", name.c_str());
        return false;
    }
    return true;
}

std::string memberName(const rapidjson::Value& name) {
    return std::string(name.GetString(), name.GetStringLength());
}

// Skip loses one name and goes on with the next, whereas Stop loses that name and all that follow
// it.
enum class ListRead { Keep, Skip, Stop };

// A document whose members are named lists (trajectories, barrages). read fills one list from
// its member's value; Stop ends the document as failed and keeps what was read before. A name
// that comes twice keeps its first list.
template <typename List, typename Map, typename Read>
bool parseNamedLists(const std::string& text, const std::string& file, Map& map, Read read) {
    map.clear();
    jsonfields::FileScope scope(file);
    rapidjson::Document doc;
    if (!parseDocument(text, file, doc)) return false;
    for (const auto& m : doc.GetObject()) {
        std::string name = memberName(m.name);
        // The new list is autoreleased, so one that is skipped, stopped or defined twice needs no
        // cleanup here; the map's RefPtr retains those that are kept.
        List* list = List::create();
        ListRead result = read(name, m.value, *list);
        if (result == ListRead::Stop) return false;
        if (result == ListRead::Skip) continue;
        // The name is checked after read has run, so a second definition is still parsed in full:
        // a bad leg in a second "a" ends the document although the first "a" is the one kept.
        if (map.count(name)) {
            engine::logWarning("%s: \"%s\" is defined twice; the first one is kept", file.c_str(),
                               name.c_str());
        } else {
            map.emplace(name, list);
        }
    }
    return true;
}

std::string levelFileName(const char* format, int level) {
    // The format must hold exactly one %d. The longest result is 41 characters, for the enemy name
    // with -2147483648, so 64 leaves room for it and the final zero.
    char name[64];
    std::snprintf(name, sizeof name, format, level);
    return name;
}

}  // namespace

std::string LevelConfigLoader::getEnemyConfigFileName(int level) {
    return levelFileName("level_config/level_%d.json.enemy", level);
}

std::string LevelConfigLoader::getTrackConfigFileName(int level) {
    return levelFileName("level_config/level_%d.json.track", level);
}

std::string LevelConfigLoader::getSpecialEnemyConfigFileName() {
    return "level_config/level_special.json.enemy";
}

std::string LevelConfigLoader::getSpecialTrackConfigFileName() {
    return "level_config/level_special.json.track";
}

std::string LevelConfigLoader::getBarrageFileName() {
    return "level_config/barrage.json";
}

bool LevelConfigLoader::loadWaves(const std::string& path) {
    return loadLevelFile(path, waves_, [&](const std::string& text) { return parseWaves(text, path); });
}

bool LevelConfigLoader::loadTrajectories(const std::string& path) {
    // Called here as well as in parseTrajectories, because a missing file never gets that far;
    // findPlaneTrajectory then still names this path in its warnings.
    startTrajectories(path);
    return loadLevelFile(path, trajectories_,
                         [&](const std::string& text) { return parseTrajectories(text, path); });
}

bool LevelConfigLoader::loadBarrages(const std::string& path) {
    return loadLevelFile(path, barrages_, [&](const std::string& text) { return parseBarrages(text, path); });
}

bool LevelConfigLoader::parseWaves(const std::string& text, const std::string& nameForLog) {
    waves_.clear();
    jsonfields::FileScope scope(nameForLog);
    rapidjson::Document doc;
    if (!parseDocument(text, nameForLog, doc)) return false;
    const rapidjson::Value* list = jsonfields::member(doc, "list");
    if (!list || !list->IsArray()) {
        engine::logWarning("%s: \"list\" must be an array of waves", nameForLog.c_str());
        return false;
    }
    for (const auto& element : list->GetArray()) {
        LevelPlaneConfigDataList* wave = LevelPlaneConfigDataList::create();
        if (!wave->initData(element)) {
            // A level's waves are all or nothing: when the third wave is bad, the two before it go
            // as well.
            waves_.clear();
            return false;
        }
        waves_.emplace_back(wave);
    }
    return true;
}

// Forgets which names were already warned about, so a name missing from the last file is reported
// again if this one lacks it too.
void LevelConfigLoader::startTrajectories(const std::string& file) {
    trackFile_ = file;
    unknownTrajectories_.clear();
}

bool LevelConfigLoader::parseTrajectories(const std::string& text, const std::string& nameForLog) {
    startTrajectories(nameForLog);
    return parseNamedLists<TrajectoryConfigDataList>(
        text, nameForLog, trajectories_,
        [&](const std::string& name, const rapidjson::Value& legs, TrajectoryConfigDataList& trajectory) {
            if (!legs.IsArray()) {
                engine::logWarning("%s: trajectory \"%s\" must be an array of legs", nameForLog.c_str(),
                                   name.c_str());
                return ListRead::Stop;
            }
            for (const auto& element : legs.GetArray()) {
                TrajectoryConfigData* leg = TrajectoryConfigData::create();
                if (!leg->initData(element)) {
                    engine::logWarning("%s: trajectory \"%s\" has a bad leg; reading stops there",
                                       nameForLog.c_str(), name.c_str());
                    // The legs already read for this name go too: Stop returns before the list is
                    // put in the map, so a trajectory cut short is never stored.
                    return ListRead::Stop;
                }
                trajectory.legs.emplace_back(leg);
            }
            return ListRead::Keep;
        });
}

bool LevelConfigLoader::parseBarrages(const std::string& text, const std::string& nameForLog) {
    return parseNamedLists<WeaponInfoObjList>(
        text, nameForLog, barrages_,
        [&](const std::string& name, const rapidjson::Value& entries, WeaponInfoObjList& barrage) {
            if (!entries.IsArray()) {
                engine::logWarning("%s: barrage \"%s\" must be an array of entries; left out",
                                   nameForLog.c_str(), name.c_str());
                return ListRead::Skip;
            }
            for (const auto& element : entries.GetArray()) {
                WeaponInfoObj* entry = WeaponInfoObj::create();
                // A bad entry costs only itself, so a barrage may be stored under its name with
                // fewer entries than the file lists, or with none.
                if (entry->initData(element)) barrage.entries.emplace_back(entry);
            }
            return ListRead::Keep;
        });
}

TrajectoryConfigDataList* LevelConfigLoader::getTrajectoryConfigDataFromId(const std::string& name) const {
    auto it = trajectories_.find(name);
    // The caller gets a plain pointer that holds no reference of its own; the map keeps the list
    // alive until the next load or parse clears it.
    return it == trajectories_.end() ? nullptr : it->second.get();
}

WeaponInfoObjList* LevelConfigLoader::getWeaponConfigDataFromId(const std::string& name) const {
    auto it = barrages_.find(name);
    return it == barrages_.end() ? nullptr : it->second.get();
}

TrajectoryConfigDataList* LevelConfigLoader::findPlaneTrajectory(const std::string& name) const {
    TrajectoryConfigDataList* trajectory = getTrajectoryConfigDataFromId(name);
    // The order of the tests matters: insert runs only for a name that is not empty and was not
    // found, and its second is true only the first time, so many planes with the same bad name
    // give one warning. The set is mutable because this look-up is const.
    if (!trajectory && !name.empty() && unknownTrajectories_.insert(name).second) {
        engine::logWarning("%s has no trajectory \"%s\"; planes that name it get no flight path",
                           trackFile_.empty() ? "the level's .track file" : trackFile_.c_str(), name.c_str());
    }
    return trajectory;
}
