// The card screens' pictures: the nine cards in their five forms (the card, its head and grey
// head, the large card and its creature standing out of it), the frames by type and of a locked
// card, the new-card badge, the flash, the glow and sparks of the selected card, the type slots
// that filter the list, and the panels, titles and buttons of both screens.
#include <cmath>
#include <string>

#include "artkit/Noise.h"
#include "artkit/Save.h"
#include "artkit/Text.h"
#include "card_creatures.h"

using namespace cardart;

namespace {

const char* const kTypeWords[] = {"火", "冰", "雷"};

// Where each creature stands on the large card, and its scale, as the information screen places
// it; the creature pictures are drawn so that every creature lands in the same spot.
struct RolePlace {
    float x, y, scale;
};
const RolePlace kRolePlaces[] = {{-83, 10, 1.f},   {-83, 71, 1.f},  {-83, 138, 1.f},
                                 {-83, 61, 1.f},   {-83, 114, 1.f}, {-83, 80, 0.9f},
                                 {-80, 95, 1.02f}, {-83, 45, 1.f},  {-83, 91, 1.f}};
constexpr int kDemoW = 340, kDemoH = 460;
constexpr int kRoleW = 506, kRoleH = 480;
// The creature picture's anchor height in the layout, which lets every place of the table hold
// the whole creature.
constexpr float kRoleAnchorY = 0.12f;
// The creature's centre on the large card (from its bottom-left) and its drawn size.
constexpr float kRoleCentreX = 170.f, kRoleCentreY = 255.f, kRoleSize = 330.f;

Shape cardShape(float w, float h) {
    return roundedRect(4, 4, w - 8, h - 8, std::min(w, h) * 0.08f);
}

// The card's ground: the type's sky with rays, motes and a glowing horizon, varied per card.
void cardGround(Canvas& c, int card, float w, float h) {
    const TypeColours colours = typeColours(typeOfCard(card));
    Canvas g(c.width(), c.height());
    g.fillAll(linearGradient({0, 0}, {0, h},
                             Gradient({{0.f, colours.deep}, {0.6f, colours.sky}, {1.f, colours.light}})));
    const Vec centre{w * 0.5f, h * 0.52f};
    for (int k = 0; k < 12; ++k) {
        const float a = (k * 30.f + card * 7.f) * kPi / 180.f;
        const float spread = 0.12f;
        const float r = std::max(w, h);
        g.fill(polygon({centre,
                        {centre.x + std::cos(a - spread) * r, centre.y + std::sin(a - spread) * r},
                        {centre.x + std::cos(a + spread) * r, centre.y + std::sin(a + spread) * r}}),
               hex(0xffffff, 0.08f));
    }
    g.fill(circle(centre.x, centre.y, std::min(w, h) * 0.42f),
           radialGradient(centre, std::min(w, h) * 0.42f,
                          Gradient({{0.f, faded(colours.light, 0.7f)}, {1.f, faded(colours.light, 0.f)}})));
    for (int k = 0; k < 14; ++k) {
        const float x = w * hash01(card, k, 31u), y = h * hash01(card, k, 17u);
        const float r = std::min(w, h) * (0.008f + 0.016f * hash01(card, k, 5u));
        g.fill(circle(x, y, r), hex(0xffffff, 0.55f));
    }
    g.maskWith(cardShape(w, h));
    c.draw(g, 0, 0);
}

// The gold rim, the inner line and the type's corner gem.
void cardRim(Canvas& c, int card, float w, float h) {
    const TypeColours colours = typeColours(typeOfCard(card));
    const float unit = std::min(w, h);
    c.fill(outline(cardShape(w, h), unit * 0.045f),
           linearGradient({0, 0}, {w, h},
                          Gradient({{0.f, hex(0xfff0a0)}, {0.5f, hex(0xd8941a)}, {1.f, hex(0xffe070)}})));
    c.fill(outline(cardShape(w, h), std::max(2.f, unit * 0.012f)), hex(0x2a1a08));
    const float inset = unit * 0.065f;
    c.fill(outline(roundedRect(inset, inset, w - 2 * inset, h - 2 * inset, unit * 0.05f),
                   std::max(1.5f, unit * 0.008f)),
           hex(0xfff4c0, 0.75f));
    const float gem = unit * 0.06f;
    for (Vec at :
         {Vec{inset + gem * 0.3f, inset + gem * 0.3f}, Vec{w - inset - gem * 0.3f, inset + gem * 0.3f},
          Vec{inset + gem * 0.3f, h - inset - gem * 0.3f},
          Vec{w - inset - gem * 0.3f, h - inset - gem * 0.3f}})
        inked(c, star(at.x, at.y, gem, gem * 0.45f, 4), shade(colours.main, at, gem * 2),
              Ink{hex(0x2a1a08), 1.5f});
}

// The large card of the information screen: ground and rim, the creature comes separately.
Canvas demoCard(int card) {
    Canvas c(kDemoW, kDemoH);
    cardGround(c, card, kDemoW, kDemoH);
    // A ground line the creatures stand over.
    const TypeColours colours = typeColours(typeOfCard(card));
    Canvas floor(kDemoW, kDemoH);
    floor.fill(ellipse(kDemoW * 0.5f, kDemoH * 0.8f, kDemoW * 0.4f, 34),
               radialGradient({kDemoW * 0.5f, kDemoH * 0.8f}, kDemoW * 0.4f, 34,
                              Gradient({{0.f, faded(colours.deep, 0.6f)}, {1.f, faded(colours.deep, 0.f)}})));
    floor.maskWith(cardShape(kDemoW, kDemoH));
    c.draw(floor, 0, 0);
    cardRim(c, card, kDemoW, kDemoH);
    return c;
}

// The creature picture laid on the large card at its place in the table, with a soft halo.
Canvas roleCard(int card) {
    const RolePlace place = kRolePlaces[card - 1];
    Canvas c(kRoleW, kRoleH);
    const float s = kRoleSize / 200.f / place.scale;
    const float cx = (kRoleCentreX - place.x) / place.scale;
    const float cyFromBottom = (kRoleCentreY - place.y) / place.scale + kRoleAnchorY * kRoleH;
    const Vec centre{cx, kRoleH - cyFromBottom};
    drawCreature(card, Pen{c, {centre.x - 100 * s, centre.y - 100 * s}, s});
    return withShadow(c, 6, 10, 8, hex(0x000000, 0.45f));
}

// The small card of the selected-card slots: the card with its creature on it.
Canvas smallCard(int card) {
    constexpr int w = 150, h = 200;
    Canvas c(w, h);
    cardGround(c, card, w, h);
    Canvas creature(w, h);
    const float s = 128.f / 200.f;
    drawCreature(card, Pen{creature, {w * 0.5f - 100 * s, h * 0.48f - 100 * s}, s});
    c.draw(withShadow(creature, 2, 4, 3, hex(0x000000, 0.4f)), 0, 0);
    cardRim(c, card, w, h);
    return c;
}

// The head of the card list: the creature close up on its type's ground.
Canvas cardHead(int card) {
    constexpr int s = 120;
    Canvas c(s, s);
    cardGround(c, card, s, s);
    Canvas creature(s, s);
    const float k = 112.f / 200.f;
    drawCreature(card, Pen{creature, {s * 0.5f - 100 * k, s * 0.5f - 96 * k}, k});
    creature.maskWith(cardShape(s, s));
    c.draw(withShadow(creature, 1, 3, 2, hex(0x000000, 0.4f)), 0, 0);
    return c;
}

// The head of a locked card: greyed and darkened.
Canvas greyed(const Canvas& source) {
    Canvas c = source;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            Rgba& p = c.at(x, y);
            const float grey = (0.3f * p.r + 0.59f * p.g + 0.11f * p.b) * 0.62f;
            p.r = p.g = p.b = grey;
        }
    return c;
}

// The frame round a head: gold, silver-blue or purple-gold by type, stone grey while locked.
Canvas headFrame(Rgba rim, Rgba inner) {
    constexpr int s = 136;
    Canvas c(s, s);
    const Shape outer = roundedRect(4, 4, s - 8.f, s - 8.f, 16);
    const Shape hole = roundedRect(14, 14, s - 28.f, s - 28.f, 10);
    Shape ring = outer;
    for (const Polygon& p : hole) ring.push_back(Polygon(p.rbegin(), p.rend()));
    c.fill(ring,
           linearGradient({0, 0}, {s, s},
                          Gradient({{0.f, lighter(rim, 0.5f)}, {0.5f, rim}, {1.f, lighter(rim, 0.3f)}})));
    c.fill(outline(outer, 3.f), hex(0x2a1a08));
    c.fill(outline(hole, 3.f), hex(0x2a1a08));
    c.fill(outline(roundedRect(9, 9, s - 18.f, s - 18.f, 13), 2.f), faded(inner, 0.8f));
    for (Vec at : {Vec{9, 9}, Vec{s - 9.f, 9}, Vec{9, s - 9.f}, Vec{s - 9.f, s - 9.f}})
        inked(c, circle(at.x, at.y, 6), shade(inner, at, 8), Ink{hex(0x2a1a08), 1.5f});
    return c;
}

Canvas lockIcon() {
    constexpr int w = 48, h = 56;
    Canvas c(w, h);
    c.fill(
        outline(Path().moveTo(13, 28).lineTo(13, 18).cubicTo(13, 4, 35, 4, 35, 18).lineTo(35, 28).stroke(7.f),
                3.f),
        hex(0x2a1a08));
    c.fill(Path().moveTo(13, 28).lineTo(13, 18).cubicTo(13, 4, 35, 4, 35, 18).lineTo(35, 28).stroke(7.f),
           hex(0xc8ccd8));
    inked(c, roundedRect(5, 24, 38, 28, 6), shade(hex(0xffc41a), {16, 30}, 30), Ink{hex(0x2a1a08), 3.f});
    c.fill(circle(24, 35, 4), hex(0x5a3a08));
    c.fill(rect(22.5f, 36, 3, 9), hex(0x5a3a08));
    return c;
}

Canvas starIcon(int size) {
    Canvas c(size, size);
    const float h = size * 0.5f;
    inked(c, star(h, h + size * 0.04f, h - 3, h * 0.45f, 5),
          shade(hex(0xffd21a), {h * 0.8f, h * 0.7f}, size * 0.6f),
          Ink{hex(0x2a1a08), std::max(2.f, size * 0.06f)});
    gloss(c, {h * 0.8f, h * 0.7f}, size * 0.12f, size * 0.07f, 0.8f);
    return c;
}

// The socket a star sits in, shown where the card has no star.
Canvas starSocket(int size) {
    Canvas c(size, size);
    const float h = size * 0.5f;
    inked(c, star(h, h + size * 0.04f, h - 3, h * 0.45f, 5), solid(hex(0x8a6a3a, 0.45f)),
          Ink{hex(0x6a4a1a, 0.6f), std::max(2.f, size * 0.06f)});
    return c;
}

// A sword for the attack figures.
Canvas attackIcon() {
    constexpr int s = 44;
    Canvas c(s, s);
    inked(c, polygon({{36, 4}, {40, 8}, {18, 30}, {14, 26}}), shade(hex(0xe8f0ff), {30, 10}, 30), kThinInk);
    inked(c, line(10, 22, 22, 34, 6.f), solid(hex(0xffb01a)), kThinInk);
    inked(c, line(14, 30, 6, 38, 6.f), solid(hex(0x8a4a1a)), kThinInk);
    return c;
}

// The red "新" badge on the card unlocked last.
Canvas newBadge() {
    constexpr int s = 64;
    Canvas c(s, s);
    inked(c, star(32, 32, 30, 24, 12), shade(hex(0xff2a3a), {24, 22}, 40), Ink{hex(0x3a0a0a), 3.f});
    Canvas word = lettering("新", 28.f, hex(0xffffff), hex(0xffe070), 4.f, 0.f);
    c.draw(word, (s - word.width()) / 2, (s - word.height()) / 2 + 1);
    return c;
}

// The slot of a type's selected card; touching it filters the list by the type.
Canvas typeSlot(int type) {
    constexpr int w = 190, h = 330;
    const TypeColours colours = typeColours(type);
    Canvas c(w, h);
    inked(c, roundedRect(6, 24, w - 12.f, h - 30.f, 22),
          linearGradient({0, 24}, {0, static_cast<float>(h)},
                         Gradient({{0.f, lighter(colours.main, 0.35f)}, {1.f, darker(colours.main, 0.35f)}})),
          kPanelLine);
    c.fill(roundedRect(16, 40, w - 32.f, 212, 12), faded(colours.deep, 0.55f));
    c.fill(roundedRect(20, 262, w - 40.f, 60, 12), hex(0x1a0e04, 0.35f));
    // The type's tab with its word.
    inked(c, roundedRect(50, 2, w - 100.f, 46, 20), shade(colours.light, {80, 10}, 80), kPanelLine);
    Canvas word = lettering(kTypeWords[type - 1], 34.f, hex(0xffffff), colours.main, 5.f, 0.f);
    c.draw(word, (w - word.width()) / 2, 25 - word.height() / 2);
    gloss(c, {50, 60}, 30, 10, 0.35f);
    return c;
}

// A row of the card list: a strip with the type's emblem at its left.
Canvas rowStrip(int type) {
    constexpr int w = 620, h = 150;
    const TypeColours colours = typeColours(type);
    Canvas c(w, h);
    inked(c, roundedRect(6, 8, w - 12.f, h - 16.f, 26),
          linearGradient({0, 0}, {static_cast<float>(w), 0},
                         Gradient({{0.f, faded(colours.main, 0.55f)},
                                   {0.35f, hex(0xfff4d8, 0.5f)},
                                   {1.f, hex(0xfff4d8, 0.35f)}})),
          Ink{hex(0x8a5a2a), 3.f});
    inked(c, circle(90, h * 0.5f, 48), shade(colours.main, {76, 56}, 70), kPanelLine);
    c.fill(outline(circle(90, h * 0.5f, 38), 3.f), faded(colours.light, 0.8f));
    Canvas word = lettering(kTypeWords[type - 1], 46.f, hex(0xffffff), colours.light, 6.f, 0.f);
    c.draw(word, 90 - word.width() / 2, static_cast<int>(h * 0.5f) - word.height() / 2 + 2);
    return c;
}

// A small ribbon with a caption.
Canvas caption(const std::string& text) {
    Canvas ribbon = banner(340, 64, hex(0xb8621a));
    Canvas word = lettering(text, 32.f, hex(0xfff4c0), hex(0xffc04a), 5.f, 4.f);
    ribbon.draw(word, (ribbon.width() - word.width()) / 2, (ribbon.height() - word.height()) / 2);
    return ribbon;
}

Canvas blankPill(Rgba colour, int w, int h) {
    Canvas c(w, h);
    inked(c, roundedRect(6, 6, w - 12.f, h - 12.f, h * 0.42f), shade(colour, {w * 0.35f, 24}, w * 0.7f),
          kPanelLine);
    c.fill(roundedRect(h * 0.23f, 14, w - h * 0.46f, 18, 9), rgba(1, 1, 1, 0.33f));
    return c;
}

// "购买" and a coin, set before the price of a locked card.
Canvas buyPrice() {
    Canvas word = lettering("购买", 36.f, hex(0xffffff), hex(0xfff0a0), 5.f, 2.f);
    Canvas coin = coinIcon();
    Canvas c(word.width() + 56, std::max(word.height(), 60));
    c.draw(word, 0, (c.height() - word.height()) / 2);
    c.drawTransformed(
        coin, Affine{0.75f, 0, 0, 0.75f, static_cast<float>(word.width()) + 2, (c.height() - 52) / 2.f});
    return c;
}

Canvas explainBox() {
    constexpr int s = 120;
    Canvas c(s, s);
    c.fill(roundedRect(2, 2, s - 4.f, s - 4.f, 24), hex(0x8a5a2a, 0.22f));
    c.fill(outline(roundedRect(4, 4, s - 8.f, s - 8.f, 22), 3.f), hex(0xb8862a, 0.8f));
    return c;
}

// The square glow behind the selected card's head.
Canvas selectedGlow() {
    constexpr int s = 200;
    Canvas c(s, s);
    Canvas halo(s, s);
    halo.fill(roundedRect(22, 22, 156, 156, 26), hex(0xffa01a));
    gaussianBlur(halo, 12.f);
    c.draw(halo, 0, 0);
    c.draw(halo, 0, 0);
    c.fill(outline(roundedRect(20, 20, 160, 160, 26), 6.f), hex(0xfff4a0));
    c.fill(outline(roundedRect(20, 20, 160, 160, 26), 2.f), hex(0xffffff));
    return c;
}

ParticleEmitter selectedSparks() {
    ParticleEmitter e;
    e.maxParticles = 24;
    e.particleLifespan = 1.2f, e.particleLifespanVariance = 0.4f;
    e.angle = 90.f, e.angleVariance = 20.f;
    e.speed = 14.f, e.speedVariance = 6.f;
    e.sourcePositionVariancex = 32.f, e.sourcePositionVariancey = 32.f;
    e.startParticleSize = 12.f, e.startParticleSizeVariance = 4.f;
    e.finishParticleSize = 3.f;
    e.rotationStartVariance = 90.f, e.rotationEnd = 90.f;
    e.startColor = {1.f, 0.92f, 0.55f, 1.f};
    e.startColorVariance = {0.f, 0.08f, 0.2f, 0.f};
    e.finishColor = {1.f, 0.7f, 0.2f, 0.f};
    e.blendFuncSource = kBlendSrcAlpha, e.blendFuncDestination = kBlendOne;
    e.textureFileName = "spark.png";
    return e;
}

// The flash over a slot when its card changes.
Canvas slotFlash() {
    constexpr int w = 240, h = 380;
    Canvas c(w, h);
    Canvas halo(w, h);
    halo.fill(roundedRect(30, 30, w - 60.f, h - 60.f, 30), hex(0xfff8d0, 0.9f));
    gaussianBlur(halo, 16.f);
    c.draw(halo, 0, 0);
    c.fill(star(w * 0.5f, h * 0.42f, 110, 10, 4), hex(0xffffff, 0.85f));
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        if (!defaultFont().loaded()) return out.fail("no font for the card screens' lettering");
        for (int card = 1; card <= 9; ++card) {
            const std::string n = std::to_string(card);
            const Canvas head = cardHead(card);
            savePng(out, "roleImg/card" + n + ".png", smallCard(card));
            savePng(out, "roleImg/cardHead" + n + ".png", head);
            savePng(out, "roleImg/cardHeadGrey" + n + ".png", greyed(head));
            savePng(out, "roleImg/ImgDemoCard" + n + ".png", demoCard(card));
            savePng(out, "roleImg/ImgRoleCard" + n + ".png", roleCard(card));
        }
        savePng(out, "roleImg/ImgHeadFreamEnable.png", headFrame(hex(0x8a8a94), hex(0x5a5a64)));
        const std::string option = "ccsRes/resCardOption/";
        const Rgba rims[] = {hex(0xff8a2a), hex(0x8acaff), hex(0xffd84a)};
        const Rgba gems[] = {hex(0xff3a1a), hex(0x2a6aff), hex(0xa05aff)};
        for (int type = 1; type <= 3; ++type) {
            const std::string t = std::to_string(type);
            savePng(out, option + "ImgHeadFream" + t + ".png", headFrame(rims[type - 1], gems[type - 1]));
            savePng(out, option + "slot" + t + ".png", typeSlot(type));
            savePng(out, option + "rowBg" + t + ".png", rowStrip(type));
        }
        savePng(out, "roleImg/ImgStrNew.png", newBadge());
        savePng(out, "roleImg/ImgCardFlash.png", slotFlash());
        savePng(out, "particla/newUnlockCard/ImgNewUnlockCard.png", selectedGlow());
        savePng(out, "particla/newUnlockCard/spark.png", sparkle(32));
        saveParticles(out, "particla/newUnlockCard/test1.plist", selectedSparks());

        savePng(out, option + "panel.png", parchment(240, 240));
        savePng(out, option + "titleBg.png", banner(480, 100, hex(0xd8402a)));
        savePng(out, option + "title.png", title("卡牌"));
        savePng(out, option + "btnBack.png", closeButton(80));
        savePng(out, option + "captionSelected.png", caption("出战卡牌"));
        savePng(out, option + "captionAll.png", caption("卡牌图鉴"));
        savePng(out, option + "ImgLock.png", lockIcon());
        savePng(out, option + "ImgStar.png", starIcon(34));
        savePng(out, option + "ImgStarSocket.png", starSocket(34));
        savePng(out, option + "ImgAtk.png", attackIcon());

        const std::string info = "ccsRes/resCardInfo/";
        savePng(out, info + "title.png", title("卡牌详情"));
        savePng(out, info + "ImgStarBig.png", starIcon(48));
        savePng(out, info + "ImgStarSocketBig.png", starSocket(48));
        savePng(out, info + "cardGlow.png", glow(520, hex(0xfff0a0, 0.8f)));
        savePng(out, info + "explainBg.png", explainBox());
        savePng(out, info + "btnConfirm.png", blankPill(hex(0x3ac04a), 320, 116));
        savePng(out, info + "ImgUse.png", lettering("使用", 52.f, hex(0xffffff), hex(0xd8ffb0), 6.f, 6.f));
        savePng(out, info + "ImgBuyPrice.png", buyPrice());
    });
}
