// The main menu's task bar: a parchment strip with the gold counter, the member badge and the
// sound switches over an indigo plate holding the four big buttons (upgrade, cards, tasks, shop),
// with the task badge, the first-visit flashes and their sparks.
#include <string>

#include "MenuArt.h"
#include "artkit/Save.h"
#include "artkit/Text.h"

using namespace menuart;

namespace {

constexpr int kBarW = 720, kBarH = 190;
// The parchment strip's bottom edge and the plate's top, in picture rows (y down).
constexpr float kStripBottom = 62.f;
constexpr float kPlateTop = 52.f;
constexpr float kButtonRow = 110.f;
constexpr float kButtonXs[] = {90.f, 270.f, 450.f, 630.f};

const Rgba kPlateInk = hex(0x140c24);

Canvas barBackground() {
    Canvas c(kBarW, kBarH);
    // The strip behind the counter and switches, tucked under the plate's rim.
    inked(c, roundedRect(10, 4, kBarW - 20.f, kStripBottom + 14, 26),
          linearGradient({0, 0}, {0, kStripBottom},
                         Gradient({{0.f, hex(0xfff2cc)}, {0.6f, hex(0xf6dca0)}, {1.f, hex(0xe8c47a)}})),
          kPanelLine);
    c.fill(outline(roundedRect(22, 12, kBarW - 44.f, kStripBottom - 10, 18), 2.5f), hex(0xc8862a, 0.8f));

    // The plate: a raised arch in the middle, so the bar reads as one piece of kit.
    Path plate;
    plate.moveTo(0, kPlateTop + 18)
        .quadTo(kBarW * 0.5f, kPlateTop + 2, kBarW, kPlateTop + 18)
        .lineTo(kBarW, kBarH)
        .lineTo(0, kBarH)
        .close();
    inked(c, plate.shape(),
          linearGradient({0, kPlateTop}, {0, kBarH},
                         Gradient({{0.f, hex(0x5a48c0)}, {0.3f, hex(0x3a2c90)}, {1.f, hex(0x1c1450)}})),
          Ink{kPlateInk, 6.f});
    Path rim;
    rim.moveTo(4, kPlateTop + 24).quadTo(kBarW * 0.5f, kPlateTop + 10, kBarW - 4.f, kPlateTop + 24);
    c.fill(rim.stroke(5.f), hex(0xffd84a, 0.95f));
    Path rimShine;
    rimShine.moveTo(40, kPlateTop + 30).quadTo(kBarW * 0.5f, kPlateTop + 18, kBarW - 40.f, kPlateTop + 30);
    c.fill(rimShine.stroke(2.f), hex(0xffffff, 0.35f));

    // A socket under each big button, and gold studs between them.
    for (float x : kButtonXs) {
        c.fill(ellipse(x, kButtonRow + 6, 72, 58), hex(0x0c0828, 0.55f));
        c.fill(outline(ellipse(x, kButtonRow + 6, 72, 58), 3.f), hex(0x8a7ae8, 0.5f));
    }
    for (float x : {180.f, 360.f, 540.f}) {
        inked(c, circle(x, kButtonRow + 22, 9), shade(hex(0xffc41a), {x - 3, kButtonRow + 18}, 10), kThinInk);
    }
    return c;
}

// The four big buttons: a glossy disc with its emblem, the caption on a ribbon across the foot.
constexpr int kButtonSize = 150, kDiscSize = 128;
constexpr int kDiscLeft = (kButtonSize - kDiscSize) / 2;

Canvas bigButton(Rgba colour, const Shape& emblem, Rgba emblemColour, const std::string& caption) {
    constexpr int s = kButtonSize;
    Canvas c(s, s);
    c.draw(roundButton(colour, emblem, emblemColour, kDiscSize), kDiscLeft, 0);
    inked(c, roundedRect(16, 98, s - 32.f, 40, 15), shade(darker(colour, 0.35f), {s * 0.4f, 104}, 90),
          Ink{kPlateInk, 4.f});
    c.fill(roundedRect(28, 102, s - 56.f, 7, 3.5f), rgba(1, 1, 1, 0.25f));
    Canvas text = lettering(caption, 28.f, hex(0xffffff), lighter(colour, 0.55f), 6.f, 3.f);
    c.draw(text, (s - text.width()) / 2, 118 - text.height() / 2);
    return c;
}

// Emblems are drawn in the disc's own frame, above the ribbon that covers its foot.
Shape upgradeEmblem() {
    return polygon({{64, 16}, {96, 52}, {76, 52}, {76, 82}, {52, 82}, {52, 52}, {32, 52}});
}

Shape cardEmblem() {
    return united({roundedRect(32, 26, 34, 50, 6), roundedRect(58, 22, 34, 50, 6)});
}

Shape taskEmblem() {
    return roundedRect(36, 20, 56, 64, 8);
}

Shape shopEmblem() {
    Path handles;
    handles.moveTo(48, 46).quadTo(48, 26, 56, 26).quadTo(62, 26, 62, 46);
    handles.moveTo(66, 46).quadTo(66, 26, 74, 26).quadTo(80, 26, 80, 46);
    return united({polygon({{36, 42}, {92, 42}, {98, 88}, {30, 88}}), handles.stroke(6.f)});
}

Canvas cardButton() {
    Canvas c = bigButton(hex(0xb040e8), cardEmblem(), hex(0xfff4e0), "卡牌");
    // The face of the front card.
    c.fill(star(75 + kDiscLeft, 47, 12, 5, 5), hex(0xd83aff));
    return c;
}

Canvas taskButton() {
    Canvas c = bigButton(hex(0x2ab85a), taskEmblem(), hex(0xfff4e0), "任务");
    Path tick;
    tick.moveTo(48 + kDiscLeft, 52).lineTo(60 + kDiscLeft, 64).lineTo(82 + kDiscLeft, 36);
    c.fill(tick.stroke(9.f), hex(0x2ab85a));
    return c;
}

Canvas shopButton() {
    Canvas c = bigButton(hex(0x2a8aff), shopEmblem(), hex(0xffd84a), "商城");
    c.fill(star(64 + kDiscLeft, 66, 13, 5.5f, 5), hex(0xff5a1a));
    return c;
}

Canvas goldBackground() {
    constexpr int w = 232, h = 46;
    Canvas c(w, h);
    inked(c, roundedRect(3, 3, w - 6.f, h - 6.f, 20), solid(hex(0x2a1a08, 0.82f)), Ink{kPanelInk, 3.f});
    c.fill(roundedRect(16, 7, w - 32.f, 6, 3), rgba(1, 1, 1, 0.15f));
    return c;
}

Canvas plusButton() {
    const Shape plus = united({roundedRect(17, 25, 20, 6, 3), roundedRect(24, 18, 6, 20, 3)});
    return roundButton(hex(0x3ac04a), plus, hex(0xffffff), 54);
}

// Digits '0' to '9' in cells of w x h, filled from top to bottom colour inside an ink line.
Canvas digits(int w, int h, float size, Rgba top, Rgba bottom, float ink) {
    Canvas c(w * 10, h);
    for (int i = 0; i < 10; ++i) {
        const float cx = w * (i + 0.5f);
        const float baseline = h * 0.5f + size * 0.36f;
        Shape glyph = defaultFont().centredText(std::to_string(i), size, cx, baseline).shape();
        c.fill(outline(glyph, ink), hex(0x140c24));
        c.fill(glyph, linearGradient({0, baseline - size * 0.7f}, {0, baseline},
                                     Gradient({{0.f, top}, {1.f, bottom}})));
    }
    return c;
}

Canvas taskBadge() {
    constexpr int s = 46;
    Canvas c(s, s);
    inked(c, circle(23, 23, 19), shade(hex(0xff3a2a), {17, 15}, 24), Ink{kPlateInk, 4.f});
    c.fill(outline(circle(23, 23, 15), 2.f), hex(0xffffff, 0.8f));
    gloss(c, {17, 14}, 6, 3, 0.7f);
    return c;
}

// A crowned purple medal: the member's mark the light sweeps over.
Canvas memberBadge() {
    constexpr int w = 58, h = 58;
    Canvas c(w, h);
    inked(c, circle(29, 30, 24), shade(hex(0x8a3ae8), {22, 22}, 30), Ink{kPlateInk, 3.5f});
    c.fill(outline(circle(29, 30, 19), 2.f), hex(0xffd84a, 0.9f));
    inked(c, polygon({{15, 38}, {13, 20}, {22, 28}, {29, 15}, {36, 28}, {45, 20}, {43, 38}}),
          shade(hex(0xffd84a), {24, 24}, 20), kThinInk);
    gloss(c, {21, 20}, 6, 3, 0.6f);
    return c;
}

// The switches: the picture of the sound playing, laid over the same picture struck through while
// the sound is on (the box's tick).
Canvas musicSwitch() {
    Shape note = united({ellipse(20, 36, 6, 5, -20), ellipse(35, 33, 6, 5, -20), rect(24, 14, 4, 23),
                         rect(39, 11, 4, 22), polygon({{24, 14}, {43, 9}, {43, 15}, {24, 20}})});
    return roundButton(hex(0x2aa8e8), note, hex(0xffffff), 56);
}

Canvas soundSwitch() {
    Shape speaker = united({rect(14, 23, 8, 11), polygon({{22, 23}, {32, 14}, {32, 43}, {22, 34}})});
    Path wave;
    wave.moveTo(36, 20).quadTo(44, 28.5f, 36, 37);
    return roundButton(hex(0xff9a1a), united({speaker, wave.stroke(3.5f)}), hex(0xffffff), 56);
}

// The switch struck through: what shows while its sound is off.
Canvas switchedOff(const Canvas& icon) {
    constexpr int s = 56;
    Canvas c(s, s);
    c.draw(icon, 0, 0);
    c.fill(circle(28, 28, 22), hex(0x140c24, 0.45f));
    const Shape ring = outline(circle(28, 28, 19), 5.f);
    const Shape slash = line(15, 15, 41, 41, 5.f);
    c.fill(outline(united({ring, slash}), 2.5f), hex(0x140c24));
    c.fill(united({ring, slash}), hex(0xff3a2a));
    return c;
}

// Rising sparks over a button the player has not opened yet.
ParticleEmitter firstVisitSparks(ParticleColor start, ParticleColor finish) {
    ParticleEmitter e = burst(40, 1.2f, 50.f, start, finish, 22.f, 6.f, "spark.png");
    e.duration = -1.f;
    e.angle = 90.f, e.angleVariance = 35.f;
    e.gravityy = 20.f;
    e.sourcePositionVariancex = 50.f, e.sourcePositionVariancey = 30.f;
    e.emissionRate = 30.f;
    return e;
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        if (!defaultFont().loaded()) return out.fail("no font for the task bar's captions");
        const std::string dir = "ccsRes/resTaskBar/";
        savePng(out, dir + "barBg.png", barBackground());
        savePng(out, dir + "btnUpgrade.png",
                bigButton(hex(0xff6a1a), upgradeEmblem(), hex(0xffe84a), "升级"));
        savePng(out, dir + "btnCard.png", cardButton());
        savePng(out, dir + "btnTask.png", taskButton());
        savePng(out, dir + "btnShop.png", shopButton());
        savePng(out, dir + "buttonFlash.png", glow(190, hex(0xfff0a0)));
        savePng(out, dir + "goldBg.png", goldBackground());
        savePng(out, dir + "goldIcon.png", coinIcon());
        savePng(out, dir + "btnBuyGold.png", plusButton());
        savePng(out, dir + "goldGlow.png", glow(96, hex(0xfff4a0)));
        savePng(out, dir + "numGold.png", digits(20, 34, 32.f, hex(0xffffff), hex(0xffc41a), 4.f));
        savePng(out, dir + "taskBadge.png", taskBadge());
        savePng(out, dir + "numTips.png", digits(16, 24, 22.f, hex(0xffffff), hex(0xfff0d0), 3.f));
        savePng(out, dir + "memberBadge.png", memberBadge());
        savePng(out, dir + "switchMusic.png", musicSwitch());
        savePng(out, dir + "switchSound.png", soundSwitch());
        savePng(out, dir + "switchMusicOff.png", switchedOff(musicSwitch()));
        savePng(out, dir + "switchSoundOff.png", switchedOff(soundSwitch()));
        const std::string sparks = "particla/TaskBar/";
        savePng(out, sparks + "spark.png", sparkle(32));
        saveParticles(out, sparks + "upgradeSparks.plist",
                      firstVisitSparks({1.f, 0.85f, 0.3f, 1.f}, {1.f, 0.5f, 0.1f, 0.f}));
        saveParticles(out, sparks + "cardSparks.plist",
                      firstVisitSparks({0.95f, 0.5f, 1.f, 1.f}, {0.6f, 0.3f, 1.f, 0.f}));
    });
}
