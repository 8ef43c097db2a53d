// The main menu's pictures: a twilight sky over a sea of clouds with a ringed moon, the three
// pilots on their pages (a fox ace in red, a bear gunner in blue, a cat in violet and gold,
// matching their planes), their badges and names, the role bar, the play button in its two
// states, the info plate with its stars and attack figure, the demo frame, the decorations and
// the VIP corner.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MenuArt.h"
#include "artkit/Noise.h"
#include "artkit/Save.h"
#include "artkit/Text.h"

using namespace menuart;

namespace {

// Size in pixels of the full-screen picture, y growing downwards. Each background layer is a
// canvas of this size drawn at 0, 0, so positions in all the background functions share one
// coordinate system.
constexpr int kW = 720, kH = 1280;
// Ends in a slash because file names are appended to it directly.
const std::string kDir = "ccsRes/resMainLayer/";

// ---- the background ----

void skyGradient(Canvas& c) {
    // The warm stops sit just at the cloud line: 0.72 of 1280 is about y 922, and the first cloud
    // bank starts at 930. Moving one without the other separates the sunset from the horizon.
    c.fillAll(linearGradient({0, 0}, {0, kH},
                             Gradient({{0.f, hex(0x070826)},
                                       {0.22f, hex(0x15185a)},
                                       {0.42f, hex(0x35338a)},
                                       {0.56f, hex(0x7a55b0)},
                                       {0.66f, hex(0xe07a9a)},
                                       {0.72f, hex(0xffb07a)},
                                       {0.76f, hex(0xffd89a)},
                                       {1.f, hex(0x8a5a9a)}})));
    // A violet and teal nebula drifting across the dark part.
    Canvas nebula(kW, kH);
    // One noise sample fills a 2 x 2 block, a quarter of the work, and the blur below hides the
    // steps. 700 and kW are both even, so x + 1 and y + 1 stay inside the canvas.
    for (int y = 0; y < 700; y += 2)
        for (int x = 0; x < kW; x += 2) {
            const float n = fractalNoise(x / 260.f, y / 200.f, 5, 9101);
            // A bell curve across y that makes the nebula a wavy band. Its centre swings 120 px
            // either side of y 330 as x grows; the strength is 1 on the centre and about 0.37 at
            // 190 px from it.
            const float band = std::exp(-std::pow((y - 330.f - 120.f * std::sin(x / 230.f)) / 190.f, 2.f));
            // Noise below 0.42 leaves clear sky, which breaks the band into patches. On the centre
            // line a noise of 0.6 gives 0.18 * 1.8, an opacity of about 0.32.
            const float v = std::max(0.f, n - 0.42f) * 1.8f * band;
            if (v <= 0.f) continue;
            const float mix = fractalNoise(x / 400.f, y / 400.f, 3, 9102);
            // Both tones carry the same opacity v, so the second noise shifts only the hue between
            // violet and teal.
            const Rgba tone = lerp(hex(0xb05ad8, v), hex(0x3ad0e8, v), mix);
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) nebula.at(x + dx, y + dy) = tone * 0.8f;
        }
    gaussianBlur(nebula, 6.f);
    // Screen can only lighten, so the empty parts of the nebula layer leave the gradient as it
    // was.
    c.draw(nebula, 0, 0, BlendMode::Screen);
    // Each star draws its x, y, size and strength from the hash of its index with a different
    // second argument, so the values are unrelated to each other yet the same on each run.
    for (int i = 0; i < 320; ++i) {
        const float x = hash01(i, 1, 9103) * kW, y = hash01(i, 2, 9103) * 760.f;
        const float size = 0.6f + hash01(i, 3, 9103) * 1.7f;
        // Stars weaken towards the horizon: fade is 1 at the top and 0 at y 760. Halfway down, at
        // 380, the opacity lies between 0.2 and 0.55.
        const float fade = 1.f - y / 760.f;
        c.fill(circle(x, y, size), rgba(1.f, 0.96f, 0.9f, 0.2f + 0.7f * fade * hash01(i, 4, 9103)),
               BlendMode::Additive);
    }
    for (int i = 0; i < 14; ++i) {
        const float x = hash01(i, 5, 9104) * kW, y = hash01(i, 6, 9104) * 600.f;
        // Subtracting 12, half of the 24 px sparkle, centres it on the chosen point.
        c.draw(sparkle(24), static_cast<int>(x) - 12, static_cast<int>(y) - 12, BlendMode::Additive, 0.7f);
    }
}

// A ringed moon high in the middle, lit from the low sun.
void ringedMoon(Canvas& c) {
    const Vec centre{470, 150};
    const float r = 96;
    Canvas back(kW, kH), front(kW, kH);
    // One shape serves both passes of the ring, so the far and near parts line up exactly. The
    // order makes the depth: whole ring, moon over it, then the near half again on top.
    const Shape ring = outline(ellipse(centre.x, centre.y, 190, 38, -14), 14.f);
    back.fill(ring, hex(0xffd8b0, 0.55f));
    c.draw(back, 0, 0);
    Canvas moon(kW, kH);
    moon.fill(circle(centre.x, centre.y, r),
              radialGradient({centre.x + 30, centre.y + 40}, r * 1.3f,
                             Gradient({{0.f, hex(0xffd0a8)}, {0.5f, hex(0xc07ab8)}, {1.f, hex(0x3a2a6a)}})));
    // Five faint tilted bands, from 60 px above the centre to 52 px below. Each is as wide as the
    // whole moon, so its ends stick out of the disc until the mask below cuts them off.
    for (int k = 0; k < 5; ++k) {
        const float y = centre.y - 60 + k * 28.f;
        moon.fill(ellipse(centre.x, y, r, 7, -14), hex(0xffffff, 0.08f));
    }
    // Must come before the glow, which is made from this canvas and would otherwise follow the
    // loose band ends too.
    moon.maskWith(circle(centre.x, centre.y, r));
    c.draw(glow(moon, 18.f, hex(0xffa0c0), 0.6f), 0, 0, BlendMode::Additive);
    c.draw(moon, 0, 0);
    // The near half of the ring passes in front.
    front.fill(ring, hex(0xfff0d8, 0.8f));
    // Keeps only the part of the ring below the moon's centre. With its tilt the ring reaches
    // about 66 px down, so a height of 200 holds all of it.
    front.maskWith(rect(0, centre.y, kW, 200));
    c.draw(front, 0, 0);
}

// Soft puffs along a line, shadowed on top and lit below by the sunset.
void cloudBank(Canvas& c, float y, float minR, float maxR, int puffs, Rgba top, Rgba lit,
               std::uint32_t seed) {
    // The bank is painted in plain white because only its opacity counts: it becomes the mask for
    // the coloured canvas below.
    Canvas bank(kW, kH);
    for (int i = 0; i < puffs; ++i) {
        // Puffs start up to 60 px outside both sides, so the bank doesn't thin out at the
        // picture's edges.
        const float x = -60.f + hash01(i, 1, seed) * (kW + 120.f);
        const float r = minR + (maxR - minR) * hash01(i, 2, seed);
        const float py = y + (hash01(i, 3, seed) - 0.5f) * r * 0.8f;
        bank.fill(ellipse(x, py, r * 1.4f, r), rgba(1, 1, 1, 1));
    }
    // Fills everything below the line, so no sky shows through gaps between the puffs.
    bank.fill(rect(0, y, kW, kH - y), rgba(1, 1, 1, 1));
    Canvas shaded(kW, kH);
    // The colour runs from `lit` at y - maxR to `top` at y + maxR, so the crests take `lit` and
    // the lower mass `top`. For the first bank that is from y 850 to 1010.
    shaded.fillAll(linearGradient({0, y - maxR}, {0, y + maxR}, Gradient({{0.f, lit}, {1.f, top}})));
    shaded.maskWithAlpha(bank);
    // The shadow is shifted up by 6 px, so it falls on the bank already drawn behind this one and
    // separates the two.
    c.draw(withShadow(shaded, 0, -6, 8.f, hex(0x2a1040, 0.35f)), 0, 0);
}

void cloudSea(Canvas& c) {
    // Light from the horizon behind the clouds.
    c.fillAll(
        radialGradient({360, 880}, 520, 220,
                       Gradient({{0.f, rgba(1.f, 0.9f, 0.7f, 0.6f)}, {1.f, rgba(1.f, 0.7f, 0.6f, 0.f)}})),
        BlendMode::Screen);
    // Far to near: each bank lies lower, has bigger and fewer puffs and darker colours, and covers
    // the foot of the one before. The order of the calls matters, and separate seeds keep the
    // outlines from repeating.
    cloudBank(c, 930, 40, 80, 22, hex(0xc07aa8), hex(0xffe0c8), 9201);
    cloudBank(c, 1020, 50, 100, 20, hex(0x8a5aa0), hex(0xffc8b0), 9202);
    cloudBank(c, 1130, 60, 120, 18, hex(0x5a3a82), hex(0xe8a0b8), 9203);
    cloudBank(c, 1230, 70, 130, 16, hex(0x3a2a62), hex(0xb880b0), 9204);
}

// Far-off wingmen crossing the sky: small dark arrowheads with contrails.
void formation(Canvas& c) {
    const Vec lead{130, 640};
    for (int k = 0; k < 3; ++k) {
        // The three planes land at (130, 640), (164, 624) and (198, 660): the second is raised 16
        // px and the third lowered 20.
        const Vec p{lead.x + k * 34.f, lead.y + (k == 1 ? -16.f : 10.f * k)};
        // The trail goes first so that the arrowhead covers its start. It runs right and down,
        // away from the nose, which points left.
        c.fill(line(p.x + 8, p.y + 2, p.x + 150, p.y + 40, 3.f), hex(0xffffff, 0.35f));
        c.fill(polygon({{p.x - 10, p.y - 2}, {p.x + 10, p.y - 6}, {p.x + 6, p.y + 6}}), hex(0x2a1a4a, 0.8f));
    }
}

void vignette(Canvas& c) {
    // Clear out to 0.7 of a 560 x 820 ellipse, then darkening to its rim. The middle of each side
    // edge is at 360 / 560, about 0.64, and stays untouched, while the corners lie just past the
    // rim and get the full 0.55.
    c.fillAll(radialGradient(
        {360, 640}, 560, 820,
        Gradient(
            {{0.f, rgba(0, 0, 0, 0.f)}, {0.7f, rgba(0, 0, 0, 0.f)}, {1.f, rgba(0.05f, 0.f, 0.1f, 0.55f)}})));
}

// Paints back to front. The sky has to be first because it fills the whole canvas, and the
// vignette last because it darkens all the layers together.
Canvas background() {
    Canvas c(kW, kH);
    skyGradient(c);
    ringedMoon(c);
    formation(c);
    cloudSea(c);
    vignette(c);
    return c;
}

// ---- the pilots ----

enum class Ears { Pointed, Round };
// The choice brings more than a hat: CapAndGoggles also adds the scarf, Helmet the ear guards, and
// Visor the headset as well as the whiskers drawn in face().
enum class Headgear { CapAndGoggles, Helmet, Visor };

// The table below fills these fields by position, and seven of them share one type, so reordering
// them swaps colours without a compile error. `suit` also tints the portrait's halo, the badge
// disc and the name lettering, and `iris` also tints the visor.
struct Pilot {
    Rgba fur, muzzle, innerEar, suit, trim, iris, gear;
    Ears ears;
    Headgear headgear;
};

// A role's pilot as its flight suit and its plane's livery: role 1 red, 2 blue, 3 violet and gold.
const Pilot kPilots[3] = {
    {hex(0xff8a3a), hex(0xfff4e8), hex(0xffc0a0), hex(0xe8343c), hex(0xf2f2f6), hex(0x3a9a4a), hex(0x8a5a34),
     Ears::Pointed, Headgear::CapAndGoggles},
    {hex(0xa8744a), hex(0xf0d8b8), hex(0xe8a890), hex(0x2a6ad8), hex(0xffd04a), hex(0x3a2a1a), hex(0x3a8ae8),
     Ears::Round, Headgear::Helmet},
    {hex(0xe2d4f6), hex(0xffffff), hex(0xffb0d0), hex(0x7a3ac8), hex(0xffc83a), hex(0x5affd0), hex(0x9a5ae0),
     Ears::Pointed, Headgear::Visor},
};

// Size of a portrait canvas. The head and what sits on it are placed relative to kHead, but the
// body and the scarf use fixed picture coordinates, so moving kHead alone would pull them apart.
constexpr int kPicW = 400, kPicH = 560;
const Vec kHead{200, 250};
// Used only for the head circle. Ears, cap, helmet and headset have their own offsets fitted to
// 128, so a new radius needs those adjusted too.
constexpr float kHeadR = 128;

void ears(Canvas& c, const Pilot& p) {
    // Side is -1 for the left and 1 for the right; multiplying each x offset by it mirrors the
    // ear.
    for (int side : {-1, 1}) {
        const float s = static_cast<float>(side);
        if (p.ears == Ears::Round) {
            // The ear's centre is about 144 px from the head's centre. With radii of 40 and 128
            // they overlap by some 24 px, which the face, drawn later, covers.
            const Vec e{kHead.x + s * 104, kHead.y - 100};
            inked(c, circle(e.x, e.y, 40), shade(p.fur, {e.x - 10, e.y - 12}, 50), kInk);
            c.fill(circle(e.x, e.y + 4, 22), p.innerEar);
            continue;
        }
        // Both base points lie within or right at the head's edge, so the face hides the ear's
        // lower ink line and the ear seems to grow out of the head.
        const Vec base1{kHead.x + s * 40, kHead.y - 110}, base2{kHead.x + s * 122, kHead.y - 40};
        const Vec tip{kHead.x + s * 122, kHead.y - 190};
        inked(c, polygon({base1, tip, base2}), shade(p.fur, {tip.x - s * 20, tip.y + 40}, 110), kInk);
        c.fill(polygon({{base1.x + s * 22, base1.y + 6},
                        {tip.x - s * 8, tip.y + 36},
                        {base2.x - s * 10, base2.y - 22}}),
               p.innerEar);
    }
}

void body(Canvas& c, const Pilot& p) {
    // Shoulders of the flight suit, a collar in the trim colour and a harness strap with a badge.
    Path suit;
    // The path runs 10 px past the bottom of the canvas, so its closing edge falls outside the
    // picture instead of showing as a line.
    suit.moveTo(30, kPicH + 10.f)
        .cubicTo(30, 430, 90, 380, 200, 378)
        .cubicTo(310, 380, 370, 430, 370, kPicH + 10.f)
        .close();
    inked(c, suit.shape(), shade(p.suit, {150, 420}, 220), kInk);
    c.fill(Path().moveTo(110, 400).quadTo(120, 470, 108, kPicH).stroke(6.f), darker(p.suit, 0.3f));
    c.fill(Path().moveTo(290, 400).quadTo(280, 470, 292, kPicH).stroke(6.f), darker(p.suit, 0.3f));
    // The strap gets a canvas of its own so that it can be cut to the suit's outline; its left end
    // starts at x 20, outside the suit, which begins at 30.
    Canvas strap(kPicW, kPicH);
    const Shape band = polygon({{20, 500}, {330, 392}, {350, 424}, {40, 534}});
    strap.fill(outline(band, 6.f), hex(0x140c24));
    strap.fill(band, linearGradient({0, 400}, {0, 530},
                                    Gradient({{0.f, darker(p.suit, 0.25f)}, {1.f, darker(p.suit, 0.55f)}})));
    strap.fill(line(34, 505, 332, 402, 2.5f), faded(lighter(p.suit, 0.5f), 0.6f));
    strap.maskWith(suit.shape());
    c.draw(strap, 0, 0);
    // Drawn after the strap so that the collar lies over it.
    inked(c, polygon({{140, 380}, {200, 440}, {260, 380}, {240, 362}, {200, 396}, {160, 362}}),
          shade(p.trim, {180, 380}, 60), kInk);
    inked(c, circle(262, 440, 30), shade(p.trim, {254, 430}, 36), kInk);
    inked(c, star(262, 442, 20, 8.5f, 5), shade(lighter(p.suit, 0.3f), {256, 436}, 24), kThinInk);
    gloss(c, {120, 430}, 46, 18, 0.35f);
}

void face(Canvas& c, const Pilot& p) {
    // Covers the inner parts of the ears and the top of the collar area, so body() and ears() have
    // to run before this.
    inked(c, circle(kHead.x, kHead.y, kHeadR), shade(p.fur, {kHead.x - 40, kHead.y - 50}, 170), kInk);
    // Cheek fluff and muzzle.
    c.fill(ellipse(kHead.x, kHead.y + 62, 78, 52), p.muzzle);
    c.fill(ellipse(kHead.x - 92, kHead.y + 40, 26, 18, 20), faded(p.muzzle, 0.9f));
    c.fill(ellipse(kHead.x + 92, kHead.y + 40, 26, 18, -20), faded(p.muzzle, 0.9f));
    cartoonEye(c, {kHead.x - 48, kHead.y + 6}, 24, p.iris, 0.25f, 0.1f, 1.f, Ink{hex(0x141028), 4.f});
    cartoonEye(c, {kHead.x + 48, kHead.y + 6}, 24, p.iris, 0.25f, 0.1f, 1.f, Ink{hex(0x141028), 4.f});
    // A determined brow.
    c.fill(line(kHead.x - 76, kHead.y - 30, kHead.x - 26, kHead.y - 20, 7.f), darker(p.fur, 0.55f));
    // The inner end of each brow is 10 px lower than the outer one, which gives the stern look;
    // the two lines mirror each other.
    c.fill(line(kHead.x + 76, kHead.y - 30, kHead.x + 26, kHead.y - 20, 7.f), darker(p.fur, 0.55f));
    inked(c, ellipse(kHead.x, kHead.y + 48, 16, 11), shade(hex(0x2a1a2a), {kHead.x - 4, kHead.y + 44}, 14),
          kThinInk);
    Path grin;
    // The ends differ on purpose of shape: the right one is 2 px further out and 4 px higher, so
    // the grin is slightly lopsided.
    grin.moveTo(kHead.x - 34, kHead.y + 70).quadTo(kHead.x, kHead.y + 104, kHead.x + 36, kHead.y + 66);
    c.fill(grin.stroke(5.f), hex(0x2a1a2a));
    if (p.headgear == Headgear::Visor)
        for (int side : {-1, 1})
            for (int k = 0; k < 3; ++k) {
                // Whiskers, tied to the Visor headgear since a Pilot has no field for them. The
                // outer ends move by -8, 0 and 8 px against the inner ones, so the three fan out.
                const float s = static_cast<float>(side), y = kHead.y + 52 + k * 12.f;
                c.fill(line(kHead.x + s * 62, y, kHead.x + s * 118, y - 8 + k * 8.f, 2.5f), hex(0x6a5a8a));
            }
    c.fill(ellipse(kHead.x - 82, kHead.y + 66, 18, 10), rgba(1.f, 0.45f, 0.55f, 0.45f));
    c.fill(ellipse(kHead.x + 82, kHead.y + 66, 18, 10), rgba(1.f, 0.45f, 0.55f, 0.45f));
}

// `y` is the height of the lens centres. The strap is drawn first and its curve passes about 3 px
// above that height in the middle, so the rims cover it where they meet.
void goggles(Canvas& c, float y, Rgba strap, Rgba lens) {
    c.fill(Path().moveTo(kHead.x - 126, y + 10).quadTo(kHead.x, y - 16, kHead.x + 126, y + 10).stroke(14.f),
           strap);
    for (float dx : {-40.f, 40.f}) {
        // The rim is a full metal disc of radius 30; the lens of radius 21 on top leaves a 9 px
        // ring of it visible.
        inked(c, circle(kHead.x + dx, y, 30), metal(kHead.x + dx - 30, kHead.x + dx + 30, hex(0xc8c8d8)),
              kInk);
        c.fill(circle(kHead.x + dx, y, 21),
               radialGradient({kHead.x + dx - 8, y - 8}, 26,
                              Gradient({{0.f, lighter(lens, 0.7f)}, {1.f, lens}})));
        gloss(c, {kHead.x + dx - 8, y - 8}, 8, 6, 0.9f);
    }
}

// Runs last of the portrait steps, because the gear has to cover the forehead, the eyes or the
// lower ears, depending on the kind.
void headgear(Canvas& c, const Pilot& p) {
    switch (p.headgear) {
        case Headgear::CapAndGoggles: {
            Path cap;
            cap.moveTo(kHead.x - 122, kHead.y - 40)
                .cubicTo(kHead.x - 110, kHead.y - 150, kHead.x + 110, kHead.y - 150, kHead.x + 122,
                         kHead.y - 40)
                .quadTo(kHead.x, kHead.y - 74, kHead.x - 122, kHead.y - 40)
                .close();
            inked(c, cap.shape(), shade(p.gear, {kHead.x - 40, kHead.y - 110}, 150), kInk);
            // Lens centres 78 px above the head's centre put the goggles across the front edge of
            // the cap, which dips to about 57 px above it.
            goggles(c, kHead.y - 78, darker(p.gear, 0.4f), hex(0x7ad8ff));
            // The white scarf of an ace, blowing out to the side.
            Path scarf;
            scarf.moveTo(250, 372)
                .cubicTo(300, 360, 340, 392, 392, 360)
                .lineTo(384, 404)
                .cubicTo(336, 424, 300, 400, 256, 408)
                .close();
            inked(c, scarf.shape(), shade(p.trim, {300, 380}, 80), kInk);
            break;
        }
        case Headgear::Helmet: {
            Path shell;
            // The curve peaks about 132 px above the centre and its ends are 132 px to the sides,
            // so the shell just clears the head's radius of 128.
            shell.moveTo(kHead.x - 132, kHead.y - 20)
                .cubicTo(kHead.x - 132, kHead.y - 170, kHead.x + 132, kHead.y - 170, kHead.x + 132,
                         kHead.y - 20)
                .quadTo(kHead.x, kHead.y - 60, kHead.x - 132, kHead.y - 20)
                .close();
            inked(c, shell.shape(), shade(p.gear, {kHead.x - 50, kHead.y - 120}, 170), kInk);
            c.fill(Path().moveTo(kHead.x, kHead.y - 146).lineTo(kHead.x, kHead.y - 56).stroke(16.f), p.trim);
            // The visor pushed up, and round ear guards.
            inked(c, roundedRect(kHead.x - 80, kHead.y - 118, 160, 34, 16),
                  shade(hex(0xffc04a), {kHead.x - 30, kHead.y - 110}, 90), kInk);
            gloss(c, {kHead.x - 30, kHead.y - 108}, 30, 6, 0.8f);
            for (int side : {-1, 1})
                inked(c, circle(kHead.x + side * 124.f, kHead.y + 4, 26),
                      shade(p.trim, {kHead.x + side * 118.f, kHead.y - 4}, 30), kInk);
            break;
        }
        case Headgear::Visor: {
            // A gold headset with a mint visor across the eyes, and a violet cape collar.
            c.fill(Path()
                       .moveTo(kHead.x - 130, kHead.y + 10)
                       .cubicTo(kHead.x - 120, kHead.y - 150, kHead.x + 120, kHead.y - 150, kHead.x + 130,
                                kHead.y + 10)
                       .stroke(16.f),
                   hex(0x140c24));
            // The same curve as the dark stroke before it, but 9 wide instead of 16, leaving 3.5
            // px of ink on either side. The two paths must be kept identical.
            c.fill(Path()
                       .moveTo(kHead.x - 130, kHead.y + 10)
                       .cubicTo(kHead.x - 120, kHead.y - 150, kHead.x + 120, kHead.y - 150, kHead.x + 130,
                                kHead.y + 10)
                       .stroke(9.f),
                   p.trim);
            inked(c, star(kHead.x, kHead.y - 118, 26, 11, 5), shade(p.trim, {kHead.x - 6, kHead.y - 124}, 30),
                  kInk);
            Canvas visor(kPicW, kPicH);
            // The pane spans 24 px above to 32 px below the head's centre and so covers both eyes.
            // Its colours are translucent, so the eyes drawn in face() still show through.
            inked(visor, roundedRect(kHead.x - 110, kHead.y - 24, 220, 56, 26),
                  linearGradient(
                      {0, kHead.y - 24}, {0, kHead.y + 32},
                      Gradient({{0.f, faded(lighter(p.iris, 0.6f), 0.75f)}, {1.f, faded(p.iris, 0.6f)}})),
                  kInk);
            gloss(visor, {kHead.x - 50, kHead.y - 10}, 40, 8, 0.9f);
            c.draw(visor, 0, 0);
            // The ear pads come after the band and the visor to hide the ends of both.
            for (int side : {-1, 1})
                inked(c, circle(kHead.x + side * 126.f, kHead.y + 10, 22),
                      shade(p.trim, {kHead.x + side * 120.f, kHead.y + 4}, 26), kInk);
            break;
        }
    }
}

Canvas pilotPortrait(const Pilot& p) {
    Canvas c(kPicW, kPicH);
    body(c, p);
    ears(c, p);
    face(c, p);
    headgear(c, p);
    // The bust fades out at the bottom into the light under it.
    Canvas out(kPicW, kPicH);
    // The halo is made from the finished pilot but laid down first, so it shows only around the
    // figure.
    out.draw(glow(c, 8.f, lighter(p.suit, 0.5f), 0.9f), 0, 0, BlendMode::Additive);
    out.draw(c, 0, 0);
    Canvas fade(kPicW, kPicH);
    // Opacity falls from 1 at y 450 to 0 at 560, about half at 505. The mask is applied to the
    // combined picture, so the halo fades together with the bust.
    fade.fillAll(linearGradient({0, kPicH - 110.f}, {0, static_cast<float>(kPicH)},
                                Gradient({{0.f, rgba(1, 1, 1, 1)}, {1.f, rgba(1, 1, 1, 0)}})));
    out.maskWithAlpha(fade);
    return out;
}

// The pilot's head in a round frame of the role's colour, `size` pixels.
Canvas roleBadge(const Pilot& p, const Canvas& portrait, int size) {
    const float h = size * 0.5f;
    Canvas c(size, size);
    inked(c, circle(h, h, h - 4),
          radialGradient({h, h * 0.8f}, h,
                         Gradient({{0.f, lighter(p.suit, 0.6f)}, {1.f, darker(p.suit, 0.3f)}})),
          Ink{hex(0x140c24), size * 0.05f});
    Canvas head(size, size);
    // Fits 330 px of the portrait into the badge less 10 px: a scale of about 0.38 at size 136 and
    // 0.22 at 84.
    const float k = (size - 10.f) / 330.f;
    // Read from the last step to the first: bring the head near the origin, scale, then move to
    // the badge. At size 136 the head's centre ends up about 18 px below the badge's, leaving room
    // for ears and headgear.
    head.drawTransformed(portrait, Affine::translation(h, h + size * 0.08f)
                                       .after(Affine::scaling(k, k))
                                       .after(Affine::translation(-kHead.x, -kHead.y + 20.f)));
    head.maskWith(circle(h, h, h - size * 0.08f));
    c.draw(head, 0, 0);
    // The trim ring lies over the edge where the head was cut. At size 136 the cut is at radius 57
    // and the ring covers about 55 to 62.
    c.fill(outline(circle(h, h, h - size * 0.07f), size * 0.05f), p.trim);
    gloss(c, {h * 0.7f, h * 0.55f}, h * 0.4f, h * 0.18f, 0.4f);
    return c;
}

// The same picture greyed and darkened: a role bar button not selected.
Canvas dimmed(const Canvas& src) {
    // Works on a copy, so the bright tab stays usable after its dim twin is made.
    Canvas c = src;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            Rgba& px = c.at(x, y);
            // Weighted brightness cut to 55 percent. White becomes 0.55 in red and green and 0.605
            // in blue, a slightly cool grey, and opacity drops by a tenth.
            const float grey = (px.r * 0.3f + px.g * 0.59f + px.b * 0.11f) * 0.55f;
            px = {grey, grey, grey * 1.1f, px.a * 0.9f};
        }
    return c;
}

// ---- the plates, buttons and lights ----

Canvas infoPlate() {
    constexpr int w = 420, h = 200;
    Canvas c(w, h);
    inked(c, roundedRect(6, 10, w - 12.f, h - 20.f, 34),
          linearGradient({0, 10}, {0, h - 10.f},
                         Gradient({{0.f, hex(0x2a2a7a, 0.92f)}, {1.f, hex(0x120c3a, 0.92f)}})),
          Ink{hex(0x140c24), 5.f});
    c.fill(outline(roundedRect(14, 18, w - 28.f, h - 36.f, 28), 4.f),
           linearGradient({0, 0}, {static_cast<float>(w), 0},
                          Gradient({{0.f, hex(0xffe27a)}, {0.5f, hex(0xffb43a)}, {1.f, hex(0xffe27a)}})));
    c.fill(roundedRect(30, 26, w - 60.f, 26, 13), rgba(1, 1, 1, 0.12f));
    return c;
}

// Five empty stars at a pitch of 41 px, centred at x 22, 63, 104, 145 and 186. Code that lays gold
// stars over them depends on this spacing.
Canvas starSlots() {
    constexpr int w = 210, h = 40;
    Canvas c(w, h);
    for (int i = 0; i < 5; ++i)
        inked(c, star(22 + 41.f * i, 21, 17, 7.5f, 5), solid(hex(0x0a0826, 0.8f)), Ink{hex(0x5a5aa0), 2.5f});
    return c;
}

// Has the same radii as a slot in starSlots(), 17 and 7.5, so it covers one exactly; change both
// together.
Canvas goldStar() {
    constexpr int s = 38;
    Canvas c(s, s);
    inked(c, star(19, 20, 17, 7.5f, 5), shade(hex(0xffd84a), {15, 14}, 20), kThinInk);
    gloss(c, {15, 13}, 5, 3, 0.8f);
    return c;
}

// Digits 0 to 9 in cells of cw x ch, gold inside dark ink.
Canvas digits(int cw, int ch, Rgba top, Rgba bottom) {
    // All cells have the same width, so a digit is found by its value times cw. With cw 24, the 3
    // occupies x 72 to 96 and is centred at 84.
    Canvas c(cw * 10, ch);
    for (int i = 0; i < 10; ++i) {
        Shape glyph =
            defaultFont().centredText(std::to_string(i), ch * 0.92f, cw * (i + 0.5f), ch * 0.84f).shape();
        // The ink goes under the glyph, which then covers the inner half of the outline and leaves
        // a rim around the digit.
        c.fill(outline(glyph, 5.f), hex(0x140c24));
        c.fill(glyph, linearGradient({0, 4}, {0, ch - 4.f}, Gradient({{0.f, top}, {1.f, bottom}})));
    }
    return c;
}

// An arrow pointing right with a notched back, filling a w x h box centred on (cx, cy). At (22,
// 28) with 30 x 44 it spans x 7 to 37 and y 6 to 50, with the notch at 20.5.
Shape chevron(float cx, float cy, float w, float h) {
    return polygon({{cx - w * 0.5f, cy - h * 0.5f},
                    {cx - w * 0.1f, cy - h * 0.5f},
                    {cx + w * 0.5f, cy},
                    {cx - w * 0.1f, cy + h * 0.5f},
                    {cx - w * 0.5f, cy + h * 0.5f},
                    {cx - w * 0.05f, cy}});
}

Canvas arrowHint() {
    Canvas c(44, 56);
    c.fill(chevron(22, 28, 30, 44), hex(0xfff4a0, 0.9f));
    Canvas out = haloed(c, hex(0xffd84a), 3.f, 0.8f);
    return out;
}

// A blank button; the play caption is saved as a separate picture. Corner radii and side insets
// follow h, but the highlight's top and its height of 18 are fixed, so a much lower button would
// need them changed.
Canvas pill(Rgba colour, int w, int h) {
    Canvas c(w, h);
    inked(c, roundedRect(6, 6, w - 12.f, h - 12.f, h * 0.42f), shade(colour, {w * 0.35f, 24}, w * 0.7f),
          kPanelLine);
    c.fill(roundedRect(h * 0.23f, 14, w - h * 0.46f, 18, 9), rgba(1, 1, 1, 0.33f));
    c.fill(outline(roundedRect(14, 14, w - 28.f, h - 28.f, h * 0.36f), 3.f),
           faded(lighter(colour, 0.6f), 0.6f));
    return c;
}

// Two four-pointed stars on a glow, the smaller turned by 45 degrees to fill the gaps between the
// long points.
Canvas twinkle() {
    constexpr int s = 120;
    Canvas c = glow(s, hex(0xfff4c0, 0.5f));
    c.fill(star(60, 60, 56, 6, 4), hex(0xffffff));
    c.fill(star(60, 60, 30, 4, 4, 45), hex(0xfff0a0, 0.9f));
    return c;
}

Canvas newPack() {
    constexpr int w = 150, h = 160;
    Canvas c(w, h);
    c.draw(glow(150, hex(0xffd84a, 0.45f)), 0, 0);
    Canvas box(w, h);
    // Scaled first and then shifted, so the offset of (10, 8) is in final pixels and isn't shrunk.
    box.drawTransformed(giftBox(), Affine::translation(10, 8).after(Affine::scaling(0.65f, 0.65f)));
    c.draw(box, 0, 0);
    Canvas word = lettering("新手礼包", 30.f, hex(0xffffff), hex(0xffd84a), 6.f, 1.f);
    // Placed by the measured size of the lettering, centred and flush with the bottom, so another
    // font or text still lines up. Drawn last to lie over the box.
    c.draw(word, (w - word.width()) / 2, h - word.height());
    return c;
}

// A comet: a white head trailing a long tail to its right (it sweeps to the left).
Canvas comet() {
    constexpr int w = 300, h = 70;
    Canvas c(w, h);
    // The tail narrows from 14 px at the head to 4 at the right edge while it fades out. Its blunt
    // left end is centred on y 35, the same as the head circle, which covers it.
    c.fill(polygon({{30, 28}, {w - 4.f, 10}, {w - 4.f, 14}, {30, 42}}),
           linearGradient({30, 0}, {static_cast<float>(w), 0},
                          Gradient({{0.f, hex(0xffffff, 0.9f)}, {1.f, hex(0x9ad8ff, 0.f)}})));
    c.fill(circle(32, 35, 10), hex(0xffffff));
    return haloed(c, hex(0x9ae0ff), 6.f, 1.f);
}

// Rays turning out from a bright centre behind the pilot.
Canvas spotRays() {
    constexpr int s = 520;
    Canvas c(s, s);
    c.fill(circle(260, 260, 250), radialGradient({260, 260}, 250,
                                                 Gradient({{0.f, hex(0xfff0c0, 0.55f)},
                                                           {0.5f, hex(0xffb0d0, 0.18f)},
                                                           {1.f, hex(0xff80c0, 0.f)}})));
    for (int k = 0; k < 14; ++k) {
        const float a = k / 14.f * kTwoPi;
        // A vector at right angles to the ray and 18 px long, so each ray widens from a point to
        // 36 px. For k = 0 the far corners are (510, 278) and (510, 242), still inside the 520 px
        // canvas.
        const Vec side{-std::sin(a) * 18.f, std::cos(a) * 18.f};
        const Vec tip{260 + std::cos(a) * 250.f, 260 + std::sin(a) * 250.f};
        Canvas ray(s, s);
        ray.fill(polygon({{260, 260}, tip + side, tip - side}),
                 radialGradient({260, 260}, 250,
                                Gradient({{0.f, hex(0xffffff, 0.35f)}, {1.f, hex(0xffffff, 0.f)}})));
        c.draw(ray, 0, 0);
    }
    return c;
}

// A ring of light the pilot stands in.
Canvas baseGlow() {
    constexpr int w = 440, h = 150;
    Canvas c(w, h);
    // Shape and gradient share the radii 210 and 62, so the light reaches zero exactly at the
    // ellipse's edge and no rim shows.
    c.fill(
        ellipse(220, 75, 210, 62),
        radialGradient(
            {220, 75}, 210, 62,
            Gradient({{0.f, hex(0xfff4d0, 0.8f)}, {0.6f, hex(0xffa0e0, 0.35f)}, {1.f, hex(0xff80e0, 0.f)}})));
    c.fill(outline(ellipse(220, 75, 170, 40), 4.f), hex(0xffffff, 0.6f));
    return c;
}

// The glass pane the demo plane flies in: a grid, glowing corners and its caption at the foot.
Canvas demoFrame() {
    constexpr int w = 304, h = 528;
    Canvas c(w, h);
    inked(c, roundedRect(6, 6, w - 12.f, h - 12.f, 26),
          linearGradient({0, 0}, {0, static_cast<float>(h)},
                         Gradient({{0.f, hex(0x0a1a4a, 0.55f)}, {1.f, hex(0x1a0a3a, 0.7f)}})),
          Ink{hex(0x140c24), 4.f});
    Canvas grid(w, h);
    for (float x = 30; x < w - 10; x += 34) grid.fill(rect(x, 14, 1.5f, h - 28.f), hex(0x7ae8ff, 0.18f));
    for (float y = 30; y < h - 10; y += 34) grid.fill(rect(14, y, w - 28.f, 1.5f), hex(0x7ae8ff, 0.18f));
    // Trims the straight grid lines to the rounded pane. The border drawn next uses the same
    // rectangle, so the lines end on it.
    grid.maskWith(roundedRect(10, 10, w - 20.f, h - 20.f, 22));
    c.draw(grid, 0, 0);
    c.fill(outline(roundedRect(10, 10, w - 20.f, h - 20.f, 22), 2.5f), hex(0x7ae8ff, 0.7f));
    for (int sx : {0, 1})
        for (int sy : {0, 1}) {
            // Each bracket starts 46 px along one side, turns at the corner and runs 46 px along
            // the other. For the top right that is (244, 14) to (290, 14) to (290, 60).
            const float x = sx ? w - 14.f : 14.f, y = sy ? h - 14.f : 14.f;
            const float dx = sx ? -46.f : 46.f, dy = sy ? -46.f : 46.f;
            c.fill(Path().moveTo(x + dx, y).lineTo(x, y).lineTo(x, y + dy).stroke(7.f), hex(0xc8faff));
        }
    Canvas caption = lettering("战机预览", 30.f, hex(0xffffff), hex(0x9ae8ff), 5.f, 2.f);
    // The lower edge of the caption's picture stays 26 px above the foot of the pane, whatever
    // height the font gives it.
    c.draw(caption, (w - caption.width()) / 2, h - 26 - caption.height());
    return haloed(c, hex(0x3ad0ff), 4.f, 0.5f);
}

Canvas padlock() {
    constexpr int s = 120;
    Canvas c(s, s);
    c.draw(glow(s, hex(0x140c24, 0.6f)), 0, 0);
    // The shackle is stroked twice along one path, 22 wide in ink and 12 in metal, which leaves 5
    // px of dark edge on both sides.
    c.fill(Path().moveTo(38, 62).lineTo(38, 42).cubicTo(38, 12, 82, 12, 82, 42).lineTo(82, 62).stroke(22.f),
           hex(0x140c24));
    c.fill(Path().moveTo(38, 62).lineTo(38, 42).cubicTo(38, 12, 82, 12, 82, 42).lineTo(82, 62).stroke(12.f),
           metal(26, 94, hex(0xb8b8c8)));
    // Drawn over the shackle: its legs end at y 62 and the body starts at 54, so their cut ends
    // are hidden.
    inked(c, roundedRect(22, 54, 76, 56, 12), shade(hex(0xffc83a), {44, 66}, 70), kInk);
    inked(c, polygon({{60, 70}, {68, 80}, {64, 80}, {66, 96}, {54, 96}, {56, 80}, {52, 80}}),
          solid(hex(0x5a3a0a)), kThinInk);
    gloss(c, {44, 64}, 14, 6, 0.7f);
    return c;
}

// ---- the VIP corner ----

Canvas vipCorner() {
    // Holds only the glow and the tails; the medallion and the ribbon are separate pictures, so
    // the menu can place them on their own.
    constexpr int w = 210, h = 250;
    Canvas c(w, h);
    c.draw(glow(210, hex(0xffd84a, 0.5f)), 0, 20);
    // Two pennant tails hanging behind the medallion.
    for (int side : {-1, 1}) {
        const float s = static_cast<float>(side);
        // Each tail is a swallowtail: the notch at y 210 sits between points at 232 and 236. The s
        // factor mirrors it about x 105, the middle of the canvas.
        inked(c,
              polygon({{105 + s * 20, 110},
                       {105 + s * 78, 150},
                       {105 + s * 70, 232},
                       {105 + s * 50, 210},
                       {105 + s * 34, 236},
                       {105 + s * 10, 150}}),
              shade(hex(0xc83a8a), {105 + s * 40, 160}, 90), kInk);
    }
    return c;
}

Canvas vipMedallion() {
    constexpr int s = 150;
    Canvas c(s, s);
    inked(c, circle(75, 75, 66), shade(hex(0xffc83a), {56, 50}, 90), kInk);
    c.fill(outline(circle(75, 75, 54), 4.f), hex(0xfff4b0, 0.9f));
    c.fill(circle(75, 75, 50),
           radialGradient({64, 60}, 60, Gradient({{0.f, hex(0xb05ae8)}, {1.f, hex(0x4a1a8a)}})));
    // The crown's base is at y 92, where the lettering's picture begins, so moving one calls for
    // moving the other.
    inked(c, polygon({{41, 58}, {55, 74}, {75, 44}, {95, 74}, {109, 58}, {103, 92}, {47, 92}}),
          shade(hex(0xffd84a), {66, 60}, 50), kThinInk);
    Canvas word = lettering("贵宾", 26.f, hex(0xffffff), hex(0xffd84a), 5.f, 1.f);
    c.draw(word, (s - word.width()) / 2, 92);
    gloss(c, {56, 44}, 22, 9, 0.6f);
    return c;
}

Canvas vipRibbon() {
    constexpr int w = 160, h = 48;
    Canvas c = banner(w, h, hex(0xe8402a));
    Canvas word = lettering("特权礼包", 24.f, hex(0xffffff), hex(0xffe08a), 5.f, 1.f);
    // Centred both ways from the measured lettering, so the text can change without new offsets as
    // long as it fits the banner.
    c.draw(word, (w - word.width()) / 2, (h - word.height()) / 2);
    return c;
}

// Indexed like kPilots, and main() reads both with the same i, so the two arrays must keep the
// same order and length.
const char* const kRoleNames[3] = {"赤焰", "苍蓝", "紫电"};

}  // namespace

// The font is checked before anything is saved, since several pictures need lettering; without one
// the run reports failure and writes none of them.
int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        if (!defaultFont().loaded()) return out.fail("no font for the main menu's lettering");
        // JPEG holds no transparency, which suits this picture because the sky gradient fills
        // every pixel. The others are PNG to keep their soft edges.
        saveJpeg(out, kDir + "mainBg.jpg", background(), 92);
        for (int i = 0; i < 3; ++i) {
            const Pilot& p = kPilots[i];
            // File names count from 1 while the arrays count from 0.
            const std::string n = std::to_string(i + 1);
            // Painted once per role and reused for the full picture and both badge sizes, so they
            // all show the same figure.
            const Canvas portrait = pilotPortrait(p);
            savePng(out, kDir + "ImgRolePic" + n + ".png", portrait);
            savePng(out, kDir + "ImgLittleRole" + n + ".png", roleBadge(p, portrait, 136));
            const Canvas tab = roleBadge(p, portrait, 84);
            savePng(out, kDir + "roleTab" + n + ".png", tab);
            // Made from the very tab just saved, so the bright and dim versions match in size and
            // outline and can be swapped in place.
            savePng(out, kDir + "roleTabDim" + n + ".png", dimmed(tab));
            savePng(out, "roleImg/ImgName_Role" + n + ".png",
                    lettering(kRoleNames[i], 60.f, lighter(p.suit, 0.75f), lighter(p.suit, 0.2f), 8.f, 6.f));
        }
        savePng(out, kDir + "infoPlate.png", infoPlate());
        savePng(out, kDir + "starSlots.png", starSlots());
        savePng(out, kDir + "star.png", goldStar());
        savePng(out, kDir + "atkTitle.png", lettering("战力", 30.f, hex(0xfff4a0), hex(0xff8a1a), 6.f, 2.f));
        savePng(out, kDir + "numAtk.png", digits(24, 34, hex(0xffffff), hex(0xffd84a)));
        savePng(out, kDir + "numPrice.png", digits(28, 40, hex(0xfffbe0), hex(0xffe27a)));
        // The chevron is centred at x 50 on a 96 px button, 2 px right of the middle.
        savePng(out, kDir + "arrow.png",
                roundButton(hex(0x3aa0ff), chevron(50, 48, 34, 44), hex(0xffffff), 96));
        savePng(out, kDir + "arrowHint.png", arrowHint());
        savePng(out, kDir + "btnUnlock.png", pill(hex(0xffb01a), 340, 124));
        savePng(out, kDir + "btnPlay.png", pill(hex(0xff4a2a), 340, 124));
        savePng(out, kDir + "ImgPlay.png", lettering("出 击", 64.f, hex(0xffffff), hex(0xffe08a), 8.f, 8.f));
        savePng(out, kDir + "twinkle.png", twinkle());
        savePng(out, kDir + "newPack.png", newPack());
        savePng(out, kDir + "comet.png", comet());
        savePng(out, kDir + "light1.png", spotRays());
        savePng(out, kDir + "light2.png", baseGlow());
        savePng(out, kDir + "demoFrame.png", demoFrame());
        savePng(out, kDir + "roleLock.png", padlock());
        savePng(out, kDir + "zhu58.png", vipCorner());
        savePng(out, "ccsRes/resMainSceneTask/VIP3.png", vipMedallion());
        savePng(out, "ccsRes/resMainSceneTask/VIP4.png", vipRibbon());
    });
}
