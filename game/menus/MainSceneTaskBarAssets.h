#pragma once

#include "game/config/AssetManifest.h"

// The main menu's task bar: its layout, the nodes the bar drives and the member badge the light
// sweeps over.
namespace menuassets {

inline const assets::Layout kTaskBarLayout{"ccsRes/MainSceneTaskBar.csb"};
inline const assets::LayoutNode kTaskBarBottomBar{kTaskBarLayout, "bottomBar"};
inline const assets::LayoutNode kTaskBarUpgrade{kTaskBarLayout, "ButtonUpgrade"};
inline const assets::LayoutNode kTaskBarCard{kTaskBarLayout, "ButtonCard"};
inline const assets::LayoutNode kTaskBarTask{kTaskBarLayout, "ButtonTask"};
inline const assets::LayoutNode kTaskBarShop{kTaskBarLayout, "ButtonShop"};
inline const assets::LayoutNode kTaskBarBuyGold{kTaskBarLayout, "ButtonBuyGold"};
inline const assets::LayoutNode kTaskBarVip{kTaskBarLayout, "ImgVip"};
inline const assets::LayoutNode kTaskBarMusicSwitch{kTaskBarLayout, "CheckBoxMusic"};
inline const assets::LayoutNode kTaskBarSoundSwitch{kTaskBarLayout, "CheckBoxSoundEff"};
inline const assets::LayoutNode kTaskBarGoldGlow{kTaskBarLayout, "Goldaddguang"};
inline const assets::LayoutNode kTaskBarUpgradeFlash{kTaskBarLayout, "ImgUpgradeFlash"};
inline const assets::LayoutNode kTaskBarCardFlash{kTaskBarLayout, "ImgCardFlash"};
inline const assets::LayoutNode kTaskBarUpgradeSparks{kTaskBarLayout, "ParticleMF"};
inline const assets::LayoutNode kTaskBarCardSparks{kTaskBarLayout, "ParticleCard"};
inline const assets::LayoutNode kTaskBarGoldNum{kTaskBarLayout, "AtlasLabelGoldNum"};
inline const assets::LayoutNode kTaskBarTaskTipsBg{kTaskBarLayout, "ImgTaskTipsBg"};
inline const assets::LayoutNode kTaskBarTaskTips{kTaskBarLayout, "AtlasLabelTaskTips"};

// The picture "ImgVip" shows, shone by the light streak while a membership runs.
inline const assets::Picture kTaskBarMemberBadge{"ccsRes/resTaskBar/memberBadge.png"};

}  // namespace menuassets
