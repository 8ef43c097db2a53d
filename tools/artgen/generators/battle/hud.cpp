// The battle's HUD and boss pictures: the small and the boss health bars, the "+1" of a pickup,
// the boss warning, the rating banner with its letters and words, the skill caption, the
// falling stones of a boss time-out, and the pieces of the HUD layout (buttons, life icon,
// digits, marks, the gold coin).
#include <cmath>
#include <string>

#include "BattleArt.h"
#include "artkit/Noise.h"
#include "artkit/Save.h"
#include "artkit/Text.h"

using namespace battleart;

namespace {

Canvas whiteBar(int w, int h) {
    Canvas c(w, h);
    // The half-point inset leaves room for smooth edges, and the radius is half the inset height,
    // so the ends are full half circles: 64 by 9 gives a 63 by 8 bar with radius 4.
    c.fill(roundedRect(0.5f, 0.5f, w - 1.f, h - 1.f, h * 0.5f - 0.5f), hex(0xffffff));
    return c;
}

Canvas bossBarFrame() {
    constexpr int w = 600, h = 56;
    Canvas c(w, h);
    inked(c, roundedRect(30, 12, w - 40.f, 30, 12), metal(0, w, hex(0x4a4a5a)), kInk);
    // The dark slot is 544 by 20, which takes the 540 by 20 picture from bossBar with 2 to spare
    // at each end. A change to either size has to be matched in the other.
    c.fill(roundedRect(38, 17, w - 56.f, 20, 8), hex(0x140c18));
    for (float x : {60.f, w - 30.f}) c.fill(circle(x, 27, 3), hex(0xc8c8d8));
    return c;
}

// The colour is pure at mid-height, lighter above and darker below, so one base colour is enough
// for each bar and all bars share one size.
Canvas bossBar(Rgba colour) {
    constexpr int w = 540, h = 20;
    Canvas c(w, h);
    c.fill(roundedRect(0, 0, w, h, 8),
           linearGradient(
               {0, 0}, {0, h},
               Gradient({{0.f, lighter(colour, 0.5f)}, {0.5f, colour}, {1.f, darker(colour, 0.35f)}})));
    c.fill(roundedRect(4, 2, w - 8.f, 5, 2.5f), rgba(1, 1, 1, 0.4f));
    return c;
}

Canvas bossHead() {
    constexpr int s = 64;
    Canvas c(s, s);
    inked(c, circle(32, 32, 28), shade(hex(0xc8303a), {24, 22}, 40), kInk);
    Rgba bone = hex(0xf4eee0);
    inked(c, ellipse(32, 29, 15, 14), shade(bone, {27, 24}, 20), kThinInk);
    // The jaw is drawn after the skull and overlaps its lower edge, so the two read as one piece.
    inked(c, roundedRect(24, 36, 16, 9, 3), solid(bone), kThinInk);
    for (float dx : {-6.f, 6.f}) c.fill(ellipse(32 + dx, 30, 4.5f, 5), hex(0x1a0a10));
    gloss(c, {22, 18}, 9, 5, 0.6f);
    return c;
}

Canvas plusOneBack() {
    constexpr int s = 120;
    Canvas c(s, s);
    // The gradient reaches zero alpha at 58, the circle's own radius, so the glow fades out
    // without a visible rim.
    c.fill(
        circle(60, 60, 58),
        radialGradient(
            {60, 60}, 58,
            Gradient({{0.f, hex(0xfff4b0, 0.95f)}, {0.5f, hex(0xffb020, 0.5f)}, {1.f, hex(0xff8000, 0.f)}})));
    c.fill(star(60, 60, 56, 20, 12), faded(hex(0xffffff), 0.35f));
    return c;
}

// A border strip tile of the boss warning: red and black hazard stripes with a glowing edge.
Canvas warningStrip() {
    constexpr int w = 50, h = 64;
    Canvas c(w, h);
    c.fill(rect(0, 0, w, h), hex(0x2a0808, 0.85f));
    // The stripes repeat every 32, exactly twice in the height of 64, so tiles stacked vertically
    // join up. Starting above the top and ending below the bottom fills in the parts that slant
    // across the edges.
    for (int k = -2; k < 4; ++k) {
        float y = k * 32.f;
        c.fill(polygon({{6, y}, {44, y + 20}, {44, y + 36}, {6, y + 16}}), hex(0xff2a1a));
    }
    c.fill(rect(0, 0, 5, h), hex(0xff6a4a));
    c.fill(rect(w - 5.f, 0, 5, h), hex(0xff6a4a));
    return c;
}

Canvas ratingBanner() {
    constexpr int w = 560, h = 200;
    Canvas c(w, h);
    Path ribbon;
    ribbon.moveTo(30, 40)
        .lineTo(w - 30.f, 30)
        .lineTo(w - 10.f, h * 0.5f)
        .lineTo(w - 30.f, h - 30.f)
        .lineTo(30, h - 40.f)
        .lineTo(10, h * 0.5f)
        .close();
    inked(c, ribbon.shape(),
          linearGradient({0, 30}, {0, h - 30.f},
                         Gradient({{0.f, hex(0x5a3ab8)}, {0.5f, hex(0x3a2a8a)}, {1.f, hex(0x20164a)}})),
          Ink{hex(0x140c24), 6.f});
    // Read from the last transform to the first: the ribbon's centre moves to the origin, the
    // shape shrinks, and it moves back. The height shrinks more because the ribbon is much wider
    // than tall; the gold line ends up about 16 inside at the sides and 11 at top and bottom.
    c.fill(outline(transformed(ribbon.shape(), Affine::translation(w * 0.5f, h * 0.5f)
                                                   .after(Affine::scaling(0.94f, 0.84f))
                                                   .after(Affine::translation(-w * 0.5f, -h * 0.5f))),
                   3.f),
           hex(0xffd84a, 0.9f));
    for (int k = 0; k < 14; ++k) {
        float x = 40 + (w - 80) * hash01(k, 1, 801), y = 50 + (h - 100) * hash01(k, 2, 801);
        c.fill(star(x, y, 5 + 4 * hash01(k, 3, 801), 1.5f, 4), faded(hex(0xffffff), 0.7f));
    }
    return c;
}

// A stone of the boss time-out, lit from the top-left, with glowing cracks.
Canvas stone() {
    constexpr int s = 84;
    Canvas c(s, s);
    std::vector<Vec> pts;
    // Eleven corners between 30 and 38 from the centre give a rough outline, and at least 4 points
    // of the canvas remain around it for the halo.
    for (int k = 0; k < 11; ++k) {
        float a = k / 11.f * kTwoPi;
        float r = 30 + 8 * hash01(k, 1, 802);
        pts.push_back({42 + std::cos(a) * r, 42 + std::sin(a) * r});
    }
    Shape rock = polygon(pts);
    inked(
        c, rock,
        [](float x, float y) {
            float n = fractalNoise(x / 12.f, y / 12.f, 3, 803);
            // The second term is the light: 0.5 at the top-left corner, 0.25 in the middle and 0
            // at the bottom right, where x + y reaches 168, twice the canvas size.
            return lerp(hex(0x5a4a42), hex(0xa08a78), n * 0.6f + (1.f - (x + y) / 168.f) * 0.5f);
        },
        kInk);
    for (int k = 0; k < 3; ++k) {
        float a = hash01(k, 2, 802) * kTwoPi;
        // Each crack leaves the centre, bends by 0.4 radians at 14 and stops at 24, short of the
        // nearest corner at 30, so it stays inside the rock.
        c.fill(Path()
                   .moveTo(42, 42)
                   .lineTo(42 + std::cos(a) * 14, 42 + std::sin(a) * 14)
                   .lineTo(42 + std::cos(a + 0.4f) * 24, 42 + std::sin(a + 0.4f) * 24)
                   .stroke(2.5f),
               hex(0xff8a2a));
    }
    return haloed(c, hex(0xff6a1a), 4.f, 0.9f);
}

Canvas stoneTail() {
    constexpr int w = 70, h = 180;
    Canvas c(w, h);
    Path p;
    // A quadratic curve gets only halfway to its control point, so the flame spans y = 75 to 165
    // rather than the full height. That leaves 15 below it for the blur. The brightest end is at
    // the bottom.
    p.moveTo(5, h - 30.f).quadTo(w * 0.5f, 0, w - 5.f, h - 30.f).quadTo(w * 0.5f, h, 5, h - 30.f).close();
    c.fill(p.shape(),
           linearGradient(
               {0, 0}, {0, static_cast<float>(h)},
               Gradient({{0.f, hex(0xff3a1a, 0.f)}, {0.6f, hex(0xff8a2a, 0.8f)}, {1.f, hex(0xfff0b0)}})));
    gaussianBlur(c, 2.f);
    return c;
}

Canvas columnWarning() {
    // Shown at 0.15 across: as wide as the stone on the screen.
    constexpr int w = 560, h = 16;
    // At 0.15 across, 560 becomes 84, the canvas size in stone(); if one changes, so must the
    // other.
    Canvas c(w, h);
    c.fillAll([](float x, float) {
        float d = std::fabs(x - w * 0.5f) / (w * 0.5f);
        // The alpha falls off as a parabola: 0.9 in the middle, 0.675 halfway out and 0 at the
        // sides, so the column has no hard border.
        return faded(hex(0xff2a1a), (1.f - d * d) * 0.9f);
    });
    return c;
}

// h is the centre of the button on both axes, so the emblem must be given half the button's size.
Shape pauseEmblem(float h) {
    return united({roundedRect(h - 14, h - 18, 10, 36, 3), roundedRect(h + 4, h - 18, 10, 36, 3)});
}

// The lid overlaps the box by 2, so the union is one solid shape without a gap.
Shape giftEmblem(float h) {
    return united({roundedRect(h - 22, h - 8, 44, 30, 4), roundedRect(h - 26, h - 18, 52, 12, 3)});
}

// Digits for the HUD's labels: cells of 26 x 36 from '.' (drawn as a small multiplication
// cross, so ".%d" reads "x7") through '/' to '9'.
Canvas hudDigits() {
    constexpr int cw = 26, ch = 36;
    // The characters stand in ASCII order without gaps, so a cell's index is the character's code
    // minus that of '.': '7' is 55 - 46 = 9, at x = 234. Inserting or reordering characters would
    // shift the digits after them.
    const std::string chars = "./0123456789";
    Canvas c(cw * static_cast<int>(chars.size()), ch);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        float cx = cw * (i + 0.5f);
        Shape glyph;
        if (chars[i] == '.') {
            glyph = united({line(cx - 6, 14, cx + 6, 26, 4.f), line(cx + 6, 14, cx - 6, 26, 4.f)});
        } else if (chars[i] == '/') {
            glyph = line(cx + 6, 6, cx - 6, 30, 4.f);
        } else {
            glyph = defaultFont().centredText(std::string(1, chars[i]), 34.f, cx, 30.f).shape();
        }
        // The dark outline is centred on the glyph's edge and the fill then covers its inner half,
        // leaving a border of about 2.5.
        c.fill(outline(glyph, 5.f), hex(0x140c24));
        c.fill(glyph,
               linearGradient({0, 6}, {0, 30}, Gradient({{0.f, hex(0xffffff)}, {1.f, hex(0xffd84a)}})));
    }
    return c;
}

Canvas lifeIcon() {
    constexpr int s = 44;
    Canvas c(s, s);
    inked(c, heart(s), shade(hex(0xff3a5a), {15, 14}, 26), kInk);
    gloss(c, {15, 14}, 5, 3, 0.8f);
    return c;
}

// The gold counter's coin: a gold disc with a raised rim and a star.
Canvas goldIcon() {
    constexpr int s = 40;
    Canvas c(s, s);
    inked(c, circle(20, 20, 16), shade(hex(0xffc41a), {14, 13}, 22), kThinInk);
    c.fill(outline(circle(20, 20, 11.5f), 2.f), hex(0xb87a0a, 0.8f));
    c.fill(star(20, 20.5f, 7, 3, 5), hex(0xfff2a0));
    gloss(c, {14, 12}, 5, 3, 0.8f);
    return c;
}

Canvas kmIcon() {
    return lettering("公里", 26.f, hex(0xffffff), hex(0x9ad8ff), 4.f, 1.f);
}

Canvas plusMark() {
    constexpr int s = 40;
    Canvas c(s, s);
    inked(c, circle(20, 20, 16), shade(hex(0x3ad05a), {15, 14}, 20), kThinInk);
    // Both bars are centred on 20, the middle of the disc, and have the same length, so the cross
    // is symmetrical.
    c.fill(united({roundedRect(17, 9, 6, 22, 2), roundedRect(9, 17, 22, 6, 2)}), hex(0xffffff));
    return c;
}

Canvas tipsFlash() {
    constexpr int s = 130;
    Canvas c(s, s);
    // The ring's outer edge lies at 60 of the available 65, which leaves the blur a little space
    // before the canvas ends.
    c.fill(outline(circle(65, 65, 56), 8.f), hex(0xffe04a, 0.9f));
    gaussianBlur(c, 4.f);
    return c;
}

Canvas skillBand() {
    constexpr int w = 180, h = 70;
    Canvas c(w, h);
    c.fillAll([](float x, float y) {
        // One streak is about 31 wide, and the small y term makes it lean. The factor of 0.6 below
        // stops the mix before full orange.
        float streak = 0.5f + 0.5f * std::sin(x * 0.2f + y * 0.05f);
        return lerp(hex(0x7a1a0a, 0.8f), hex(0xff6a1a, 0.85f), streak * 0.6f);
    });
    return c;
}

// The width equals that of skillBand, so the edge strip fits the band.
Canvas skillFrameDown() {
    constexpr int w = 180, h = 12;
    Canvas c(w, h);
    c.fill(rect(0, 0, w, h),
           linearGradient({0, 0}, {0, h}, Gradient({{0.f, hex(0xffe080)}, {1.f, hex(0xb05a10)}})));
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        // The check comes before the first save because the lettering and the HUD digits need the
        // font; without it the run fails with no picture written here.
        if (!defaultFont().loaded()) return out.fail("no font for the HUD's lettering");
        savePng(out, "Image/HpBarBg1.png", whiteBar(64, 9));
        savePng(out, "Image/BossHpBar/Bg.png", bossBarFrame());
        savePng(out, "Image/BossHpBar/bar1.png", bossBar(hex(0xe82a3a)));
        savePng(out, "Image/BossHpBar/bar2.png", bossBar(hex(0xffa01a)));
        savePng(out, "Image/BossHpBar/head.png", bossHead());
        savePng(out, "Image/add_bg.png", plusOneBack());
        savePng(out, "Image/add_one.png", lettering("+1", 56.f, hex(0xfff4a0), hex(0xff9a1a)));

        savePng(out, "Effect/BossIn/biankuang.png", warningStrip());
        savePng(out, "Effect/BossIn/wenzi.png",
                lettering("警告", 96.f, hex(0xff5a4a), hex(0xb80a1a), 9.f, 6.f));

        savePng(out, "Rating/ratingBg.png", ratingBanner());
        savePng(out, "Rating/rating_doubles.png",
                lettering("SS", 120.f, hex(0xffe04a), hex(0xff7a1a), 10.f, -6.f));
        savePng(out, "Rating/rating_s.png", lettering("S", 120.f, hex(0xffd84a), hex(0xe87a1a), 10.f));
        savePng(out, "Rating/rating_a.png", lettering("A", 120.f, hex(0x8ae8ff), hex(0x2a7ae8), 10.f));
        savePng(out, "Rating/rating_b.png", lettering("B", 120.f, hex(0x9aff8a), hex(0x2a9a3a), 10.f));
        savePng(out, "Rating/perfect.png", lettering("完美", 60.f, hex(0xfff4a0), hex(0xffa01a), 7.f));
        savePng(out, "Rating/cool.png", lettering("酷炫", 60.f, hex(0xc8f4ff), hex(0x3a9aff), 7.f));
        savePng(out, "Rating/great.png", lettering("很棒", 60.f, hex(0xd0ffc0), hex(0x3ac04a), 7.f));
        savePng(out, "Rating/good.png", lettering("不错", 60.f, hex(0xffffff), hex(0xb0b8d0), 7.f));

        savePng(out, "Image/SpecialSkillTips/Bg.png", skillBand());
        savePng(out, "Image/SpecialSkillTips/FrameDown.png", skillFrameDown());
        savePng(out, "Image/SpecialSkillTips/text.png",
                lettering("终极必杀", 72.f, hex(0xfff4a0), hex(0xff5a1a), 8.f, 4.f));

        savePng(out, "Effect/fallingStone/stone.png", stone());
        savePng(out, "Effect/fallingStone/stonetail.png", stoneTail());
        savePng(out, "Effect/fallingStone/warn.png", columnWarning());
        // The particle file below refers to this picture by its bare name, so both are saved in
        // the same folder and the name must stay the same in both places.
        savePng(out, "particla/FallingStone/fire.png", flameLick(64, 804));
        ParticleEmitter tail =
            burst(40, 0.4f, 120, {1.f, 0.8f, 0.4f, 0.9f}, {0.8f, 0.2f, 0.05f, 0.f}, 40, 12, "fire.png");
        // These fields replace the timing and direction that burst() set, turning a single burst
        // into a steady stream within 15 degrees of straight up, opposite to the stone's fall.
        tail.duration = -1.f, tail.angle = 90.f, tail.angleVariance = 15.f, tail.emissionRate = 90.f;
        saveParticles(out, "particla/FallingStone/par_FallingStone_tail.plist", tail);

        const std::string hud = "ccsRes/resGameMain/";
        // This is the emblems' centre on the larger buttons. The pause button is 80 across and so
        // passes 40 instead.
        const float h = 55.f;
        savePng(out, hud + "btnPause.png", roundButton(hex(0x4a6ad8), pauseEmblem(40), hex(0xffffff), 80));
        savePng(out, hud + "btnSkill.png",
                roundButton(hex(0xff5a1a), star(h, h + 2, 30, 13, 5), hex(0xfff0a0)));
        savePng(out, hud + "btnShield.png",
                roundButton(hex(0x2a9aff), shieldOutline(h, h, 2.2f), hex(0xe0f6ff)));
        savePng(out, hud + "btnPack.png", roundButton(hex(0xc040ff), giftEmblem(h), hex(0xffe04a)));
        // The same ring is saved under two names, so a change to tipsFlash affects both pictures.
        savePng(out, hud + "imgGiftFlash.png", tipsFlash());
        savePng(out, hud + "imgTipsFlash.png", tipsFlash());
        savePng(out, hud + "imgAdd.png", plusMark());
        savePng(out, hud + "imgLife.png", lifeIcon());
        savePng(out, hud + "imgKm.png", kmIcon());
        savePng(out, hud + "imgGold.png", goldIcon());
        savePng(out, hud + "numHud.png", hudDigits());
    });
}
