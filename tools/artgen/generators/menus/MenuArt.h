#pragma once

#include <string>

#include "../battle/BattleArt.h"

// Drawing pieces every menu screen shares, so the screens look like one game: the parchment
// panel, the ribbon banner, the lettered title, the goods icons and soft glows. Screen-specific
// pictures stay in their own generator.
namespace menuart {

using namespace battleart;

// The panels' dark brown ink.
extern const Rgba kPanelInk;
extern const Ink kPanelLine;

// A parchment panel with a gold rim; nine-sliced by the layouts (corners of 60).
Canvas parchment(int w, int h);
// A ribbon banner behind a title.
Canvas banner(int w, int h, Rgba colour);
// A screen's title in bold golden lettering.
Canvas title(const std::string& text, Rgba top = hex(0xfff4a0), Rgba bottom = hex(0xff8a1a));

// Goods icons, 70 pixels, drawn large and clear for the shop lines, rewards and tips.
Canvas coinIcon();
Canvas shieldIcon();
Canvas skillIcon(Rgba colour);
Canvas heartIcon();
// A purple gift box with a gold ribbon, 200 x 180.
Canvas giftBox();

// A soft round glow of `size` pixels for blinking lights.
Canvas glow(int size, Rgba colour);

}  // namespace menuart
