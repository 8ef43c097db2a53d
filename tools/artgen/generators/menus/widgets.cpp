// The widgets' pictures: panels, buttons and titles with Chinese lettering, the goods icons of
// the shop's lines and the reward tips, and the tutorial's bubble and arrow.
#include <string>

#include "MenuArt.h"
#include "artkit/Save.h"
#include "artkit/Text.h"

using namespace menuart;

namespace {

// The revive's emblem: a gold star on a blue medal, with a glint the widget blinks on it.
Canvas reviveEmblem() {
    constexpr int s = 220;
    Canvas c(s, s);
    // The medal's radius of 96 in a 220 canvas leaves 14 pixels on each side for the ink line
    // around it; a larger circle must bring a larger canvas or the line is cut off.
    inked(c, circle(110, 110, 96), shade(hex(0x3a4ac8), {80, 70}, 140), kPanelLine);
    // The star sits 4 pixels below the medal's centre. Its points reach at most 74 from that
    // centre (70 + 4), so they stay inside the white ring drawn next at radius 82.
    inked(c, star(110, 114, 70, 30, 5), shade(hex(0xffd84a), {96, 90}, 60), kInk);
    c.fill(outline(circle(110, 110, 82), 4.f), hex(0xffffff, 0.5f));
    return c;
}

Canvas eyeGlint() {
    constexpr int s = 60;
    Canvas c(s, s);
    // The rays reach 28 from the centre of a 60 canvas, leaving 2 pixels spare, enough because no
    // ink line is added. The disc of radius 6 then covers the star's inner corners at radius 5,
    // giving the glint a round core.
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
    // The outline mirrors about x = 45 (28 and 62, 4 and 86), so a vertical flip keeps the tip in
    // the same column. The 4 to 6 pixels left at the edges are for the ink line.
    inked(c, polygon({{28, 4}, {62, 4}, {62, 60}, {86, 60}, {45, 114}, {4, 60}, {28, 60}}),
          shade(hex(0xffd84a), {40, 30}, 80), kInk);
    return c;
}

Canvas weaponFrame() {
    constexpr int s = 150;
    Canvas c(s, s);
    // The backing is filled at 0.75 alpha, so whatever lies behind the frame still shows through
    // it.
    inked(c, roundedRect(6, 6, s - 12.f, s - 12.f, 24), solid(hex(0x1a1446, 0.75f)), kInk);
    c.fill(outline(roundedRect(14, 14, s - 28.f, s - 28.f, 18), 3.f), hex(0xffd84a, 0.9f));
    return c;
}

Canvas tipBackground() {
    constexpr int w = 560, h = 84;
    Canvas c(w, h);
    // Both end stops keep the middle's colour and drop only its alpha, so the strip fades without
    // changing hue. Across 560 pixels it gains strength up to x = 112, holds 0.8 until 448, then
    // fades out.
    c.fill(roundedRect(0, 4, w, h - 8.f, 38), linearGradient({0, 0}, {static_cast<float>(w), 0},
                                                             Gradient({{0.f, hex(0x140c24, 0.f)},
                                                                       {0.2f, hex(0x140c24, 0.8f)},
                                                                       {0.8f, hex(0x140c24, 0.8f)},
                                                                       {1.f, hex(0x140c24, 0.f)}})));
    // The gold rules run from x = 60 to 500, clear of the 38 pixel rounded ends, so they lie on
    // the straight edges: rows 4 to 7 here and 77 to 80 below, within the strip's own 4 to 80.
    c.fill(rect(60, 4, w - 120.f, 3), hex(0xffd84a, 0.8f));
    c.fill(rect(60, h - 7.f, w - 120.f, 3), hex(0xffd84a, 0.8f));
    return c;
}

// A white four-pointed flash the screens blend additively over titles.
Canvas titleFlash() {
    constexpr int s = 160;
    // The glow's canvas is the base, and the star and core are painted over it. The core's radius
    // of 14 hides the star's inner corners at 8.
    Canvas c = glow(s, hex(0xffffff, 0.7f));
    c.fill(star(80, 80, 78, 8, 4), hex(0xffffff));
    c.fill(circle(80, 80, 14), hex(0xffffff));
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        // This check comes before the first save, so a run without a font fails with no picture
        // written instead of leaving a partial set.
        if (!defaultFont().loaded()) return out.fail("no font for the widgets' lettering");
        // Goods icons.
        const std::string shop = "ccsRes/resShopLayer/";
        savePng(out, shop + "ImgGold1.png", coinIcon());
        savePng(out, shop + "ImgHuDun1.png", shieldIcon());
        // The two skill icons are one drawing in two colours; a change to skillIcon alters both.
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
        // Each screen's directory gets its own copy of the close button, so resizing it here
        // leaves the goods screen and the message box as they are.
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

        savePng(out, "FirstUIRes/imgflash.png", titleFlash());

        // The tutorial overlay.
        const std::string help = "ccsRes/resHelpFeq/";
        savePng(out, help + "bubble.png", bubble());
        savePng(out, help + "arrow.png", arrow());
        savePng(out, help + "kuang.png", weaponFrame());
        savePng(out, help + "flash.png", glow(160, hex(0xfff4a0)));
    });
}
