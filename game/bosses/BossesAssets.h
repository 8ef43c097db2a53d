/*
 * Names the bosses' pictures, sounds, bones, animation indices and frame events in one place, as
 * constants typed by what they refer to. Bones, events and animations carry the armature they
 * belong to, so the same string can occur under two bosses without confusion. Being inline, a
 * constant is one object for the whole program, which lets tables such as kEyeTable keep its
 * address.
 */
#pragma once

#include "game/config/AssetManifest.h"
#include "game/config/ConfigAssets.h"

// The assets of the bosses: the health bar, the warning, the angry aura, the sounds of the
// attacks, and the animations, bones and frame events each behaviour plays and listens for.
namespace bossesassets {

using assets::Indices;

// The figure every boss is drawn on: an empty picture under its armature.
inline const assets::Picture kBossHolder{"weapon.png"};

inline const assets::Picture kHpBarBg{"Image/BossHpBar/Bg.png"};
// bar1 is the red of the full first bar, bar2 the orange of the last.
inline const assets::Picture kHpBarFirst{"Image/BossHpBar/bar1.png"};
inline const assets::Picture kHpBarLast{"Image/BossHpBar/bar2.png"};
inline const assets::Picture kHpBarHead{"Image/BossHpBar/head.png"};

inline const assets::Picture kWarningStrip{"Effect/BossIn/biankuang.png"};
inline const assets::Picture kWarningTitle{"Effect/BossIn/wenzi.png"};

inline const assets::Sheet kAngrySheet{"animation/BossAngry/BossAngry.plist"};
constexpr int kAngryFrames = 12;
// The frames count from 0, so the range ends at kAngryFrames - 1: BossAngry_0.png to
// BossAngry_11.png. It is built from kAngrySheet and has to stay below it.
inline const assets::Frame kAngryFrame{kAngrySheet, "BossAngry_%d.png", Indices::range(0, kAngryFrames - 1)};

// ---- Iron Man ----
inline const assets::Animation kIronManAnimations{configassets::kBossKaiJia, {0, 1, 2, 3}};
// A bone is looked up by its name in the armature, so this has to be the exact name used there,
// however little it says.
inline const assets::Bone kIronManGun{configassets::kBossKaiJia, "Layer4"};
inline const assets::FrameEvent kIronManShoot{configassets::kBossKaiJia, "shoot"};
inline const assets::FrameEvent kIronManEnd{configassets::kBossKaiJia, "end"};
inline const assets::FrameEvent kIronManAttack{configassets::kBossKaiJia, "attack"};
inline const assets::Sound kIronManReady{"Music/Boss1Ready.ogg"};
inline const assets::Sound kIronManShot{"Music/Boss1Shoot1.ogg"};
inline const assets::Sound kIronManDash{"Music/Boss1Shoot2.ogg"};

// ---- the female gunner ----
inline const assets::Animation kGunnerAnimations{configassets::kBossNvPaoShou, {0, 1, 2, 4}};
inline const assets::Bone kGunnerGunBone{configassets::kBossNvPaoShou, "Layer17"};
// The wing numbers do not follow the layer names: wing 2 is Layer2_Copy30 and wing 5 is
// Layer2_Copy28. Sorting the names would swap the bones.
inline const assets::Bone kGunnerWing0{configassets::kBossNvPaoShou, "Layer2"};
inline const assets::Bone kGunnerWing1{configassets::kBossNvPaoShou, "Layer2_Copy28_Copy31"};
inline const assets::Bone kGunnerWing2{configassets::kBossNvPaoShou, "Layer2_Copy30"};
inline const assets::Bone kGunnerWing3{configassets::kBossNvPaoShou, "Layer2_Copy28_Copy29_Copy32"};
inline const assets::Bone kGunnerWing4{configassets::kBossNvPaoShou, "Layer2_Copy28_Copy29"};
inline const assets::Bone kGunnerWing5{configassets::kBossNvPaoShou, "Layer2_Copy28"};
inline const assets::FrameEvent kGunnerSweepStart{configassets::kBossNvPaoShou, "start"};
inline const assets::FrameEvent kGunnerSweepStop{configassets::kBossNvPaoShou, "stop"};
// Unlike kAngryFrame, this frame and the others with a single string name no sheet, so the
// picture's name alone has to identify it.
inline const assets::Frame kGunnerWingFrame{"nps1.png"};
inline const assets::Frame kGunnerMachineGun{"nps15.png"};
inline const assets::Frame kGunnerMuzzleFlash{"nps24.png"};
inline const assets::Frame kGunnerBullet{"jiqiangBoss_ammo_4.png"};

// ---- the double gun ----
inline const assets::Animation kDoubleGunAnimations{configassets::kBossHaiDao, {0, 1, 2, 3, 4, 5, 6}};
// DoubleGunBossAI compares events with literal strings of the same spelling, so a name changed
// here has to be changed there too. There "shoot" is counted or places the volley, while "shootL"
// and "shootR" choose the gun.
inline const assets::FrameEvent kDoubleGunShoot{configassets::kBossHaiDao, "shoot"};
inline const assets::FrameEvent kDoubleGunShootLeft{configassets::kBossHaiDao, "shootL"};
inline const assets::FrameEvent kDoubleGunShootRight{configassets::kBossHaiDao, "shootR"};
inline const assets::FrameEvent kDoubleGunEnd{configassets::kBossHaiDao, "end"};
inline const assets::Particle kDoubleGunTrail{"particla/shuangqiang/test1.plist"};

// ---- the bone warrior ----
inline const assets::Animation kBoneWarriorAnimations{configassets::kBossSiLing, {0}};

// ---- Poseidon ----
inline const assets::Animation kPoseidonAnimations{configassets::kBossMeiNv, {0, 1, 2}};
inline const assets::FrameEvent kPoseidonShoot{configassets::kBossMeiNv, "shoot"};
inline const assets::FrameEvent kPoseidonEnd{configassets::kBossMeiNv, "end"};

// ---- Yizhi ----
inline const assets::Animation kYizhiAnimations{configassets::kBossYiZhi, {0, 2, 3, 4, 5, 6}};
inline const assets::Bone kYizhiGunBone{configassets::kBossYiZhi, "Gun"};
// Eye_1 to Eye_4 are bone names in the eye boss's armature as well. The armature in the entry
// tells the two sets apart, so the constants cannot stand in for each other.
inline const assets::Bone kYizhiEye1{configassets::kBossYiZhi, "Eye_1"};
inline const assets::Bone kYizhiEye2{configassets::kBossYiZhi, "Eye_2"};
inline const assets::Bone kYizhiEye3{configassets::kBossYiZhi, "Eye_3"};
inline const assets::Bone kYizhiEye4{configassets::kBossYiZhi, "Eye_4"};
inline const assets::FrameEvent kYizhiShoot{configassets::kBossYiZhi, "shoot"};
inline const assets::FrameEvent kYizhiEnd{configassets::kBossYiZhi, "end"};
inline const assets::Frame kYizhiGun{"renzhe3.png"};
inline const assets::Frame kYizhiMissileFrame{"renzhe17.png"};
inline const assets::Frame kYizhiRingBullet{"yizhiBoss_ammo.png"};
inline const assets::Particle kYizhiMissileTail{"particla/MissileTail/penwei01.plist"};

// ---- the ninja ----
inline const assets::Animation kRenzheAnimations{configassets::kBossRenZhe, {0, 1, 2, 3, 4}};
inline const assets::FrameEvent kRenzhePause{configassets::kBossRenZhe, "pause"};
inline const assets::FrameEvent kRenzheShoot{configassets::kBossRenZhe, "shoot"};
inline const assets::FrameEvent kRenzheEnd{configassets::kBossRenZhe, "end"};

// ---- the eye boss ----
inline const assets::Animation kEyeAnimations{configassets::kBossSiYan, {0}};
// kEyeTable pairs these four bones with the small eyes, in this order, and gives EyeClose_0 to the
// big one. EyeBossAi::StartAI reads the bones' positions once, to place the eyes.
inline const assets::Bone kEyeBone1{configassets::kBossSiYan, "Eye_1"};
inline const assets::Bone kEyeBone2{configassets::kBossSiYan, "Eye_2"};
inline const assets::Bone kEyeBone3{configassets::kBossSiYan, "Eye_3"};
inline const assets::Bone kEyeBone4{configassets::kBossSiYan, "Eye_4"};
inline const assets::Bone kEyeBigBone{configassets::kBossSiYan, "EyeClose_0"};
// The colours go with bones 1 to 4 in the order red, green, blue, amber. An eye is not created
// when its own frame or its lid is missing from the frame cache.
inline const assets::Frame kEyeRed{"siyan3.png"};
inline const assets::Frame kEyeGreen{"siyan2.png"};
inline const assets::Frame kEyeBlue{"siyan.png"};
inline const assets::Frame kEyeAmber{"siyan1.png"};
inline const assets::Frame kEyeBig{"siyan4.png"};
// Shared by the four small eyes; the big eye has a lid of its own.
inline const assets::Frame kEyeSmallLid{"siyan-.png"};
inline const assets::Frame kEyeBigLid{"siyan5.png"};
inline const assets::Particle kEyeBulletTrail{"particla/eyes_bullet/test1.plist"};

// ---- the level selection's figures: the animation each plays ----
inline const assets::Animation kSiYanFigure{configassets::kBossSiYan, {2}};
// Animation 7 lies outside the fight's list for this armature, as it does for kHaiDaoFigure: both
// of those lists stop at 6.
inline const assets::Animation kYiZhiFigure{configassets::kBossYiZhi, {7}};
inline const assets::Animation kHaiDaoFigure{configassets::kBossHaiDao, {7}};

}  // namespace bossesassets
