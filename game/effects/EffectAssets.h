#pragma once

#include "game/config/AssetManifest.h"

// The assets of the effects layer, the explosions and the skills.
namespace effectassets {

using assets::Indices;

// The blast of a dying plane, frames from 0 until the first missing one.
inline const assets::Sheet kDeathBlastSheet{"animation/PlaneDeadExpl/PlaneDeadExpl.plist"};
inline const assets::Frame kDeathBlastFrame{kDeathBlastSheet, "PlaneDeadExpl_%d.png", {0}};
inline const assets::Frame kLightingFrame{"lightingEff_%d.png", Indices::range(0, 2)};

// The power-up flash by colour (red, yellow, blue): a big and a small picture each.
inline const assets::Picture kRewardFlashRedBig{"Effect/getRewards/red1.png"};
inline const assets::Picture kRewardFlashRedSmall{"Effect/getRewards/red2.png"};
inline const assets::Picture kRewardFlashYellowBig{"Effect/getRewards/yellow1.png"};
inline const assets::Picture kRewardFlashYellowSmall{"Effect/getRewards/yellow2.png"};
inline const assets::Picture kRewardFlashBlueBig{"Effect/getRewards/blue1.png"};
inline const assets::Picture kRewardFlashBlueSmall{"Effect/getRewards/blue2.png"};

// The explosions' particle bursts "test1" to "test9".
constexpr int kExplosionParticles = 9;
inline const assets::Particle kExplosionParticle{"particla/BossExpl/test%d.plist",
                                                 Indices::range(1, kExplosionParticles)};
// A boss's death: the first fire, the swirl of three, and the final burst.
inline const assets::Particle kBossDeathFire{"particla/BossDeadExpl/1/test0.plist"};
inline const assets::Particle kBossDeathSwirl{"particla/BossDeadExpl/2/test%d.plist", Indices::range(1, 3)};
inline const assets::Particle kBossDeathBurst{"particla/BossDeadExpl/3/test4.plist"};

}  // namespace effectassets
