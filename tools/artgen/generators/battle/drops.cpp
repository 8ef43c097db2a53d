// What destroyed enemies leave: the spinning coins of the three values, the shield and skill
// charges, the three weapon power-ups and the other pickup pictures of the drop table, all in
// one atlas.
#include <cmath>
#include <string>

#include "BattleArt.h"
#include "artkit/Save.h"

using namespace battleart;

namespace {

// Paints each pickup on its own small canvas and gathers them all in one SpriteSheet, which
// saveSheet writes at the end. Coins come from coinFrame, driven by a CoinLook and a frame index
// from 0 to 7; the round pickups share badge, which takes a ready-made emblem; the crystals need
// just a colour. Emblems are built in the badge's own coordinates, so main has to pass their
// builders the badge's centre. Coin names count frames from 1, while the drawing counts from 0.
constexpr int kCoinFrames = 8;

struct CoinLook {
    Rgba face, rim, mark;
    float radius;
    int markPoints;  // the star stamped on the face; 0 stamps a gem
};

// One frame of a coin turning about its vertical axis: the face narrows with the cosine, the
// rim shows as a band beside it.
Canvas coinFrame(const CoinLook& look, int frame, bool glint = true) {
    int size = static_cast<int>(look.radius * 2 + 12);
    float c = size * 0.5f, r = look.radius;
    float a = frame / static_cast<float>(kCoinFrames) * kTwoPi;
    // Frames 2 and 6 are edge-on, with a cosine of practically 0; the floor of 0.12 keeps a thin
    // sliver there instead of an ellipse without width. Taking the absolute value gives the far
    // side the same face, so frame 4 looks like frame 0.
    float squeeze = std::max(0.12f, std::fabs(std::cos(a)));
    float edge = std::sin(a) * r * 0.22f;
    Canvas body(size, size);
    // The rim is painted first and slides the opposite way from the face. For gold at frame 2,
    // edge is 14 * 0.22 = 3.08: the rim spans about -1.7 to 4.8 around c and the face about -2.6
    // to 0.8, which leaves a 4 pixel band on the right. In frames 5 to 7 the sine is negative and
    // the band changes side.
    inked(body, ellipse(c + edge * 0.5f, c, r * squeeze + std::fabs(edge) * 0.5f, r),
          solid(darker(look.rim, 0.25f)), kThinInk);
    Shape face = ellipse(c - edge * 0.3f, c, r * squeeze, r);
    body.fill(face, radialGradient(
                        {c - r * 0.3f * squeeze, c - r * 0.35f}, r * 1.3f,
                        Gradient({{0.f, lighter(look.face, 0.6f)}, {0.5f, look.face}, {1.f, look.rim}})));
    body.fill(outline(ellipse(c - edge * 0.3f, c, r * squeeze * 0.78f, r * 0.78f), r * 0.08f),
              faded(look.rim, 0.8f));
    // Drops the mark in the edge-on frames, where it would shrink to a smear; the diagonal frames
    // have a squeeze of about 0.71 and keep it.
    if (squeeze > 0.3f) {
        Shape mark =
            look.markPoints > 0
                ? star(0, 0, r * 0.5f, r * 0.22f, look.markPoints)
                : polygon({{0, -r * 0.5f}, {r * 0.38f, -r * 0.1f}, {0, r * 0.5f}, {-r * 0.38f, -r * 0.1f}});
        // The mark is built around the origin so that the squeeze narrows it about its own centre
        // before it moves onto the shifted face.
        body.fill(
            transformed(mark, Affine::translation(c - edge * 0.3f, c).after(Affine::scaling(squeeze, 1.f))),
            look.mark);
    }
    if (glint && (frame == 0 || frame == 4))
        body.fill(star(c - r * 0.35f * squeeze, c - r * 0.45f, r * 0.45f, r * 0.07f, 4), hex(0xffffff));
    return haloed(body, hex(0xffe060), 3.f, 0.7f);
}

const CoinLook kBronze{hex(0xf0a850), hex(0xa0541a), hex(0xffe0a0), 13, 5};
const CoinLook kGold{hex(0xffd84a), hex(0xc08010), hex(0xfff4b0), 14, 5};
const CoinLook kGem{hex(0xffe45a), hex(0xc07a10), hex(0xff3a5a), 15, 0};

// A capsule pickup: a glossy round badge with an emblem and a ring that glows in its colour.
Canvas badge(Rgba colour, const Shape& emblem, Rgba emblemColour) {
    constexpr int kSize = 56;
    float c = kSize * 0.5f;
    Canvas body(kSize, kSize);
    inked(body, circle(c, c, 20), shade(colour, {c - 6, c - 8}, 26), kInk);
    body.fill(outline(circle(c, c, 16), 2.f), faded(lighter(colour, 0.6f), 0.8f));
    inked(body, emblem, solid(emblemColour), kThinInk);
    gloss(body, {c - 7, c - 10}, 9, 5, 0.75f);
    return haloed(body, colour, 4.f, 1.2f);
}

Shape boltEmblem(float c) {
    return polygon(
        {{c + 3, c - 12}, {c - 7, c + 2}, {c - 1, c + 2}, {c - 4, c + 12}, {c + 7, c - 3}, {c + 1, c - 3}});
}

Shape plusEmblem(float c) {
    // Joined into one shape so that the ink follows the outline of the cross, not the edges of
    // each bar where they overlap.
    return united({roundedRect(c - 3.5f, c - 11, 7, 22, 2), roundedRect(c - 11, c - 3.5f, 22, 7, 2)});
}

Shape magnetEmblem(float c) {
    Path p;
    p.moveTo(c - 9, c - 10)
        .lineTo(c - 9, c + 2)
        .quadTo(c - 9, c + 11, c, c + 11)
        .quadTo(c + 9, c + 11, c + 9, c + 2)
        .lineTo(c + 9, c - 10)
        .lineTo(c + 4, c - 10)
        .lineTo(c + 4, c + 2)
        .quadTo(c + 4, c + 6, c, c + 6)
        .quadTo(c - 4, c + 6, c - 4, c + 2)
        .lineTo(c - 4, c - 10)
        .close();
    return p.shape();
}

// A weapon power-up: a faceted crystal in its colour with a spark inside.
Canvas powerCrystal(Rgba colour) {
    constexpr int kSize = 54;
    float c = kSize * 0.5f;
    Canvas body(kSize, kSize);
    inked(
        body,
        polygon(
            {{c, 5}, {c + 16, c - 6}, {c + 12, c + 16}, {c, kSize - 5.f}, {c - 12, c + 16}, {c - 16, c - 6}}),
        linearGradient(
            {c - 16, 0}, {c + 16, 0},
            Gradient(
                {{0.f, darker(colour, 0.3f)}, {0.45f, lighter(colour, 0.5f)}, {1.f, darker(colour, 0.45f)}})),
        kInk);
    // Both facets meet at (c, c - 2), and this one starts 2 pixels inside the crystal's tip to
    // leave the ink line uncovered.
    body.fill(polygon({{c, 7}, {c + 14, c - 6}, {c, c - 2}, {c - 14, c - 6}}),
              faded(lighter(colour, 0.7f), 0.7f));
    body.fill(polygon({{c, c - 2}, {c + 11, c + 15}, {c, kSize - 7.f}}), faded(darker(colour, 0.4f), 0.5f));
    body.fill(star(c, c + 2, 9, 2.5f, 4), hex(0xffffff));
    return haloed(body, colour, 4.f, 1.4f);
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        SpriteSheet sheet;
        const CoinLook* coins[] = {&kBronze, &kGold, &kGem};
        for (int value = 1; value <= 3; ++value) {
            for (int i = 1; i <= kCoinFrames; ++i)
                sheet.add("gold_" + std::to_string(value) + "_" + std::to_string(i) + ".png",
                          coinFrame(*coins[value - 1], i - 1));
            sheet.add("DropGold" + std::to_string(value) + ".png", coinFrame(*coins[value - 1], 0, false));
        }
        // Half of the badge's kSize of 56; change the two together or the emblems sit off centre.
        const float c = 28.f;
        sheet.add("drop_item_shield.png", badge(hex(0x2a9aff), shieldOutline(c, c, 0.85f), hex(0xe0f6ff)));
        sheet.add("drop_item_skill.png", badge(hex(0xff5a1a), star(c, c + 1, 12, 5, 5), hex(0xfff0a0)));
        sheet.add("drop_item_super.png", badge(hex(0xc040ff), star(c, c + 1, 12, 5, 6), hex(0xffffff)));
        sheet.add("DropMagnet.png", badge(hex(0xe8343c), magnetEmblem(c), hex(0xe8eef8)));
        sheet.add("DropHp100.png", badge(hex(0x3ad05a), plusEmblem(c), hex(0xffffff)));
        sheet.add("DropHp500.png", badge(hex(0x1a9a3a), plusEmblem(c), hex(0xffe04a)));
        sheet.add("WpBuff1.png", badge(hex(0xffb01a), boltEmblem(c), hex(0xffffff)));
        sheet.add("redWp.png", powerCrystal(hex(0xff3a3a)));
        sheet.add("blueWp.png", powerCrystal(hex(0x3a8aff)));
        sheet.add("yellowWp.png", powerCrystal(hex(0xffd21a)));
        saveSheet(out, "Drops/DropResList", sheet);
    });
}
