/*
 * Runs the game's own table and level loaders over the resource tree and gathers what is wrong
 * into one report. When assets are to be checked, run() first indexes the tree; it then goes
 * through tables, strings, barrages and levels, and ends with the asset manifest. Faults in the
 * data go straight into report_.problems, while absent files and pictures collect in missing_ and
 * become report lines at the end. One loader holds the barrages for the whole run, whereas each
 * level gets a fresh loader for its waves and trajectories.
 */
#include "game/config/ContentChecker.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "game/config/AssetManifest.h"
#include "game/config/AssetNames.h"
#include "game/config/BarrageList.h"
#include "game/config/CsvMgr.h"
#include "game/config/DropList.h"

namespace {

// Hands every warning the loaders log to the report while it lives.
class WarningCapture {
public:
    // The sink keeps a reference to the vector, so the vector must outlive this object. Info lines
    // are dropped.
    explicit WarningCapture(std::vector<std::string>& into) {
        engine::setLogSink([&into](engine::LogLevel level, const std::string& text) {
            if (level != engine::LogLevel::Info) into.push_back(text);
        });
    }
    // Puts an empty sink in place, so that later log lines no longer reach the vector.
    ~WarningCapture() { engine::setLogSink({}); }
};

// Both ends are included: range(1, 3) gives 1, 2 and 3. A first above last gives an empty list.
std::vector<int> range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// The goods the game buys by id: roles, cards, every upgrade grade below each line's maximum,
// the packs, the bundles the shop offers, the VIP membership and its gift, the revive.
std::vector<int> goodsTheGameBuys() {
    std::vector<int> ids = {101, 102, 201, 202};
    const int maxGrade[] = {3, 10, 5, 10, 10, 10};
    for (int line = 0; line < 6; ++line) {
        for (int grade = 0; grade < maxGrade[line]; ++grade) ids.push_back(301 + 100 * line + grade);
    }
    for (int id : {901, 1001, 1101, 1201, 1301, 1401, 1601, 1602, 1701}) ids.push_back(id);
    return ids;
}

// A template because the tables have different types; all it asks of one is a GetByID whose result
// tests false when the row is absent.
template <typename Table>
void requireRows(const Table& table, const char* name, const std::vector<int>& ids,
                 std::vector<std::string>& out) {
    for (int id : ids) {
        if (!table.GetByID(id))
            out.push_back("csv/" + std::string(name) + ".csv: row " + std::to_string(id) + " is missing");
    }
}

// Keys that checkStrings demands from strings.xml.
const char* const kStringKeys[] = {
    "rolename1",        "rolename2",        "rolename3",         "helpFeq_signIn",   "helpFeq_ChuJi",
    "helpFeq_ChuJi2",   "helpFeq_UseHudun", "helpFeq_UseDazhao", "helpFeq_Upgrade1", "helpFeq_Upgrade2",
    "helpFeq_Upgrade3", "helpFeq_Card1_1",  "helpFeq_Card1_2",   "helpFeq_Card1_3",  "helpFeq_Card2_1",
    "helpFeq_Card2_2",  "helpFeq_Card2_3",  "helpFeq_Card2_4",
};

// Barrages that must exist whether or not a level file names them.
const char* const kBossBarrages[] = {"10089", "10090", "10092", "10093", "10094", "10095"};

// Item ids of drop lists that stand for a drop of their own; any other id falls back to a coin.
bool isDropItem(int id) {
    return id >= 5 && id <= 9;
}

}  // namespace

ContentChecker::Report ContentChecker::run() {
    report_ = Report();
    missing_.clear();
    // The index has to be filled before any check, since needPicture and needFile would otherwise
    // find every asset missing.
    if (checkAssets_) indexResources();
    {
        // Set up before the loaders, so that what they log while reading lands among the problems.
        // The block ends before checkManifest, whose loads are therefore not captured.
        WarningCapture capture(report_.problems);
        CsvMgr tables;
        checkTables(tables);
        checkStrings();
        LevelConfigLoader barrages;
        if (!barrages.loadBarrages())
            problem(LevelConfigLoader::getBarrageFileName() + ": no barrage could be read");
        checkBarrages(barrages);
        // Level 0 is the tutorial, which has level files but no boss.
        for (int level = 0; level <= assetnames::kLastLevel; ++level) {
            checkLevel("level " + std::to_string(level), level, barrages);
        }
        // A negative level number selects the special stage's files in checkLevel.
        checkLevel("the special stage", -1, barrages);
    }
    if (checkAssets_) checkManifest();
    // missing_ is a map, so the lines come out sorted by name, one for each asset however many
    // users it has.
    for (const auto& m : missing_) report_.missingAssets.push_back(m.first + " (needed by " + m.second + ")");
    return report_;
}

// Looks first for the rows with fixed ids, then at the values of the rows that are there, so a row
// outside those ids is checked as well.
void ContentChecker::checkTables(CsvMgr& tables) {
    auto& out = report_.problems;
    requireRows(*tables.GetCsvCardAtkPConfig(), "CardAtkPConfig", range(1, 9), out);
    requireRows(*tables.GetCsvBuyList(), "BuyList", goodsTheGameBuys(), out);
    requireRows(*tables.GetCsvRoleUpgrade(), "RoleUpgrade", range(1, 3), out);
    requireRows(*tables.GetCsvGameTaskConfig(), "GameTaskConfig", range(101, 109), out);
    requireRows(*tables.GetCsvGameTaskConfig(), "GameTaskConfig", range(201, 225), out);
    requireRows(*tables.GetCsvEnemyPlanetype(), "EnemyPlanetype", {1}, out);
    requireRows(*tables.GetCsvBulletConfig(), "BulletConfig", range(1, 22), out);
    requireRows(*tables.GetCsvBossProConfig(), "BossProConfig",
                range(assetnames::kFirstLevel, assetnames::kLastLevel), out);

    for (const auto& kv : tables.GetCsvCardAtkPConfig()->GetAll()) {
        const auto& card = *kv.second;
        std::string where = "csv/CardAtkPConfig.csv: card " + std::to_string(card.id);
        if (card.cardType < 1 || card.cardType > 3) problem(where + " has no card type 1 to 3");
        // A lockState of 0 means locked. A locked card with cardStar 1 is reported, one with 2 or
        // 3 passes.
        if (card.lockState == 0 && card.cardStar != 2 && card.cardStar != 3) {
            problem(where + " is locked but only grades 2 and 3 can be bought");
        }
    }
    for (const auto& kv : tables.GetCsvGameTaskConfig()->GetAll()) {
        const auto& task = *kv.second;
        if (task.rewardType < 1 || task.rewardType > 4) {
            problem("csv/GameTaskConfig.csv: task " + std::to_string(task.id) +
                    " rewards no goods kind 1 to 4");
        }
        if (task.targetNum <= 0)
            problem("csv/GameTaskConfig.csv: task " + std::to_string(task.id) + " has no target");
    }
    for (const auto& kv : tables.GetCsvBossProConfig()->GetAll()) {
        const auto& boss = *kv.second;
        // Equal times pass. A threeStarTime of 60 with a twoStarTime of 90 passes, the reverse is
        // reported.
        if (boss.threeStarTime > boss.twoStarTime) {
            problem("csv/BossProConfig.csv: level " + std::to_string(boss.id) +
                    " asks less for 2 stars than for 3");
        }
    }
    for (const auto& kv : tables.GetCsvBulletConfig()->GetAll()) {
        // The picture follows the row's bulletImg, not its id: a bulletImg of 5 needs
        // "bullet_5.png".
        needPicture(assetnames::bulletFrameName(std::to_string(kv.second->bulletImg)),
                    "BulletConfig row " + std::to_string(kv.first));
    }
}

void ContentChecker::checkStrings() {
    engine::ValueMap strings = engine::FileUtils::getInstance()->getValueMapFromFile("strings.xml");
    for (const char* key : kStringKeys) {
        // A key whose text is empty is reported like one that is absent.
        if (engine::valueForKey(strings, key).asString().empty())
            problem(std::string("strings.xml: no text for ") + key);
    }
}

void ContentChecker::checkBarrages(const LevelConfigLoader& barrages) {
    for (const char* id : kBossBarrages) {
        if (!barrages.getWeaponConfigDataFromId(id))
            problem("barrage.json: the boss barrage " + std::string(id) + " is missing");
    }
    // Copying the names into a set gives the report a sorted order that does not depend on the
    // container the loader uses.
    std::set<std::string> names;
    for (const auto& kv : barrages.getBarrages()) names.insert(kv.first);
    for (const auto& name : names) {
        const WeaponInfoObjList* barrage = barrages.getWeaponConfigDataFromId(name);
        if (barrage->entries.empty()) problem("barrage.json: barrage " + name + " has no entry");
        for (const auto& entry : barrage->entries) checkBarrageEntry(name, *entry);
    }
}

// Checks one entry and then its child barrages by recursion. Each step down adds " (child)" to the
// name, so a message shows how deep the faulty entry sits.
void ContentChecker::checkBarrageEntry(const std::string& name, const WeaponInfoObj& entry) {
    std::string where = "barrage.json: barrage " + name;
    if (entry.barrageType < 0 || entry.barrageType > 3) {
        problem(where + " has barrageType " + std::to_string(entry.barrageType) + ", which makes no weapon");
    }
    if (entry.barrageType == 3) {
        std::vector<int> counts;
        StringToIntVec(entry.bulletNumberList, ",", counts);
        // all_of is also true for an empty vector, so a list without numbers is reported just like
        // "0,0,0", while "0,4" passes.
        if (std::all_of(counts.begin(), counts.end(), [](int count) { return count == 0; }))
            problem(where + " is a cross barrage without a bullet count in \"bulletNumberList\"");
    }
    if (entry.fireCount <= 0) problem(where + " fires no shot (\"fireCount\")");
    if (entry.bulletRule.resIndex.empty()) {
        problem(where + " has no bullet picture (\"resIndex\")");
    } else {
        needPicture(assetnames::bulletFrameName(entry.bulletRule.resIndex), where);
    }
    // The recursion ends at the entry without a child rule.
    if (entry.childBarrageRule) checkBarrageEntry(name + " (child)", *entry.childBarrageRule);
}

// Checks one level's pair of files: the waves, the planes in them and the boss that ends the
// level. The barrages come in from run() because all levels share them.
void ContentChecker::checkLevel(const std::string& label, int level, const LevelConfigLoader& barrages) {
    const bool special = level < 0;
    const std::string enemyFile = special ? LevelConfigLoader::getSpecialEnemyConfigFileName()
                                          : LevelConfigLoader::getEnemyConfigFileName(level);
    const std::string trackFile = special ? LevelConfigLoader::getSpecialTrackConfigFileName()
                                          : LevelConfigLoader::getTrackConfigFileName(level);
    // A fresh loader for each level, so that a plane's trajectory id is looked up in this level's
    // own track file and not in one read earlier.
    LevelConfigLoader files;
    // A failure here does not end the check, because the waves can still be read; without waves,
    // below, nothing is left to look at.
    if (!files.loadTrajectories(trackFile))
        problem(trackFile + ": the trajectories of " + label + " do not load");
    if (!files.loadWaves(enemyFile)) {
        problem(enemyFile + ": the waves of " + label + " do not load");
        return;
    }
    const auto& waves = files.getWaves();
    if (waves.empty()) problem(enemyFile + ": " + label + " has no wave");
    if (special && waves.size() > 1)
        problem(enemyFile + ": only the first wave of the special stage is flown");
    // Waves are counted from 1 in messages, so wave 7 exists once there are seven.
    if (level == 0 && waves.size() < 7)
        problem(enemyFile + ": the tutorial needs waves 5 and 7 for its lessons");

    // 0 stands for no boss, both for the special stage and for the tutorial. As no boss type is 0,
    // a boss plane in either is reported.
    const int boss = special ? 0 : assetnames::bossTypeOfLevel(level);
    for (std::size_t w = 0; w < waves.size(); ++w) {
        const bool last = w + 1 == waves.size();
        bool bossFound = false;
        for (std::size_t p = 0; p < waves[w]->planes.size(); ++p) {
            const LevelPlaneConfigData& plane = *waves[w]->planes[p];
            std::string where =
                enemyFile + ": wave " + std::to_string(w + 1) + " plane " + std::to_string(p + 1);
            if (assetnames::isBossType(plane.name)) {
                // A boss is accepted only in the last wave and only with the type the level calls
                // for. Level 10 calls for 1002, so 1001 is reported there, and so is 1002 in an
                // earlier wave.
                if (plane.name != boss || !last) {
                    problem(where + " is boss " + std::to_string(plane.name) + ", but " + label +
                            (boss ? " ends with boss " + std::to_string(boss) : " has no boss"));
                }
                // Counts only the right boss in the last wave; a misplaced one therefore leads to
                // the message about the lacking boss too.
                bossFound = bossFound || (plane.name == boss && last);
            }
            checkPlane(where, plane, files);
            const std::string why = barrageListProblem(plane.barrageArr);
            if (!why.empty()) problem(where + ": its barrage list's " + why);
            // An empty list is a plane without weapons, so there is no barrage to look up.
            if (plane.barrageArr.empty()) continue;
            for (const auto& item : parseBarrageList(plane.barrageArr)) {
                // Ids 10000 to 10003 set a movement behaviour and need no entry in barrage.json.
                if (item.isBehaviour()) continue;
                if (!barrages.getWeaponConfigDataFromId(item.barrageId)) {
                    problem(where + " fires barrage \"" + item.barrageId + "\", which barrage.json lacks");
                }
            }
        }
        if (last && boss && !bossFound)
            problem(enemyFile + ": the last wave of " + label + " lacks its boss " + std::to_string(boss));
    }
    // checkPlane asks for no boss art, so it is asked for here by level, even when the boss plane
    // itself is absent from the waves.
    if (boss) {
        needArmature(assetnames::bossArmaturePathOfLevel(level), "the boss of " + label);
        needFile(assetnames::bossDeathSound(boss), "the boss of " + label);
    }
}

// Valid types are 1 to 999 for ordinary enemies and the boss range. Any other type ends the check
// at once, before a trajectory or picture is looked up for it.
void ContentChecker::checkPlane(const std::string& where, const LevelPlaneConfigData& plane,
                                const LevelConfigLoader& files) {
    const bool boss = assetnames::isBossType(plane.name);
    if (!boss && (plane.name < 1 || plane.name > 999)) {
        problem(where + " has plane type " + std::to_string(plane.name) + ", which builds no plane");
        return;
    }
    if (plane.health <= 0) problem(where + " has no health");
    // Only ordinary enemies need a trajectory from the level's track file; bosses are exempt.
    if (!boss) {
        if (!files.getTrajectoryConfigDataFromId(plane.trajectoryID)) {
            problem(where + " flies trajectory \"" + plane.trajectoryID +
                    "\", which the level's .track lacks");
        }
        // The type decides which art is needed: type 2 is listed with an armature and needs its
        // three files, type 6 is not and needs "plane_6.png".
        if (assetnames::isArmatureEnemyType(plane.name)) {
            needArmature(assetnames::enemyArmaturePath(plane.name), where);
        } else {
            needPicture(assetnames::enemyFrameName(plane.name), where);
        }
    }
    checkDrops(where, plane.dropArr);
}

// The sections are still parsed after a fault in the list's form, so one pass can report both the
// form and the values.
void ContentChecker::checkDrops(const std::string& where, const std::string& dropArr) {
    const std::string why = dropListProblem(dropArr);
    if (!why.empty()) problem(where + ": its drop list " + why);
    for (const auto& section : parseDropSections(dropArr)) {
        for (const auto& item : section.items) {
            std::string what = where + " drop " + std::to_string(item.itemId);
            if (!isDropItem(item.itemId)) problem(what + " has no drop kind (items are 5 to 9)");
            if (item.count <= 0) problem(what + " drops a count of " + std::to_string(item.count));
            // The chance is a percentage: 0 is reported, 100 passes.
            if (item.chance <= 0.f || item.chance > 100.f) problem(what + " has a chance outside 0 to 100");
        }
    }
}

// A picture may be a frame of any atlas, a file's bare name or a path relative to the root.
// Nothing is recorded when assets are not checked.
void ContentChecker::needPicture(const std::string& frameName, const std::string& user) {
    if (!checkAssets_ || frames_.count(frameName) || files_.count(frameName)) return;
    // emplace leaves an existing entry alone, so the first user stays on record.
    missing_.emplace(frameName, user);
}

// Stricter than needPicture: only the full path relative to the root counts, not a bare file name.
void ContentChecker::needFile(const std::string& path, const std::string& user) {
    if (!checkAssets_ || files_.count(path)) return;
    missing_.emplace(path, user);
}

// An armature is three files, each recorded on its own. needFile makes the test for checkAssets_.
void ContentChecker::needArmature(const std::string& stem, const std::string& user) {
    const assets::ArmatureFiles files = assets::armatureFiles(stem);
    for (const std::string* file : {&files.picture, &files.frames, &files.description}) needFile(*file, user);
}

void ContentChecker::indexResources() {
    namespace fs = std::filesystem;
    const std::string root = engine::FileUtils::getInstance()->getResourceRoot();
    std::error_code ec;
    // A root that is no directory leaves the index empty, so every asset asked for is then
    // reported missing.
    if (!fs::is_directory(root, ec)) return;
    for (const auto& item : fs::recursive_directory_iterator(root, ec)) {
        if (!item.is_regular_file()) continue;
        // generic_string writes forward slashes on every platform, as the names in the data do.
        // "Music/Music_BossYiZhiDead.ogg" goes into files_ whole and into frames_ as
        // "Music_BossYiZhiDead.ogg".
        std::string rel = item.path().lexically_relative(root).generic_string();
        files_.insert(rel);
        frames_.insert(item.path().filename().string());
        if (item.path().extension() != ".plist") continue;
        engine::ValueMap atlas = engine::FileUtils::getInstance()->getValueMapFromFile(rel);
        // Frame names go into frames_ for lookups in any atlas, and into sheetFrames_ under the
        // sheet's path for checkFrame, which must know the sheet that holds them.
        for (const auto& frame : engine::valueForKey(atlas, "frames").asValueMap()) {
            frames_.insert(frame.first);
            sheetFrames_[rel].insert(frame.first);
        }
    }
}
