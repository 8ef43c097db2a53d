#pragma once

#include "game/config/AssetManifest.h"

// The assets of the task screen: its layout with the two tabs and their badges, and the
// pictures its list rows are built from.
namespace menuassets {

using assets::Indices;

inline const assets::Layout kTaskLayout{"ccsRes/TaskLayer.csb"};
inline const assets::LayoutNode kTaskBack{kTaskLayout, "ButtonBack"};
inline const assets::LayoutNode kTaskDayTab{kTaskLayout, "ButtonDayTask"};
inline const assets::LayoutNode kTaskAchievementTab{kTaskLayout, "ButtonOtherTask"};
// 1 the daily tasks' tab, 2 the achievements'.
inline const assets::LayoutNode kTaskBadge{kTaskLayout, "ImgTaskItem%dTipsBg", Indices::range(1, 2)};
inline const assets::LayoutNode kTaskBadgeCount{kTaskLayout, "AtlasLabelTaskTips%d", Indices::range(1, 2)};

// A row of the list.
inline const assets::Picture kTaskRowBackground{"TaskRes/ImgItemBg9.png"};
inline const assets::Picture kTaskRewardBackground{"TaskRes/ImgGoodsBg.png"};
inline const assets::Picture kTaskCollectButton{"TaskRes/BtnTaskGet.png"};
inline const assets::Picture kTaskCollectedStamp{"TaskRes/ImgFinish.png"};
// Reward icons of gold and shields (skill charges and lives show the goods icons).
inline const assets::Picture kTaskGoldReward{"ccsRes/resShopLayer/ImgGold2.png"};
inline const assets::Picture kTaskShieldReward{"ccsRes/resShopLayer/ImgHuDun2.png"};

}  // namespace menuassets
