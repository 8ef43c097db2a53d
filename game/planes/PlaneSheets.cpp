/*
 * Makes sure the player plane's frames are in the cache, the role's own sheet first and then those
 * shared by all roles.
 */
#include "game/planes/PlaneSheets.h"

#include <string>

#include "engine/render/SpriteFrameCache.h"
#include "game/effects/EffectAssets.h"
#include "game/planes/PlaneAssets.h"

namespace planesheets {

namespace {

const assets::Sheet* const kSharedSheets[] = {
    &planeassets::kShieldSheet,
    &planeassets::kDashTailFirstSheet,
    &planeassets::kDashTailSecSheet,
    &effectassets::kDeathBlastSheet,
};

void load(const std::string& sheet) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // The check makes repeated calls cheap.
    if (!cache->isSpriteFramesWithFileLoaded(sheet)) cache->addSpriteFramesWithFile(sheet);
}

}  // namespace

void loadForRole(int role) {
    // An unknown role skips only its own sheet; the shared ones still load.
    if (planeassets::kRoleSheet.indices().contains(role)) load(planeassets::kRoleSheet.at(role));
    for (const assets::Sheet* sheet : kSharedSheets) load(sheet->name());
}

}  // namespace planesheets
