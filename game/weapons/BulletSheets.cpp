/*
 * Finds a bullet's frame by name across the four bullet sheets, handing the search and any loading
 * to framesheets.
 */
#include "game/weapons/BulletSheets.h"

#include "game/app/FrameSheets.h"
#include "game/weapons/WeaponAssets.h"

namespace bulletsheets {

engine::SpriteFrame* frameNamed(const std::string& frameName) {
    using namespace weaponassets;
    // Built on the first call and then kept. It stores pointers into the weaponassets strings,
    // which must therefore stay alive and unchanged.
    static const std::vector<const char*> kSheets = {kSelfBulletSheet.c_str(), kEnemyBulletSheet.c_str(),
                                                     kBossBulletSheet.c_str(), kCardBulletSheet.c_str()};
    return framesheets::frameFromSheets(frameName, kSheets, "bullet");
}

}  // namespace bulletsheets
