/*
 * Serves enemy looks on demand: frames are found by name through the enemy sheet, while armatures
 * are registered from the name and path that assetnames derives from the plane type.
 */
#include "game/planes/EnemySkins.h"

#include "engine/armature/ArmatureDataManager.h"
#include "game/app/FrameSheets.h"
#include "game/config/AssetManifest.h"
#include "game/config/AssetNames.h"
#include "game/planes/PlaneAssets.h"

using namespace engine;

namespace enemyskins {

SpriteFrame* frameNamed(const std::string& frameName) {
    return framesheets::frameFromSheets(frameName, {planeassets::kEnemySheet.c_str()}, "enemy");
}

bool registerArmature(int planeType) {
    ArmatureDataManager* armatures = ArmatureDataManager::getInstance();
    // Checking first lets repeated calls succeed without reading the files again.
    if (armatures->getArmatureData(assetnames::enemyArmatureName(planeType))) return true;
    const assets::ArmatureFiles files = assets::armatureFiles(assetnames::enemyArmaturePath(planeType));
    return armatures->addArmatureFileInfo(files.picture, files.frames, files.description);
}

}  // namespace enemyskins
