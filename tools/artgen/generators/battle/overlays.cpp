// The battle's overlays: the level-passed screen (a burst of light, the four characters of
// "闯关成功", a light stroke and a glow) and the entries of the hidden debug menu.
#include <cmath>
#include <string>

#include "BattleArt.h"
#include "artkit/Save.h"
#include "artkit/Text.h"

using namespace battleart;

namespace {

// A burst of golden rays behind the words; the screen shows it at twice this size.
Canvas passedBurst() {
    constexpr int w = 360, h = 260;
    Canvas c(w, h);
    const Vec centre{w * 0.5f, h * 0.5f};
    for (int k = 0; k < 18; ++k) {
        const float a = k / 18.f * kTwoPi;
        const float spread = 0.07f;
        const float r = 200.f;
        c.fill(polygon({centre,
                        {centre.x + std::cos(a - spread) * r, centre.y + std::sin(a - spread) * r},
                        {centre.x + std::cos(a + spread) * r, centre.y + std::sin(a + spread) * r}}),
               faded(hex(0xffd84a), 0.35f));
    }
    c.fill(
        ellipse(centre.x, centre.y, 170, 120),
        radialGradient(
            centre, 170, 120,
            Gradient({{0.f, hex(0xfff4c0, 0.9f)}, {0.5f, hex(0xffb020, 0.4f)}, {1.f, hex(0xff8000, 0.f)}})));
    return c;
}

// One character of the words, gold on a dark ink line.
Canvas passedCharacter(const std::string& character) {
    return lettering(character, 120.f, hex(0xfff0a0), hex(0xff8a1a), 9.f, 0.f);
}

// The light stroke that sweeps across the words: bright in the middle, gone at both ends.
Canvas lightStroke() {
    constexpr int w = 300, h = 24;
    Canvas c(w, h);
    c.fillAll([](float x, float y) {
        const float along = 1.f - std::fabs(x - w * 0.5f) / (w * 0.5f);
        const float across = 1.f - std::fabs(y - h * 0.5f) / (h * 0.5f);
        return faded(lerp(hex(0xffd84a), hex(0xffffff), across), along * along * across);
    });
    gaussianBlur(c, 1.5f);
    return c;
}

Canvas glowDisc() {
    constexpr int s = 160;
    Canvas c(s, s);
    c.fill(circle(s * 0.5f, s * 0.5f, s * 0.5f), radialGradient({s * 0.5f, s * 0.5f}, s * 0.5f,
                                                                Gradient({{0.f, hex(0xffffff, 0.95f)},
                                                                          {0.35f, hex(0xfff0a0, 0.6f)},
                                                                          {1.f, hex(0xffb020, 0.f)}})));
    return c;
}

// A debug menu entry: a plain bar that its label is written on, from x 40.
Canvas menuEntry(Rgba colour) {
    constexpr int w = 260, h = 56;
    Canvas c(w, h);
    c.fill(roundedRect(2, 2, w - 4.f, h - 4.f, 10), faded(colour, 0.85f));
    c.fill(outline(roundedRect(2, 2, w - 4.f, h - 4.f, 10), 3.f), hex(0xffffff, 0.7f));
    c.fill(circle(22, h * 0.5f, 6), hex(0xffffff, 0.8f));
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        if (!defaultFont().loaded()) return out.fail("no font for the level-passed words");
        savePng(out, "Effect/passSuccee/bg.png", passedBurst());
        // Left to right: zhandou4, zhandou3, zhandou1, zhandou2.
        savePng(out, "Effect/passSuccee/zhandou4.png", passedCharacter("闯"));
        savePng(out, "Effect/passSuccee/zhandou3.png", passedCharacter("关"));
        savePng(out, "Effect/passSuccee/zhandou1.png", passedCharacter("成"));
        savePng(out, "Effect/passSuccee/zhandou2.png", passedCharacter("功"));
        savePng(out, "Effect/passSuccee/guang2.png", lightStroke());
        savePng(out, "Effect/passSuccee/glow_0.png", glowDisc());
        savePng(out, "menu/menuN.png", menuEntry(hex(0x2a3a7a)));
        savePng(out, "menu/menuD.png", menuEntry(hex(0x6a6a7a)));
    });
}
