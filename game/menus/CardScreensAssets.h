#pragma once

#include "game/config/AssetManifest.h"

// The assets of the card selection screen and the card information screen: their layouts and
// nodes, the card pictures of the nine cards, the frames and the markers of the selected and the
// new card.
namespace menuassets {

using assets::Indices;

// The card pictures, by card id.
inline const assets::Picture kCardPicture{"roleImg/card%d.png", Indices::range(1, 9)};
inline const assets::Picture kCardHead{"roleImg/cardHead%d.png", Indices::range(1, 9)};
inline const assets::Picture kCardHeadGrey{"roleImg/cardHeadGrey%d.png", Indices::range(1, 9)};
inline const assets::Picture kCardDemo{"roleImg/ImgDemoCard%d.png", Indices::range(1, 9)};
inline const assets::Picture kCardRole{"roleImg/ImgRoleCard%d.png", Indices::range(1, 9)};

// The frame of a locked card, and of an unlocked one by card type.
inline const assets::Picture kCardFrameLocked{"roleImg/ImgHeadFreamEnable.png"};
inline const assets::Picture kCardFrameOfType{"ccsRes/resCardOption/ImgHeadFream%d.png",
                                              Indices::range(1, 3)};

inline const assets::Picture kNewCardMarker{"roleImg/ImgStrNew.png"};
inline const assets::Picture kCardFlash{"roleImg/ImgCardFlash.png"};
inline const assets::Picture kSelectedCardGlow{"particla/newUnlockCard/ImgNewUnlockCard.png"};
inline const assets::Particle kSelectedCardParticles{"particla/newUnlockCard/test1.plist"};

// The card selection screen.
inline const assets::Layout kCardOptionLayout{"ccsRes/CardOptionLayer.csb"};
inline const assets::LayoutNode kCardOptionBack{kCardOptionLayout, "ButtonBack"};
inline const assets::LayoutNode kCardTypeButton{kCardOptionLayout, "ButtonCardOption%d",
                                                Indices::range(1, 3)};
inline const assets::LayoutNode kCardButton{kCardOptionLayout, "ButtonCard%d", Indices::range(1, 9)};
inline const assets::LayoutNode kCardSelectedImg{kCardOptionLayout, "ImgCard%d", Indices::range(1, 3)};
inline const assets::LayoutNode kCardSelectedAtk{kCardOptionLayout, "AtlasLabelAtkCardType%d",
                                                 Indices::range(1, 3)};
// The stars of the selected card of each type, one pattern per type.
inline const assets::LayoutNode kCardSelectedStars[] = {
    {kCardOptionLayout, "cardStart1_%d", Indices::range(1, 3)},
    {kCardOptionLayout, "cardStart2_%d", Indices::range(1, 3)},
    {kCardOptionLayout, "cardStart3_%d", Indices::range(1, 3)},
};
inline const assets::LayoutNode kCardLock{kCardOptionLayout, "ImgCardLock%d", Indices::range(1, 9)};
inline const assets::LayoutNode kCardFrame{kCardOptionLayout, "ButtonCardFram%d", Indices::range(1, 9)};

// The card information screen.
inline const assets::Layout kCardInfoLayout{"ccsRes/CardInformatLayer.csb"};
inline const assets::LayoutNode kCardInfoClose{kCardInfoLayout, "ButtonClose"};
inline const assets::LayoutNode kCardInfoConfirm{kCardInfoLayout, "ButtonConfirm"};
inline const assets::LayoutNode kCardInfoPicture{kCardInfoLayout, "ImgCurOptionCard"};
inline const assets::LayoutNode kCardInfoRole{kCardInfoLayout, "ImgRoleCard"};
inline const assets::LayoutNode kCardInfoBall{kCardInfoLayout, "SpriteBall"};
inline const assets::LayoutNode kCardInfoName{kCardInfoLayout, "TextOptionCardName"};
inline const assets::LayoutNode kCardInfoExplain{kCardInfoLayout, "TextOptionCardExplain"};
inline const assets::LayoutNode kCardInfoUse{kCardInfoLayout, "ImgConfirm"};
inline const assets::LayoutNode kCardInfoPriceIcon{kCardInfoLayout, "ImgBuyPrice"};
inline const assets::LayoutNode kCardInfoPrice{kCardInfoLayout, "AtlasLabelLockPrice"};
inline const assets::LayoutNode kCardInfoStar{kCardInfoLayout, "cardStart3_%d", Indices::range(1, 3)};
inline const assets::LayoutNode kCardInfoAtk{kCardInfoLayout, "AtlasLabelAtk"};

}  // namespace menuassets
