#include "game/app/DrawSpriteUtil.h"

#include "engine/armature/ArmatureDataManager.h"
#include "game/config/AssetNames.h"

void DrawSpriteUtil::addBossAnimationWithLevel(int level) {
    const std::string path = assetnames::bossArmaturePathOfLevel(level);
    if (path.empty()) return;
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(path + "0.png", path + "0.plist",
                                                                    path + ".ExportJson");
}
