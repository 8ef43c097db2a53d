#pragma once

#include "game/config/AssetManifest.h"

// The assets of the menu screens and widgets: the battle's settings and pause countdown, the
// revive offer, the goods information screen, the message box, the tutorial overlay and the
// reward tips.
namespace menuassets {

using assets::Indices;

inline const assets::Layout kSettingLayout{"ccsRes/SettingLayer.csb"};
inline const assets::LayoutNode kSettingExitGame{kSettingLayout, "ButtonExitGame"};
inline const assets::LayoutNode kSettingClose{kSettingLayout, "ButtonClose"};
inline const assets::LayoutNode kSettingContinue{kSettingLayout, "ButtonContinue"};
inline const assets::LayoutNode kSettingMusicSwitch{kSettingLayout, "CheckBoxMuice"};
inline const assets::LayoutNode kSettingSoundSwitch{kSettingLayout, "CheckBoxSound"};

// The 3-2-1 of the countdown back into the battle.
inline const assets::Picture kPauseNumber{"Effect/pause/%d.png", Indices::range(1, 3)};

// The revive offer.
inline const assets::Layout kReviveLayout{"ccsRes/BuyHuHuoLayer.csb"};
inline const assets::LayoutNode kReviveBuy{kReviveLayout, "ButtonFuHuo"};
inline const assets::LayoutNode kReviveClose{kReviveLayout, "Buttonclose"};
inline const assets::LayoutNode kReviveFlash{kReviveLayout, "ImgFuHuoFlash"};
inline const assets::LayoutNode kReviveGlint{kReviveLayout, "ImgEge"};

// The goods information screen.
inline const assets::Layout kGoodsLayout{"ccsRes/ShowGoodsLayer.csb"};
inline const assets::LayoutNode kGoodsClose{kGoodsLayout, "ButtonClose"};
inline const assets::LayoutNode kGoodsBuy{kGoodsLayout, "ButtonBuy"};
inline const assets::LayoutNode kGoodsPanel{kGoodsLayout, "PanelShowGoods"};
inline const assets::LayoutNode kGoodsTitle{kGoodsLayout, "ImgInterfaceTitle"};
inline const assets::LayoutNode kGoodsTitleBg{kGoodsLayout, "ImgTitleBg"};
inline const assets::LayoutNode kGoodsPack{kGoodsLayout, "ImgPack"};
inline const assets::LayoutNode kGoodsPriceBg{kGoodsLayout, "PanelPriceBg"};
inline const assets::LayoutNode kGoodsPrice{kGoodsLayout, "TextPrice"};
inline const assets::Picture kOverflowPackTitle{"roleImg/ImgOverflowPack.png"};
inline const assets::Picture kTyrantPackTitle{"roleImg/ImgTyrantPack.png"};
inline const assets::Picture kBuyGoldTitle{"roleImg/ImgBuyGold.png"};
inline const assets::Picture kBuyShieldTitle{"roleImg/ImgBuyShield.png"};
inline const assets::Picture kBuySkillTitle{"roleImg/ImgBuyDaZhao.png"};

// Goods icons of the goods lines and the reward tips.
inline const assets::Picture kGoldIcon{"ccsRes/resShopLayer/ImgGold1.png"};
inline const assets::Picture kShieldIcon{"ccsRes/resShopLayer/ImgHuDun1.png"};
inline const assets::Picture kSkillIcon{"ccsRes/resShopLayer/ImgDazhao.png"};
inline const assets::Picture kSkillTipIcon{"ccsRes/resShopLayer/mfw37.png"};
inline const assets::Picture kLifeIcon{"ccsRes/resShopLayer/ImgLife1.png"};
inline const assets::Picture kRewardTipBackground{"Image/item_reward_bg.png"};

// The message box.
inline const assets::Layout kWidgetLayout{"ccsRes/GameWidgetLayer.csb"};
inline const assets::LayoutNode kWidgetTips{kWidgetLayout, "TextWidgetTips"};
inline const assets::LayoutNode kWidgetTips2{kWidgetLayout, "TextWidgetTips2"};
inline const assets::LayoutNode kWidgetClose{kWidgetLayout, "ButtonClose"};
inline const assets::LayoutNode kWidgetConfirm{kWidgetLayout, "ButtonConfirm"};

// The tutorial overlay.
inline const assets::Layout kHelpLayout{"ccsRes/HelpFeqLayer.csb"};
inline const assets::LayoutNode kHelpPanel{kHelpLayout, "PanelHelpFeq"};
inline const assets::LayoutNode kHelpTips{kHelpLayout, "ImgTips"};
inline const assets::LayoutNode kHelpArrow{kHelpLayout, "ImgArrow"};
inline const assets::LayoutNode kHelpText{kHelpLayout, "TextTips"};
inline const assets::LayoutNode kHelpTouchContinue{kHelpLayout, "TextTouchContinue"};
inline const assets::LayoutNode kHelpWeaponTips{kHelpLayout, "PanelBallTips"};
inline const assets::LayoutNode kHelpWeaponFlash{kHelpLayout, "ImgFlash%d", Indices::range(1, 3)};

// Sheets the main menu loads for the screens over it, and their frame animations.
inline const assets::Sheet kUpgradeAnimSheet{"animation/UpgradeAnim/upgradeAmin.plist"};
inline const assets::Frame kUpgradeAnimFrame{kUpgradeAnimSheet, "Upgrade_%d.png", Indices::range(0, 9)};
inline const assets::Sheet kVipAnimSheet{"animation/vipAnim/VipAnim.plist"};
inline const assets::Frame kVipAnimFrame{kVipAnimSheet, "VipAnim%d.png", Indices::range(1, 13)};
inline const assets::Sheet kLevelAnimSheet{"animation/LevelAnim/levelAnim.plist"};
inline const assets::Frame kLevelAnimFrame{kLevelAnimSheet, "ImgStarLv%d.png", Indices::range(1, 26)};

// Lights several screens sweep or flash over their pictures.
inline const assets::Picture kLightStreak{"FirstUIRes/Sptigeguang.png"};
inline const assets::Picture kTitleFlash{"FirstUIRes/imgflash.png"};
// The empty sprite frame animations and particles are hung on.
inline const assets::Picture kAnimHolder{"weapon.png"};

}  // namespace menuassets
