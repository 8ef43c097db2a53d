/*
 * Names the layout files of four menu screens and the nodes looked up in them. Each node is built
 * from its layout, so the layout constant must stand above its nodes: constants here are
 * initialised in the order they are written. Being inline, each is one object across the program,
 * which lets the tables in ShopBuyLayer.cpp keep pointers to them. A node renamed in a layout has
 * to be renamed here too, or the lookup no longer finds it.
 */
#pragma once

#include "game/config/AssetManifest.h"

// The assets of the daily sign-in, the VIP offer, the VIP daily gift and the shop.
namespace menuassets {

// The daily sign-in.
inline const assets::Layout kSignInLayout{"ccsRes/SignInLayer.csb"};
inline const assets::LayoutNode kSignInClose{kSignInLayout, "ButtonClose"};
inline const assets::LayoutNode kSignInGetReward{kSignInLayout, "ButtonGetReward"};
// The day replaces %d, so day 3 is BtnDay_3. The range has to match SignInLayer::kDayCards.
inline const assets::LayoutNode kSignInDayButton{kSignInLayout, "BtnDay_%d", assets::Indices::range(1, 6)};
inline const assets::LayoutNode kSignInDayTaken{kSignInLayout, "SpriteGet%d", assets::Indices::range(1, 6)};
// The seventh day, whose reward is drawn, and the frame that marks the day to collect.
inline const assets::LayoutNode kSignInBigDay{kSignInLayout, "ImgDay7"};
// One frame serves every day: markToday moves it over the right card and gives it that card's
// size.
inline const assets::LayoutNode kSignInToday{kSignInLayout, "ImgTodayFrame"};

// The VIP daily gift.
inline const assets::Layout kVipGiftLayout{"ccsRes/VipPreLayer.csb"};
// Other layouts here also have a ButtonClose; the layout given first tells them apart.
inline const assets::LayoutNode kVipGiftClose{kVipGiftLayout, "ButtonClose"};
inline const assets::LayoutNode kVipGiftGet{kVipGiftLayout, "ButtonGet"};
inline const assets::LayoutNode kVipGiftDays{kVipGiftLayout, "TextVIPDay"};
inline const assets::LayoutNode kVipGiftGlow{kVipGiftLayout, "ImgGiftGlow"};

// The VIP offer.
inline const assets::Layout kVipOfferLayout{"ccsRes/VipBuyLayer.csb"};
inline const assets::LayoutNode kVipOfferClose{kVipOfferLayout, "ButtonClose"};
inline const assets::LayoutNode kVipOfferBuy{kVipOfferLayout, "ButtonBuy"};
inline const assets::LayoutNode kVipOfferPrice{kVipOfferLayout, "TextVipPrice"};
inline const assets::LayoutNode kVipOfferGlow{kVipOfferLayout, "ImgCrownGlow"};

// The shop.
inline const assets::Layout kShopLayout{"ccsRes/ShopLayer.csb"};
inline const assets::LayoutNode kShopBack{kShopLayout, "ButtonBack"};
// Each goods button needs a row in kButtons, with a tag equal to its goods screen mode.
inline const assets::LayoutNode kShopOverflowPack{kShopLayout, "ButtonOverflowPack"};
inline const assets::LayoutNode kShopTyrantPack{kShopLayout, "ButtonTyrantPack"};
inline const assets::LayoutNode kShopBuyGold{kShopLayout, "ButtonBuyGold"};
inline const assets::LayoutNode kShopBuyShield{kShopLayout, "ButtonBuyShield"};
inline const assets::LayoutNode kShopBuyDaZhao{kShopLayout, "ButtonBuyDaZhao"};
inline const assets::LayoutNode kShopYellowCard{kShopLayout, "ImgRewardYellowCard"};
// Shown in place of the yellow card and the first reward once the bonus is used up.
inline const assets::LayoutNode kShopTuHaoPack{kShopLayout, "ImgTuHaoPack"};
inline const assets::LayoutNode kShopFirstReward{kShopLayout, "PanelFirstReward"};
// The price texts are named differently from their buttons; kPrices ties each text to its goods
// id, this one to 1001.
inline const assets::LayoutNode kShopOverflowPrice{kShopLayout, "TextChaoZhiPackPrice"};
inline const assets::LayoutNode kShopTyrantPrice{kShopLayout, "TextTuhaoPackPrice"};
inline const assets::LayoutNode kShopGoldPrice{kShopLayout, "TextGoldPrice"};
inline const assets::LayoutNode kShopShieldPrice{kShopLayout, "TextHudunPrice"};
inline const assets::LayoutNode kShopDaZhaoPrice{kShopLayout, "TextDaZhaoPrice"};

}  // namespace menuassets
