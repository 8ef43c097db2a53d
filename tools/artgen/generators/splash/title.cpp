// The title logo (its picture, the stencil the glare runs through, the glare) and the
// "tap to start" hint.
#include "artkit/Cartoon.h"
#include "artkit/Filters.h"
#include "artkit/Save.h"
#include "artkit/Text.h"

using namespace artkit;

namespace {

constexpr int kWidth = 600, kHeight = 280;
// The title's picture is shown 17 px above its stencil; the stencil's letters are extruded
// down by as much, so the extrusion shows under the letters and the glare covers both.
constexpr int kLift = 17;
const char* kTitle = "ZUNA";
const char* kSubtitle = "空战英雄";

Path titleLetters(float liftY) {
    return defaultFont().centredText(kTitle, 190.f, kWidth * 0.5f, 178.f - liftY, 6.f);
}

Shape fattened(const Path& letters, float extra) {
    return united({letters.shape(), letters.stroke(extra)});
}

Canvas titlePicture() {
    Canvas c(kWidth, kHeight);
    Path letters = titleLetters(kLift);
    // Ribbon under the letters with the subtitle.
    Path ribbon;
    ribbon.moveTo(110, 188).quadTo(300, 173, 490, 188).lineTo(478, 250).quadTo(300, 236, 122, 250).close();
    Path tailL, tailR;
    tailL.moveTo(120, 200).lineTo(60, 210).lineTo(85, 233).lineTo(62, 260).lineTo(130, 250).close();
    tailR.moveTo(480, 200).lineTo(540, 210).lineTo(515, 233).lineTo(538, 260).lineTo(470, 250).close();
    Ink ribbonInk{hex(0x2a0b1e), 8.f};
    inked(c, tailL.shape(), solid(hex(0x9c1836)), ribbonInk);
    inked(c, tailR.shape(), solid(hex(0x9c1836)), ribbonInk);
    inked(c, ribbon.shape(),
          linearGradient({0, 178}, {0, 250}, Gradient({{0.f, hex(0xff4d5e)}, {1.f, hex(0xb3122f)}})),
          ribbonInk);
    Path sub = defaultFont().centredText(kSubtitle, 44.f, kWidth * 0.5f, 234.f, 10.f);
    c.fill(sub.stroke(7.f), hex(0x5a0818));
    c.fill(fattened(sub, 1.5f),
           linearGradient({0, 200}, {0, 238}, Gradient({{0.f, hex(0xfffbe6)}, {1.f, hex(0xffd36b)}})));

    // The letters: dark ink, a light rim, the golden body, then a gloss over the top half.
    Shape body = fattened(letters, 10.f);
    c.fill(outline(body, 22.f), hex(0x2a0b1e));
    c.fill(outline(body, 8.f), hex(0xfff2c4));
    Paint gold = linearGradient(
        {0, 30}, {0, 165},
        Gradient(
            {{0.f, hex(0xfffbe8)}, {0.35f, hex(0xffd75a)}, {0.62f, hex(0xff9a1f)}, {1.f, hex(0xd8420f)}}));
    c.fill(body, gold);
    Canvas shine(kWidth, kHeight);
    shine.fill(body, rgba(1, 1, 1, 0.45f));
    shine.maskWith(rect(0, 0, kWidth, 92));
    gaussianBlur(shine, 1.5f);
    c.draw(shine, 0, 0, BlendMode::Screen);
    Canvas halo = glow(c, 10.f, hex(0xffb347), 0.6f);
    Canvas out(kWidth, kHeight);
    out.draw(halo, 0, 0, BlendMode::Additive);
    out.draw(c, 0, 0);
    return out;
}

Canvas titleStencil() {
    Canvas c(kWidth, kHeight);
    for (int depth = 0; depth <= kLift; ++depth) {
        float k = static_cast<float>(depth) / kLift;
        Shape slab = fattened(titleLetters(static_cast<float>(depth)), 10.f);
        Shape inkBand = outline(slab, 22.f);
        Rgba tone = lerp(hex(0x2a0604), hex(0x7a2208), k);
        c.fill(united({slab, inkBand}), tone);
    }
    return c;
}

// A slanted band of light, brightest in the middle.
Canvas glare() {
    constexpr int w = 170, h = 420;
    Canvas c(w, h);
    Path band;
    band.moveTo(70, 0).lineTo(130, 0).lineTo(100, h).lineTo(40, h).close();
    c.fill(band.shape(), rgba(1, 1, 1, 0.8f));
    Path thin;
    thin.moveTo(140, 0).lineTo(158, 0).lineTo(128, h).lineTo(110, h).close();
    c.fill(thin.shape(), rgba(1, 1, 1, 0.55f));
    gaussianBlur(c, 7.f);
    return c;
}

Canvas tapHint() {
    Canvas c(480, 90);
    Path text = defaultFont().centredText("点击屏幕开始游戏", 46.f, 240.f, 62.f, 4.f);
    Canvas letters(480, 90);
    letters.fill(text.stroke(9.f), hex(0x3a0d2e));
    letters.fill(united({text.shape(), text.stroke(1.f)}),
                 linearGradient({0, 20}, {0, 66}, Gradient({{0.f, hex(0xffffff)}, {1.f, hex(0xffe07a)}})));
    c.draw(glow(letters, 8.f, hex(0xff8a3d), 0.9f), 0, 0, BlendMode::Additive);
    c.draw(letters, 0, 0);
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        if (!defaultFont().loaded()) return out.fail("no font for the lettering");
        savePng(out, "FirstUIRes/spriteWidget1.png", titlePicture());
        savePng(out, "FirstUIRes/ImgLogo.png", titleStencil());
        savePng(out, "FirstUIRes/Sptigeguang.png", glare());
        savePng(out, "FirstUIRes/tips.png", tapHint());
    });
}
