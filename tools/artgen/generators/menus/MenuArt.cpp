/*
 * Paints the shared menu pictures with the shape and ink helpers of the battle art. Each function
 * makes its own canvas, lays shapes on it from back to front and returns it, so no drawing state
 * passes from one call to the next. The order of the calls inside a function is therefore what
 * decides which part covers which.
 */
#include "MenuArt.h"

namespace menuart {

const Rgba kPanelInk = hex(0x2a1a08);
// Copies kPanelInk, so the colour must stay defined above it: objects at namespace scope are
// initialised from top to bottom within one source file.
const Ink kPanelLine{kPanelInk, 6.f};

// A parchment panel with a gold rim; nine-sliced by the layouts (corners of 60).
Canvas parchment(int w, int h) {
    Canvas c(w, h);
    inked(c, roundedRect(6, 6, w - 12.f, h - 12.f, 40),
          linearGradient({0, 0}, {0, static_cast<float>(h)},
                         Gradient({{0.f, hex(0xfff2cc)}, {0.5f, hex(0xf6dca0)}, {1.f, hex(0xe8c47a)}})),
          kPanelLine);
    // The curves end 6 + 40 = 46 pixels from the edge for the panel and 20 + 28 = 48 for the rim,
    // which keeps them inside the 60-pixel corners that do not stretch.
    c.fill(outline(roundedRect(20, 20, w - 40.f, h - 40.f, 28), 4.f), hex(0xc8862a, 0.9f));
    return c;
}

// A ribbon banner behind a title.
Canvas banner(int w, int h, Rgba colour) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // The tails go first: each reaches 40 pixels in while the body starts at 30, so the body hides
    // the joint.
    inked(c, polygon({{4, fh * 0.2f}, {40, fh * 0.2f}, {40, fh * 0.8f}, {4, fh * 0.8f}, {20, fh * 0.5f}}),
          solid(lerp(colour, hex(0x000000), 0.25f)), kPanelLine);
    inked(c,
          polygon({{fw - 4, fh * 0.2f},
                   {fw - 40, fh * 0.2f},
                   {fw - 40, fh * 0.8f},
                   {fw - 4, fh * 0.8f},
                   {fw - 20, fh * 0.5f}}),
          solid(lerp(colour, hex(0x000000), 0.25f)), kPanelLine);
    inked(c, roundedRect(30, 6, fw - 60, fh - 12, 18), shade(colour, {fw * 0.4f, 10}, fw * 0.6f), kPanelLine);
    // The highlight is fw - 92 wide, so a banner has to be wider than 92 pixels.
    c.fill(roundedRect(46, 14, fw - 92, 10, 5), rgba(1, 1, 1, 0.3f));
    return c;
}

Canvas title(const std::string& text, Rgba top, Rgba bottom) {
    return lettering(text, 56.f, top, bottom, 8.f, 4.f);
}

// Goods icons, 70 pixels, drawn large and clear for the shop lines and the tips.
Canvas coinIcon() {
    constexpr int s = 70;
    Canvas c(s, s);
    inked(c, circle(35, 35, 28), shade(hex(0xffc41a), {25, 22}, 38), kInk);
    c.fill(outline(circle(35, 35, 20), 3.f), hex(0xb87a0a, 0.85f));
    c.fill(star(35, 36, 12, 5, 5), hex(0xfff2a0));
    gloss(c, {25, 21}, 8, 5, 0.8f);
    return c;
}

Canvas shieldIcon() {
    constexpr int s = 70;
    Canvas c(s, s);
    inked(c, shieldOutline(35, 36, 2.1f), shade(hex(0x2a9aff), {26, 22}, 40), kInk);
    c.fill(outline(shieldOutline(35, 36, 1.45f), 3.f), hex(0xe0f6ff, 0.9f));
    gloss(c, {27, 22}, 7, 4, 0.7f);
    return c;
}

Canvas skillIcon(Rgba colour) {
    constexpr int s = 70;
    Canvas c(s, s);
    inked(c, circle(35, 35, 29), shade(colour, {25, 22}, 40), kInk);
    inked(c, star(35, 37, 22, 9, 5), shade(hex(0xfff0a0), {30, 28}, 20), kThinInk);
    gloss(c, {24, 20}, 7, 4, 0.7f);
    return c;
}

Canvas heartIcon() {
    constexpr int s = 70;
    Canvas c(s, s);
    inked(c, heart(s), shade(hex(0xff3a5a), {24, 22}, 40), kInk);
    gloss(c, {24, 22}, 7, 4, 0.8f);
    return c;
}

Canvas giftBox() {
    constexpr int w = 200, h = 180;
    Canvas c(w, h);
    inked(c, roundedRect(24, 70, 152, 100, 12), shade(hex(0xc040ff), {70, 90}, 120), kPanelLine);
    inked(c, roundedRect(14, 46, 172, 36, 10), shade(hex(0xd870ff), {70, 52}, 120), kPanelLine);
    // The ribbon runs from the lid's top at 46 down to 170, the bottom of the box, so it must
    // follow both.
    c.fill(rect(88, 46, 24, 124), hex(0xffd84a));
    inked(c, ellipse(76, 34, 26, 16, -25), solid(hex(0xffd84a)), kInk);
    inked(c, ellipse(124, 34, 26, 16, 25), solid(hex(0xffd84a)), kInk);
    gloss(c, {60, 96}, 20, 8, 0.5f);
    return c;
}

// A soft round glow for blinking lights.
Canvas glow(int size, Rgba colour) {
    Canvas c(size, size);
    const float r = size * 0.5f;
    c.fill(circle(r, r, r),
           radialGradient({r, r}, r, r, Gradient({{0.f, colour}, {1.f, faded(colour, 0.f)}})));
    return c;
}

}  // namespace menuart
