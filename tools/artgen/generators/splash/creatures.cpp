// The four looping creature animations of the splash (15 frames each) and "weapon.png", the
// picture their sprites start from. The scene puts every animation at a fixed point near the
// middle; each frame is drawn large enough to carry its creature to its own place around the
// jet (the packer trims the empty space, the frame offsets keep the placement).
#include <cmath>
#include <functional>
#include <string>

#include "artkit/Cartoon.h"
#include "artkit/Filters.h"
#include "artkit/Noise.h"
#include "artkit/Save.h"

using namespace artkit;

namespace {

constexpr int kFrames = 15;
constexpr int kLocal = 200;  // each creature is drawn around the middle of a 200 x 200 canvas
constexpr float kTwoPi = 6.2831853f;
const Ink kInk{hex(0x141028), 5.f};

using DrawCreature = std::function<void(Canvas&, float phase, int frame)>;

// A spinning rotor seen from the side: two blades foreshortened by their angle and a blur disc.
void rotor(Canvas& c, Vec hub, float span, int frame) {
    c.fill(ellipse(hub.x, hub.y, span, span * 0.18f), rgba(1, 1, 1, 0.25f));
    float a = frame * 0.85f;
    for (float blade : {0.f, 3.14159f}) {
        float reach = std::cos(a + blade) * span;
        inked(c, ellipse(hub.x + reach * 0.5f, hub.y, std::fabs(reach) * 0.5f + 3.f, 5.f),
              solid(hex(0xffd75a)), Ink{kInk.colour, 3.f});
    }
    inked(c, circle(hub.x, hub.y, 6), solid(hex(0xe8343c)), Ink{kInk.colour, 3.f});
}

// A cat's two pointed ears over a head centred at `head`; `size` 1 is the orange cat's.
void catEars(Canvas& c, Vec head, float size, Rgba fur, const Rgba* inner = nullptr) {
    for (float dir : {-1.f, 1.f}) {
        auto at = [&](float dx, float dy) { return Vec{head.x + dir * dx * size, head.y + dy * size}; };
        inked(c, polygon({at(14, -38), at(40, -62), at(42, -22)}), solid(fur), kInk);
        if (inner) c.fill(polygon({at(20, -36), at(36, -50), at(37, -30)}), *inner);
    }
}

void orangeCat(Canvas& c, float phase, int frame) {
    float bob = std::sin(phase * kTwoPi) * 5.f;
    Rgba fur = hex(0xff9a3a), stripe = hex(0xd0621a), cream = hex(0xfff1dc);
    float cx = 100, cy = 108 + bob;
    // Tail swishing behind.
    float swish = std::sin(phase * kTwoPi * 2.f) * 14.f;
    Path tail;
    tail.moveTo(cx + 30, cy + 30).quadTo(cx + 70, cy + 40 + swish, cx + 62, cy + 2 + swish);
    inked(c, tail.stroke(14.f), solid(fur), kInk);
    // Body stretched out like a flyer, paws forward.
    inked(c, ellipse(cx + 14, cy + 30, 38, 24, -15), shade(fur, {cx, cy + 20}, 50), kInk);
    inked(c, ellipse(cx - 26, cy + 38, 13, 9), shade(cream, {cx - 30, cy + 34}, 16), kInk);
    inked(c, ellipse(cx + 40, cy + 50, 13, 9), shade(cream, {cx + 36, cy + 46}, 16), kInk);
    // Head with ears and stripes.
    catEars(c, {cx, cy}, 1.f, fur);
    inked(c, ellipse(cx, cy - 12, 42, 36), shade(fur, {cx - 12, cy - 26}, 60), kInk);
    for (float dx : {-8.f, 0.f, 8.f})
        c.fill(Path().moveTo(cx + dx, cy - 46).lineTo(cx + dx * 1.4f, cy - 34).stroke(4.f), stripe);
    c.fill(ellipse(cx, cy + 4, 20, 12), cream);
    float open = frame == 11 ? 0.3f : frame == 12 ? 0.f : 1.f;
    cartoonEye(c, {cx - 15, cy - 14}, 10, hex(0x3aa04a), 0.3f, 0.f, open, Ink{kInk.colour, 3.f});
    cartoonEye(c, {cx + 15, cy - 14}, 10, hex(0x3aa04a), 0.3f, 0.f, open, Ink{kInk.colour, 3.f});
    c.fill(ellipse(cx, cy, 5, 3.5f), hex(0xff6a8a));
    c.fill(Path()
               .moveTo(cx - 8, cy + 7)
               .quadTo(cx - 4, cy + 11, cx, cy + 6)
               .quadTo(cx + 4, cy + 11, cx + 8, cy + 7)
               .stroke(2.5f),
           kInk.colour);
    // Propeller cap.
    inked(c, Path().moveTo(cx - 26, cy - 40).quadTo(cx, cy - 66, cx + 26, cy - 40).close().shape(),
          shade(hex(0x3a7bd0), {cx - 8, cy - 52}, 30), kInk);
    c.fill(Path().moveTo(cx, cy - 56).lineTo(cx, cy - 70).stroke(4.f), kInk.colour);
    rotor(c, {cx, cy - 72}, 34.f, frame);
}

void wingedCat(Canvas& c, float phase, int frame) {
    float flap = std::sin(phase * kTwoPi * 2.f);
    float bob = -flap * 4.f;
    Rgba fur = hex(0xf4f4fb), shadow = hex(0xb8c0dc);
    float cx = 100, cy = 110 + bob;
    // Wings, drawn first so the body overlaps their roots.
    for (float dir : {-1.f, 1.f}) {
        float angle = dir * (-20.f + flap * 30.f);
        Shape wing = ellipse(cx + dir * 46, cy - 10 - flap * 8.f, 34, 17, angle);
        inked(c, wing,
              linearGradient({cx, 0}, {cx + dir * 80, 0},
                             Gradient({{0.f, hex(0xffffff)}, {1.f, hex(0xcfe6ff)}})),
              kInk);
        for (int f = 1; f <= 2; ++f)
            c.fill(ellipse(cx + dir * (40 + f * 10), cy - 4 - flap * 8.f + f * 3, 10, 5, angle),
                   rgba(0.7f, 0.8f, 1.f, 0.6f));
    }
    inked(c, ellipse(cx, cy + 30, 28, 26), shade(fur, {cx - 10, cy + 20}, 40), kInk);
    Rgba innerEar = hex(0xffb0c8);
    catEars(c, {cx, cy + 2}, 0.92f, fur, &innerEar);
    inked(c, ellipse(cx, cy - 10, 40, 34), shade(fur, {cx - 12, cy - 24}, 58), kInk);
    c.fill(ellipse(cx - 12, cy - 28, 12, 6), rgba(shadow.r, shadow.g, shadow.b, 0.5f));
    float look = std::sin(phase * kTwoPi) * 0.6f;
    cartoonEye(c, {cx - 14, cy - 10}, 11, hex(0x2a8ac0), look, -0.2f, frame == 6 ? 0.f : 1.f,
               Ink{kInk.colour, 3.f});
    cartoonEye(c, {cx + 14, cy - 10}, 11, hex(0x2a8ac0), look, -0.2f, frame == 6 ? 0.f : 1.f,
               Ink{kInk.colour, 3.f});
    c.fill(ellipse(cx, cy + 5, 4, 3), hex(0xff6a8a));
    c.fill(ellipse(cx - 26, cy + 4, 7, 4), rgba(1.f, 0.5f, 0.6f, 0.5f));
    c.fill(ellipse(cx + 26, cy + 4, 7, 4), rgba(1.f, 0.5f, 0.6f, 0.5f));
    // A little halo that glints.
    Shape halo = outline(ellipse(cx, cy - 58, 22, 6), 5.f);
    c.fill(halo, hex(0xffd75a));
    if (frame % 5 == 0) c.fill(star(cx + 18, cy - 60, 7, 2, 4), hex(0xffffff));
}

void jetpackBear(Canvas& c, float phase, int frame) {
    float bob = std::sin(phase * kTwoPi) * 4.f;
    Rgba fur = hex(0xa0643a), muzzle = hex(0xf0d2a8);
    float cx = 100, cy = 96 + bob;
    // Flames from the pack flicker from frame to frame.
    Canvas fire(kLocal, kLocal);
    for (float dx : {-22.f, 22.f}) {
        float len = 34.f + 16.f * hash01(frame, static_cast<int>(dx), 17);
        Path flame;
        flame.moveTo(cx + dx - 10, cy + 70)
            .quadTo(cx + dx - 8, cy + 70 + len * 0.6f, cx + dx, cy + 70 + len)
            .quadTo(cx + dx + 8, cy + 70 + len * 0.6f, cx + dx + 10, cy + 70)
            .close();
        fire.fill(flame.shape(),
                  linearGradient(
                      {0, cy + 70}, {0, cy + 70 + len},
                      Gradient({{0.f, hex(0xffffe0)}, {0.4f, hex(0xffb02a)}, {1.f, hex(0xff3a1a, 0.f)}})));
    }
    c.draw(glow(fire, 6.f, hex(0xff8a2a), 1.f), 0, 0, BlendMode::Additive);
    c.draw(fire, 0, 0, BlendMode::Additive);
    // Jet pack.
    for (float dx : {-22.f, 22.f}) {
        inked(c, roundedRect(cx + dx - 12, cy + 20, 24, 50, 10),
              linearGradient({cx + dx - 12, 0}, {cx + dx + 12, 0},
                             Gradient({{0.f, hex(0xe0e6f0)}, {1.f, hex(0x7a8298)}})),
              kInk);
        inked(c, roundedRect(cx + dx - 8, cy + 64, 16, 9, 3), solid(hex(0x4a4a5a)), Ink{kInk.colour, 3.f});
    }
    // Body, waving arm, other arm.
    inked(c, ellipse(cx, cy + 42, 32, 30), shade(fur, {cx - 10, cy + 30}, 45), kInk);
    c.fill(ellipse(cx, cy + 48, 18, 16), shade(muzzle, {cx - 4, cy + 44}, 20));
    float wave = std::sin(phase * kTwoPi * 2.f) * 0.45f;
    Vec shoulder{cx + 28, cy + 30};
    Vec hand{shoulder.x + 30 * std::cos(-1.1f + wave), shoulder.y + 30 * std::sin(-1.1f + wave)};
    inked(c, Path().moveTo(shoulder.x, shoulder.y).lineTo(hand.x, hand.y).stroke(18.f), shade(fur, hand, 30),
          kInk);
    inked(c, circle(hand.x, hand.y, 10), shade(fur, {hand.x - 3, hand.y - 3}, 14), kInk);
    inked(c, Path().moveTo(cx - 28, cy + 34).lineTo(cx - 40, cy + 58).stroke(18.f),
          shade(fur, {cx - 34, cy + 40}, 30), kInk);
    // Head with round ears, muzzle, flight goggles.
    for (float dir : {-1.f, 1.f}) {
        inked(c, circle(cx + dir * 30, cy - 36, 14), shade(fur, {cx + dir * 30 - 4, cy - 40}, 20), kInk);
        c.fill(circle(cx + dir * 30, cy - 36, 7), muzzle);
    }
    inked(c, circle(cx, cy - 6, 38), shade(fur, {cx - 12, cy - 20}, 55), kInk);
    c.fill(ellipse(cx, cy + 10, 18, 13), shade(muzzle, {cx - 4, cy + 6}, 20));
    c.fill(ellipse(cx, cy + 4, 7, 5), kInk.colour);
    c.fill(Path().moveTo(cx - 7, cy + 15).quadTo(cx, cy + 21, cx + 7, cy + 15).stroke(2.5f), kInk.colour);
    cartoonEye(c, {cx - 13, cy - 12}, 8, hex(0x5a3a1a), 0.2f, 0.f, frame == 9 ? 0.f : 1.f,
               Ink{kInk.colour, 3.f});
    cartoonEye(c, {cx + 13, cy - 12}, 8, hex(0x5a3a1a), 0.2f, 0.f, frame == 9 ? 0.f : 1.f,
               Ink{kInk.colour, 3.f});
    c.fill(Path().moveTo(cx - 36, cy - 30).quadTo(cx, cy - 40, cx + 36, cy - 30).stroke(6.f), hex(0x3a2a22));
    for (float dx : {-14.f, 14.f}) {
        inked(c, circle(cx + dx, cy - 33, 9),
              radialGradient({cx + dx - 3, cy - 36}, 10,
                             Gradient({{0.f, hex(0xc8fbff)}, {1.f, hex(0x2a8ac0)}})),
              Ink{kInk.colour, 3.f});
    }
}

void robotDrone(Canvas& c, float phase, int frame) {
    float bob = std::sin(phase * kTwoPi) * 5.f;
    float cx = 100, cy = 110 + bob;
    // Thruster glow beneath.
    Canvas glowDot(kLocal, kLocal);
    glowDot.fill(ellipse(cx, cy + 46, 14, 8 + 3 * hash01(frame, 1, 5)), hex(0x6ae0ff));
    gaussianBlur(glowDot, 5.f);
    c.draw(glowDot, 0, 0, BlendMode::Additive);
    // Side fins and the round metal body.
    for (float dir : {-1.f, 1.f})
        inked(c,
              polygon({{cx + dir * 30, cy - 6},
                       {cx + dir * 56, cy + 6},
                       {cx + dir * 52, cy + 22},
                       {cx + dir * 30, cy + 18}}),
              solid(hex(0xe8343c)), kInk);
    inked(c, circle(cx, cy, 40),
          radialGradient({cx - 14, cy - 16}, 58,
                         Gradient({{0.f, hex(0xffffff)}, {0.45f, hex(0xc8d0e0)}, {1.f, hex(0x5a6280)}})),
          kInk);
    c.fill(Path().moveTo(cx - 38, cy + 8).quadTo(cx, cy + 22, cx + 38, cy + 8).stroke(3.f),
           rgba(0.1f, 0.1f, 0.2f, 0.4f));
    // Visor with a scanning eye.
    inked(c, roundedRect(cx - 28, cy - 18, 56, 24, 12), solid(hex(0x1a2040)), Ink{kInk.colour, 4.f});
    float scan = std::sin(phase * kTwoPi) * 15.f;
    Canvas eye(kLocal, kLocal);
    eye.fill(ellipse(cx + scan, cy - 6, 9, 7), hex(0x7af4ff));
    c.draw(glow(eye, 5.f, hex(0x3ad0ff), 1.2f), 0, 0, BlendMode::Additive);
    c.draw(eye, 0, 0);
    gloss(c, {cx - 16, cy - 26}, 12, 6, 0.7f);
    // Antenna with a blinking light, and a rotor on top.
    c.fill(Path().moveTo(cx + 18, cy - 34).lineTo(cx + 26, cy - 52).stroke(3.f), kInk.colour);
    bool lit = frame < 5;
    c.fill(circle(cx + 27, cy - 54, 5), lit ? hex(0xff4a4a) : hex(0x7a2a2a));
    if (lit) {
        Canvas blink(kLocal, kLocal);
        blink.fill(circle(cx + 27, cy - 54, 9), hex(0xff4a4a));
        gaussianBlur(blink, 4.f);
        c.draw(blink, 0, 0, BlendMode::Additive);
    }
    c.fill(Path().moveTo(cx, cy - 40).lineTo(cx, cy - 50).stroke(5.f), kInk.colour);
    rotor(c, {cx, cy - 52}, 38.f, frame);
}

struct CreatureAnimation {
    const char* sheet;  // atlas path stem
    const char* frame;  // frame name prefix
    Vec node;           // where the scene puts the animation (design pixels, y up)
    Vec home;           // where the creature should appear
    DrawCreature draw;
};

const CreatureAnimation kAnimations[] = {
    {"animation/FristInterfaceAnim/AnimMaoF1", "AnimMF", {326, 564}, {150, 860}, orangeCat},
    {"animation/FristInterfaceAnim/AnimMaoF2", "Anim1Mf", {350, 532}, {580, 850}, wingedCat},
    {"animation/FristInterfaceAnim/AnimXiong", "AnimX", {384, 442}, {600, 610}, jetpackBear},
    {"animation/FristInterfaceAnim/AnimNongm", "AnimNm", {460, 277}, {112, 600}, robotDrone},
};

SpriteSheet sheetOf(const CreatureAnimation& a) {
    // The frame is centred on the node; the creature sits at its home inside it.
    float dx = a.home.x - a.node.x, dy = a.node.y - a.home.y;
    int w = static_cast<int>(2.f * (std::fabs(dx) + kLocal / 2.f)) + 2;
    int h = static_cast<int>(2.f * (std::fabs(dy) + kLocal / 2.f)) + 2;
    SpriteSheet sheet;
    for (int i = 0; i < kFrames; ++i) {
        Canvas local(kLocal, kLocal);
        a.draw(local, static_cast<float>(i) / kFrames, i);
        Canvas frame(w, h);
        frame.draw(local, static_cast<int>(std::lround(w / 2.f + dx - kLocal / 2.f)),
                   static_cast<int>(std::lround(h / 2.f + dy - kLocal / 2.f)));
        sheet.add(std::string(a.frame) + std::to_string(i + 1) + ".png", std::move(frame));
    }
    return sheet;
}

// The empty picture: sprites made from it show nothing until an animation gives them a frame,
// and bosses and damage areas use it as an invisible base.
Canvas emptyPicture() {
    return Canvas(64, 64);
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        for (const CreatureAnimation& a : kAnimations) saveSheet(out, a.sheet, sheetOf(a));
        savePng(out, "weapon.png", emptyPicture());
    });
}
