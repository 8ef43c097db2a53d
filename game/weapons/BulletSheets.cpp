#include "game/weapons/BulletSheets.h"

#include "game/app/FrameSheets.h"

namespace bulletsheets {

engine::SpriteFrame* frameNamed(const std::string& frameName) {
    static const std::vector<const char*> kSheets = {"ammo/SelfBullet.plist", "ammo/EnemyNorBullet.plist",
                                                     "ammo/BossBullet.plist", "ammo/CardBullet.plist"};
    return framesheets::frameFromSheets(frameName, kSheets, "bullet");
}

}  // namespace bulletsheets
