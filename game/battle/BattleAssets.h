/*
 * Names the battle scene's files and layout nodes in one place, so that code refers to constants
 * instead of paths. A layout node pairs kHudLayout with a node name, and a picture or particle
 * holds a path. Names with "%d" stand for a numbered series, whose range is given beside them. The
 * constants are inline, so every file that includes this header shares the same objects.
 */
#pragma once

#include "game/config/AssetManifest.h"

// The assets of the battle scene: the HUD's layout and the nodes it binds, the ground and the sky,
// the boss ratings, the debug menu and the pass-level show.
namespace battleassets {

using assets::Indices;

// The nodes below are built from this layout, so it has to be defined before them.
inline const assets::Layout kHudLayout{"ccsRes/GameMainLayer.csb"};
// The text must match the node's name inside the layout file exactly.
inline const assets::LayoutNode kHudButtonMenu{kHudLayout, "ButtonMenu"};
inline const assets::LayoutNode kHudButtonDaZhao{kHudLayout, "ButtonDaZhao"};
inline const assets::LayoutNode kHudButtonHuDun{kHudLayout, "ButtonHuDun"};
inline const assets::LayoutNode kHudButtonPack{kHudLayout, "ButtonPack"};
inline const assets::LayoutNode kHudLifeNum{kHudLayout, "AtlasLabelLifeNum"};
// One icon per life shown, 1 to 4.
constexpr int kHudLifeIcons = 4;
// The index replaces "%d", so the range 1 to 4 covers "ImgLife1" to "ImgLife4".
inline const assets::LayoutNode kHudLifeIcon{kHudLayout, "ImgLife%d", Indices::range(1, kHudLifeIcons)};
inline const assets::LayoutNode kHudDaZhaoNum{kHudLayout, "AtlasLabelDazhaoNum"};
inline const assets::LayoutNode kHudHuDunNum{kHudLayout, "AtlasLabelHudunNum"};
inline const assets::LayoutNode kHudDaZhaoAdd{kHudLayout, "ImgDaZhaoAdd"};
inline const assets::LayoutNode kHudHuDunAdd{kHudLayout, "ImgHudunAdd"};
inline const assets::LayoutNode kHudDaZhaoTipsFlash{kHudLayout, "ImgDaZhaoTipsFlash"};
inline const assets::LayoutNode kHudHuDunTipsFlash{kHudLayout, "ImgHudunTipsFlash"};
inline const assets::LayoutNode kHudGold{kHudLayout, "AtlasLabelGold"};
inline const assets::LayoutNode kHudScore{kHudLayout, "AtlasLabelScore"};
inline const assets::LayoutNode kHudDistance{kHudLayout, "AtlasLabelDistance"};
inline const assets::LayoutNode kHudKmIcon{kHudLayout, "SpriteKmIco"};
inline const assets::LayoutNode kHudGiftFlash{kHudLayout, "ImgBtnGiftFlash"};
inline const assets::Picture kHudCooldown{"ccsRes/resTaskLayer/renwu5.png"};
inline const assets::Picture kHudAddBackground{"Image/add_bg.png"};
inline const assets::Picture kHudAddOne{"Image/add_one.png"};

// The ground of levels 1-4, 5-8, 9-12 and 13-16.
constexpr int kGroundPictures = 4;
// The count sets the range, so raising kGroundPictures to 5 also calls for a "Bg/bg5.jpg".
inline const assets::Picture kGround{"Bg/bg%d.jpg", Indices::range(1, kGroundPictures)};
inline const assets::Particle kGroundFog{"particla/wu/wu.plist"};
constexpr int kCloudPictures = 5;
// CloudLayer loads every picture from 1 to kCloudPictures on entering and then draws random
// numbers from the same range, so the files must be numbered without gaps.
inline const assets::Picture kCloud{"Bg/cloud/cloud_%d.png", Indices::range(1, kCloudPictures)};

// The letter and the word of a rating become children of this banner, placed at fractions of its
// size, so a banner of other proportions moves them too.
inline const assets::Picture kRatingBanner{"Rating/ratingBg.png"};
// The four letters pair with the four words below through the table in CalculateRating: double S
// with perfect, S with cool, A with great and B with good.
inline const assets::Picture kRatingDoubleS{"Rating/rating_doubles.png"};
inline const assets::Picture kRatingS{"Rating/rating_s.png"};
inline const assets::Picture kRatingA{"Rating/rating_a.png"};
inline const assets::Picture kRatingB{"Rating/rating_b.png"};
inline const assets::Picture kRatingPerfect{"Rating/perfect.png"};
inline const assets::Picture kRatingCool{"Rating/cool.png"};
inline const assets::Picture kRatingGreat{"Rating/great.png"};
inline const assets::Picture kRatingGood{"Rating/good.png"};

inline const assets::Picture kDebugMenuNormal{"menu/menuN.png"};
inline const assets::Picture kDebugMenuDown{"menu/menuD.png"};

// CompleteGame centres this picture on the screen and draws it at twice its size.
inline const assets::Picture kCompleteBackground{"Effect/passSuccee/bg.png"};
// The four words of the pass-level show ("zhandou1" to "zhandou4"), the stroke and the glow.
inline const assets::Picture kPassWord{"Effect/passSuccee/zhandou%d.png", Indices::range(1, 4)};
inline const assets::Picture kPassStroke{"Effect/passSuccee/guang2.png"};
inline const assets::Picture kPassGlow{"Effect/passSuccee/glow_0.png"};

}  // namespace battleassets
