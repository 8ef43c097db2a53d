#pragma once

#include "game/config/AssetManifest.h"

// The assets of the drops: the pickups' sheet and frames, and the flash of a pickup taken.
namespace dropassets {

using assets::Indices;

inline const assets::Sheet kDropSheet{"Drops/DropResList.plist"};
// The coins of 1, 5 and 10 gold spin through eight frames each.
constexpr int kCoinFrames = 8;
inline const assets::Frame kCoin1Frame{kDropSheet, "gold_1_%d.png", Indices::range(1, kCoinFrames)};
inline const assets::Frame kCoin5Frame{kDropSheet, "gold_2_%d.png", Indices::range(1, kCoinFrames)};
inline const assets::Frame kCoin10Frame{kDropSheet, "gold_3_%d.png", Indices::range(1, kCoinFrames)};
inline const assets::Frame kShieldDropFrame{kDropSheet, "drop_item_shield.png"};
inline const assets::Frame kSkillDropFrame{kDropSheet, "drop_item_skill.png"};
// The pictures of the drop tags, in tag order from 18.
inline const assets::Frame kGoldTagFrame{kDropSheet, "DropGold%d.png", Indices::range(1, 3)};
inline const assets::Frame kWpBuffFrame{kDropSheet, "WpBuff1.png"};
inline const assets::Frame kRedWpFrame{kDropSheet, "redWp.png"};
inline const assets::Frame kYellowWpFrame{kDropSheet, "yellowWp.png"};
inline const assets::Frame kBlueWpFrame{kDropSheet, "blueWp.png"};
inline const assets::Frame kSuperDropFrame{kDropSheet, "drop_item_super.png"};
inline const assets::Frame kMagnetFrame{kDropSheet, "DropMagnet.png"};
inline const assets::Frame kHp100Frame{kDropSheet, "DropHp100.png"};
inline const assets::Frame kHp500Frame{kDropSheet, "DropHp500.png"};

inline const assets::Picture kShieldPickupGlow{"particla/getItemEffect/get_effect_shield.png"};
inline const assets::Picture kSkillPickupGlow{"particla/getItemEffect/get_effect_skill.png"};
inline const assets::Particle kPickupWhiteParticle{"particla/getItemEffect/test_White.plist"};
inline const assets::Particle kPickupParticle{"particla/getItemEffect/test%d.plist", Indices::range(1, 3)};

}  // namespace dropassets
