// The widgets' pictures: panels, buttons and titles with Chinese lettering, the goods icons of
// the shop's lines and the reward tips, and the tutorial's bubble and arrow.
#include <string>

#include "../battle/BattleArt.h"
#include "artkit/Save.h"
#include "artkit/Text.h"

using namespace battleart;

namespace {

const Rgba kPanelInk = hex(0x2a1a08);
const Ink kPanelLine{kPanelInk, 6.f};

// A parchment panel with a gold rim; nine-sliced by the layouts (corners of 60).
Canvas parchment(int w, int h) {
    Canvas c(w, h);
    inked(c, roundedRect(6, 6, w - 12.f, h - 12.f, 40),
          linearGradient({0, 0}, {0, static_cast<float>(h)},
                         Gradient({{0.f, hex(0xfff2cc)}, {0.5f, hex(0xf6dca0)}, {1.f, hex(0xe8c47a)}})),
          kPanelLine);
    c.fill(outline(roundedRect(20, 20, w - 40.f, h - 40.f, 28), 4.f), hex(0xc8862a, 0.9f));
    return c;
}

// A ribbon banner behind a title.
Canvas banner(int w, int h, Rgba colour) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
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
    c.fill(roundedRect(46, 14, fw - 92, 10, 5), rgba(1, 1, 1, 0.3f));
    return c;
}

Canvas title(const std::string& text, Rgba top = hex(0xfff4a0), Rgba bottom = hex(0xff8a1a)) {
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

// The revive's emblem: a gold star on a blue medal, with a glint the widget blinks on it.
Canvas reviveEmblem() {
    constexpr int s = 220;
    Canvas c(s, s);
    inked(c, circle(110, 110, 96), shade(hex(0x3a4ac8), {80, 70}, 140), kPanelLine);
    inked(c, star(110, 114, 70, 30, 5), shade(hex(0xffd84a), {96, 90}, 60), kInk);
    c.fill(outline(circle(110, 110, 82), 4.f), hex(0xffffff, 0.5f));
    return c;
}

Canvas eyeGlint() {
    constexpr int s = 60;
    Canvas c(s, s);
    c.fill(star(30, 30, 28, 5, 4), hex(0xffffff));
    c.fill(circle(30, 30, 6), hex(0xfffbe0));
    return c;
}

// A speech bubble for the tutorial's words.
Canvas bubble() {
    constexpr int w = 560, h = 200;
    Canvas c(w, h);
    inked(c, roundedRect(6, 6, w - 12.f, h - 12.f, 36), solid(hex(0xfff8e0)), kPanelLine);
    c.fill(outline(roundedRect(18, 18, w - 36.f, h - 36.f, 26), 3.f), hex(0xffb01a, 0.8f));
    return c;
}

// The tutorial's arrow, pointing down; the overlay flips it to point up.
Canvas arrow() {
    constexpr int w = 90, h = 120;
    Canvas c(w, h);
    inked(c, polygon({{28, 4}, {62, 4}, {62, 60}, {86, 60}, {45, 114}, {4, 60}, {28, 60}}),
          shade(hex(0xffd84a), {40, 30}, 80), kInk);
    return c;
}

Canvas weaponFrame() {
    constexpr int s = 150;
    Canvas c(s, s);
    inked(c, roundedRect(6, 6, s - 12.f, s - 12.f, 24), solid(hex(0x1a1446, 0.75f)), kInk);
    c.fill(outline(roundedRect(14, 14, s - 28.f, s - 28.f, 18), 3.f), hex(0xffd84a, 0.9f));
    return c;
}

Canvas tipBackground() {
    constexpr int w = 560, h = 84;
    Canvas c(w, h);
    c.fill(roundedRect(0, 4, w, h - 8.f, 38), linearGradient({0, 0}, {static_cast<float>(w), 0},
                                                             Gradient({{0.f, hex(0x140c24, 0.f)},
                                                                       {0.2f, hex(0x140c24, 0.8f)},
                                                                       {0.8f, hex(0x140c24, 0.8f)},
                                                                       {1.f, hex(0x140c24, 0.f)}})));
    c.fill(rect(60, 4, w - 120.f, 3), hex(0xffd84a, 0.8f));
    c.fill(rect(60, h - 7.f, w - 120.f, 3), hex(0xffd84a, 0.8f));
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        if (!defaultFont().loaded()) return out.fail("no font for the widgets' lettering");
        // Goods icons.
        const std::string shop = "ccsRes/resShopLayer/";
        savePng(out, shop + "ImgGold1.png", coinIcon());
        savePng(out, shop + "ImgHuDun1.png", shieldIcon());
        savePng(out, shop + "ImgDazhao.png", skillIcon(hex(0xff5a1a)));
        savePng(out, shop + "mfw37.png", skillIcon(hex(0xd83aff)));
        savePng(out, shop + "ImgLife1.png", heartIcon());
        savePng(out, "Image/item_reward_bg.png", tipBackground());

        // The revive offer.
        const std::string revive = "ccsRes/resBuyFuHuo/";
        savePng(out, revive + "panel.png", parchment(600, 640));
        savePng(out, revive + "banner.png", banner(460, 100, hex(0xe8402a)));
        savePng(out, revive + "title.png", title("原地复活"));
        savePng(out, revive + "emblem.png", reviveEmblem());
        savePng(out, revive + "flash.png", glow(320, hex(0xfff4a0)));
        savePng(out, revive + "glint.png", eyeGlint());
        savePng(out, revive + "btnFuHuo.png", pillButton("立即复活", hex(0x3ac04a), 340, 110, kPanelLine));
        savePng(out, revive + "btnClose.png", closeButton(80));

        // The goods information screen.
        const std::string goods = "ccsRes/resShowGoods/";
        savePng(out, goods + "panel.png", parchment(240, 240));
        savePng(out, goods + "titleBg.png", banner(480, 100, hex(0xc040ff)));
        savePng(out, goods + "titleNewPack.png", title("新手礼包"));
        savePng(out, goods + "pack.png", giftBox());
        savePng(out, goods + "btnBuy.png", pillButton("购买", hex(0xff9a1a), 300, 100, kPanelLine));
        savePng(out, goods + "priceBg.png", banner(300, 70, hex(0x8a5a2a)));
        savePng(out, goods + "btnClose.png", closeButton(80));
        savePng(out, "roleImg/ImgOverflowPack.png", title("超值礼包"));
        savePng(out, "roleImg/ImgTyrantPack.png", title("土豪礼包"));
        savePng(out, "roleImg/ImgBuyGold.png", title("购买金币"));
        savePng(out, "roleImg/ImgBuyShield.png", title("购买护盾"));
        savePng(out, "roleImg/ImgBuyDaZhao.png", title("购买必杀"));

        // The message box.
        const std::string box = "ccsRes/resGameWidget/";
        savePng(out, box + "panel.png", parchment(560, 420));
        savePng(out, box + "btnConfirm.png", pillButton("确定", hex(0x3ac04a), 300, 100, kPanelLine));
        savePng(out, box + "btnClose.png", closeButton(80));

        // The tutorial overlay.
        const std::string help = "ccsRes/resHelpFeq/";
        savePng(out, help + "bubble.png", bubble());
        savePng(out, help + "arrow.png", arrow());
        savePng(out, help + "kuang.png", weaponFrame());
        savePng(out, help + "flash.png", glow(160, hex(0xfff4a0)));
    });
}
