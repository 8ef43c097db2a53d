#include "game/planes/EnemySkins.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/config/AssetNames.h"

using namespace engine;

namespace enemyskins {

SpriteFrame* frameNamed(const std::string& frameName) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    if (SpriteFrame* frame = cache->getSpriteFrameByName(frameName)) return frame;
    if (!cache->isSpriteFramesWithFileLoaded(kEnemySheet)) cache->addSpriteFramesWithFile(kEnemySheet);
    SpriteFrame* frame = cache->getSpriteFrameByName(frameName);
    if (!frame) logWarning("no enemy picture %s", frameName.c_str());
    return frame;
}

bool registerArmature(int planeType) {
    ArmatureDataManager* armatures = ArmatureDataManager::getInstance();
    if (armatures->getArmatureData(assetnames::enemyArmatureName(planeType))) return true;
    const std::string path = assetnames::enemyArmaturePath(planeType);
    return armatures->addArmatureFileInfo(path + "0.png", path + "0.plist", path + ".ExportJson");
}

}  // namespace enemyskins
