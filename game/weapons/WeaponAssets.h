#pragma once

#include "game/config/AssetManifest.h"

// The assets of the weapons: the bullet sheets and the bullet frames the code picks itself (the
// barrage and bullet tables pick the others, "bullet_<index>.png").
namespace weaponassets {

using assets::Indices;

inline const assets::Sheet kSelfBulletSheet{"ammo/SelfBullet.plist"};
inline const assets::Sheet kEnemyBulletSheet{"ammo/EnemyNorBullet.plist"};
inline const assets::Sheet kBossBulletSheet{"ammo/BossBullet.plist"};
inline const assets::Sheet kCardBulletSheet{"ammo/CardBullet.plist"};

inline const assets::Frame kLaserFrame{"bullet_20.png"};
inline const assets::Frame kMissileFrame{"bullet_16.png"};
// The orbs of resource tags 31 to 34.
inline const assets::Frame kOrbFrame{"bullet_%d.png", Indices::range(31, 34)};
inline const assets::Frame kBoss1DartFrame{"boss1_dart.png"};
inline const assets::Frame kBoss2SkullFrame{"boss2_kulou.png"};
inline const assets::Frame kBoss3BigDartFrame{"boss3_bigDart.png"};
inline const assets::Frame kBoss3SmallDartFrame{"boss3_smallDart.png"};
inline const assets::Frame kBoss4BigBubbleFrame{"boss4_shuipaoBig.png"};
inline const assets::Frame kBoss4SmallBubbleFrame{"boss4_shuipaoSmall.png"};
inline const assets::Frame kCardSmallDartFrame{"card_smallDart.png"};
inline const assets::Frame kCardBigDartFrame{"carr_bigDart.png"};
inline const assets::Frame kEyeFrame{"new_bullet_eye.png"};

}  // namespace weaponassets
