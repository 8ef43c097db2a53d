// The battle's pause pictures: the settings panel with its title, switches and buttons, the
// big digits of the 3-2-1 countdown, and the disc of the skill button's cooldown.
#include <string>

#include "BattleArt.h"
#include "artkit/Save.h"
#include "artkit/Text.h"

using namespace battleart;

namespace {

// The body and switch box outlines and both pill buttons take this ink. The header band in panel()
// repeats the same value as a literal, so a change here leaves the band as it is.
const Rgba kPanelInk = hex(0x140c24);

Canvas panel() {
    constexpr int w = 560, h = 620;
    Canvas c(w, h);
    inked(c, roundedRect(8, 8, w - 16.f, h - 16.f, 36),
          linearGradient({0, 0}, {0, h},
                         Gradient({{0.f, hex(0x4a3aa8)}, {0.35f, hex(0x30267a)}, {1.f, hex(0x1a1446)}})),
          Ink{kPanelInk, 7.f});
    c.fill(outline(roundedRect(22, 22, w - 44.f, h - 44.f, 26), 3.f), hex(0xffd84a, 0.85f));
    // The header band behind the title.
    c.fill(roundedRect(40, 36, w - 80.f, 84, 20), hex(0x140c24, 0.35f));
    // The two rows of switches sit on lighter strips.
    for (float y : {150.f, 270.f}) c.fill(roundedRect(48, y, w - 96.f, 100, 22), hex(0xffffff, 0.08f));
    return c;
}

Canvas musicIcon() {
    constexpr int s = 72;
    Canvas c(s, s);
    Shape note = united({ellipse(24, 52, 10, 8, -20), ellipse(50, 46, 10, 8, -20), rect(30, 14, 6, 38),
                         rect(56, 10, 6, 36), polygon({{30, 14}, {62, 6}, {62, 16}, {30, 24}})});
    inked(c, note, shade(hex(0x8ae8ff), {28, 20}, 50), kInk);
    return c;
}

Canvas soundIcon() {
    constexpr int s = 72;
    Canvas c(s, s);
    Shape speaker = united({rect(10, 26, 14, 20), polygon({{24, 26}, {40, 12}, {40, 60}, {24, 46}})});
    inked(c, speaker, shade(hex(0xffd84a), {20, 20}, 40), kInk);
    // The control point lies r to the right, but a quadratic curve gets only half way to it: the
    // waves bulge to x 52 and 57. Vertically the larger one spans 14 to 58, inside the 72 px
    // picture.
    for (float r : {12.f, 22.f}) {
        Path wave;
        wave.moveTo(46, 36 - r).quadTo(46 + r, 36, 46, 36 + r);
        inked(c, wave.stroke(4.f), solid(hex(0xffd84a)), kThinInk);
    }
    return c;
}

Canvas checkBackground() {
    constexpr int s = 76;
    Canvas c(s, s);
    inked(c, roundedRect(6, 6, s - 12.f, s - 12.f, 14), shade(hex(0x2a2a4a), {22, 20}, 60),
          Ink{kPanelInk, 5.f});
    c.fill(outline(roundedRect(14, 14, s - 28.f, s - 28.f, 9), 2.f), hex(0x8a8ac8, 0.6f));
    return c;
}

// The canvas has the same 76 px side as checkBackground(), so the two line up when laid on each
// other. The stroke's points run from 18 to 60, within the box's inner line at 14 to 62.
Canvas checkTick() {
    constexpr int s = 76;
    Canvas c(s, s);
    Path tick;
    tick.moveTo(18, 38).lineTo(32, 54).lineTo(60, 18);
    inked(c, tick.stroke(10.f), shade(hex(0x5aff6a), {30, 30}, 40), kInk);
    return c;
}

Canvas countdownDigit(int n) {
    return lettering(std::to_string(n), 96.f, hex(0xfff4a0), hex(0xff8a1a), 9.f);
}

// Tinted dark and swept away by the cooldown, so it is drawn plain white.
Canvas cooldownDisc() {
    // A radius of 49 around the centre at 55 leaves a clear margin of 6 px on each side.
    constexpr int s = 110;
    Canvas c(s, s);
    c.fill(circle(55, 55, 49), hex(0xffffff));
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        // Tested before the first picture is saved, so a run without a font stops here instead of
        // leaving a set with only some of its files.
        if (!defaultFont().loaded()) return out.fail("no font for the settings' lettering");
        // The file names are appended directly, so the closing slash has to stay.
        const std::string dir = "ccsRes/resSettingLayer/";
        savePng(out, dir + "panel.png", panel());
        savePng(out, dir + "title.png", lettering("游戏设置", 58.f, hex(0xfff4a0), hex(0xffa01a), 8.f, 3.f));
        savePng(out, dir + "labelMusic.png", lettering("音乐", 42.f, hex(0xffffff), hex(0x9ad8ff), 6.f));
        savePng(out, dir + "labelSound.png", lettering("音效", 42.f, hex(0xffffff), hex(0xffe08a), 6.f));
        savePng(out, dir + "iconMusic.png", musicIcon());
        savePng(out, dir + "iconSound.png", soundIcon());
        savePng(out, dir + "checkBg.png", checkBackground());
        savePng(out, dir + "checkTick.png", checkTick());
        savePng(out, dir + "btnContinue.png",
                pillButton("继续游戏", hex(0x3ac04a), 320, 96, Ink{kPanelInk, 5.f}));
        savePng(out, dir + "btnExit.png",
                pillButton("退出游戏", hex(0xd8402a), 320, 96, Ink{kPanelInk, 5.f}));
        savePng(out, dir + "btnClose.png", closeButton(76));
        // The file name and the drawn digit come from the same n, so 3.png shows a 3.
        for (int n = 1; n <= 3; ++n)
            savePng(out, "Effect/pause/" + std::to_string(n) + ".png", countdownDigit(n));
        savePng(out, "ccsRes/resTaskLayer/renwu5.png", cooldownDisc());
    });
}
