#pragma once

#include "game/config/AssetManifest.h"

// The assets of the main menu: its layout with the role pager, the play button and the
// decorations, the VIP corner and the role pictures.
namespace menuassets {

inline const assets::Layout kMainLayout{"ccsRes/MainScene.csb"};
inline const assets::LayoutNode kMainRoleButton{kMainLayout, "ButtonRole%d", assets::Indices::range(1, 3)};
inline const assets::LayoutNode kMainLeftRoll{kMainLayout, "ButtonLeftRoll"};
inline const assets::LayoutNode kMainRightRoll{kMainLayout, "ButtonRightRoll"};
inline const assets::LayoutNode kMainPlay{kMainLayout, "ButtonPlay"};
inline const assets::LayoutNode kMainNewPack{kMainLayout, "ButtonNewPack"};
inline const assets::LayoutNode kMainRolePager{kMainLayout, "PageViewRole"};
inline const assets::LayoutNode kMainLeftHint{kMainLayout, "SpriteLeft"};
inline const assets::LayoutNode kMainRightHint{kMainLayout, "SpriteRight"};
inline const assets::LayoutNode kMainRoleBadge{kMainLayout, "BtnRoleShow"};
inline const assets::LayoutNode kMainPlayLabel{kMainLayout, "ImgPlay"};
inline const assets::LayoutNode kMainLockPrice{kMainLayout, "AtlasLabelLockPrice"};
inline const assets::LayoutNode kMainLockGold{kMainLayout, "ImgGold"};
inline const assets::LayoutNode kMainRoleName{kMainLayout, "ImgRole"};
inline const assets::LayoutNode kMainRoleAtk{kMainLayout, "AtlasLabelRoleAtk"};
inline const assets::LayoutNode kMainRankStar{kMainLayout, "ImgStar%d", assets::Indices::range(1, 5)};
// The padlock over a locked role's portrait on its page.
inline const assets::LayoutNode kMainRoleLock{kMainLayout, "ImgRoleLock%d", assets::Indices::range(1, 3)};
inline const assets::LayoutNode kMainTwinkle{kMainLayout, "ImgFlash3"};
inline const assets::LayoutNode kMainLight1{kMainLayout, "ImgLight1"};
inline const assets::LayoutNode kMainLight2{kMainLayout, "ImgLight2"};
inline const assets::LayoutNode kMainComet{kMainLayout, "ImgFlash1"};

// The role's small picture on the badge, and its lettered name.
inline const assets::Picture kLittleRole{"ccsRes/resMainLayer/ImgLittleRole%d.png",
                                         assets::Indices::range(1, 3)};
inline const assets::Picture kRoleNameImage{"roleImg/ImgName_Role%d.png", assets::Indices::range(1, 3)};

// The VIP corner in the top right.
inline const assets::Picture kVipCorner{"ccsRes/resMainLayer/zhu58.png"};
inline const assets::Picture kVipButton{"ccsRes/resMainSceneTask/VIP3.png"};
inline const assets::Picture kVipBadge{"ccsRes/resMainSceneTask/VIP4.png"};

}  // namespace menuassets
