/*
 * Looks a frame up by name and, only on a miss, loads the listed sheets that are not loaded yet
 * before looking once more.
 */
#include "game/app/FrameSheets.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"

using namespace engine;

namespace framesheets {

SpriteFrame* frameFromSheets(const std::string& frameName, const std::vector<const char*>& sheets,
                             const char* what) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    if (SpriteFrame* frame = cache->getSpriteFrameByName(frameName)) return frame;
    // The whole list is gone through without stopping at the sheet that holds the frame.
    for (const char* sheet : sheets)
        if (!cache->isSpriteFramesWithFileLoaded(sheet)) cache->addSpriteFramesWithFile(sheet);
    SpriteFrame* frame = cache->getSpriteFrameByName(frameName);
    if (!frame) logWarning("no %s picture %s", what, frameName.c_str());
    return frame;
}

}  // namespace framesheets
