// The upgrade screen's pictures: the panel and its title, the six line plates (plain and
// chosen) with the icons of what each line raises, the grade stars, the marker of a line that can
// still go up, the detail box with its price digits and the upgrade button, and the flash over a
// line that went up a grade.
#include <string>

#include "MenuArt.h"
#include "artkit/Save.h"
#include "artkit/Text.h"

using namespace menuart;

namespace {

// The line plates: drawn inside a margin that leaves room for the chosen plate's halo.
constexpr int kPlateW = 640, kPlateH = 132, kPlateMargin = 10;
constexpr int kIconSize = 100;

Shape plateShape() {
    return roundedRect(kPlateMargin, kPlateMargin, kPlateW - 2.f * kPlateMargin, kPlateH - 2.f * kPlateMargin,
                       26);
}

// The box on the right of a plate that holds the grade.
Shape gradeWell() {
    return roundedRect(462, 24, 110, 84, 16);
}

Canvas linePlate() {
    Canvas c(kPlateW, kPlateH);
    inked(c, plateShape(),
          linearGradient({0, 10}, {0, 122},
                         Gradient({{0.f, hex(0xfffbec)}, {0.55f, hex(0xf7e3b4)}, {1.f, hex(0xe9c98a)}})),
          Ink{kPanelInk, 5.f});
    c.fill(roundedRect(28, 18, kPlateW - 56.f, 8, 4), rgba(1, 1, 1, 0.45f));
    c.fill(gradeWell(), hex(0xc8964a, 0.35f));
    c.fill(outline(gradeWell(), 2.5f), hex(0x9a6424, 0.6f));
    return c;
}

// The chosen plate: warmer, with a gold rim and a halo.
Canvas chosenPlate() {
    Canvas plate(kPlateW, kPlateH);
    inked(plate, plateShape(),
          linearGradient({0, 10}, {0, 122},
                         Gradient({{0.f, hex(0xfffbd0)}, {0.5f, hex(0xffe27a)}, {1.f, hex(0xffb83a)}})),
          Ink{hex(0x6a3206), 5.f});
    plate.fill(outline(roundedRect(20, 20, kPlateW - 40.f, kPlateH - 40.f, 18), 4.f), hex(0xffffff, 0.75f));
    plate.fill(roundedRect(28, 18, kPlateW - 56.f, 8, 4), rgba(1, 1, 1, 0.55f));
    plate.fill(gradeWell(), hex(0xb8641a, 0.35f));
    plate.fill(outline(gradeWell(), 2.5f), hex(0x8a4410, 0.6f));
    return haloed(plate, hex(0xffc41a), 5.f, 1.4f);
}

// A navy medallion with a gold rim that every line's emblem sits on.
Canvas medallion() {
    Canvas c(kIconSize, kIconSize);
    inked(c, circle(50, 50, 44), shade(hex(0x34408a), {38, 34}, 62), Ink{kPanelInk, 5.f});
    c.fill(outline(circle(50, 50, 37), 4.f), hex(0xffc84a));
    return c;
}

// Line 1, the main weapon: the player's fighter firing its twin guns.
Canvas weaponIcon() {
    Canvas c = medallion();
    for (float x : {35.f, 65.f}) {
        c.fill(roundedRect(x - 5, 14, 10, 22, 5), hex(0xff9a1a, 0.5f));
        inked(c, roundedRect(x - 3, 17, 6, 16, 3), solid(hex(0xfff07a)), Ink{hex(0xc8500a), 1.5f});
    }
    const Paint hull = shade(hex(0xc8d8f0), {44, 46}, 40);
    inked(c, polygon({{45, 48}, {15, 68}, {17, 75}, {45, 65}, {55, 65}, {83, 75}, {85, 68}, {55, 48}}), hull,
          kThinInk);
    inked(c, polygon({{45, 73}, {33, 85}, {35, 89}, {50, 84}, {65, 89}, {67, 85}, {55, 73}}), hull, kThinInk);
    Path body;
    body.moveTo(50, 24)
        .quadTo(57, 34, 57, 50)
        .lineTo(55, 82)
        .lineTo(45, 82)
        .lineTo(43, 50)
        .quadTo(43, 34, 50, 24);
    inked(c, body.close().shape(), shade(hex(0xe8f0ff), {47, 40}, 30), kThinInk);
    inked(c, ellipse(50, 45, 3.5f, 8), shade(hex(0x3ad8ff), {49, 41}, 8), Ink{hex(0x140c24), 1.5f});
    return c;
}

// Line 2, the screen-clear skill: a lightning bolt on a burst.
Canvas skillLineIcon() {
    Canvas c = medallion();
    c.fill(star(50, 50, 36, 16, 8, 22.5f), hex(0xff5a1a, 0.7f));
    inked(c, polygon({{58, 14}, {30, 54}, {47, 54}, {40, 86}, {72, 42}, {54, 42}, {64, 14}}),
          shade(hex(0xfff05a), {48, 40}, 40), kThinInk);
    return c;
}

// Line 3, the gold bonus: a stack of coins with a rising arrow.
Canvas goldLineIcon() {
    Canvas c = medallion();
    for (int k = 0; k < 3; ++k) {
        const float y = 72.f - 12.f * k;
        inked(c, ellipse(42, y + 5, 22, 9), solid(hex(0xb87a0a)), kThinInk);
        inked(c, ellipse(42, y, 22, 9), shade(hex(0xffc41a), {36, y - 4}, 20), kThinInk);
    }
    c.fill(star(42, 48, 6, 2.5f, 5), hex(0xfff2a0));
    inked(c, polygon({{66, 70}, {78, 70}, {78, 50}, {88, 50}, {72, 30}, {56, 50}, {66, 50}}),
          shade(hex(0x5aff6a), {68, 44}, 24), kThinInk);
    return c;
}

// Lines 4 to 6, the weapon colours whose cards they strengthen: a glowing ball of the colour.
Canvas ballIcon(Rgba colour) {
    Canvas c = medallion();
    Canvas orb = glowingOrb(100, 27, colour, 3.f);
    c.draw(orb, 0, 0);
    return c;
}

Canvas gradeStar(bool lit) {
    constexpr int s = 32;
    Canvas c(s, s);
    if (lit) {
        inked(c, star(16, 17, 14, 6.5f, 5), shade(hex(0xffd21a), {13, 12}, 16), kThinInk);
        gloss(c, {12, 11}, 3, 2, 0.8f);
    } else {
        inked(c, star(16, 17, 14, 6.5f, 5), solid(hex(0xa08a6a, 0.55f)), Ink{hex(0x6a5030, 0.8f), 2.f});
    }
    return c;
}

// The marker of a line that can still go up: a green arrow.
Canvas upSign() {
    constexpr int w = 46, h = 56;
    Canvas c(w, h);
    inked(c, polygon({{15, 52}, {31, 52}, {31, 28}, {43, 28}, {23, 4}, {3, 28}, {15, 28}}),
          shade(hex(0x4ae85a), {18, 18}, 36), kInk);
    gloss(c, {19, 20}, 3, 6, 0.8f, 0.f);
    return c;
}

Canvas detailBox() {
    constexpr int w = 620, h = 220;
    Canvas c(w, h);
    inked(c, roundedRect(6, 6, w - 12.f, h - 12.f, 28),
          linearGradient({0, 0}, {0, static_cast<float>(h)},
                         Gradient({{0.f, hex(0x7a4a1e)}, {1.f, hex(0x4a2a10)}})),
          kPanelLine);
    c.fill(outline(roundedRect(18, 18, w - 36.f, h - 36.f, 20), 3.f), hex(0xffc84a, 0.7f));
    return c;
}

Canvas priceBox() {
    constexpr int w = 280, h = 72;
    Canvas c(w, h);
    inked(c, roundedRect(4, 4, w - 8.f, h - 8.f, 32), solid(hex(0x1e1006, 0.75f)),
          Ink{hex(0xffc84a, 0.8f), 3.f});
    return c;
}

// The rule between the chosen line's effect and its price.
Canvas divider() {
    constexpr int w = 500, h = 8;
    Canvas c(w, h);
    c.fill(
        roundedRect(0, 3, w, 2, 1),
        linearGradient(
            {0, 0}, {static_cast<float>(w), 0},
            Gradient({{0.f, hex(0xffc84a, 0.f)}, {0.5f, hex(0xffc84a, 0.6f)}, {1.f, hex(0xffc84a, 0.f)}})));
    return c;
}

// The price digits 0 to 9 in one strip, for a TextAtlas.
Canvas priceDigits() {
    constexpr int cw = 24, ch = 42;
    Canvas c(cw * 10, ch);
    for (int i = 0; i < 10; ++i) {
        const float cx = cw * (i + 0.5f);
        Shape glyph = defaultFont().centredText(std::to_string(i), 35.f, cx, 35.f).shape();
        c.fill(outline(glyph, 6.f), hex(0x140c24));
        c.fill(glyph,
               linearGradient({0, 8}, {0, 35}, Gradient({{0.f, hex(0xffffff)}, {1.f, hex(0xffc41a)}})));
    }
    return c;
}

Canvas backButton() {
    Shape arrow = polygon({{22, 48}, {48, 24}, {48, 38}, {72, 38}, {72, 58}, {48, 58}, {48, 72}});
    return roundButton(hex(0xff9a1a), arrow, hex(0xffffff), 96);
}

// The flash over a line that went up: a warm light the shape of a plate.
Canvas plateFlash() {
    Canvas light(kPlateW, kPlateH);
    light.fill(plateShape(), hex(0xfff4c0, 0.55f));
    Canvas c(kPlateW, kPlateH);
    c.draw(glow(light, 6.f, hex(0xffe070), 1.2f), 0, 0);
    c.draw(light, 0, 0);
    c.fill(outline(plateShape(), 5.f), hex(0xffffff, 0.9f));
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        if (!defaultFont().loaded()) return out.fail("no font for the upgrade screen's lettering");
        const std::string dir = "ccsRes/resUpgrade/";
        savePng(out, dir + "panel.png", parchment(240, 240));
        savePng(out, dir + "banner.png", banner(460, 100, hex(0xe8402a)));
        savePng(out, dir + "title.png", title("强化升级"));
        savePng(out, dir + "btnBack.png", backButton());

        savePng(out, dir + "itemPlate.png", linePlate());
        savePng(out, dir + "itemPlateOn.png", chosenPlate());
        savePng(out, dir + "iconWeapon.png", weaponIcon());
        savePng(out, dir + "iconSkill.png", skillLineIcon());
        savePng(out, dir + "iconGold.png", goldLineIcon());
        savePng(out, dir + "iconRed.png", ballIcon(hex(0xff3a3a)));
        savePng(out, dir + "iconBlue.png", ballIcon(hex(0x3a8aff)));
        savePng(out, dir + "iconYellow.png", ballIcon(hex(0xffc81a)));
        savePng(out, dir + "starOn.png", gradeStar(true));
        savePng(out, dir + "starOff.png", gradeStar(false));
        savePng(out, dir + "sign.png", upSign());

        savePng(out, dir + "detailBg.png", detailBox());
        savePng(out, dir + "divider.png", divider());
        savePng(out, dir + "priceBg.png", priceBox());
        savePng(out, dir + "numPrice.png", priceDigits());
        savePng(out, dir + "btnUpgrade.png", pillButton("升级", hex(0x3ac04a), 250, 100, kPanelLine));

        savePng(out, "roleImg/ImgUpgradeFlash.png", plateFlash());
    });
}
