#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/config/LevelPlaneConfigData.h"
#include "game/config/TrajectoryConfigData.h"
#include "game/config/WeaponInfoObj.h"

// Reads a level's waves, its trajectories and the game's barrages, and keeps them for the level
// runner, which forwards its loading and look-ups here.
class LevelConfigLoader {
public:
    using WaveList = std::vector<engine::RefPtr<LevelPlaneConfigDataList>>;
    using TrajectoryMap = std::unordered_map<std::string, engine::RefPtr<TrajectoryConfigDataList>>;
    using BarrageMap = std::unordered_map<std::string, engine::RefPtr<WeaponInfoObjList>>;

    static std::string getEnemyConfigFileName(int level);
    static std::string getTrackConfigFileName(int level);
    static std::string getSpecialEnemyConfigFileName();
    static std::string getSpecialTrackConfigFileName();
    static std::string getBarrageFileName();

    // A ".enemy" file: fails when the file is missing or no JSON, when "list" is no array or when
    // a wave has no "plane_list" array; the wave list is then empty.
    bool loadWaves(const std::string& path);
    // A ".track" file: fails when the file is missing or no JSON, or at the first bad leg, whose
    // trajectory is left out while the ones before it stay.
    bool loadTrajectories(const std::string& path);
    // "barrage.json": fails only when the file is missing or no JSON (then there is no barrage).
    // Entries that are no objects are left out.
    bool loadBarrages(const std::string& path = getBarrageFileName());

    // The same from text already read; nameForLog names the document in log lines.
    bool parseWaves(const std::string& text, const std::string& nameForLog);
    bool parseTrajectories(const std::string& text, const std::string& nameForLog);
    bool parseBarrages(const std::string& text, const std::string& nameForLog);

    const WaveList& getWaves() const { return waves_; }
    const TrajectoryMap& getTrajectories() const { return trajectories_; }
    const BarrageMap& getBarrages() const { return barrages_; }
    TrajectoryConfigDataList* getTrajectoryConfigDataFromId(const std::string& name) const;
    WeaponInfoObjList* getWeaponConfigDataFromId(const std::string& name) const;
    // The trajectory a plane flies. A name that the ".track" file lacks is warned about, once a
    // name; an empty name asks for no path.
    TrajectoryConfigDataList* findPlaneTrajectory(const std::string& name) const;

private:
    void startTrajectories(const std::string& file);

    WaveList waves_;
    TrajectoryMap trajectories_;
    BarrageMap barrages_;
    std::string trackFile_;
    mutable std::set<std::string> unknownTrajectories_;
};
