#pragma once

#include "game/config/AssetManifest.h"

// The asset names the tables and level files choose among (see AssetNames.h for the rules that
// pick one); the content checker writes these out for every number the data gives.
namespace configassets {

// "plane_<type>.png", the picture of an ordinary enemy without an armature.
inline const assets::Frame kEnemyFrame{"plane_%d.png"};
// The ordinary enemies that wear a skeletal armature instead, registered as "plane_<type>".
inline const assets::Armature kEnemyArmature{"plane/armat/plane_%d/plane_%d",
                                             {2, 3, 4, 5, 8, 9, 10, 15, 20, 21, 22, 23, 24, 25, 26}};
// "bullet_<index>.png", shared by the player's bullet table and the barrage pictures.
inline const assets::Frame kBulletFrame{"bullet_%d.png"};

// The eight bosses: the armature the levels they end register, and their death cry.
inline const assets::Armature kBossKaiJia{"animation/boss1/kaijia"};
inline const assets::Armature kBossSiLing{"animation/boss2/boss-siling"};
inline const assets::Armature kBossRenZhe{"animation/boss3/renzheboss-2"};
inline const assets::Armature kBossMeiNv{"animation/boss4/boss-meinv"};
inline const assets::Armature kBossNvPaoShou{"animation/boss-nvpaoshou/boss-nvpaoshou"};
inline const assets::Armature kBossSiYan{"animation/boss-siyan/boss-siyan"};
inline const assets::Armature kBossYiZhi{"animation/boss-yizhi/boss-yizhi"};
inline const assets::Armature kBossHaiDao{"animation/boss-haidao/boss-haidao"};
inline const assets::Sound kBossKuiJiaDead{"Music/Music_BossKuiJiaDead.ogg"};
inline const assets::Sound kBossKuLouDead{"Music/Music_BossKuLouDead.ogg"};
inline const assets::Sound kBossRenZheDead{"Music/Music_BossRenZheDead.ogg"};
inline const assets::Sound kBossHaiShenDead{"Music/Music_BossHaiShenDead.ogg"};
inline const assets::Sound kBossNvQiangDead{"Music/Music_BossNvQiangDead.ogg"};
inline const assets::Sound kBossYanJingDead{"Music/Music_BossYanJingDead.ogg"};
inline const assets::Sound kBossYiZhiDead{"Music/Music_BossYiZhiDead.ogg"};
inline const assets::Sound kBossShuangQiangDead{"Music/Music_BossShuangQiangDead.ogg"};

}  // namespace configassets
