// The daily sign-in calendar, the VIP gift and offer and the shop: cards, prizes, stamps and
// buttons with their Chinese lettering, drawn with the menus' shared panels and goods icons.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MenuArt.h"
#include "artkit/Filters.h"
#include "artkit/Save.h"
#include "artkit/Text.h"

using namespace menuart;

namespace {

const Rgba kCream = hex(0xfff6dc);
const Rgba kBrownText = hex(0x6a3a12);
const Rgba kGold = hex(0xffd84a);

// ---- small drawing helpers ----

// The picture scaled about its centre onto (cx, cy).
void drawScaled(Canvas& dst, const Canvas& src, float cx, float cy, float scale, float degrees = 0.f) {
    // The rightmost step acts first: the picture's centre moves to the origin, is scaled and
    // turned there, then moves to (cx, cy). At scale 1.3 a 100 by 80 picture reaches 65 pixels to
    // each side and 52 up and down. With the centring step anywhere else, scale and tilt would
    // also shift the picture.
    const Affine m = Affine::translation(cx, cy)
                         .after(Affine::rotation(degrees))
                         .after(Affine::scaling(scale, scale))
                         .after(Affine::translation(-src.width() * 0.5f, -src.height() * 0.5f));
    dst.drawTransformed(src, m);
}

// A line of plain lettering centred on cx, with a thin ink edge so it reads on any card.
void label(Canvas& c, const std::string& text, float size, float cx, float baseline, Rgba colour,
           Rgba edge = hex(0xffffff, 0.f), float edgeWidth = 0.f) {
    const Shape glyphs = defaultFont().centredText(text, size, cx, baseline).shape();
    // The edge goes down before the glyphs, which then cover the part of the stroke lying inside
    // them. Doubling the stroke makes up for that, so `edgeWidth` is the rim left visible outside.
    // At the default of 0 the edge is skipped.
    if (edgeWidth > 0.f) c.fill(outline(glyphs, edgeWidth * 2.f), edge);
    c.fill(glyphs, colour);
}

// Greyed and darkened: a day already taken.
Canvas greyed(const Canvas& src) {
    Canvas out(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const Rgba p = src.at(x, y);
            // The three weights add up to 1, so the sum is the pixel's brightness, and 0.72 then
            // darkens it. White comes out as 0.72, with blue at about 0.75 for a slightly cold
            // tint, so channels that start within 0 to 1 stay there.
            const float grey = (p.r * 0.3f + p.g * 0.59f + p.b * 0.11f) * 0.72f;
            // Alpha is copied unchanged, so the greyed card keeps exactly the outline and soft
            // edges of the bright one.
            out.at(x, y) = {grey, grey, grey * 1.04f, p.a};
        }
    return out;
}

// Light rays fanning out from the centre, for prizes.
Canvas rays(int size, Rgba colour, int count) {
    Canvas c(size, size);
    // Each ray is a triangle from the centre to two points on the circle of radius `r`, filling
    // 45% of its share of the turn. With 12 rays they start 30 degrees apart, 13.5 degrees lit and
    // 16.5 left open.
    const float r = size * 0.5f;
    for (int i = 0; i < count; ++i) {
        const float a0 = kTwoPi * i / count, a1 = a0 + kTwoPi / count * 0.45f;
        c.fill(polygon({{r, r},
                        {r + r * std::cos(a0), r + r * std::sin(a0)},
                        {r + r * std::cos(a1), r + r * std::sin(a1)}}),
               colour);
    }
    // A second canvas holds a disc going from opaque at the centre to clear at the rim. Used as a
    // mask, it makes the rays die away before the picture's edge instead of ending in a hard line,
    // whatever `colour` is.
    Canvas fade(size, size);
    fade.fill(circle(r, r, r),
              radialGradient({r, r}, r, Gradient({{0.f, rgba(1, 1, 1, 1)}, {1.f, rgba(1, 1, 1, 0)}})));
    c.maskWithAlpha(fade);
    return c;
}

// A glossy card with an inked rim: the face of every day, pack and row.
void card(Canvas& c, float x, float y, float w, float h, float radius, Rgba top, Rgba bottom,
          const Ink& ink = kPanelLine) {
    // The gradient is tied to `y` and `h`, so the two colours land on the card's own top and
    // bottom wherever it sits on the canvas. The callers start at 4 and take 8 off the canvas
    // size, which leaves a margin around the card for the rim.
    inked(c, roundedRect(x, y, w, h, radius),
          linearGradient({0, y}, {0, y + h}, Gradient({{0.f, top}, {1.f, bottom}})), ink);
    // The pale inner line runs 10 pixels inside the edge with a tighter corner, so it follows the
    // rim: a radius of 24 gives 16. The floor of 4 matters only for cards with a radius under 12.
    c.fill(outline(roundedRect(x + 10, y + 10, w - 20, h - 20, std::max(4.f, radius - 8)), 3.f),
           hex(0xffffff, 0.45f));
}

// ---- the sign-in calendar ----

enum class Prize { Gold, Skill, Shield, Life };

// One reward of a day. A day with several rewards lists several of these, and their number decides
// which layout `dayCard` uses.
struct DayPrize {
    Prize kind;
    int amount;
};

// Draws a new icon at each call. A new kind needs a case both here and in `prizeName`; without one
// it would show up as a coin with an empty name.
Canvas prizeIcon(Prize kind) {
    switch (kind) {
        case Prize::Gold:
            return coinIcon();
        case Prize::Skill:
            return skillIcon(hex(0xff5a1a));
        case Prize::Shield:
            return shieldIcon();
        case Prize::Life:
            return heartIcon();
    }
    return coinIcon();
}

// Returns a string literal, so the pointer stays valid for the whole run. Two such pointers can't
// be joined with +, which is why callers turn one side into a `std::string` first.
const char* prizeName(Prize kind) {
    switch (kind) {
        case Prize::Gold:
            return "金币";
        case Prize::Skill:
            return "必杀";
        case Prize::Shield:
            return "护盾";
        case Prize::Life:
            return "生命";
    }
    return "";
}

// The rewards of days 1 to 6 as the store hands them out.
const std::vector<DayPrize> kDayPrizes[6] = {
    {{Prize::Gold, 500}},  {{Prize::Skill, 1}, {Prize::Shield, 1}},
    {{Prize::Gold, 800}},  {{Prize::Life, 1}, {Prize::Skill, 1}, {Prize::Shield, 1}},
    {{Prize::Gold, 1000}}, {{Prize::Gold, 2000}},
};

// Shared size of the six day cards. `dayCard` centres across the width from `kDayW`, but its
// heights and baselines are fixed pixels chosen within 220, so changing `kDayH` means moving them
// too.
constexpr int kDayW = 190, kDayH = 220;

// A pile of coins growing with the amount.
void coinPile(Canvas& c, float cx, float cy, int amount) {
    // The thresholds match the gold amounts in `kDayPrizes`: 500 gives one coin, 800 two, 1000
    // three and 2000 four.
    const int coins = amount >= 2000 ? 4 : amount >= 1000 ? 3 : amount >= 800 ? 2 : 1;
    const Canvas coin = coinIcon();
    const float offsets[4][2] = {{0, 0}, {-26, 12}, {26, 12}, {0, -18}};
    // Drawn from the last offset to the first, so the middle coin ends up on top. With four coins
    // the raised one at -18 is painted first and peeks out from behind the others.
    for (int i = coins - 1; i >= 0; --i)
        drawScaled(c, coin, cx + offsets[i][0] * (coins > 1), cy + offsets[i][1] * (coins > 1), 1.15f);
}

Canvas dayCard(int day) {
    // `day` must be 1 to 6, as it indexes `kDayPrizes` at `day - 1` with no check. The seventh day
    // has its own card in `bigDayCard`.
    Canvas c(kDayW, kDayH);
    card(c, 4, 4, kDayW - 8.f, kDayH - 8.f, 24, hex(0xfffbea), hex(0xf2cf86));
    // The day's ribbon along the top.
    inked(c, roundedRect(14, 12, kDayW - 28.f, 44, 14), shade(hex(0xe8502a), {60, 16}, 120), kThinInk);
    label(c, "第" + std::to_string(day) + "天", 30, kDayW * 0.5f, 45, hex(0xfff4d0), hex(0x6a1a0a), 2.f);
    // The prize.
    Canvas light = rays(150, hex(0xffe79a, 0.55f), 12);
    // The light goes down before the prizes so that they stand in front of it. It is centred
    // across the card, from x = 20 to 170.
    c.draw(light, (kDayW - 150) / 2, 50);
    const std::vector<DayPrize>& prizes = kDayPrizes[day - 1];
    if (prizes.size() == 1) {
        const DayPrize& p = prizes.front();
        if (p.kind == Prize::Gold) {
            coinPile(c, kDayW * 0.5f, 122, p.amount);
        } else {
            drawScaled(c, prizeIcon(p.kind), kDayW * 0.5f, 120, 1.3f);
        }
        // A single prize has the full width to itself, so name and amount share one line, such as
        // 金币×500.
        label(c, prizeName(p.kind) + std::string("×") + std::to_string(p.amount), 28, kDayW * 0.5f, 196,
              kBrownText, hex(0xfff8e8), 2.f);
    } else {
        // Several prizes stand in a row centred on the card's middle, 95. Two are 74 apart, at 58
        // and 132; three are 58 apart, at 37, 95 and 153, with smaller icons so that they fit.
        const float step = prizes.size() == 2 ? 74.f : 58.f;
        const float first = kDayW * 0.5f - step * (prizes.size() - 1) * 0.5f;
        for (std::size_t i = 0; i < prizes.size(); ++i) {
            const float x = first + step * i;
            drawScaled(c, prizeIcon(prizes[i].kind), x, 118, prizes.size() == 2 ? 1.0f : 0.82f);
            // The columns are too narrow for name and amount side by side, so the amount goes on
            // its own line below.
            label(c, std::string(prizeName(prizes[i].kind)), 20, x, 170, kBrownText);
            label(c, "×" + std::to_string(prizes[i].amount), 22, x, 198, hex(0xb8400a));
        }
    }
    return c;
}

// The seventh day: a prize drawn from the big box, every day from then on.
Canvas bigDayCard() {
    constexpr int w = 600, h = 170;
    Canvas c(w, h);
    card(c, 4, 4, w - 8.f, h - 8.f, 30, hex(0xb46aff), hex(0x5a1aa8));
    Canvas light = rays(220, hex(0xfff2a0, 0.6f), 16);
    // The rays are taller than the card: they start at y = -25, so 25 pixels fall outside the
    // canvas at the top and at the bottom. Their centre lies at (140, 85), behind the box.
    c.draw(light, 30, (h - 220) / 2);
    Canvas box = giftBox();
    drawScaled(c, box, 160, 96, 0.7f);
    // The question mark is drawn after the box and shares its centre at x = 160, so it reads as
    // printed on the front.
    label(c, "？", 60, 160, 118, hex(0xffffff), hex(0x3a0a6a), 3.f);
    inked(c, roundedRect(16, 14, 110, 44, 14), shade(hex(0xff9a1a), {50, 20}, 100), kThinInk);
    label(c, "第7天", 28, 71, 46, hex(0xfffbe0), hex(0x6a2a0a), 2.f);
    Canvas name = lettering("神秘大奖", 54, hex(0xfff4a0), hex(0xff9a1a), 6.f, 4.f);
    c.draw(name, 250, 22);
    label(c, "金币、生命、必杀、护盾 随机赠送", 24, 410, 128, hex(0xfbe8ff));
    label(c, "第7天起每天都能领取", 22, 410, 156, hex(0xffd84a));
    for (const Vec& at : std::vector<Vec>{{230, 40}, {560, 36}, {540, 140}, {212, 140}})
        drawScaled(c, sparkle(36), at.x, at.y, 1.f);
    return c;
}

// The "taken" stamp: a green check on a white seal, with the word across it.
Canvas takenStamp() {
    constexpr int s = 150;
    Canvas c(s, s);
    // Later shapes cover earlier ones: the red plate starts at y = 100 and hides the foot of the
    // seal, which reaches down to 124. The word comes last, on top of the plate.
    inked(c, circle(75, 70, 54), shade(hex(0xffffff), {60, 50}, 80), Ink{hex(0x1a7a2a), 5.f});
    c.fill(outline(circle(75, 70, 44), 3.f), hex(0x3ac04a, 0.7f));
    inked(c, polygon({{44, 70}, {60, 56}, {72, 70}, {104, 36}, {118, 50}, {72, 96}}),
          shade(hex(0x3ac04a), {70, 60}, 60), Ink{hex(0x0e4a18), 4.f});
    inked(c, roundedRect(16, 100, 118, 40, 12), shade(hex(0xe8402a), {60, 110}, 90), Ink{hex(0x5a0e0a), 4.f});
    label(c, "已领取", 28, 75, 131, hex(0xfff4e0));
    return c;
}

// The golden frame over the day to collect; nine-sliced by the layout (corners of 40).
Canvas todayFrame() {
    constexpr int s = 120;
    // The rim's corner curve starts at 14 and has a radius of 24, so it ends at 38, inside the
    // 40-pixel corner slice. Between 40 and 80 the rim is straight and can stretch without
    // bending. A larger radius or inset would need larger slices.
    const Shape rim = outline(roundedRect(14, 14, s - 28.f, s - 28.f, 24), 9.f);
    Canvas ring(s, s);
    ring.fill(rim, hex(0xffd21a));
    // The halo is made from the ring alone, and the ring is then painted over it so that the rim
    // stays sharp. The thin pale line drawn last runs along the middle of the rim.
    Canvas c = glow(ring, 6.f, hex(0xff9a00), 2.2f);
    c.draw(ring, 0, 0);
    c.fill(outline(roundedRect(14, 14, s - 28.f, s - 28.f, 24), 3.f), hex(0xfffbe0));
    return c;
}

// ---- the VIP gift and offer ----

// A crown with "VIP" across its band.
Canvas vipCrown() {
    constexpr int w = 240, h = 200;
    Canvas c(w, h);
    // The body goes first, since the band drawn next starts at y = 140 and covers its lower edge
    // at 150.
    inked(c, polygon({{30, 150}, {20, 50}, {72, 96}, {120, 24}, {168, 96}, {220, 50}, {210, 150}}),
          shade(hex(0xffd84a), {90, 60}, 180), kPanelLine);
    inked(c, roundedRect(24, 140, 192, 44, 12), shade(hex(0xe8a81a), {90, 150}, 160), kPanelLine);
    // One jewel on each point of the crown. The middle point is higher, at y = 24 against 50 for
    // the outer two. The exact float comparison works because `x` takes its value from the same
    // literal.
    for (float x : {20.f, 120.f, 220.f})
        inked(c, circle(x, x == 120.f ? 24.f : 50.f, 14), shade(hex(0xff3a5a), {x - 4, 40}, 20), kInk);
    inked(c, circle(120, 110, 16), shade(hex(0x3ad0ff), {114, 104}, 20), kInk);
    Canvas word = lettering("VIP", 36, hex(0xd890ff), hex(0x7a2ac8), 5.f, 4.f);
    // Centres the word in the band, which starts at 140 and is 44 tall, then lowers it by 2. The
    // height is read from the lettering, so another font size stays centred.
    c.draw(word, (w - word.width()) / 2, 140 + (44 - word.height()) / 2 + 2);
    gloss(c, {80, 70}, 30, 12, 0.5f);
    return c;
}

// A ticked line marker of the offer's benefits.
Canvas benefitMark() {
    constexpr int s = 44;
    Canvas c(s, s);
    // A five-pointed star reaches less far below its centre than above it: 19 up but only about 15
    // down. Its centre therefore sits at 23, just below the middle of the 44-pixel picture.
    inked(c, star(22, 23, 19, 9, 5), shade(hex(0xffd84a), {18, 16}, 24), kThinInk);
    return c;
}

// ---- the shop ----

Canvas shopBackground() {
    constexpr int w = 720, h = 1280;
    Canvas c(w, h);
    // Every pixel gets a colour here, which matters because this picture is saved as a JPEG, a
    // format without transparency.
    c.fillAll(linearGradient({0, 0}, {0, static_cast<float>(h)},
                             Gradient({{0.f, hex(0x3a1a6a)}, {0.45f, hex(0x5a2a7a)}, {1.f, hex(0x22103a)}})));
    Canvas light = rays(1400, hex(0xffffff, 0.07f), 24);
    // 700 is half the ray picture's size, so the light's centre lands at (360, 380), in the upper
    // part of the screen. It is far larger than the canvas, so the rays run off both sides. The
    // faint stars that follow shift by 40 on every second row, giving a staggered grid.
    c.draw(light, (w - 1400) / 2, 380 - 700);
    // Diamond pattern, faint.
    for (int y = 0; y < h; y += 80)
        for (int x = (y / 80) % 2 * 40; x < w; x += 80)
            c.fill(star(static_cast<float>(x), static_cast<float>(y), 10, 4, 4), hex(0xffffff, 0.05f));
    return c;
}

// The round back button with a left arrow.
Canvas backButton(int size) {
    const float h = size * 0.5f;
    // The corners run round the outline from the tip: upper head, shaft, lower head. All are
    // fractions of `size`, so the arrow scales with the button. At 96 the tip is at x = 27 and the
    // shaft ends at 69. Listing the corners in another order would make the edges cross.
    Shape arrow = polygon({{h - size * 0.22f, h},
                           {h + size * 0.02f, h - size * 0.2f},
                           {h + size * 0.02f, h - size * 0.08f},
                           {h + size * 0.22f, h - size * 0.08f},
                           {h + size * 0.22f, h + size * 0.08f},
                           {h + size * 0.02f, h + size * 0.08f},
                           {h + size * 0.02f, h + size * 0.2f}});
    return roundButton(hex(0xff9a1a), arrow, hex(0xffffff), size);
}

// Both packs share this size. The trays are measured up from `kPackH`, so they follow the bottom
// edge if the height changes, while the name and the rays stay at fixed heights from the top.
constexpr int kPackW = 320, kPackH = 430;

// A pack card: its name lettered on top, a stage for its prize, a tray for the price.
Canvas packCard(const std::string& name, Rgba top, Rgba bottom, Rgba letteringTop, Rgba letteringBottom) {
    Canvas c(kPackW, kPackH);
    card(c, 4, 4, kPackW - 8.f, kPackH - 8.f, 32, top, bottom);
    Canvas light = rays(300, hex(0xfff4c0, 0.35f), 16);
    // The rays span y = 70 to 370 and so run behind both trays, which have to be drawn after them.
    c.draw(light, 10, 70);
    Canvas word = lettering(name, 50, letteringTop, letteringBottom, 7.f, 3.f);
    c.draw(word, (kPackW - word.width()) / 2, 16);
    // The contents' tray and the price tray.
    // Both trays sit on the card's bottom, where the layout puts the contents and the price.
    c.fill(roundedRect(20, kPackH - 158.f, kPackW - 40.f, 78, 16), hex(0x1a0a2a, 0.4f));
    // The price tray covers y = 358 to 414, 8 pixels below the contents' tray, which ends at 350.
    // Its radius of 28 is half its height, which makes the ends fully round.
    inked(c, roundedRect(44, kPackH - 72.f, kPackW - 88.f, 56, 28),
          shade(hex(0x3ac04a), {120, kPackH - 64.f}, 180), kPanelLine);
    c.fill(roundedRect(62, kPackH - 64.f, kPackW - 124.f, 12, 6), rgba(1, 1, 1, 0.35f));
    return c;
}

// A chest brimming with gold: the large pack once its card bonus is gone.
Canvas treasureChest() {
    constexpr int w = 230, h = 190;
    Canvas c(w, h);
    const Canvas coin = coinIcon();
    // The coins' centres all lie above the chest's top edge at 86. The body painted next hides
    // their lower parts, so they seem to lie inside it.
    for (const Vec& at : std::vector<Vec>{{70, 66}, {115, 52}, {160, 66}, {92, 78}, {140, 80}})
        drawScaled(c, coin, at.x, at.y, 1.f);
    inked(c, roundedRect(22, 86, 186, 94, 14), shade(hex(0xb8641e), {80, 110}, 180), kPanelLine);
    c.fill(rect(22, 110, 186, 14), hex(0xffd84a));
    inked(c, roundedRect(98, 100, 34, 40, 8), shade(hex(0xffd84a), {110, 110}, 30), kInk);
    gloss(c, {70, 100}, 30, 8, 0.45f);
    return c;
}

// The golden card the large pack gives with its first purchase.
Canvas yellowCard() {
    constexpr int w = 170, h = 220;
    Canvas c(w, h);
    // This canvas only supplies the silhouette for the glow and is not drawn itself. It uses the
    // same rectangle as the card below; if one changes, the other has to follow or the halo slips
    // out from behind the card.
    Canvas halo(w, h);
    halo.fill(roundedRect(22, 16, w - 44.f, h - 32.f, 16), hex(0xffe04a));
    c.draw(glow(halo, 8.f, hex(0xffc01a), 1.4f), 0, 0);
    inked(c, roundedRect(22, 16, w - 44.f, h - 32.f, 16), shade(hex(0xffd84a), {60, 50}, 180), kPanelLine);
    c.fill(outline(roundedRect(34, 28, w - 68.f, h - 56.f, 10), 3.f), hex(0xb8741a, 0.8f));
    // The small stars stand at x = 55, 85 and 115, with the middle one on the card's centre line.
    for (int i = 0; i < 3; ++i) inked(c, star(55.f + 30.f * i, 70, 15, 7, 5), solid(hex(0xfff8d0)), kThinInk);
    inked(c, star(85, 132, 40, 18, 5), shade(hex(0xff8a1a), {78, 120}, 40), kInk);
    gloss(c, {60, 46}, 24, 10, 0.55f);
    return c;
}

// A bundle row: a plaque with a stage for the icons on the left and a buy pill on the right.
constexpr int kRowW = 640, kRowH = 130;
Canvas bundleRow() {
    Canvas c(kRowW, kRowH);
    card(c, 4, 4, kRowW - 8.f, kRowH - 8.f, 30, hex(0xfff6da), hex(0xeac27a));
    inked(c, circle(92, 65, 52),
          radialGradient({92, 65}, 52, Gradient({{0.f, hex(0xfffbe8)}, {1.f, hex(0xf4cf86)}})),
          Ink{hex(0xc8862a), 4.f});
    Canvas buy = pillButton("购买", hex(0x3ac04a), 160, 78, kPanelLine);
    // The pill is 160 wide and starts at x = 450, which leaves 30 pixels to the right edge. It is
    // painted into the row's picture, so every bundle row shows the same button.
    c.draw(buy, kRowW - 190, (kRowH - 78) / 2);
    return c;
}

// The bundles' icons, piled.
Canvas bundleIcons(const Canvas& icon) {
    constexpr int s = 130;
    Canvas c(s, s);
    // The two tilted icons go first, each 21 pixels from the middle and leaning opposite ways. The
    // larger upright one is drawn last, in front of them.
    drawScaled(c, icon, 44, 76, 1.05f, -12.f);
    drawScaled(c, icon, 86, 76, 1.05f, 12.f);
    drawScaled(c, icon, 65, 56, 1.25f);
    return c;
}

// Also saved as the VIP screen's `daysBg.png`, so a change here shows in both places. Each radius
// is half the height of its rectangle, 26 of 52 and 18 of 36, which gives round ends.
Canvas priceTag() {
    constexpr int w = 170, h = 64;
    Canvas c(w, h);
    inked(c, roundedRect(6, 6, w - 12.f, h - 12.f, 26), solid(hex(0x5a2a0a, 0.85f)), Ink{hex(0x2a1a08), 4.f});
    c.fill(outline(roundedRect(14, 14, w - 28.f, h - 28.f, 18), 2.f), hex(0xffd84a, 0.7f));
    return c;
}

// The corner ribbon over the large pack.
Canvas hotBadge() {
    constexpr int s = 120;
    Canvas c(s, s);
    // Fourteen shallow points, 56 pixels out and 44 in, make a jagged seal. The inner radius
    // leaves an unbroken middle wide enough for the two characters.
    inked(c, star(60, 60, 56, 44, 14), shade(hex(0xff3a2a), {48, 44}, 70), kInk);
    label(c, "热卖", 34, 60, 72, hex(0xffffff), hex(0x6a0a0a), 2.f);
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        // Checked before the first save, so a run without a font stops here and doesn't leave
        // pictures with their lettering missing.
        if (!defaultFont().loaded()) return out.fail("no font for the sign-in and shop lettering");

        const std::string signIn = "ccsRes/resSignIn/";
        savePng(out, signIn + "panel.png", parchment(240, 240));
        savePng(out, signIn + "banner.png", banner(520, 110, hex(0xe8402a)));
        savePng(out, signIn + "title.png", title("每日签到"));
        savePng(out, signIn + "btnClose.png", closeButton(80));
        savePng(out, signIn + "btnGet.png", pillButton("领取", hex(0x3ac04a), 320, 110, kPanelLine));
        for (int day = 1; day <= 6; ++day) {
            // Drawn once and saved twice. The taken version is made from the same pixels, so the
            // two pictures match in size and position and can be swapped in place.
            const Canvas face = dayCard(day);
            savePng(out, signIn + "day" + std::to_string(day) + ".png", face);
            savePng(out, signIn + "day" + std::to_string(day) + "Taken.png", greyed(face));
        }
        savePng(out, signIn + "day7.png", bigDayCard());
        savePng(out, signIn + "taken.png", takenStamp());
        savePng(out, signIn + "today.png", todayFrame());

        const std::string vip = "ccsRes/resVip/";
        savePng(out, vip + "panel.png", parchment(240, 240));
        savePng(out, vip + "bannerGift.png", banner(480, 110, hex(0xb040ff)));
        savePng(out, vip + "titleGift.png", title("VIP礼包"));
        savePng(out, vip + "bannerVip.png", banner(520, 110, hex(0x6a2ac8)));
        savePng(out, vip + "titleVip.png", title("尊贵VIP", hex(0xfff8c0), hex(0xffb01a)));
        savePng(out, vip + "rays.png", rays(420, hex(0xffe27a, 0.7f), 18));
        savePng(out, vip + "giftBox.png", giftBox());
        savePng(out, vip + "crown.png", vipCrown());
        // The same fan as `rays.png` in a smaller size and a deeper colour. Both have 18 rays, 20
        // degrees apart and 9 degrees wide.
        savePng(out, vip + "crownGlow.png", rays(380, hex(0xffb01a, 0.55f), 18));
        savePng(out, vip + "benefit.png", benefitMark());
        savePng(out, vip + "daysBg.png", priceTag());
        savePng(out, vip + "btnGet.png", pillButton("领取", hex(0x3ac04a), 320, 110, kPanelLine));
        savePng(out, vip + "btnBuy.png", pillButton("购买", hex(0xff9a1a), 320, 110, kPanelLine));
        savePng(out, vip + "btnClose.png", closeButton(80));

        const std::string shop = "ccsRes/resShop/";
        saveJpeg(out, shop + "bg.jpg", shopBackground());
        savePng(out, shop + "banner.png", banner(440, 110, hex(0xe8402a)));
        savePng(out, shop + "title.png", title("商城"));
        savePng(out, shop + "btnBack.png", backButton(96));
        savePng(out, shop + "packOverflow.png",
                packCard("超值礼包", hex(0xd890ff), hex(0x7a2ac8), hex(0xfff4ff), hex(0xff8aff)));
        savePng(out, shop + "packTyrant.png",
                packCard("土豪礼包", hex(0xffb04a), hex(0xc8301a), hex(0xfff4a0), hex(0xff8a1a)));
        savePng(out, shop + "giftBox.png", giftBox());
        savePng(out, shop + "tuhaoPack.png", treasureChest());
        savePng(out, shop + "yellowCard.png", yellowCard());
        savePng(out, shop + "firstReward.png", banner(300, 64, hex(0xe8402a)));
        savePng(out, shop + "hot.png", hotBadge());
        savePng(out, shop + "row.png", bundleRow());
        savePng(out, shop + "priceTag.png", priceTag());
        savePng(out, shop + "bundleGold.png", bundleIcons(coinIcon()));
        savePng(out, shop + "bundleShield.png", bundleIcons(shieldIcon()));
        // The colour is the one `prizeIcon` uses for the skill prize, so the skill looks the same
        // in the shop and the calendar. Change both together.
        savePng(out, shop + "bundleSkill.png", bundleIcons(skillIcon(hex(0xff5a1a))));
    });
}
