/*
 * Blocks on the texture cache first, then on the armature data manager, one after the other.
 */
#include "engine/core/BackgroundLoads.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/render/TextureCache.h"

namespace engine {

void finishBackgroundLoads() {
    TextureCache::getInstance()->waitForAsyncLoads();
    ArmatureDataManager::getInstance()->waitForAsyncLoads();
}

}  // namespace engine
