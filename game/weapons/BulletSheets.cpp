#include "game/weapons/BulletSheets.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"

using namespace engine;

namespace bulletsheets {

namespace {
const char* const kSheets[] = {"ammo/SelfBullet.plist", "ammo/EnemyNorBullet.plist", "ammo/BossBullet.plist",
                               "ammo/CardBullet.plist"};
}  // namespace

SpriteFrame* frameNamed(const std::string& frameName) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    if (SpriteFrame* frame = cache->getSpriteFrameByName(frameName)) return frame;
    for (const char* sheet : kSheets)
        if (!cache->isSpriteFramesWithFileLoaded(sheet)) cache->addSpriteFramesWithFile(sheet);
    SpriteFrame* frame = cache->getSpriteFrameByName(frameName);
    if (!frame) logWarning("no bullet picture %s", frameName.c_str());
    return frame;
}

}  // namespace bulletsheets
