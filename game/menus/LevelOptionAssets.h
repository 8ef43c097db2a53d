#pragma once

#include "game/config/AssetManifest.h"

// The assets of the level selection: its layout and the nodes it drives, the star pictures it
// switches, the marker, sparkle and particle of the chosen level.
namespace menuassets {

inline const assets::Layout kLevelLayout{"ccsRes/LevelOptionLayer.csb"};
inline const assets::LayoutNode kLevelBack{kLevelLayout, "ButtonBack"};
inline const assets::LayoutNode kLevelStart{kLevelLayout, "ButtonStart"};
inline const assets::LayoutNode kLevelNewPack{kLevelLayout, "ButtonNewPack"};
inline const assets::LayoutNode kLevelTyrantPack{kLevelLayout, "ButtonThPack"};
inline const assets::LayoutNode kLevelRightPage{kLevelLayout, "ButtonRightPage"};
inline const assets::LayoutNode kLevelLeftPage{kLevelLayout, "ButtonLeftPage"};
inline const assets::LayoutNode kLevelPager{kLevelLayout, "PageViewLevel"};

// Per level 1 to 16, on its page of the pager.
inline const assets::LayoutNode kLevelNumber{kLevelLayout, "AtlasLabelLv%d", assets::Indices::range(1, 16)};
inline const assets::LayoutNode kLevelButton{kLevelLayout, "ButtonLv%d", assets::Indices::range(1, 16)};
inline const assets::LayoutNode kLevelBase{kLevelLayout, "ImgBase%d", assets::Indices::range(1, 16)};
// The three grade stars of a level, one pattern per star.
inline const assets::LayoutNode kLevelStar1{kLevelLayout, "ImgStarLv%d_1", assets::Indices::range(1, 16)};
inline const assets::LayoutNode kLevelStar2{kLevelLayout, "ImgStarLv%d_2", assets::Indices::range(1, 16)};
inline const assets::LayoutNode kLevelStar3{kLevelLayout, "ImgStarLv%d_3", assets::Indices::range(1, 16)};

// The chosen level's boss: its name, figure and the three difficulty rows of five marks.
inline const assets::LayoutNode kLevelBossName{kLevelLayout, "TextBossName"};
inline const assets::LayoutNode kLevelBossFigure{kLevelLayout, "NodeaBossAnim"};
inline const assets::LayoutNode kLevelAttackMark{kLevelLayout, "ImgStar1_%d", assets::Indices::range(1, 5)};
inline const assets::LayoutNode kLevelHealthMark{kLevelLayout, "ImgStar2_%d", assets::Indices::range(1, 5)};
inline const assets::LayoutNode kLevelSpeedMark{kLevelLayout, "ImgStar3_%d", assets::Indices::range(1, 5)};

inline const assets::Picture kLevelStarLit{"ccsRes/resLevelOption/starLit.png"};
inline const assets::Picture kLevelStarDim{"ccsRes/resLevelOption/starDim.png"};
inline const assets::Picture kLevelMarkLit{"ccsRes/resLevelOption/markLit.png"};
// Half a mark, for a rating ending in .5.
inline const assets::Picture kLevelMarkHalf{"ccsRes/resLevelOption/markHalf.png"};

// The ring that pulses under the chosen level, one colour per page of four levels.
inline const assets::Picture kLevelFlash{"roleImg/imgLevelFlash%d.png", assets::Indices::range(1, 4)};
inline const assets::Particle kLevelChosenSparks{"particla/LevelOption/test1.plist"};

}  // namespace menuassets
