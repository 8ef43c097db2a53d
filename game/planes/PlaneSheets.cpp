#include "game/planes/PlaneSheets.h"

#include <string>

#include "engine/render/SpriteFrameCache.h"

namespace planesheets {

namespace {

const char* const kRoleSheets[] = {"animation/MainPl1N/MainPl1.plist", "animation/MainPl2N/MainPl2.plist",
                                   "animation/MainPl3N/MainPl3.plist"};
const char* const kSharedSheets[] = {
    "animation/PlaneProtect/PlaneProtect.plist",
    "animation/SpeedUpProtect/ProtectTailFirst.plist",
    "animation/SpeedUpProtect/ProtectTailSec.plist",
    "animation/PlaneDeadExpl/PlaneDeadExpl.plist",
};

void load(const std::string& sheet) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    if (!cache->isSpriteFramesWithFileLoaded(sheet)) cache->addSpriteFramesWithFile(sheet);
}

}  // namespace

void loadForRole(int role) {
    if (role >= 1 && role <= 3) load(kRoleSheets[role - 1]);
    for (const char* sheet : kSharedSheets) load(sheet);
}

}  // namespace planesheets
