/*
 * Builds the skills' asset names and loads the sheets and armatures behind them. One table of
 * sheets feeds both the file list and the loader, and the dragon tables are indexed by type, so
 * the lists and the loading draw on the same names. The lookups check the role or type before they
 * index or build a path. The load functions ask the engine's caches first, so calling them again
 * is cheap.
 */
#include "game/effects/SkillAssets.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/config/AssetNames.h"

namespace skillassets {

namespace {

// Indexed by dragon type, in the same order as the breath table below; a new type needs an entry
// in both and a larger kDragonTypes.
const char* const kDragonArmatures[kDragonTypes] = {"xiaolong", "zhonglong", "julong"};
const char* const kDragonBreath[kDragonTypes] = {
    "particla/FireDragon/FireDragon.plist",
    "particla/FireDragon/FireDragonMid.plist",
    "particla/FireDragon/FireDragonBig.plist",
};
// Sheets listed here are both reported by allFiles() and loaded by loadSheets(); a sheet left out
// gets neither.
const char* const kSheets[] = {kPhoenixSheet, kPhoenixBurstSheet, kFireSparkSheet, kBoltSheet};

bool isRole(int role) {
    return role >= 1 && role <= 3;
}

// Guards the table lookups below, as a type outside 0 to 2 would read past the arrays.
bool isDragonType(int type) {
    return type >= 0 && type < kDragonTypes;
}

// prefix0.png to prefix(count - 1).png.
void addNumbered(std::vector<std::string>& into, const std::string& prefix, int count) {
    // A count of 6 gives the numbers 0 to 5; a count of zero adds nothing.
    for (int i = 0; i < count; ++i) into.push_back(prefix + std::to_string(i) + ".png");
}

// A sheet is its frame list and the picture beside it.
void addSheet(std::vector<std::string>& into, const std::string& plist) {
    into.push_back(plist);
    // Cuts the six characters of ".plist", so "FireExpl.plist" becomes "FireExpl.png". The name
    // must end in that extension, as nothing checks it.
    into.push_back(plist.substr(0, plist.size() - 6) + ".png");
}

}  // namespace

std::string rolePicture(int role) {
    return isRole(role) ? "ccsRes/resMainSceneTask/roleImg" + std::to_string(role) + ".png" : std::string();
}

std::string roleCaption(int role) {
    return isRole(role) ? "Image/SpecialSkillTips/name" + std::to_string(role) + ".png" : std::string();
}

const char* dragonArmature(int type) {
    return isDragonType(type) ? kDragonArmatures[type] : "";
}

std::string dragonArmatureStem(int type) {
    if (!isDragonType(type)) return std::string();
    const std::string name = kDragonArmatures[type];
    // The folder and the file share the armature's name: type 0 gives
    // "animation/FireDragon/xiaolong/xiaolong".
    return "animation/FireDragon/" + name + "/" + name;
}

const char* dragonBreathParticle(int type) {
    return isDragonType(type) ? kDragonBreath[type] : "";
}

std::string boltFrame(int index) {
    return kBoltFrames + std::to_string(index) + ".png";
}

std::vector<std::string> allFiles() {
    std::vector<std::string> files;
    for (int role = 1; role <= 3; ++role) {
        files.push_back(rolePicture(role));
        files.push_back(roleCaption(role));
    }
    // These single files are listed by hand, so a new constant in the header must be added here to
    // reach the content check.
    for (const char* file : {kCaptionBand, kCaptionFrameDown, kCaptionText, kFireworkShell, kFireworkTrail,
                             kDragonSound, kFireCircle, kStoneWarning, kStone, kStoneTail, kStoneTrail, kMeteor,
                             kMeteorTrail, kMeteorBurst})
        files.push_back(file);
    for (const char* sheet : kSheets) addSheet(files, sheet);
    for (int type = 0; type < kDragonTypes; ++type) {
        // The stem expands to the armature's three files. The loop below points into this local
        // struct, which lives until the end of the pass.
        const assetnames::ArmatureFiles armature = assetnames::armatureFiles(dragonArmatureStem(type));
        for (const std::string* file : {&armature.picture, &armature.frames, &armature.description})
            files.push_back(*file);
        files.push_back(kDragonBreath[type]);
    }
    return files;
}

// Follows the frame counts in the header; when a sheet gains or loses frames, its count must
// change with it.
std::vector<std::string> allFrames() {
    std::vector<std::string> frames;
    addNumbered(frames, kPhoenixFrames, kPhoenixFrameCount);
    addNumbered(frames, kPhoenixBurstFrames, kPhoenixBurstFrameCount);
    addNumbered(frames, kFireSparkFrames, kFireSparkFrameCount);
    addNumbered(frames, kBoltFrames, kBoltFrameCount);
    return frames;
}

void loadSheets() {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : kSheets)
        if (!cache->isSpriteFramesWithFileLoaded(sheet)) cache->addSpriteFramesWithFile(sheet);
}

bool loadDragonArmature(int type) {
    if (!isDragonType(type)) return false;
    engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
    // An armature already registered under this name counts as success and is not read again.
    if (armatures->getArmatureData(kDragonArmatures[type])) return true;
    const assetnames::ArmatureFiles files = assetnames::armatureFiles(dragonArmatureStem(type));
    return armatures->addArmatureFileInfo(files.picture, files.frames, files.description);
}

}  // namespace skillassets
