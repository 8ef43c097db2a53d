/*
 * Gathers the state a finished run has left in the game's singletons into one indented JSON object
 * and writes it to disk. One Writer over one buffer is handed from helper to helper, and each adds
 * its text where the last one stopped, so the order of calls is the order of the keys. Apart from
 * the frame count and the lost planes, which are passed in, the values are looked up at the moment
 * of the call, so the report must be made while the singletons still hold the final state. A
 * battle without a result, a plane that is gone and a store that was not loaded come out as null,
 * with their keys kept.
 */
#include "RunReport.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "game/app/GameSceneMgr.h"
#include "game/battle/GameData.h"
#include "game/battle/UIController.h"
#include "game/menus/ShownScreens.h"
#include "game/persistence/GameTaskSystem.h"
#include "game/persistence/NewDataMgr.h"
#include "game/planes/MainPlane.h"

namespace {

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

// Writes a bare array, so the caller puts the key in front. Without records it is [] and not null.
void writeBossRecords(Writer& out, const std::vector<BossGrade>& records) {
    out.StartArray();
    for (const BossGrade& record : records) {
        out.StartObject();
        out.Key("bossType");
        out.Int(record.bossType);
        out.Key("seconds");
        out.Double(record.seconds);
        out.Key("rating");
        out.Int(record.rating);
        out.EndObject();
    }
    out.EndArray();
}

// Opens no object of its own: the counts land in the object the caller has open, next to "score"
// and "stars". Calling it with no object open would break the JSON.
void writeStats(Writer& out, const BattleStats& stats) {
    const std::pair<const char*, int> counts[] = {
        {"enemiesSpawned", stats.enemiesSpawned}, {"enemiesKilled", stats.enemiesKilled},
        {"wavesSent", stats.wavesSent},           {"wavesInLevel", stats.wavesInLevel},
        {"dropsMade", stats.dropsMade},           {"dropsCollected", stats.dropsCollected},
    };
    for (const auto& count : counts) {
        out.Key(count.first);
        out.Int(count.second);
    }
}

// The recorded result of the last battle, or the battle still in progress.
void writeBattle(Writer& out, int planesLost) {
    // The recorded flag picks the source of most values below: the stored result once there is
    // one, else the live state of GameData. A new value that exists in both places needs the same
    // choice, or the report mixes two battles.
    const BattleResult& result = UIController::getInstance()->getLastResult();
    const GameData* data = GameData::getInstance();
    out.Key("result");
    if (result.recorded) {
        out.String(result.won ? "won" : "lost");
    } else {
        out.Null();
    }
    out.Key("level");
    // The running battle's level comes from NewDataMgr, unlike the other live values, which come
    // from GameData.
    out.Int(result.recorded ? result.level : NewDataMgr::getInstance()->getCurLevel());
    out.Key("score");
    out.Int(result.recorded ? result.score : data->getScoreNum());
    out.Key("goldPickedUp");
    out.Int(result.recorded ? result.gold : data->getGoldNum());
    out.Key("goldBonus");
    out.Int(result.goldBonus);
    out.Key("stars");
    out.Int(result.stars);
    // A battle of 83.456 seconds is scaled to 8345.6, rounded to 8346 and written as 83.46. The
    // 100.0 makes the arithmetic double, so the quotient is not cut back to a float with stray
    // digits.
    out.Key("seconds");
    // To the hundredth: a float's last digits say nothing.
    out.Double(std::round((result.recorded ? result.seconds : data->getBattleSeconds()) * 100.0) / 100.0);
    writeStats(out, result.recorded ? result.stats : data->getStats());
    out.Key("bossRecords");
    writeBossRecords(out, result.recorded ? result.bossRecords : data->getBossRecords());
    out.Key("planesLost");
    out.Int(planesLost);
    // Where the player plane is at the end, in design points: null without one.
    out.Key("plane");
    if (const MainPlane* plane = data->getMainPlane()) {
        // The zero vector, taken relative to the anchor, is the anchor point itself, so this is
        // its place in the world. Tenths are kept: 123.46 becomes 1234.6, then 1235, then 123.5.
        const engine::Vec2 at = plane->convertToWorldSpaceAR(engine::Vec2());
        out.StartObject();
        out.Key("x");
        out.Double(std::round(at.x * 10.0) / 10.0);
        out.Key("y");
        out.Double(std::round(at.y * 10.0) / 10.0);
        out.EndObject();
    } else {
        out.Null();
    }
}

// Null when the run never loaded the store.
void writeStore(Writer& out) {
    const NewDataMgr* store = NewDataMgr::getInstance();
    // The database tells whether the store was loaded. Null keeps that case apart from a player
    // who really has 0 of everything.
    if (!store->getDatabase()) {
        out.Null();
        return;
    }
    out.StartObject();
    out.Key("lives");
    out.Int(store->getGoodsNumWithID(GoodsID_Life));
    out.Key("gold");
    out.Int(store->getGoodsNumWithID(GoodsID_Gold));
    out.Key("skills");
    out.Int(store->getGoodsNumWithID(GoodsID_DaZhao));
    out.Key("shields");
    out.Int(store->getGoodsNumWithID(GoodsID_HuDun));
    out.Key("maxLevel");
    out.Int(store->getCurMaxLevel());
    out.EndObject();
}

// The play counters and today's daily tasks; null when the run never loaded the store.
void writeTasks(Writer& out) {
    GameTaskSystem* tasks = NewDataMgr::getInstance()->getGameTaskSystem();
    if (!tasks) {
        out.Null();
        return;
    }
    out.StartObject();
    out.Key("counters");
    out.StartArray();
    // The counters have no names in the report: a counter's position is its GameProperty number. A
    // value put in the middle of that enum shifts the later entries for whoever reads the report.
    for (int i = 0; i < GameProperty_Count; ++i) out.Int(tasks->getTaskPropertyWithKey(i));
    out.EndArray();
    out.Key("daily");
    out.StartArray();
    for (int id : tasks->getDayTaskList()) {
        // An id of today's list without a task behind it is still written, with zeros, so the
        // array is as long as the day's list.
        const csvGameTaskConfig_s* task = tasks->getGameTaskListWithID(id);
        out.StartObject();
        out.Key("id");
        out.Int(id);
        out.Key("progress");
        out.Int(task ? task->curNum : 0);
        out.Key("target");
        out.Int(task ? task->targetNum : 0);
        out.Key("state");
        out.Int(task ? task->taskState : 0);
        out.EndObject();
    }
    out.EndArray();
    out.EndObject();
}

}  // namespace

// Each Start call here needs its End call, and each key exactly one value, before the buffer is
// read. The helpers for store and tasks write that one value themselves, while the battle's braces
// are written here.
std::string runReportJson(std::uint64_t frames, int planesLost) {
    rapidjson::StringBuffer buffer;
    Writer out(buffer);
    out.StartObject();
    out.Key("frames");
    out.Uint64(frames);
    out.Key("scene");
    out.Int(GameSceneMgr::getInstance()->getCurScen());
    out.Key("scenesVisited");
    out.StartArray();
    for (GameSceneType scene : GameSceneMgr::getInstance()->getVisitedScenes()) out.Int(scene);
    out.EndArray();
    out.Key("battle");
    out.StartObject();
    writeBattle(out, planesLost);
    out.EndObject();
    out.Key("store");
    writeStore(out);
    out.Key("tasks");
    writeTasks(out);
    out.Key("signInDay");
    out.Int(NewDataMgr::getInstance()->getSignInDay());
    out.Key("screensShown");
    out.StartArray();
    // The length is passed along, so the writer need not search for the end of the name.
    for (const std::string& name : shownscreens::all()) out.String(name.c_str(), name.size());
    out.EndArray();
    out.Key("warnings");
    out.StartArray();
    for (const std::string& warning : engine::loggedWarnings()) out.String(warning.c_str(), warning.size());
    out.EndArray();
    out.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

// The whole text is built before the file is touched.
bool writeRunReport(const std::string& path, std::uint64_t frames, int planesLost) {
    const std::string text = runReportJson(frames, planesLost);
    if (engine::FileUtils::writeFileAtomically(path, text.data(), text.size())) return true;
    engine::logError("the report cannot be written to %s", path.c_str());
    return false;
}
