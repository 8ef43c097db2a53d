#include "game/app/DrawSpriteUtil.h"

#include "engine/armature/ArmatureDataManager.h"
#include "game/config/AssetManifest.h"
#include "game/config/AssetNames.h"

void DrawSpriteUtil::addBossAnimationWithLevel(int level) {
    const std::string path = assetnames::bossArmaturePathOfLevel(level);
    if (path.empty()) return;
    const assets::ArmatureFiles files = assets::armatureFiles(path);
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(files.picture, files.frames,
                                                                    files.description);
}
