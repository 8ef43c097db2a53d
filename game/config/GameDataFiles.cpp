/*
 * Probes a folder for the barrage file and level 1's enemy file; either one is enough, and an
 * empty root is refused before the names could become paths from "/".
 */
#include "game/config/GameDataFiles.h"

#include "engine/platform/FileUtils.h"
#include "game/config/LevelConfigLoader.h"

namespace gamedatafiles {

std::vector<std::string> essentialFiles() {
    return {LevelConfigLoader::getBarrageFileName(), LevelConfigLoader::getEnemyConfigFileName(1)};
}

bool isGameDataAt(const std::string& root) {
    if (root.empty()) return false;
    for (const std::string& file : essentialFiles())
        if (engine::FileUtils::fileExistsAtPath(root + "/" + file)) return true;
    return false;
}

}  // namespace gamedatafiles
