#pragma once

#include "game/config/AssetManifest.h"

// The assets of the win and loss screens that come up in the main menu after a battle.
namespace menuassets {

// The win screen.
inline const assets::Layout kSuccessLayout{"ccsRes/ResoutSucLayer.csb"};
inline const assets::LayoutNode kSuccessBack{kSuccessLayout, "ButtonBack"};
inline const assets::LayoutNode kSuccessContinue{kSuccessLayout, "ButtonContinut"};
inline const assets::LayoutNode kSuccessAgain{kSuccessLayout, "ButtonAgain"};
inline const assets::LayoutNode kSuccessLevel{kSuccessLayout, "AtlasLabelLevel"};
inline const assets::LayoutNode kSuccessScore{kSuccessLayout, "AtlasLabelScore"};
inline const assets::LayoutNode kSuccessGold{kSuccessLayout, "AtlasLabelGold"};
inline const assets::LayoutNode kSuccessRewardGold{kSuccessLayout, "AtlasLabelRewardGold"};
inline const assets::LayoutNode kSuccessRewardTips{kSuccessLayout, "ImgRewardTips"};
inline const assets::LayoutNode kSuccessMainStar{kSuccessLayout, "ImgMainStar"};
inline const assets::LayoutNode kSuccessStar{kSuccessLayout, "ImgStar%d", assets::Indices::range(1, 3)};
inline const assets::LayoutNode kSuccessWing{kSuccessLayout, "NodeWing"};
inline const assets::LayoutNode kSuccessTitle{kSuccessLayout, "StrSuc"};

// The wing either side of the big star, which a light sweeps over.
inline const assets::Picture kResultWing{"ccsRes/resResoutLayer/ImgWing.png"};
// Glitter around the big star, and the sparks of a star landing in its slot.
inline const assets::Particle kMainStarGlitter{"particla/GameResoult/test2.plist"};
inline const assets::Particle kStarLandingSparks{"particla/GameResoult/test1.plist"};

// The loss screen.
inline const assets::Layout kFailLayout{"ccsRes/ResoutFailLayer.csb"};
inline const assets::LayoutNode kFailBack{kFailLayout, "ButtonBack"};
inline const assets::LayoutNode kFailContinue{kFailLayout, "ButtonContinut"};
inline const assets::LayoutNode kFailAgain{kFailLayout, "ButtonAgain"};
inline const assets::LayoutNode kFailLevel{kFailLayout, "AtlasLabelLevel"};
inline const assets::LayoutNode kFailScore{kFailLayout, "AtlasLabelScore"};
inline const assets::LayoutNode kFailGold{kFailLayout, "AtlasLabelGold"};
inline const assets::LayoutNode kFailUpgradeTips{kFailLayout, "TextUpgradeTips"};
inline const assets::LayoutNode kFailUpgradeTips1{kFailLayout, "TextUpgradeTips1"};

}  // namespace menuassets
