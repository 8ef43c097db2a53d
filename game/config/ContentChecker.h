#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/config/LevelConfigLoader.h"

class CsvMgr;
namespace assets {
class Entry;
}
namespace engine {
struct ArmatureData;
}

// Loads every table and level file of the Resources tree through the game's own loaders and lists
// what the game would miss at run time: rows it looks up that are not there, barrage or
// trajectory names that name nothing, drops without a drop kind, bosses on the wrong level, and
// the pictures and sounds the data names that the tree lacks; and, from the asset manifest
// (AssetManifest.h), every file, frame, layout node and armature piece the code names that the
// tree lacks, and the pictures, sheets and particles of the layouts and armatures it names. The decrypting
// file hook must be installed and the Resources root set.
class ContentChecker {
public:
    // What a layout file holds that the checker looks at.
    struct LayoutContents {
        std::set<std::string> nodes;     // every node's name
        std::set<std::string> pictures;  // sprite frames or files
        std::set<std::string> files;     // sprite sheets and particle files
    };

    struct Report {
        std::vector<std::string> problems;       // data the game would stumble over
        std::vector<std::string> missingAssets;  // assets and their parts, each with who needs it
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

    // The manifest, in ContentCheckerManifest.cpp.
    void checkManifest();
    void checkEntry(const assets::Entry& entry);
    void checkFrame(const assets::Entry& frame, const std::string& name);
    void checkSheet(const std::string& plist);
    void checkParticle(const std::string& plist);
    void checkLayoutNode(const assets::Entry& node);
    void checkArmaturePart(const assets::Entry& part);
    const LayoutContents* layoutContents(const std::string& file);
    const engine::ArmatureData* armatureData(const std::string& stem);
    void checkArmaturePictures(const std::string& file, const engine::ArmatureData& data);
    void lack(const std::string& what, const assets::Entry& entry);
    void problem(const std::string& text) { report_.problems.push_back(text); }

    bool checkAssets_;
    Report report_;
    std::set<std::string> files_;   // every file below the root, relative
    std::set<std::string> frames_;  // every frame name of every atlas, and every file's own name
    std::map<std::string, std::set<std::string>> sheetFrames_;                // frame list -> its frames
    std::map<std::string, std::string> missing_;                              // name -> the first user
    std::map<std::string, LayoutContents> layouts_;                           // each layout looked at
    std::map<std::string, std::shared_ptr<engine::ArmatureData>> armatures_;  // null: unreadable
};
