/*
 * Holds the names as constants that point at string literals, which live as long as the program,
 * so a pointer may be kept without copying the text. They fall into three groups by how they are
 * looked up: paths of sounds, names of frames inside a sprite sheet, and paths of pictures and
 * particle files. The functions at the end collect them group by group for a check, and their
 * bodies name the single constants one by one.
 */
#pragma once

#include <string>
#include <vector>

// Every picture, frame, particle file and sound the special bullets name, in one place, so that
// the content check and the art generators see the same names the bullets load.
namespace bulletassets {

// ---- sounds ----
constexpr const char* kSoundDart = "Music/Music_Feibiao.ogg";
// The spelling of a path is part of the name looked up, odd or not, so it can change only together
// with the file it points to.
constexpr const char* kSoundIceMissile = "Music/Music_IceMissile.ogg";
constexpr const char* kSoundLaser = "Music/Music_Laser.ogg";
constexpr const char* kSoundClaw = "Music/Music_Clow.ogg";
constexpr const char* kSoundFlower = "Music/Music_Flower.ogg";
constexpr const char* kSoundBossBurst = "Music/Boss1Shoot1.ogg";

// ---- sprite frames of the bullet sheets ----
constexpr const char* kFrameIceMissile = "ice_missile.png";
// These have no folder because they name frames inside a sheet; the sheet must be loaded before a
// frame can be found.
constexpr const char* kFrameEyeOfFigure = "siyan2.png";
constexpr const char* kFrameBoss3Dart = "boss3_bigDart.png";
constexpr const char* kFrameBoss4Bubble = "boss4_shuipaoSmall.png";
constexpr const char* kFrameBoss4BigBubble = "boss4_shuipaoBig.png";
constexpr const char* kFrameReversing = "bullet_31.png";
// Frame sets: prefix + index + ".png".
constexpr const char* kFramesBurstCharge = "ExplBult_1_";
// A count, not the last index: 11 covers indices 0 to 10. Raising it makes frames() list one more
// name, which needs a matching frame in the sheet.
constexpr int kBurstChargeFrames = 11;
constexpr const char* kFramesBurstRing = "ExplBult_2_";
// Covers indices 0 to 5.
constexpr int kBurstRingFrames = 6;
// A vector is built at program start, unlike the constants around it, so the start-up code of
// another source file must not rely on it being filled. Being inline, it is one object shared by
// all files that include this header.
inline const std::vector<const char*> kBurstSheets = {"animation/ExplosionBullet/ExplBult_1.plist",
                                                      "animation/ExplosionBullet/ExplBult_2.plist"};

// ---- pictures (image files) ----
constexpr const char* kLaserMuzzle = "ammo/laser/ShootPos.png";
constexpr const char* kLaserCore = "ammo/laser/laser.png";
constexpr const char* kLaserBase = "ammo/laser/dipan.png";
constexpr const char* kEyeLaserCharge[] = {"ammo/EyeBoss/shootPos_1.png", "ammo/EyeBoss/shootPos_2.png",
                                           "ammo/EyeBoss/shootPos_3.png"};
constexpr const char* kEyeLaserBeam = "ammo/EyeBoss/laser.png";
constexpr const char* kEyeLaserWarning = "ammo/EyeBoss/warning.png";
constexpr const char* kEyeStretchBeamLeft = "ammo/EyeBoss/laser2.png";
constexpr const char* kEyeStretchBeamRight = "ammo/EyeBoss/laser3.png";
// "ammo/surround/surround_<level>.png" for levels 1 to 3.
constexpr const char* kRingSatellites[] = {"ammo/surround/surround_1.png", "ammo/surround/surround_2.png",
                                           "ammo/surround/surround_3.png"};
// Kept apart from the array above, whose index is the level minus one: level 3 is entry 2, and
// this picture belongs to no index.
constexpr const char* kRingFlyOut = "ammo/surround/surround_3_1.png";
// Indexed by CatType, then side: plain ("_b") and mirrored ("_w").
constexpr const char* kCatStay[3][2] = {{"Effect/cat/catStay_b.png", "Effect/cat/catStay_w.png"},
                                        {"Effect/cat/wolfStay_b.png", "Effect/cat/wolfStay_w.png"},
                                        {"Effect/cat/tigerStay_b.png", "Effect/cat/tigerStay_w.png"}};
// Keeps the same rows and columns as kCatStay, so one pair of indices picks matching pictures:
// [1][1] is wolfStay_w.png there and wolfJump_w.png here.
constexpr const char* kCatJump[3][2] = {{"Effect/cat/catJump_b.png", "Effect/cat/catJump_w.png"},
                                        {"Effect/cat/wolfJump_b.png", "Effect/cat/wolfJump_w.png"},
                                        {"Effect/cat/tigerJump_b.png", "Effect/cat/tigerJump_w.png"}};
constexpr const char* kCatClaw = "Effect/cat/claw.png";
// The swords and the petal the card weapons make their blades and petals with.
constexpr const char* kSwords[] = {"ammo/sword/sword1.png", "ammo/sword/sword3.png"};
constexpr const char* kFlower = "Effect/flower/flower.png";
constexpr const char* kFlowerFlashes[] = {"Effect/flower/flash_1.png", "Effect/flower/flash_2.png"};
constexpr const char* kPetal = "Effect/flower/petal.png";
// The picture; kBlastIceMissile below is the particle file from the same folder. The two names are
// easily swapped, and each needs a different loader.
constexpr const char* kIceMissileBlast = "particla/IceMissleExpl/IceMissleExpl.png";
constexpr const char* kGrenadeSkull = "particla/liudan/kulou.png";

// ---- particle files ----
constexpr const char* kTrailIceMissile[] = {"particla/IceMissile/IceMissile_1.plist",
                                            "particla/IceMissile/IceMissile_2.plist"};
constexpr const char* kBlastIceMissile = "particla/IceMissleExpl/IceMissleExpl.plist";
constexpr const char* kTrailDart = "particla/Huixuanbiao/Huixuanbiao.plist";
// Differs from kTrailDart only by the "_1" at the end of the file name.
constexpr const char* kTrailBoss3Dart = "particla/Huixuanbiao/Huixuanbiao_1.plist";
constexpr const char* kTrailBossDart = "particla/Boss1ammo/Boss1ammo.plist";
constexpr const char* kTrailSwords[] = {"particla/SwordTail/Sword1.plist", "particla/SwordTail/Sword2.plist"};
constexpr const char* kTrailGrenade = "particla/liudan/tail_1.plist";
constexpr const char* kEyeLaserSpray = "particla/LaserPenkou/test1.plist";
constexpr const char* kFlowerBlast = "particla/Flower/FlowerExpl.plist";
constexpr const char* kTrailPetals[] = {"particla/Petal/Petal_1.plist", "particla/Petal/Petal_2.plist"};

// What the content check looks for.
std::vector<const char*> sounds();
std::vector<std::string> frames();
// Holds pictures and particle files together, so a check that must tell them apart has to go by
// the .png or .plist ending.
std::vector<const char*> files();

}  // namespace bulletassets
