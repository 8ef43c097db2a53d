#pragma once

#include "game/config/AssetManifest.h"
#include "game/config/ConfigAssets.h"

// The assets of the planes: the roles' skins, the shield and the dash, the enemies' sheet and
// armature animations, the health bar and the screen-clearing blast.
namespace planeassets {

using assets::Indices;

// Role 1 to 3: its frame list and its idle loop of eight frames.
inline const assets::Sheet kRoleSheet{"animation/MainPl%dN/MainPl%d.plist", Indices::range(1, 3)};
constexpr int kRoleSkinFrames = 8;
inline const assets::Frame kRole1Skin{kRoleSheet, "Lead_wind_%d.png", Indices::range(0, kRoleSkinFrames - 1)};
inline const assets::Frame kRole2Skin{kRoleSheet, "MainPl2_%d.png", Indices::range(0, kRoleSkinFrames - 1)};
inline const assets::Frame kRole3Skin{kRoleSheet, "MainPl3_%d.png", Indices::range(0, kRoleSkinFrames - 1)};
inline const assets::Particle kArrivalColumn{"particla/mainPlaneRestart/test1.plist"};
inline const assets::Particle kArrivalRing{"particla/mainPlaneRestart/test2.plist"};

// The shield bubble: twelve turning frames, the sparks of what it stops, the blast that clears it.
inline const assets::Sheet kShieldSheet{"animation/PlaneProtect/PlaneProtect.plist"};
constexpr int kShieldFrames = 12;
inline const assets::Frame kShieldFrame{kShieldSheet, "ani_protect_%d.png", Indices::range(1, kShieldFrames)};
inline const assets::Picture kShieldSpark{"Effect/contactEff/contactEff.png"};
inline const assets::Particle kShieldSparkParticle{"particla/SpeedUpContact/SpeedUpContact.plist"};
inline const assets::Particle kShieldClearParticle{"particla/SpeedUpOver/SpeedUpOver.plist"};

// The dash: the charge, the ramming shield's three pictures, its streaks and sparks, its tail.
inline const assets::Particle kDashCharge{"particla/recharge/test%d.plist", Indices::range(1, 3)};
inline const assets::Picture kDashShield{"particla/addSpeed/Protect1.png"};
inline const assets::Picture kDashShieldCore{"particla/addSpeed/Protect2.png"};
inline const assets::Picture kDashShieldFlare{"particla/addSpeed/Protect3.png"};
inline const assets::Particle kDashStreaks{"particla/addSpeed/addSpeed_1.plist"};
inline const assets::Particle kDashNoseSparks{"particla/addSpeed/addSpeed_2.plist"};
inline const assets::Sheet kDashTailFirstSheet{"animation/SpeedUpProtect/ProtectTailFirst.plist"};
inline const assets::Frame kDashTailFirst{kDashTailFirstSheet, "ProtectTailFirst_%d.png",
                                          Indices::range(0, 15)};
inline const assets::Sheet kDashTailSecSheet{"animation/SpeedUpProtect/ProtectTailSec.plist"};
inline const assets::Frame kDashTailSec{kDashTailSecSheet, "ProtectTailSec_%d.png", Indices::range(0, 7)};

// The screen-clearing blast (ExplisonScreen) of the dash's end.
inline const assets::Particle kScreenBlastGlow{"particla/FullScreenExpl/FullScreenExpl.plist"};
inline const assets::Particle kScreenBlast{"particla/FullScreenExpl/Exp1.plist"};

// The enemies: the sheet of their frames, the hits' sparks, the health bar, the hover attack's aim.
inline const assets::Sheet kEnemySheet{"plane/enemy/enemyPlane.plist"};
inline const assets::Particle kEnemyHitParticle{"particla/NorPlContact/NorPlContact%d.plist",
                                                Indices::range(1, 2)};
inline const assets::Picture kHpBar{"Image/HpBarBg1.png"};
inline const assets::Picture kHoverAim{"Image/aim.png"};
// An armature enemy rests (0), shoots (1) and dives (2); its shot's "shoot" frame arms its
// barrages and "end" puts the rest loop back.
inline const assets::Animation kEnemyAnimations{configassets::kEnemyArmature, {0, 1, 2}};
inline const assets::FrameEvent kEnemyShootEvent{configassets::kEnemyArmature, "shoot"};
inline const assets::FrameEvent kEnemyEndEvent{configassets::kEnemyArmature, "end"};

}  // namespace planeassets
