// The special bullets' pictures and trails: the lasers and their muzzles, the eye boss's beams,
// the fire ring, the three beasts and their claw, the swords, the flower, the missile's blast,
// the grenade's skull cloud, and the particle trails they carry. Everything glows with a dark
// ink edge so it reads on the bright grounds as well as the dark ones.
#include <set>
#include <string>

#include "BattleArt.h"
#include "artkit/Save.h"

using namespace battleart;

namespace {

// One shared edge for the inked shapes, in plain pixels, so a small picture gets as heavy an
// outline as a large one.
const Ink kEdge{hex(0x140c24, 0.85f), 1.5f};

// A horizontal band of light, white in the middle: a beam picture scaled along its length.
Canvas beamBand(int w, int h, Rgba colour) {
    // The gradient varies only with y, so all columns are identical and the picture can be scaled
    // along its length without distortion. At a height of 24 the colour is full at y 6 and 18,
    // white at 12, and gone at both rims.
    Canvas c(w, h);
    c.fill(rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
           linearGradient({0, 0}, {0, static_cast<float>(h)},
                          Gradient({{0.f, faded(colour, 0.f)},
                                    {0.25f, colour},
                                    {0.5f, hex(0xffffff)},
                                    {0.75f, colour},
                                    {1.f, faded(colour, 0.f)}})));
    return c;
}

// The player's laser core: one pixel tall, stretched up the screen; across it runs from a dark
// rim through gold to white.
Canvas laserCore() {
    // The stops mirror each other about the middle: on 64 pixels, dark at about 8 and 56, gold at
    // 19 and 45, white at 32. Nothing varies with y, so the rows match and stretching shows no
    // seam.
    const int w = 64;
    Canvas c(w, 2);
    c.fill(rect(0, 0, w, 2), linearGradient({0, 0}, {static_cast<float>(w), 0},
                                            Gradient({{0.f, hex(0x6a2a00, 0.f)},
                                                      {0.12f, hex(0x8a3a00, 0.9f)},
                                                      {0.3f, hex(0xffb020)},
                                                      {0.5f, hex(0xffffff)},
                                                      {0.7f, hex(0xffb020)},
                                                      {0.88f, hex(0x8a3a00, 0.9f)},
                                                      {1.f, hex(0x6a2a00, 0.f)}})));
    return c;
}

// The core is the share of the radius over which white turns into the full colour; beyond it the
// colour fades to nothing at the rim. It must stay between 0 and 1 to keep the stops in order.
// With size 96 and core 0.3 the colour is reached 14.4 pixels out.
Canvas glow(int size, Rgba colour, float core = 0.25f) {
    Canvas c(size, size);
    const float h = size * 0.5f;
    c.fill(circle(h, h, h),
           radialGradient({h, h}, h,
                          Gradient({{0.f, hex(0xffffff)}, {core, colour}, {1.f, faded(colour, 0.f)}})));
    return c;
}

Canvas laserMuzzle() {
    Canvas c = glow(64, hex(0xffb020), 0.35f);
    // Flattens the hot centre: the white reaches 12 pixels sideways, just past the 11.2 where the
    // glow is already pure gold, but only 8 up and down.
    c.fill(ellipse(32, 32, 12, 8), hex(0xffffff));
    return c;
}

Canvas laserBase() {
    Canvas c(96, 96);
    Rgba gold = hex(0xffc030);
    c.fill(outline(circle(48, 48, 34), 6), gold);
    // Same circle as the gold band but thinner, so it must come second; drawn first, it would be
    // buried under the gold.
    c.fill(outline(circle(48, 48, 34), 2), hex(0xffffff));
    c.fill(star(48, 48, 22, 8, 6), faded(gold, 0.8f));
    return haloed(c, gold, 5.f, 1.4f);
}

Canvas chargeRing() {
    Canvas c(96, 96);
    Rgba pink = hex(0xff3a9a);
    c.fill(outline(circle(48, 48, 36), 5), pink);
    // The points reach 40, past the ring's radius of 36, so their half-transparent tips show
    // outside it.
    c.fill(star(48, 48, 40, 10, 6), faded(pink, 0.5f));
    return haloed(c, pink, 5.f, 1.3f);
}

// A ball of fire of the ring, bigger and hotter at each level.
Canvas fireball(int size, Rgba outer) {
    // All measures are shares of the size, so the levels differ in scale and colour but not in
    // shape. At size 64 the nine points swing between about 20 and 29 pixels from the centre, and
    // the halo grows along with them.
    Canvas c(size, size);
    const float h = size * 0.5f;
    c.fill(
        star(h, h, h * 0.92f, h * 0.62f, 9),
        radialGradient(
            {h, h}, h,
            Gradient(
                {{0.f, hex(0xffffff)}, {0.35f, hex(0xffe060)}, {0.7f, outer}, {1.f, darker(outer, 0.4f)}})));
    c.fill(outline(circle(h, h, h * 0.6f), 1.5f), hex(0x3a0a00, 0.6f));
    return haloed(c, outer, size * 0.08f, 1.3f);
}

// The looks of one animal; the pose is passed separately to beast(). The table in main() fills
// these by position, so swapping the two flags would still compile and give the wrong animal.
struct Beast {
    Rgba fur, belly;
    bool stripes, pointedEars;
};

// A beast seen from above-behind, heading up and to the right; sitting or leaping.
Canvas beast(const Beast& b, bool leaping) {
    Canvas c(140, 120);
    // Lengthens the animal sideways only. The tail's root moves with the body, from x 36 to 25.5,
    // but its bend and tip stay put: a stretched tip would land at 66 - 75.6, outside the canvas.
    const float stretch = leaping ? 1.35f : 1.f;
    const float cx = 66, cy = 66;
    // Tail.
    inked(c, Path().moveTo(cx - 30 * stretch, cy + 14).quadTo(cx - 60, cy + 36, cx - 56, cy + 6).stroke(9.f),
          solid(b.fur), kEdge);
    // Legs: tucked when sitting, flung out when leaping.
    for (float dx : {-18.f, 18.f}) {
        // Sitting, the feet are round and at x 48 and 84. Leaping, they move out to about 31 and
        // 101, grow longer and tilt by 36 in opposite directions, because the sign of dx drives
        // both the shift and the tilt.
        const float lx = cx + dx * stretch, ly = cy + (leaping ? 22.f : 18.f);
        inked(c, ellipse(lx + (leaping ? dx * 0.6f : 0.f), ly, 7, leaping ? 12 : 7, leaping ? dx * 2.f : 0.f),
              solid(darker(b.fur, 0.2f)), kEdge);
    }
    // Painted after the tail and legs so that it hides where they join the body.
    inked(c, ellipse(cx, cy, 34 * stretch, 22), shade(b.fur, {cx - 8, cy - 10}, 34), kEdge);
    c.fill(ellipse(cx, cy + 8, 20 * stretch, 9), b.belly);
    if (b.stripes)
        for (float dx : {-18.f, -6.f, 6.f, 18.f})
            c.fill(
                Path().moveTo(cx + dx * stretch, cy - 20).lineTo(cx + dx * stretch + 4, cy - 6).stroke(3.5f),
                hex(0x1a0a08));
    // Head, up and ahead.
    const float hx = cx + 30 * stretch, hy = cy - 18;
    for (float dx : {-11.f, 11.f}) {
        // The head circle, drawn next, covers the inner part of each ear, so this height decides
        // how much sticks out: about 12 pixels for pointed ears and 6 for the others.
        const float ear = b.pointedEars ? 18.f : 12.f;
        inked(c, polygon({{hx + dx - 7, hy - 8}, {hx + dx, hy - 8 - ear}, {hx + dx + 7, hy - 8}}),
              solid(b.fur), kEdge);
    }
    inked(c, circle(hx, hy, 18), shade(b.fur, {hx - 5, hy - 6}, 20), kEdge);
    c.fill(ellipse(hx, hy + 7, 10, 6), b.belly);
    for (float dx : {-7.f, 7.f}) cartoonEye(c, {hx + dx, hy - 3}, 4.5f, hex(0x3aff6a), 0.3f, -0.3f);
    return haloed(c, hex(0xffffff), 3.f, 0.6f);
}

Canvas mirrored(const Canvas& src) {
    // The scaling is applied first and sends x to -x, off the canvas; the shift by the full width
    // brings it back. In a 140 wide picture, a head at 106.5 ends up at 33.5.
    Canvas c(src.width(), src.height());
    c.drawTransformed(
        src, Affine::translation(static_cast<float>(src.width()), 0.f).after(Affine::scaling(-1.f, 1.f)));
    return c;
}

Canvas claw() {
    Canvas c(72, 72);
    // Three equal curved slashes, 16 pixels apart, each leaning right towards the top and bulging
    // right in the middle.
    for (float dx : {-16.f, 0.f, 16.f})
        c.fill(Path().moveTo(36 + dx - 8, 62).quadTo(36 + dx + 10, 36, 36 + dx - 2, 8).stroke(5.f),
               hex(0xffffff));
    Canvas edged(72, 72);
    edged.draw(c.silhouette(hex(0x8a0a1a)), 0, 0);
    edged.draw(c, 0, 0);
    return haloed(edged, hex(0xff3a5a), 4.f, 1.5f);
}

// A sword pointing up: a long blade of ice, a hilt and a glowing edge.
Canvas sword(int w, int h, Rgba edgeGlow) {
    // Apart from the tip, the parts are placed by shares of the size, so they meet at any size. At
    // 34 by 120 the blade ends at y 84 where the guard starts, and the guard ends at 91.2 where
    // the grip starts.
    Canvas c(w, h);
    const float cx = w * 0.5f;
    inked(c,
          polygon({{cx, 3},
                   {cx + w * 0.16f, h * 0.18f},
                   {cx + w * 0.12f, h * 0.7f},
                   {cx - w * 0.12f, h * 0.7f},
                   {cx - w * 0.16f, h * 0.18f}}),
          linearGradient({cx - w * 0.16f, 0}, {cx + w * 0.16f, 0},
                         Gradient({{0.f, hex(0x5ab0ff)}, {0.5f, hex(0xffffff)}, {1.f, hex(0x2a70d0)}})),
          kEdge);
    inked(c, roundedRect(cx - w * 0.34f, h * 0.7f, w * 0.68f, h * 0.06f, 2), solid(hex(0xe0b040)), kEdge);
    inked(c, roundedRect(cx - w * 0.07f, h * 0.76f, w * 0.14f, h * 0.18f, 2), solid(hex(0x5a2a1a)), kEdge);
    return haloed(c, edgeGlow, w * 0.1f + 1.f, 1.3f);
}

Canvas flower() {
    Canvas c(120, 120);
    Rgba pink = hex(0xff4ab0);
    for (int i = 0; i < 6; ++i) {
        // Each petal is inked upright on its own canvas, then turned about the centre as a
        // finished picture, so its gradient and edge turn with it. The transforms apply from last
        // to first: centre to origin, turn by 60 degrees times i, and back.
        Canvas petal(120, 120);
        inked(petal, ellipse(60, 32, 15, 28),
              radialGradient({60, 40}, 30, Gradient({{0.f, hex(0xffffff)}, {1.f, pink}})), kEdge);
        c.drawTransformed(petal, Affine::translation(60, 60)
                                     .after(Affine::rotation(60.f * i))
                                     .after(Affine::translation(-60, -60)));
    }
    // Goes on last to cover the middle, where the petals' inner ends all meet at (60, 60).
    inked(c, circle(60, 60, 14),
          radialGradient({56, 56}, 14, Gradient({{0.f, hex(0xfff0a0)}, {1.f, hex(0xffa020)}})), kEdge);
    return haloed(c, pink, 5.f, 1.2f);
}

Canvas flash(Rgba colour, int points) {
    Canvas c(128, 128);
    c.fill(star(64, 64, 62, 10, points),
           radialGradient({64, 64}, 62,
                          Gradient({{0.f, hex(0xffffff)}, {0.4f, colour}, {1.f, faded(colour, 0.f)}})));
    // The star's inner radius of 10 leaves thin spikes; this weaker glow of the same 128 size
    // fills the gaps between them.
    c.draw(glow(128, colour, 0.15f), 0, 0, BlendMode::Normal, 0.6f);
    return c;
}

Canvas petal() {
    Canvas c(40, 40);
    Rgba pink = hex(0xff6ac8);
    // The same turning method as flower(), with three leaves 120 degrees apart. Nothing covers the
    // centre here, so each leaf reaches one pixel past it to leave no hole.
    for (int i = 0; i < 3; ++i) {
        Canvas leaf(40, 40);
        inked(leaf, ellipse(20, 11, 6, 10),
              radialGradient({20, 14}, 10, Gradient({{0.f, hex(0xffffff)}, {1.f, pink}})), kEdge);
        c.drawTransformed(leaf, Affine::translation(20, 20)
                                    .after(Affine::rotation(120.f * i))
                                    .after(Affine::translation(-20, -20)));
    }
    return haloed(c, pink, 2.5f, 1.3f);
}

Canvas iceBlast() {
    Canvas c(96, 96);
    Rgba ice = hex(0x6ad8ff);
    // The gradient ends at the same 46 pixels as the points, so the tips dissolve instead of
    // ending sharply.
    c.fill(
        star(48, 48, 46, 14, 8),
        radialGradient({48, 48}, 46, Gradient({{0.f, hex(0xffffff)}, {0.5f, ice}, {1.f, faded(ice, 0.f)}})));
    c.fill(outline(circle(48, 48, 30), 3), faded(hex(0xffffff), 0.8f));
    return c;
}

Canvas skullCloud() {
    Canvas c(48, 48);
    Rgba green = hex(0x7aff4a);
    c.fill(circle(24, 24, 22),
           radialGradient({24, 24}, 22, Gradient({{0.f, faded(green, 0.8f)}, {1.f, faded(green, 0.f)}})));
    inked(c, ellipse(24, 21, 11, 10), solid(hex(0xf0ead8)), kEdge);
    for (float dx : {-4.5f, 4.5f}) c.fill(circle(24 + dx, 21, 3), hex(0x1a0a10));
    // The jaw has no edge of its own and is drawn after the skull, whose bottom is at y 31, so it
    // paints over the ink there and the two read as one bone.
    c.fill(roundedRect(19, 28, 10, 6, 2), hex(0xf0ead8));
    return c;
}

// ---- particle trails ----

void textures(Output& out, const std::string& dir) {
    // These names must match the texture names given to the emitters in particles(). All three are
    // written even if a folder's emitters use just one.
    savePng(out, dir + "dot.png", softDot(32));
    savePng(out, dir + "spark.png", sparkle(32));
    savePng(out, dir + "fire.png", flameLick(64, 811));
}

// A trail: a steady stream shed behind a moving node.
ParticleEmitter trail(int count, float life, ParticleColor start, ParticleColor finish, float startSize,
                      float finishSize, const std::string& texture) {
    // Starts from a burst and overrides what makes it one: a duration of -1 keeps it running, and
    // particles leave slowly in all directions. The rate replaces particles as they die: 40 living
    // 0.5 seconds need 80 a second. A life of zero would divide by zero.
    ParticleEmitter e = burst(count, life, 20.f, start, finish, startSize, finishSize, texture);
    e.duration = -1.f;
    e.angleVariance = 180.f;
    e.emissionRate = count / life;
    return e;
}

void particles(Output& out) {
    // The end colours have zero alpha, so particles fade out instead of vanishing at full
    // strength.
    const ParticleColor white{1, 1, 1, 1}, iceStart{0.6f, 0.9f, 1.f, 1.f}, iceEnd{0.2f, 0.5f, 1.f, 0.f},
        gold{1.f, 0.85f, 0.3f, 1.f}, goldEnd{1.f, 0.5f, 0.1f, 0.f}, red{1.f, 0.3f, 0.2f, 1.f},
        redEnd{0.6f, 0.f, 0.f, 0.f}, green{0.5f, 1.f, 0.3f, 0.9f}, greenEnd{0.2f, 0.6f, 0.1f, 0.f},
        pink{1.f, 0.5f, 0.8f, 1.f}, pinkEnd{1.f, 0.3f, 0.6f, 0.f};

    // The eye boss's beam sprays sparks along itself (to the right of its origin).
    ParticleEmitter jet =
        burst(60, 0.3f, 260, {1.f, 0.6f, 0.9f, 1.f}, {1.f, 0.2f, 0.6f, 0.f}, 24, 4, "spark.png");
    // An angle of 0 points right, with a spread of 25 degrees either way. The rate is again count
    // over life, 60 / 0.3 = 200, which keeps the stream steady.
    jet.duration = -1.f, jet.angle = 0.f, jet.angleVariance = 25.f, jet.emissionRate = 200.f;
    // Left as a burst, unlike the jet; the wide speed variance scatters the particles through the
    // blast rather than in one thin ring.
    ParticleEmitter petals = burst(120, 1.2f, 420, pink, pinkEnd, 30, 8, "spark.png");
    petals.speedVariance = 200.f;

    const struct {
        const char* path;
        ParticleEmitter emitter;
    } effects[] = {
        {"particla/IceMissile/IceMissile_1.plist", trail(40, 0.5f, iceStart, iceEnd, 28, 6, "dot.png")},
        {"particla/IceMissile/IceMissile_2.plist", trail(20, 0.4f, white, iceEnd, 14, 2, "spark.png")},
        {"particla/IceMissleExpl/IceMissleExpl.plist",
         burst(40, 0.5f, 320, white, iceEnd, 26, 4, "spark.png")},
        {"particla/Huixuanbiao/Huixuanbiao.plist", trail(30, 0.35f, gold, goldEnd, 22, 4, "spark.png")},
        {"particla/Huixuanbiao/Huixuanbiao_1.plist", trail(30, 0.35f, red, redEnd, 22, 4, "spark.png")},
        {"particla/Boss1ammo/Boss1ammo.plist", trail(24, 0.3f, red, redEnd, 18, 4, "fire.png")},
        {"particla/SwordTail/Sword1.plist", trail(40, 0.3f, iceStart, iceEnd, 16, 2, "dot.png")},
        {"particla/SwordTail/Sword2.plist", trail(16, 0.4f, white, iceEnd, 12, 2, "spark.png")},
        {"particla/liudan/tail_1.plist", trail(24, 0.4f, green, greenEnd, 18, 6, "fire.png")},
        {"particla/LaserPenkou/test1.plist", jet},
        {"particla/Flower/FlowerExpl.plist", petals},
        {"particla/Petal/Petal_1.plist", trail(24, 0.4f, pink, pinkEnd, 18, 4, "dot.png")},
        {"particla/Petal/Petal_2.plist", trail(12, 0.5f, white, pinkEnd, 10, 2, "spark.png")},
    };
    // Each folder gets the textures once, beside its emitter files.
    std::set<std::string> folders;
    for (const auto& e : effects) {
        const std::string path = e.path;
        // Keeps the trailing slash, since textures() appends file names directly:
        // "particla/Petal/Petal_1.plist" gives "particla/Petal/". A path without a slash gives an
        // empty folder, because npos + 1 wraps to 0.
        const std::string folder = path.substr(0, path.rfind('/') + 1);
        // The insert reports true only the first time a folder is seen, so Petal_2 finds its
        // textures already written by Petal_1.
        if (folders.insert(folder).second) textures(out, folder);
        saveParticles(out, path, e.emitter);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        savePng(out, "ammo/laser/ShootPos.png", laserMuzzle());
        savePng(out, "ammo/laser/laser.png", laserCore());
        savePng(out, "ammo/laser/dipan.png", laserBase());

        const Rgba pink = hex(0xff3a9a);
        savePng(out, "ammo/EyeBoss/shootPos_1.png", glow(96, pink, 0.3f));
        savePng(out, "ammo/EyeBoss/shootPos_2.png", chargeRing());
        savePng(out, "ammo/EyeBoss/shootPos_3.png", glow(64, hex(0xffffff), 0.5f));
        savePng(out, "ammo/EyeBoss/laser.png", beamBand(256, 24, pink));
        // As wide as the pink beam but a third of its height, so both cover the same length under
        // the same scaling.
        savePng(out, "ammo/EyeBoss/warning.png", beamBand(256, 8, hex(0xffffff)));
        savePng(out, "ammo/EyeBoss/laser2.png", beamBand(200, 20, hex(0xc03aff)));
        savePng(out, "ammo/EyeBoss/laser3.png", beamBand(200, 20, hex(0xc03aff)));

        const Rgba rings[3] = {hex(0xff6a1a), hex(0xff3a1a), hex(0xff1a6a)};
        // Levels count from 1 for the file names and the array from 0. Level 1 gives size 54 with
        // the first colour, level 3 size 74 with the last.
        for (int level = 1; level <= 3; ++level)
            savePng(out, "ammo/surround/surround_" + std::to_string(level) + ".png",
                    fireball(44 + 10 * level, rings[level - 1]));
        savePng(out, "ammo/surround/surround_3_1.png", fireball(56, hex(0xffd21a)));

        const struct {
            const char* name;
            Beast look;
        } beasts[] = {{"cat", {hex(0xffa040), hex(0xfff0d8), false, true}},
                      {"wolf", {hex(0x7a88b0), hex(0xe8ecf4), false, true}},
                      {"tiger", {hex(0xff8a1a), hex(0xfff4e0), true, false}}};
        for (const auto& b : beasts) {
            for (bool leaping : {false, true}) {
                // Drawn once per pose and saved twice: "_b" faces right as drawn, "_w" is its
                // mirror image. Three animals in two poses give twelve files, such as
                // catStay_b.png and catJump_w.png.
                const Canvas right = beast(b.look, leaping);
                const std::string stem = std::string("Effect/cat/") + b.name + (leaping ? "Jump" : "Stay");
                savePng(out, stem + "_b.png", right);
                savePng(out, stem + "_w.png", mirrored(right));
            }
        }
        savePng(out, "Effect/cat/claw.png", claw());

        savePng(out, "ammo/sword/sword1.png", sword(34, 120, hex(0x6ad8ff)));
        savePng(out, "ammo/sword/sword3.png", sword(24, 84, hex(0xa0e8ff)));

        savePng(out, "Effect/flower/flower.png", flower());
        savePng(out, "Effect/flower/flash_1.png", flash(hex(0xff6ac8), 8));
        savePng(out, "Effect/flower/flash_2.png", flash(hex(0xffe060), 12));
        savePng(out, "Effect/flower/petal.png", petal());

        // This picture and the next go into folders that particles() also fills, so their names
        // must stay clear of dot, spark and fire.
        savePng(out, "particla/IceMissleExpl/IceMissleExpl.png", iceBlast());
        savePng(out, "particla/liudan/kulou.png", skullCloud());
        particles(out);
    });
}
