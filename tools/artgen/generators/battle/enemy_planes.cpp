// The ordinary enemies that wear a single picture: frames "plane_<type>.png" in the enemy
// atlas. They fly nose down in dark, hostile liveries with red canopies, so they never read as
// the player's. Type 16, the gift balloon, is drawn facing left; the game flips it when it
// enters from the left. Also the crosshair a diving attacker puts on the player before it dives.
#include <cmath>
#include <string>

#include "PlaneKit.h"
#include "artkit/Save.h"

using namespace battleart;

namespace {

const Rgba kRedGlass = hex(0xff3a4a);
const Rgba kHotFlame = hex(0xfff0c0);

Canvas enemy(int size, const PlaneShape& shape, const Livery& livery) {
    Canvas c(size, size);
    drawPlane(c, shape, livery, 0.f, 0);
    return turnedAround(c);
}

// Type 1: a small propeller fighter, the gift plane of most levels.
Canvas propFighter() {
    PlaneShape s;
    s.fuselage = {{0, -40}, {8, -34}, {10, -10}, {8, 24}, {4, 32}};
    s.wing = {{8, -14}, {44, -8}, {46, 2}, {8, 6}};
    s.tail = {{5, 22}, {18, 28}, {18, 33}, {4, 32}};
    s.canopy = {0, -14}, s.canopySize = {5, 9};
    s.wingTip = {43, -3};
    s.propeller = true;
    return enemy(110, s, {hex(0x7a9a4a), hex(0xd8c03a), hex(0x5a7a3a), kRedGlass, kHotFlame, hex(0xff8a2a)});
}

// Type 6: a swept jet in gunmetal with red trim.
Canvas gunmetalJet() {
    PlaneShape s;
    s.fuselage = {{0, -50}, {7, -40}, {11, -14}, {11, 20}, {8, 34}, {5, 38}};
    s.wing = {{9, -8}, {48, 18}, {48, 28}, {9, 20}};
    s.tail = {{7, 22}, {22, 36}, {20, 40}, {5, 38}};
    s.canopy = {0, -22}, s.canopySize = {5.5f, 11};
    s.wingTip = {47, 23};
    s.centreEngine = true, s.engineWidth = 6, s.flameLength = 24;
    return enemy(130, s, {hex(0x6a7080), hex(0xd02a2a), hex(0x50586a), kRedGlass, kHotFlame, hex(0xff6a1a)});
}

// Type 7: a wide orange bomber with two engines.
Canvas bomber() {
    PlaneShape s;
    s.fuselage = {{0, -44}, {12, -36}, {16, -10}, {15, 24}, {10, 36}, {5, 40}};
    s.wing = {{14, -10}, {60, -4}, {64, 8}, {58, 14}, {14, 14}};
    s.tail = {{10, 26}, {28, 32}, {28, 40}, {8, 38}};
    s.engines = {{34, 10}};
    s.engineWidth = 7, s.flameLength = 22;
    s.canopy = {0, -24}, s.canopySize = {7, 10};
    s.wingTip = {62, 6};
    return enemy(150, s, {hex(0xd87a2a), hex(0x3a3a4a), hex(0xb8602a), kRedGlass, kHotFlame, hex(0xff5a1a)});
}

// Type 11: a purple bat-winged raider.
Canvas batRaider() {
    PlaneShape s;
    s.fuselage = {{0, -46}, {9, -36}, {12, -8}, {10, 24}, {4, 34}};
    s.wing = {{10, -20}, {34, -8}, {56, -16}, {54, 4}, {42, 2}, {34, 14}, {22, 8}, {10, 16}};
    s.tail = {{6, 20}, {16, 30}, {6, 34}};
    s.canopy = {0, -20}, s.canopySize = {6, 10};
    s.wingTip = {55, -12};
    s.centreEngine = true, s.engineWidth = 6, s.flameLength = 22;
    return enemy(130, s, {hex(0x6a3a9a), hex(0x3aff9a), hex(0x5a2a8a), kRedGlass, kHotFlame, hex(0x9a4aff)});
}

// Type 12: a round drone saucer with a red eye and four little thrusters.
Canvas saucer() {
    constexpr int kSize = 96;
    float c = kSize * 0.5f;
    Canvas body(kSize, kSize);
    for (int k = 0; k < 4; ++k) {
        float a = k * kPi * 0.5f + kPi * 0.25f;
        inked(body, circle(c + std::cos(a) * 30, c + std::sin(a) * 30, 8),
              metal(c - 38, c + 38, hex(0x8a90a0)), kInk);
        body.fill(circle(c + std::cos(a) * 30, c + std::sin(a) * 30, 4), hex(0xffb03a));
    }
    inked(body, circle(c, c, 28), metal(c - 28, c + 28, hex(0xa8b0c0)), kInk);
    body.fill(outline(circle(c, c, 20), 3.f), hex(0xe0c03a));
    inked(body, circle(c, c, 13),
          radialGradient({c - 3, c - 4}, 14,
                         Gradient({{0.f, hex(0xffd0d0)}, {0.5f, kRedGlass}, {1.f, hex(0x8a0a1a)}})),
          kThinInk);
    body.fill(circle(c, c, 5), hex(0x1a0a10));
    gloss(body, {c - 8, c - 12}, 8, 4, 0.6f);
    return withShadow(body, 0, 3, 3.f, hex(0x000000, 0.45f));
}

// Type 13: a heavy twin-boom gunship in dark green.
Canvas twinBoom() {
    PlaneShape s;
    s.fuselage = {{0, -40}, {10, -32}, {13, -4}, {12, 18}, {6, 26}};
    s.wing = {{12, -12}, {34, -16}, {40, -46}, {48, -44}, {46, 30}, {38, 40}, {34, 8}, {12, 10}};
    s.tail = {{34, 34}, {56, 40}, {56, 46}, {34, 46}};
    s.engines = {{42, 40}};
    s.engineWidth = 6, s.flameLength = 22;
    s.canopy = {0, -18}, s.canopySize = {7, 10};
    s.wingTip = {44, -44};
    return enemy(150, s, {hex(0x4a6a4a), hex(0xe8b03a), hex(0x3a5a3a), kRedGlass, kHotFlame, hex(0xff7a1a)});
}

// Type 16: a striped gift balloon with a basket, drifting sideways (facing left).
Canvas giftBalloon() {
    constexpr int w = 120, h = 130;
    Canvas body(w, h);
    float cx = 60, cy = 50;
    Shape envelope = ellipse(cx, cy, 44, 40);
    inked(body, envelope, shade(hex(0xff5a6a), {cx - 14, cy - 16}, 60), kInk);
    Canvas stripes(w, h);
    for (int k = -2; k <= 2; ++k) stripes.fill(ellipse(cx + k * 18.f, cy, 6, 40), faded(hex(0xfff0a0), 0.9f));
    stripes.maskWith(envelope);
    body.draw(stripes, 0, 0);
    gloss(body, {cx - 18, cy - 20}, 12, 8, 0.7f);
    for (float dx : {-14.f, 14.f})
        body.fill(line(cx + dx, cy + 36, cx + dx * 0.6f, cy + 62, 2.f), hex(0x3a2a20));
    inked(body, roundedRect(cx - 14, cy + 60, 28, 18, 4), shade(hex(0xb07a3a), {cx - 6, cy + 64}, 20), kInk);
    // A little propeller on the left side, so the balloon has a facing.
    inked(body, roundedRect(cx - 34, cy + 62, 20, 8, 3), solid(hex(0x6a7080)), kThinInk);
    body.fill(ellipse(cx - 38, cy + 66, 3, 12), rgba(1, 1, 1, 0.45f));
    body.fill(star(cx, cy + 69, 6, 2.5f, 5), hex(0xffe04a));
    return withShadow(body, 0, 3, 3.f, hex(0x000000, 0.4f));
}

// The hovering attackers' crosshair: a red ring with four ticks and a dot, on a soft glow so
// it reads over any ground.
Canvas aimMarker() {
    constexpr int s = 96;
    constexpr float c = s * 0.5f;
    const Rgba red = hex(0xff2a3a);
    Canvas mark(s, s);
    mark.fill(outline(circle(c, c, 30), 6.f), kThinInk.colour);
    mark.fill(outline(circle(c, c, 30), 3.5f), red);
    for (int i = 0; i < 4; ++i) {
        const float a = i * 1.5707964f;
        const float dx = std::cos(a), dy = std::sin(a);
        mark.fill(line(c + dx * 20, c + dy * 20, c + dx * 42, c + dy * 42, 6.f), kThinInk.colour);
        mark.fill(line(c + dx * 21, c + dy * 21, c + dx * 41, c + dy * 41, 3.f), red);
    }
    mark.fill(circle(c, c, 5), kThinInk.colour);
    mark.fill(circle(c, c, 3.5f), hex(0xfff0c0));
    return haloed(mark, red, 4.f, 0.8f);
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        SpriteSheet sheet;
        sheet.add("plane_1.png", propFighter());
        sheet.add("plane_6.png", gunmetalJet());
        sheet.add("plane_7.png", bomber());
        sheet.add("plane_11.png", batRaider());
        sheet.add("plane_12.png", saucer());
        sheet.add("plane_13.png", twinBoom());
        sheet.add("plane_16.png", giftBalloon());
        saveSheet(out, "plane/enemy/enemyPlane", sheet);
        savePng(out, "Image/aim.png", aimMarker());
    });
}
