#pragma once

#include "game/config/AssetManifest.h"

// The assets of the effects layer, the explosions and the skills.
namespace effectassets {

using assets::Indices;

// The blast of a dying plane, frames from 0 until the first missing one.
inline const assets::Sheet kDeathBlastSheet{"animation/PlaneDeadExpl/PlaneDeadExpl.plist"};
inline const assets::Frame kDeathBlastFrame{kDeathBlastSheet, "PlaneDeadExpl_%d.png", {0}};
// The spark of a lightning hit on a plane.
inline const assets::Sheet kLightingSheet{"animation/LightingEff/LightingEff.plist"};
inline const assets::Frame kLightingFrame{kLightingSheet, "lightingEff_%d.png", Indices::range(0, 2)};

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

// ---- the skill caption: the role's picture and strike name by role 1 to 3, the band, its edge
// and the title ----
inline const assets::Picture kRolePicture{"ccsRes/resMainSceneTask/roleImg%d.png", Indices::range(1, 3)};
inline const assets::Picture kRoleStrikeName{"Image/SpecialSkillTips/name%d.png", Indices::range(1, 3)};
inline const assets::Picture kCaptionBand{"Image/SpecialSkillTips/Bg.png"};
inline const assets::Picture kCaptionFrameDown{"Image/SpecialSkillTips/FrameDown.png"};
inline const assets::Picture kCaptionText{"Image/SpecialSkillTips/text.png"};

// ---- the phoenix strike ----
inline const assets::Sheet kPhoenixSheet{"animation/FengHuang/FengHuang.plist"};
inline const assets::Frame kPhoenixFrame{kPhoenixSheet, "FengHuang_%d.png", Indices::range(0, 7)};
inline const assets::Sheet kPhoenixBurstSheet{"animation/FengHuangBaozha/FengHuangBaozha.plist"};
inline const assets::Frame kPhoenixBurstFrame{kPhoenixBurstSheet, "FengHuangBaozha_%d.png",
                                              Indices::range(0, 9)};
inline const assets::Picture kFireworkShell{"Effect/firework/shell.png"};
inline const assets::Particle kFireworkTrail{"particla/firework/test1.plist"};

// ---- the fire dragons, small, middle and big, each flying its animation 0, and their breath ----
inline const assets::Armature kSmallDragon{"animation/FireDragon/xiaolong/xiaolong"};
inline const assets::Armature kMiddleDragon{"animation/FireDragon/zhonglong/zhonglong"};
inline const assets::Armature kBigDragon{"animation/FireDragon/julong/julong"};
inline const assets::Animation kSmallDragonFlight{kSmallDragon, {0}};
inline const assets::Animation kMiddleDragonFlight{kMiddleDragon, {0}};
inline const assets::Animation kBigDragonFlight{kBigDragon, {0}};
inline const assets::Particle kSmallDragonBreath{"particla/FireDragon/FireDragon.plist"};
inline const assets::Particle kMiddleDragonBreath{"particla/FireDragon/FireDragonMid.plist"};
inline const assets::Particle kBigDragonBreath{"particla/FireDragon/FireDragonBig.plist"};
inline const assets::Picture kFireCircle{"animation/FireSurround/FireCircle.png"};
inline const assets::Sheet kFireSparkSheet{"animation/FireExpl/FireExpl.plist"};
inline const assets::Frame kFireSparkFrame{kFireSparkSheet, "FireExpl_%d.png", Indices::range(0, 5)};

// ---- the chain lightning: the bolt's frames are named by their own path in its sheet ----
inline const assets::Sheet kBoltSheet{"ammo/lighting/longlighting.plist"};
inline const assets::Frame kBoltFrame{kBoltSheet, "ammo/lighting/longlighting_%d.png", Indices::range(0, 5)};

// ---- the falling stones of a boss time-out ----
inline const assets::Picture kStoneWarning{"Effect/fallingStone/warn.png"};
inline const assets::Picture kStone{"Effect/fallingStone/stone.png"};
inline const assets::Picture kStoneTail{"Effect/fallingStone/stonetail.png"};
inline const assets::Particle kStoneTrail{"particla/FallingStone/par_FallingStone_tail.plist"};

// ---- the meteor shower ----
inline const assets::Picture kMeteor{"Effect/meteor/meteor.png"};
inline const assets::Particle kMeteorTrail{"particla/Meteor/tuowei.plist"};
inline const assets::Particle kMeteorBurst{"particla/Meteor/baokaihuoxing.plist"};

}  // namespace effectassets
