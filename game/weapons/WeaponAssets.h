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

inline const assets::Frame kIceMissileFrame{kSelfBulletSheet, "ice_missile.png"};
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
// The eye the eye boss's figure is drawn with: a frame of the boss's own armature sheet.
inline const assets::Frame kFigureEyeFrame{"siyan2.png"};

// ---- the special bullets ----
// The iron boss's bursting charge: its flare frames, then its ring frames.
inline const assets::Sheet kBurstChargeSheet{"animation/ExplosionBullet/ExplBult_1.plist"};
inline const assets::Sheet kBurstRingSheet{"animation/ExplosionBullet/ExplBult_2.plist"};
inline const assets::Frame kBurstChargeFrame{kBurstChargeSheet, "ExplBult_1_%d.png", Indices::range(0, 10)};
inline const assets::Frame kBurstRingFrame{kBurstRingSheet, "ExplBult_2_%d.png", Indices::range(0, 5)};

inline const assets::Picture kLaserMuzzle{"ammo/laser/ShootPos.png"};
inline const assets::Picture kLaserCore{"ammo/laser/laser.png"};
inline const assets::Picture kLaserBase{"ammo/laser/dipan.png"};
inline const assets::Picture kEyeLaserCharge{"ammo/EyeBoss/shootPos_%d.png", Indices::range(1, 3)};
inline const assets::Picture kEyeLaserBeam{"ammo/EyeBoss/laser.png"};
inline const assets::Picture kEyeLaserWarning{"ammo/EyeBoss/warning.png"};
// The stretching beams: 2 to the left of the eye, 3 to the right.
inline const assets::Picture kEyeStretchBeam{"ammo/EyeBoss/laser%d.png", Indices::range(2, 3)};
inline const assets::Picture kRingFlame{"ammo/surround/surround_%d.png", Indices::range(1, 3)};
inline const assets::Picture kRingFlyOut{"ammo/surround/surround_3_1.png"};
// Each beast at rest and leaping, plain ("_b") and mirrored ("_w"), by CatType.
inline const assets::Picture kCatStay[3][2] = {
    {assets::Picture{"Effect/cat/catStay_b.png"}, assets::Picture{"Effect/cat/catStay_w.png"}},
    {assets::Picture{"Effect/cat/wolfStay_b.png"}, assets::Picture{"Effect/cat/wolfStay_w.png"}},
    {assets::Picture{"Effect/cat/tigerStay_b.png"}, assets::Picture{"Effect/cat/tigerStay_w.png"}}};
inline const assets::Picture kCatJump[3][2] = {
    {assets::Picture{"Effect/cat/catJump_b.png"}, assets::Picture{"Effect/cat/catJump_w.png"}},
    {assets::Picture{"Effect/cat/wolfJump_b.png"}, assets::Picture{"Effect/cat/wolfJump_w.png"}},
    {assets::Picture{"Effect/cat/tigerJump_b.png"}, assets::Picture{"Effect/cat/tigerJump_w.png"}}};
inline const assets::Picture kCatClaw{"Effect/cat/claw.png"};
// The swords and the petal the card weapons make their blades and petals with.
inline const assets::Picture kSword{"ammo/sword/sword%d.png", {1, 3}};
inline const assets::Picture kPetal{"Effect/flower/petal.png"};
inline const assets::Picture kFlower{"Effect/flower/flower.png"};
inline const assets::Picture kFlowerFlash{"Effect/flower/flash_%d.png", Indices::range(1, 2)};
inline const assets::Picture kIceMissileBlast{"particla/IceMissleExpl/IceMissleExpl.png"};
inline const assets::Picture kGrenadeSkull{"particla/liudan/kulou.png"};

inline const assets::Particle kIceMissileTrail{"particla/IceMissile/IceMissile_%d.plist",
                                               Indices::range(1, 2)};
inline const assets::Particle kIceMissileBurst{"particla/IceMissleExpl/IceMissleExpl.plist"};
inline const assets::Particle kDartTrail{"particla/Huixuanbiao/Huixuanbiao.plist"};
inline const assets::Particle kBoss3DartTrail{"particla/Huixuanbiao/Huixuanbiao_1.plist"};
inline const assets::Particle kBossDartTrail{"particla/Boss1ammo/Boss1ammo.plist"};
inline const assets::Particle kSwordTrail{"particla/SwordTail/Sword%d.plist", Indices::range(1, 2)};
inline const assets::Particle kGrenadeTrail{"particla/liudan/tail_1.plist"};
inline const assets::Particle kEyeLaserSpray{"particla/LaserPenkou/test1.plist"};
inline const assets::Particle kFlowerBurst{"particla/Flower/FlowerExpl.plist"};
inline const assets::Particle kPetalTrail{"particla/Petal/Petal_%d.plist", Indices::range(1, 2)};

}  // namespace weaponassets
