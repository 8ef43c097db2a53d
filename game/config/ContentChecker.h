#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/config/LevelConfigLoader.h"

class CsvMgr;

// Loads every table and level file of the Resources tree through the game's own loaders and lists
// what the game would miss at run time: rows it looks up that are not there, barrage or
// trajectory names that name nothing, drops without a drop kind, bosses on the wrong level, and
// the pictures and sounds the data names that the tree lacks. The decrypting file hook must be
// installed and the Resources root set.
class ContentChecker {
public:
    struct Report {
        std::vector<std::string> problems;       // data the game would stumble over
        std::vector<std::string> missingAssets;  // pictures and sounds, each with who needs it
    };

    explicit ContentChecker(bool checkAssets) : checkAssets_(checkAssets) {}
    Report run();

private:
    void checkTables(CsvMgr& tables);
    void checkStrings();
    void checkBarrages(const LevelConfigLoader& barrages);
    void checkBarrageEntry(const std::string& name, const WeaponInfoObj& entry);
    void checkLevel(const std::string& label, int level, const LevelConfigLoader& barrages);
    void checkPlane(const std::string& where, const LevelPlaneConfigData& plane,
                    const LevelConfigLoader& files);
    void checkDrops(const std::string& where, const std::string& dropArr);
    void needPicture(const std::string& frameName, const std::string& user);
    void needFile(const std::string& path, const std::string& user);
    void needArmature(const std::string& stem, const std::string& user);
    void indexResources();
    void problem(const std::string& text) { report_.problems.push_back(text); }

    bool checkAssets_;
    Report report_;
    std::set<std::string> files_;   // every file below the root, relative
    std::set<std::string> frames_;  // every frame name of every atlas, and every file's own name
    std::map<std::string, std::string> missing_;  // name -> the first user
};
