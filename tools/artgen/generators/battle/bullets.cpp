// Every bullet picture of the battle: the enemies' barrage bullets (bright, round or rice-shaped,
// always with a glow and a white-hot core), the player's shots (long bolts in the role's colours,
// pointing up), the bosses' special bullets and the card weapons' darts.
#include <cmath>
#include <functional>
#include <string>

#include "BattleArt.h"
#include "artkit/Save.h"

using namespace battleart;

namespace {

// A bolt pointing up: a sharp nose, a rounded tail, white along its spine.
Canvas bolt(int w, int h, Rgba colour, Rgba edge, float widthShare = 0.36f) {
    // widthShare is the half width as a share of the canvas: 18 pixels at 0.36 give 6.48 to each
    // side of the spine. The bolt runs from 12 to 86 percent of the height, and the rest is room
    // for the halo.
    Canvas body(w, h);
    float cx = w * 0.5f, half = w * widthShare, top = h * 0.12f, bottom = h * 0.86f;
    Path outline;
    // The two flanks meet at an angle at the top, which makes the nose sharp. Lower down, the
    // control points stand straight above and below the joints, so the flanks pass into the round
    // tail without a corner.
    outline.moveTo(cx, top)
        .cubicTo(cx + half * 0.8f, top + h * 0.2f, cx + half, bottom - half * 1.4f, cx + half, bottom - half)
        .quadTo(cx + half, bottom, cx, bottom)
        .quadTo(cx - half, bottom, cx - half, bottom - half)
        .cubicTo(cx - half, bottom - half * 1.4f, cx - half * 0.8f, top + h * 0.2f, cx, top)
        .close();
    // The gradient runs across the bolt only, so the white stop at 0.5 becomes a line along the
    // whole spine.
    inked(body, outline.shape(),
          linearGradient(
              {cx - half, 0}, {cx + half, 0},
              Gradient({{0.f, edge}, {0.3f, colour}, {0.5f, hex(0xffffff)}, {0.7f, colour}, {1.f, edge}})),
          Ink{hex(0x140c24, 0.7f), 1.5f});
    body.fill(ellipse(cx, bottom - half * 1.3f, half * 0.35f, (bottom - top) * 0.3f), rgba(1, 1, 1, 0.85f));
    return haloed(body, colour, w * 0.12f + 1.f, 1.4f);
}

// A grain of rice pointing up (rice and needles are aimed along their length).
Canvas rice(int w, int h, float rx, float ry, Rgba colour) {
    // rx and ry are radii and don't depend on the canvas, so the caller must leave room. A 20 by
    // 32 picture with radii 5 and 11 has 5 pixels free on each side, equal to its halo size of 5 *
    // 0.7 + 1.5.
    Canvas body(w, h);
    float cx = w * 0.5f, cy = h * 0.5f;
    inked(body, ellipse(cx, cy, rx, ry),
          linearGradient({cx - rx, 0}, {cx + rx, 0},
                         Gradient({{0.f, colour}, {0.5f, hex(0xffffff)}, {1.f, colour}})),
          Ink{hex(0x140c24, 0.85f), 1.5f});
    return haloed(body, colour, rx * 0.7f + 1.5f, 1.5f);
}

// The orb's radius of 8 is just under the star's inner radius of 9, so it hides the star's middle
// and leaves the eight spikes standing out. The red dot goes on last.
Canvas mine() {
    Canvas body(36, 36);
    Rgba purple = hex(0xb04cff);
    inked(body, star(18, 18, 14, 9, 8), solid(hex(0x6a1ea8)), kThinInk);
    inked(body, circle(18, 18, 8),
          radialGradient({16, 16}, 9, Gradient({{0.f, hex(0xffffff)}, {0.5f, hex(0xe0a0ff)}, {1.f, purple}})),
          kThinInk);
    body.fill(circle(18, 18, 2.5f), hex(0xff3ad0));
    return haloed(body, purple, 3.f, 1.4f);
}

// The two curves mirror each other about x = 13, with control points at 24 and 2, then 22 and 4.
// Move them in pairs to keep the petal even.
Canvas petal() {
    Canvas body(26, 30);
    Rgba pink = hex(0xff6ac8);
    Path p;
    p.moveTo(13, 3).cubicTo(24, 10, 22, 24, 13, 27).cubicTo(4, 24, 2, 10, 13, 3).close();
    inked(body, p.shape(),
          radialGradient({13, 17}, 12, Gradient({{0.f, hex(0xffffff)}, {0.5f, hex(0xffb0e4)}, {1.f, pink}})),
          Ink{hex(0x140c24, 0.85f), 1.5f});
    body.fill(Path().moveTo(13, 8).lineTo(13, 22).stroke(1.5f), rgba(1, 1, 1, 0.8f));
    return haloed(body, pink, 2.5f, 1.4f);
}

// The gradient is uneven on purpose of shape: dark on the left, white just before the middle, cyan
// on the right, so the flat outline reads as a cut stone with a lit edge.
Canvas diamond() {
    Canvas body(26, 32);
    Rgba cyan = hex(0x2ef0ff);
    inked(body, polygon({{13, 3}, {22, 16}, {13, 29}, {4, 16}}),
          linearGradient({4, 0}, {22, 0},
                         Gradient({{0.f, hex(0x0aa0c8)}, {0.45f, hex(0xffffff)}, {1.f, cyan}})),
          Ink{hex(0x140c24, 0.85f), 1.5f});
    return haloed(body, cyan, 2.5f, 1.5f);
}

// The side gradient is pure white from x = 11.4 to 18.6. The inner bar spans 12 to 18, so it lies
// wholly within that band and adds no visible edge there.
Canvas beam() {
    Canvas body(30, 84);
    Rgba edge = hex(0x9ad8ff);
    inked(body, roundedRect(6, 6, 18, 72, 9),
          linearGradient({6, 0}, {24, 0},
                         Gradient({{0.f, edge}, {0.3f, hex(0xffffff)}, {0.7f, hex(0xffffff)}, {1.f, edge}})),
          Ink{hex(0x3a5aa0, 0.8f), 1.5f});
    body.fill(roundedRect(12, 10, 6, 64, 3), hex(0xffffff));
    return haloed(body, edge, 4.f, 1.6f);
}

// A throwing star spinning in flight, `points` blades, steel or gold.
Canvas shuriken(int size, int points, Rgba blade, Rgba glowColour) {
    // All measures derive from `size`, so the big and small stars look alike. At 72 the blades
    // reach 30.2 from the centre, leaving 5.8 pixels for a halo of 5.3, and the notches between
    // them go in to 9.7.
    Canvas body(size, size);
    float c = size * 0.5f, r = size * 0.42f;
    inked(body, star(c, c, r, r * 0.32f, points, 12.f), metal(c - r, c + r, blade), kThinInk);
    inked(body, circle(c, c, r * 0.22f), solid(darker(blade, 0.5f)), kThinInk);
    body.fill(circle(c, c, r * 0.08f), hex(0xffffff));
    return haloed(body, glowColour, size * 0.06f + 1.f, 1.2f);
}

// The parts overlap so that no gap shows: the grip starts at 0.6 h, above the blade's lower tip at
// 0.62 h, and the knob at 0.9 h covers the grip's end at 0.88 h. The blade points up.
Canvas dart(int w, int h, Rgba steel, Rgba glowColour) {
    Canvas body(w, h);
    float cx = w * 0.5f;
    inked(body, polygon({{cx, 2}, {cx + w * 0.22f, h * 0.45f}, {cx, h * 0.62f}, {cx - w * 0.22f, h * 0.45f}}),
          metal(cx - w * 0.22f, cx + w * 0.22f, steel), kThinInk);
    inked(body, roundedRect(cx - 2.5f, h * 0.6f, 5, h * 0.28f, 2), solid(hex(0x5a2a1a)), kThinInk);
    inked(body, circle(cx, h * 0.9f, 3.5f), solid(hex(0xe8c040)), kThinInk);
    return haloed(body, glowColour, 3.f, 1.3f);
}

// The jaw overlaps the lower part of the cranium, so it has to come second. The green pupils
// follow the dark sockets for the same reason, and the teeth are drawn over the jaw.
Canvas skull() {
    Canvas body(44, 44);
    Rgba bone = hex(0xf0ead8), green = hex(0x6aff4a);
    inked(body, ellipse(22, 19, 15, 14), shade(bone, {17, 13}, 20), kThinInk);
    inked(body, roundedRect(14, 26, 16, 10, 3), shade(bone, {20, 28}, 12), kThinInk);
    for (float dx : {-6.f, 6.f}) body.fill(ellipse(22 + dx, 20, 4.5f, 5.f), hex(0x1a0a10));
    for (float dx : {-6.f, 6.f}) body.fill(circle(22 + dx, 20, 1.6f), green);
    body.fill(polygon({{22, 24}, {20, 28}, {24, 28}}), hex(0x1a0a10));
    for (float dx : {-4.f, 0.f, 4.f})
        body.fill(Path().moveTo(22 + dx, 30).lineTo(22 + dx, 35).stroke(1.2f), hex(0x1a0a10));
    return haloed(body, green, 3.5f, 1.3f);
}

// Opacity climbs from 0.15 in the middle to 0.9 at the rim, so the background shows through and
// the edge stays readable. Everything scales with `size`, which lets the 64 and 30 pixel bubbles
// share this code.
Canvas bubble(int size) {
    Canvas body(size, size);
    float c = size * 0.5f, r = size * 0.42f;
    body.fill(circle(c, c, r), radialGradient({c, c}, r,
                                              Gradient({{0.f, hex(0x4ac8ff, 0.15f)},
                                                        {0.75f, hex(0x60d8ff, 0.35f)},
                                                        {1.f, hex(0xd0f4ff, 0.9f)}})));
    body.fill(outline(circle(c, c, r), size * 0.05f), hex(0x1a5a9a, 0.9f));
    gloss(body, {c - r * 0.4f, c - r * 0.45f}, r * 0.35f, r * 0.2f, 0.9f, -35.f);
    body.fill(circle(c + r * 0.45f, c + r * 0.35f, r * 0.08f), rgba(1, 1, 1, 0.8f));
    return haloed(body, hex(0x40c0ff), size * 0.06f + 1.f, 1.1f);
}

// The iris and pupil sit one pixel below the ball's centre. The highlight is drawn last so that it
// stays white over the iris.
Canvas eyeBullet() {
    Canvas body(38, 38);
    Rgba magenta = hex(0xff3a9a);
    inked(body, circle(19, 19, 13),
          radialGradient({16, 15}, 15, Gradient({{0.f, hex(0xffffff)}, {1.f, hex(0xffd0e0)}})), kThinInk);
    body.fill(circle(19, 20, 7),
              radialGradient({19, 20}, 7, Gradient({{0.f, hex(0xffe04a)}, {1.f, magenta}})));
    body.fill(ellipse(19, 20, 2, 5), hex(0x1a0a10));
    body.fill(circle(16, 16, 2.5f), hex(0xffffff));
    return haloed(body, magenta, 3.5f, 1.4f);
}

// A small homing missile pointing up with a lit nozzle.
Canvas missile(int w, int h, Rgba paint) {
    // The flame and fins come before the hull. The fins' roots are at 0.14 w from the axis and the
    // hull's side is at 0.15 w, so the hull covers the joint.
    Canvas body(w, h);
    float cx = w * 0.5f;
    jetFlame(body, cx, h * 0.78f, w * 0.18f, h * 0.2f, hex(0xfff0a0), hex(0xff7a1a), 0, 9);
    for (float dir : {-1.f, 1.f})
        inked(body,
              polygon({{cx + dir * w * 0.14f, h * 0.55f},
                       {cx + dir * w * 0.36f, h * 0.76f},
                       {cx + dir * w * 0.14f, h * 0.72f}}),
              solid(hex(0x3a3a4a)), kThinInk);
    Path hull;
    hull.moveTo(cx, 2)
        .quadTo(cx + w * 0.16f, h * 0.2f, cx + w * 0.15f, h * 0.4f)
        .lineTo(cx + w * 0.15f, h * 0.76f)
        .lineTo(cx - w * 0.15f, h * 0.76f)
        .lineTo(cx - w * 0.15f, h * 0.4f)
        .quadTo(cx - w * 0.16f, h * 0.2f, cx, 2)
        .close();
    inked(body, hull.shape(), metal(cx - w * 0.15f, cx + w * 0.15f, paint), kThinInk);
    body.fill(rect(cx - w * 0.15f, h * 0.3f, w * 0.3f, h * 0.06f), hex(0xffe04a));
    return haloed(body, hex(0xff5a2a), 2.5f, 1.f);
}

Canvas gunnerShot() {
    Canvas core = rice(20, 40, 5, 15, hex(0xffa020));
    return core;
}

// The number becomes part of the frame name, 7 giving bullet_7.png. The sheets use separate
// ranges, 1 to 12 for enemies, 13 to 20 for the player and 31 to 34 for bosses, so no name occurs
// twice.
void addNumbered(SpriteSheet& sheet, int number, Canvas picture) {
    sheet.add("bullet_" + std::to_string(number) + ".png", std::move(picture));
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        SpriteSheet enemy;
        addNumbered(enemy, 1, glowingOrb(26, 7, hex(0xff3030)));
        addNumbered(enemy, 2, glowingOrb(26, 7, hex(0x3a7aff)));
        addNumbered(enemy, 3, glowingOrb(30, 9, hex(0xffd21a)));
        addNumbered(enemy, 4, mine());
        addNumbered(enemy, 5, rice(20, 32, 5, 11, hex(0x3aff5a)));
        addNumbered(enemy, 6, rice(20, 32, 5, 11, hex(0xff2a3a)));
        // The needle is the rice shape with a thin radius: 2.5 against a length radius of 14.
        addNumbered(enemy, 7, rice(14, 36, 2.5f, 14, hex(0x4a9aff)));
        addNumbered(enemy, 8, glowingOrb(34, 11, hex(0xff8a1a)));
        addNumbered(enemy, 9, petal());
        addNumbered(enemy, 10, glowingOrb(22, 6, hex(0xe8f0ff), 1.5f));
        addNumbered(enemy, 11, diamond());
        addNumbered(enemy, 12, glowingOrb(46, 16, hex(0xff2040), 2.5f));
        saveSheet(out, "ammo/EnemyNorBullet", enemy);

        SpriteSheet self;
        addNumbered(self, 13, bolt(18, 42, hex(0xffe030), hex(0xd08a00)));
        addNumbered(self, 14, bolt(20, 46, hex(0xffb020), hex(0xc86a00)));
        addNumbered(self, 15, bolt(24, 50, hex(0xff7a10), hex(0xb04000)));
        // From here the bolts set their own width share. At 0.3 this one is 5.4 pixels to each
        // side, slimmer than bullet_13's 6.48 on an equally wide canvas.
        addNumbered(self, 16, bolt(18, 46, hex(0x40b8ff), hex(0x1050c0), 0.3f));
        addNumbered(self, 17, bolt(22, 50, hex(0xa060ff), hex(0x5020b0), 0.32f));
        addNumbered(self, 18, bolt(20, 44, hex(0xff3a3a), hex(0xa01020), 0.38f));
        addNumbered(self, 19, bolt(24, 50, hex(0xff40c8), hex(0xa01080), 0.38f));
        addNumbered(self, 20, beam());
        self.add("ice_missile.png", missile(26, 52, hex(0x3a9aff)));
        saveSheet(out, "ammo/SelfBullet", self);

        SpriteSheet boss;
        addNumbered(boss, 31, glowingOrb(32, 10, hex(0xff6a1a)));
        addNumbered(boss, 32, glowingOrb(32, 10, hex(0xff2ad0)));
        addNumbered(boss, 33, glowingOrb(32, 10, hex(0x3aff8a)));
        addNumbered(boss, 34, glowingOrb(32, 10, hex(0x2ad8ff)));
        // These frames carry full names instead of numbers, so they are added directly and not
        // through addNumbered.
        boss.add("boss1_dart.png", dart(22, 52, hex(0xc8d0e0), hex(0xff3a2a)));
        boss.add("boss4_shuipaoBig.png", bubble(64));
        boss.add("boss4_shuipaoSmall.png", bubble(30));
        boss.add("boss2_kulou.png", skull());
        boss.add("boss3_bigDart.png", shuriken(72, 4, hex(0xb8c0d0), hex(0xff3a3a)));
        boss.add("boss3_smallDart.png", shuriken(34, 4, hex(0xb8c0d0), hex(0xff5a3a)));
        boss.add("new_bullet_eye.png", eyeBullet());
        boss.add("jiqiangBoss_ammo_4.png", gunnerShot());
        boss.add("yizhiBoss_ammo.png", rice(22, 34, 6, 12, hex(0xc03aff)));
        boss.add("renzhe17.png", missile(30, 60, hex(0x8a2a2a)));
        saveSheet(out, "ammo/BossBullet", boss);

        SpriteSheet card;
        // The same star as the boss's darts, told apart by its gold blades; the big one has three
        // points instead of four.
        card.add("card_smallDart.png", shuriken(36, 4, hex(0xffd060), hex(0xffe080)));
        card.add("carr_bigDart.png", shuriken(64, 3, hex(0xffd060), hex(0xffa030)));
        saveSheet(out, "ammo/CardBullet", card);
    });
}
