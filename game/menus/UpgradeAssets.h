#pragma once

#include "game/config/AssetManifest.h"

// The assets of the upgrade screen: its layout with the six upgrade lines, their stars and
// markers, the detail of the chosen line, and the flash over a line that went up a grade.
namespace menuassets {

inline const assets::Layout kUpgradeLayout{"ccsRes/UpgradeLayer.csb"};
inline const assets::LayoutNode kUpgradeBack{kUpgradeLayout, "ButtonBack"};
inline const assets::LayoutNode kUpgradeBuy{kUpgradeLayout, "ButtonUpgrade"};
inline const assets::LayoutNode kUpgradeItem{kUpgradeLayout, "ButtonItem%d", assets::Indices::range(1, 6)};
inline const assets::LayoutNode kUpgradeSign{kUpgradeLayout, "ImgSign%d", assets::Indices::range(1, 6)};
inline const assets::LayoutNode kUpgradeGrade{kUpgradeLayout, "TextItemGrade%d",
                                              assets::Indices::range(1, 6)};
inline const assets::LayoutNode kUpgradeDetail{kUpgradeLayout, "NodeUpgrade"};
inline const assets::LayoutNode kUpgradeHint{kUpgradeLayout, "TextUpgrdeTips"};
inline const assets::LayoutNode kUpgradePrice{kUpgradeLayout, "AtlasLabelUpgradePrice"};
inline const assets::LayoutNode kUpgradeExplain{kUpgradeLayout, "TextItemUpgradeTips"};

// The stars of each line, one per grade up to the line's top grade ("ImgStar<line>_<grade>").
inline const assets::LayoutNode kUpgradeStars1{kUpgradeLayout, "ImgStar1_%d", assets::Indices::range(1, 3)};
inline const assets::LayoutNode kUpgradeStars2{kUpgradeLayout, "ImgStar2_%d", assets::Indices::range(1, 10)};
inline const assets::LayoutNode kUpgradeStars3{kUpgradeLayout, "ImgStar3_%d", assets::Indices::range(1, 5)};
inline const assets::LayoutNode kUpgradeStars4{kUpgradeLayout, "ImgStar4_%d", assets::Indices::range(1, 10)};
inline const assets::LayoutNode kUpgradeStars5{kUpgradeLayout, "ImgStar5_%d", assets::Indices::range(1, 10)};
inline const assets::LayoutNode kUpgradeStars6{kUpgradeLayout, "ImgStar6_%d", assets::Indices::range(1, 10)};
inline const assets::LayoutNode* const kUpgradeStars[] = {&kUpgradeStars1, &kUpgradeStars2, &kUpgradeStars3,
                                                          &kUpgradeStars4, &kUpgradeStars5, &kUpgradeStars6};

inline const assets::Picture kUpgradeStarLit{"ccsRes/resUpgrade/starOn.png"};
inline const assets::Picture kUpgradeStarUnlit{"ccsRes/resUpgrade/starOff.png"};
inline const assets::Picture kUpgradeFlash{"roleImg/ImgUpgradeFlash.png"};

}  // namespace menuassets
