// The eight bosses' armatures: a big figure facing the player (torso, head, two arms, each with
// its own look and weapon), the bones the behaviours find by name, the pictures they make
// sprites from, and the animations by index with the frame events the behaviours wait for.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "RigKit.h"

using namespace battleart;

namespace {

// The palette of one boss, filled by position, so the order of the fields matters. Armour colours
// the torso and sleeves, trim the shoulder joints and edges, skin the face and hands, glow the
// core in the chest.
struct Look {
    Rgba armour, trim, skin, eyes, glow;
};

// The canvas leaves 8 pixels around the w by h body. The top edge's control point lies 0.6 h above
// the centre, but the curve itself peaks at 0.475 h, so the shoulders stay inside the picture.
Canvas torso(const Look& l, float w, float h) {
    Canvas c(static_cast<int>(w + 16), static_cast<int>(h + 16));
    float cx = c.width() * 0.5f, cy = c.height() * 0.5f;
    Path p;
    p.moveTo(cx - w * 0.5f, cy - h * 0.35f)
        .quadTo(cx, cy - h * 0.6f, cx + w * 0.5f, cy - h * 0.35f)
        .quadTo(cx + w * 0.42f, cy + h * 0.3f, cx, cy + h * 0.5f)
        .quadTo(cx - w * 0.42f, cy + h * 0.3f, cx - w * 0.5f, cy - h * 0.35f)
        .close();
    inked(c, p.shape(), shade(l.armour, {cx - w * 0.2f, cy - h * 0.25f}, w * 0.7f), Ink{kInk.colour, 5.f});
    // The trim line is the body's own contour at 80 percent. The transforms apply from the last to
    // the first: the centre moves to the origin, the shape shrinks there, and it moves back, so
    // the line stays centred.
    c.fill(outline(transformed(p.shape(), Affine::translation(cx, cy)
                                              .after(Affine::scaling(0.8f, 0.8f))
                                              .after(Affine::translation(-cx, -cy))),
                   4.f),
           faded(l.trim, 0.9f));
    // A glowing core in the chest.
    Canvas core(c.width(), c.height());
    // The core gets a canvas of its own so that the glow is made from the disc alone and not from
    // the whole torso. The halo is drawn first and the sharp disc goes over it.
    core.fill(circle(cx, cy - h * 0.05f, w * 0.1f), l.glow);
    c.draw(glow(core, 6.f, l.glow, 1.2f), 0, 0);
    inked(c, circle(cx, cy - h * 0.05f, w * 0.1f),
          radialGradient({cx - 3, cy - h * 0.05f - 3}, w * 0.1f,
                         Gradient({{0.f, hex(0xffffff)}, {1.f, l.glow}})),
          kThinInk);
    gloss(c, {cx - w * 0.22f, cy - h * 0.28f}, w * 0.16f, h * 0.07f, 0.5f);
    return c;
}

using HeadDetail = std::function<void(Canvas&, float cx, float cy, float r)>;

// The face sits at 55 percent of the height to leave more room for hats and horns: about 1.54 r
// above its centre, 1.26 r below and 1.4 r to each side. The detail is drawn once, either before
// the face, which then covers part of it, or after the eyes and brows, on top of them.
Canvas head(const Look& l, float r, const HeadDetail& detail, bool behindFace = false) {
    int s = static_cast<int>(r * 2.8f);
    Canvas c(s, s);
    float cx = s * 0.5f, cy = s * 0.55f;
    if (behindFace) detail(c, cx, cy, r);
    inked(c, circle(cx, cy, r), shade(l.skin, {cx - r * 0.3f, cy - r * 0.35f}, r * 1.5f),
          Ink{kInk.colour, 4.f});
    cartoonEye(c, {cx - r * 0.38f, cy}, r * 0.26f, l.eyes, 0.f, 0.3f, 0.8f, kThinInk);
    cartoonEye(c, {cx + r * 0.38f, cy}, r * 0.26f, l.eyes, 0.f, 0.3f, 0.8f, kThinInk);
    // Angry brows.
    for (float dir : {-1.f, 1.f})
        c.fill(line(cx + dir * r * 0.62f, cy - r * 0.42f, cx + dir * r * 0.14f, cy - r * 0.24f, r * 0.1f),
               kInk.colour);
    if (!behindFace) detail(c, cx, cy, r);
    return c;
}

// An arm hanging from its shoulder (the picture's top), the hand at the bottom.
Canvas arm(const Look& l, float len, float thick) {
    // The shoulder disc is centred 6 + thick / 2 below the picture's top. figure() computes the
    // arm's pivot from that distance and from this canvas height, so a change to either number
    // must be made there too.
    Canvas c(static_cast<int>(thick * 2 + 12), static_cast<int>(len + thick + 12));
    float cx = c.width() * 0.5f;
    inked(c, roundedRect(cx - thick * 0.5f, 6, thick, len, thick * 0.45f),
          metal(cx - thick * 0.5f, cx + thick * 0.5f, l.armour), kInk);
    inked(c, circle(cx, 6 + thick * 0.5f, thick * 0.62f), shade(l.trim, {cx - 4, 6 + thick * 0.3f}, thick),
          kInk);
    inked(c, circle(cx, len + 2, thick * 0.55f), shade(l.skin, {cx - 4, len - 2}, thick), kInk);
    return c;
}

// Drawn hanging down like the arm, with the wide collar at the bottom. The bosses also use it with
// a longer, thinner barrel as a sword or trident. The collar ends 0.6 bore below `len` and the
// canvas has 12 pixels there, which is enough for a bore under 20.
Canvas cannon(const Look& l, float len, float bore) {
    Canvas c(static_cast<int>(bore * 3 + 8), static_cast<int>(len + 12));
    float cx = c.width() * 0.5f;
    inked(c, roundedRect(cx - bore, 6, bore * 2, len, bore * 0.5f),
          metal(cx - bore, cx + bore, hex(0x6a7080)), kInk);
    inked(c, roundedRect(cx - bore * 1.4f, len - bore, bore * 2.8f, bore * 1.6f, 4),
          metal(cx - bore * 1.4f, cx + bore * 1.4f, l.trim), kInk);
    c.fill(rect(cx - bore * 0.5f, 6, bore, 6), hex(0x140c18));
    return c;
}

// The root is at the left edge and the tip points right, so a blade for the left side has to be
// turned by half a circle.
Canvas wing(const Look& l, float len) {
    Canvas c(static_cast<int>(len + 12), static_cast<int>(len * 0.5f + 12));
    Path p;
    p.moveTo(6, c.height() * 0.5f)
        .quadTo(len * 0.5f, 4, len + 6, 8)
        .quadTo(len * 0.6f, c.height() * 0.55f, len + 2, c.height() - 6.f)
        .quadTo(len * 0.4f, c.height() * 0.8f, 6, c.height() * 0.5f)
        .close();
    inked(c, p.shape(),
          linearGradient({6, 0}, {len, 0}, Gradient({{0.f, l.trim}, {1.f, lighter(l.armour, 0.4f)}})), kInk);
    // Three feather lines fan out from the root. For a length of 110 they end at x of about 64, 84
    // and 103, each a little lower than the one before.
    for (int k = 1; k <= 3; ++k)
        c.fill(line(10, c.height() * 0.5f, len * (0.4f + 0.18f * k), 10 + k * len * 0.08f, 2.f),
               faded(darker(l.trim, 0.4f), 0.6f));
    return c;
}

// The layers go from back to front: ball, iris, slit pupil, highlight. The canvas is 2 r + 10
// wide, the same as for lid(), so an eye and a lid of equal radius can replace each other without
// shifting.
Canvas eyeball(float r, Rgba iris) {
    int s = static_cast<int>(r * 2 + 10);
    Canvas c(s, s);
    float h = s * 0.5f;
    inked(c, circle(h, h, r),
          radialGradient({h - r * 0.3f, h - r * 0.3f}, r * 1.2f,
                         Gradient({{0.f, hex(0xffffff)}, {1.f, hex(0xffd0d8)}})),
          kInk);
    c.fill(circle(h, h, r * 0.55f),
           radialGradient({h, h}, r * 0.55f, Gradient({{0.f, lighter(iris, 0.4f)}, {1.f, iris}})));
    c.fill(ellipse(h, h, r * 0.15f, r * 0.4f), hex(0x140810));
    c.fill(circle(h - r * 0.25f, h - r * 0.3f, r * 0.15f), hex(0xffffff));
    return c;
}

Canvas lid(float r) {
    int s = static_cast<int>(r * 2 + 10);
    Canvas c(s, s);
    float h = s * 0.5f;
    inked(c, circle(h, h, r), shade(hex(0x8a3a6a), {h - r * 0.3f, h - r * 0.3f}, r * 1.4f), kInk);
    c.fill(Path().moveTo(h - r * 0.8f, h).quadTo(h, h + r * 0.5f, h + r * 0.8f, h).stroke(3.f), kInk.colour);
    return c;
}

// The last colour stop has zero alpha at the star's outer radius of 30, so the points fade out
// instead of ending in a hard edge.
Canvas flash() {
    Canvas c(60, 70);
    c.fill(
        star(30, 35, 30, 9, 6),
        radialGradient({30, 35}, 30,
                       Gradient({{0.f, hex(0xffffff)}, {0.5f, hex(0xffd04a)}, {1.f, hex(0xff6a1a, 0.f)}})));
    return c;
}

// The shared figure: body at the origin, head above, arms from the shoulders; returns the rig
// for the boss's own bones and animations.
// Two horns rising from a head: from the inner root out to the tip and back to the outer root,
// in fractions of the head's radius.
void horns(Canvas& c, float cx, float cy, float r, Vec inner, Vec tip, Vec outer, Rgba colour) {
    // Only the x fractions change sign, so one set of points gives both horns. Negative y
    // fractions lie above the face's centre, because pictures count y downwards.
    for (float dir : {-1.f, 1.f})
        inked(c,
              polygon({{cx + dir * r * inner.x, cy + r * inner.y},
                       {cx + dir * r * tip.x, cy + r * tip.y},
                       {cx + dir * r * outer.x, cy + r * outer.y}}),
              solid(colour), kInk);
}

// Sizes in pixels, filled by position. They set both the pictures' dimensions and the places where
// the parts meet, so resizing a torso moves the head and shoulders along with it.
struct Figure {
    float torsoW, torsoH, headR, armLen, armThick;
};

// The body comes first because the head and arms name it as their parent and are placed in its
// space. The layers run body 5, arms 6, head 8, which leaves 9 for weapons in front of everything
// here. For a torso 150 high and a head radius of 48 the head sits 75 + 24 = 99 up.
void figure(RigKit& rig, const Look& look, const Figure& f, const HeadDetail& detail,
            bool detailBehind = false) {
    rig.part("body", torso(look, f.torsoW, f.torsoH), 0, 0, 5);
    rig.part("head", head(look, f.headR, detail, detailBehind), 0, f.torsoH * 0.5f + f.headR * 0.5f, 8,
             "body");
    for (float dir : {-1.f, 1.f}) {
        ArmatureBone& a = rig.part(dir < 0 ? "armL" : "armR", arm(look, f.armLen, f.armThick),
                                   dir * (f.torsoW * 0.5f + f.armThick * 0.2f),
                                   f.torsoH * 0.2f - f.armLen * 0.5f, 6, "body");
        // Puts the pivot on the centre of the shoulder disc, so that rotation swings the arm from
        // the shoulder. The anchor counts from the bottom, hence the 1 minus: an arm of length 120
        // and thickness 44 gives 1 - 28 / 176, about 0.84.
        a.anchor = {0.5f, 1.f - (f.armThick * 0.5f + 6) / (f.armLen + f.armThick + 12)};
        // Replaces the height passed to part(), since the bone's position now means the shoulder
        // and not the arm's middle. With a torso 150 high the shoulder is at 37.5.
        a.y = f.torsoH * 0.25f;
    }
}

// Each boss calls this before adding other animations, which makes rest number 0 in the list.
// Every track returns at frame 80 to its pose at frame 0, so the loop has no jump. The arms swing
// in opposite directions while the head tilts by 4 degrees.
void restLoop(RigKit& rig, float lift = 6.f) {
    ArmatureAnimation& rest = rig.animation("rest", 80, true);
    bob(rest, "body", lift, 80);
    swing(rest, "armL", -6.f, 80);
    swing(rest, "armR", 6.f, 80);
    rest.tracks["head"] = {eased(at(0)), eased(at(40, 0, 0, 4.f)), at(80)};
}

// A slow display loop for the level selection's figure: the arms raised, the body swaying.
void showOff(RigKit& rig, const char* name, float armDegrees) {
    // The arms never drop fully: with 30 degrees they sink to 12 at frame 45 and rise again to 30.
    // The first and last keys are equal, so the loop closes.
    ArmatureAnimation& a = rig.animation(name, 90, true);
    a.tracks["armL"] = {eased(at(0, 0, 0, armDegrees)), eased(at(45, 0, 0, armDegrees * 0.4f)),
                        at(90, 0, 0, armDegrees)};
    a.tracks["armR"] = {eased(at(0, 0, 0, -armDegrees)), eased(at(45, 0, 0, -armDegrees * 0.4f)),
                        at(90, 0, 0, -armDegrees)};
    a.tracks["body"] = {eased(at(0)), eased(at(45, 0, 6.f, 2.f)), at(90)};
}

// A strike: the arms wind up, lash at `hit` (the "shoot" or "attack" event) and settle ("end").
void strike(RigKit& rig, const char* name, int hit, int duration, const char* event, float armDegrees = 40.f,
            bool loop = false) {
    // The wind-up key stands 6 frames before the hit, so `hit` must be above 6 and below
    // `duration` to keep the keys in order. With hit 10, duration 30 and 15 degrees the left arm
    // goes to 7.5 at frame 4, -15 at frame 10 and 0 at frame 30. The right arm mirrors it, and a
    // negative angle swaps the two directions.
    ArmatureAnimation& a = rig.animation(name, duration, loop);
    a.tracks["armL"] = {at(0), eased(at(hit - 6, 0, 0, armDegrees * 0.5f), "easeOut"),
                        at(hit, 0, 0, -armDegrees), eased(at(duration))};
    a.tracks["armR"] = {at(0), eased(at(hit - 6, 0, 0, -armDegrees * 0.5f), "easeOut"),
                        at(hit, 0, 0, armDegrees), eased(at(duration))};
    a.tracks["body"] = {at(0), eased(stretched(at(hit - 6, 0, 6.f), 1.04f, 0.97f)), at(hit, 0, -8.f),
                        eased(at(duration))};
    a.events = {{hit, event}};
    // A strike that plays once always reports its end. A looping one does so only if frames remain
    // after the hit.
    if (!loop || duration > hit) a.events.push_back({duration, "end"});
}

// A wind-up that holds still: the figure crouches and stays ready.
void ready(RigKit& rig, const char* name, int duration, bool withEnd) {
    // Without an end event the animation loops until something else is played; with one it runs
    // once and reports. The crouch is deepest halfway and the last key is neutral again, so the
    // loop repeats without a jump.
    ArmatureAnimation& a = rig.animation(name, duration, !withEnd);
    a.tracks["body"] = {at(0), eased(stretched(at(duration / 2, 0, -6.f), 1.05f, 0.95f)), at(duration)};
    a.tracks["armL"] = {at(0), eased(at(duration / 2, 0, 0, 25.f)), at(duration)};
    a.tracks["armR"] = {at(0), eased(at(duration / 2, 0, 0, -25.f)), at(duration)};
    if (withEnd) a.events = {{duration, "end"}};
}

const std::string kDir = "animation/";

// The visor slit and the crest are drawn over the face, as detailBehind keeps its default. The
// order of the animation calls fixes their indices: rest 0, shoot 1, ready 2, moveAttack 3.
// Inserting one in the middle would renumber those after it.
void ironArmour(Output& out) {
    Look l{hex(0x8a94a8), hex(0xd8343c), hex(0xb8c0d0), hex(0xff2a2a), hex(0xff5a2a)};
    RigKit rig("kaijia");
    figure(rig, l, {200, 150, 48, 120, 44}, [&](Canvas& c, float cx, float cy, float r) {
        c.fill(rect(cx - r * 0.9f, cy - r * 0.2f, r * 1.8f, r * 0.16f), hex(0x140c18, 0.8f));
        inked(c, polygon({{cx - r * 0.2f, cy - r}, {cx, cy - r * 1.5f}, {cx + r * 0.2f, cy - r}}),
              solid(l.trim), kInk);
    });
    // The cannon is a child of the right arm, so it follows the arm's swings without keys of its
    // own.
    rig.part("Layer4", cannon(l, 110, 16), 40, -60, 9, "armR");
    restLoop(rig);
    strike(rig, "shoot", 10, 30, "shoot", 15.f);
    ready(rig, "ready", 40, false);
    strike(rig, "moveAttack", 24, 50, "attack", 55.f);
    rig.save(out, kDir + "boss1/kaijia");
}

void boneWarrior(Output& out) {
    Look l{hex(0xe8e2d0), hex(0x4a8a3a), hex(0xf4eee0), hex(0x6aff4a), hex(0x6aff4a)};
    RigKit rig("boss-siling");
    figure(
        rig, l, {170, 200, 52, 150, 34},
        [&](Canvas& c, float cx, float cy, float r) {
            horns(c, cx, cy, r, {0.5f, -0.8f}, {1.3f, -1.6f}, {0.9f, -0.6f}, hex(0x6a5a4a));
            for (float dx : {-0.25f, 0.f, 0.25f})
                c.fill(line(cx + dx * r, cy + r * 0.5f, cx + dx * r, cy + r * 0.8f, 3.f), kInk.colour);
        },
        true);
    rig.part("sword", cannon(l, 170, 10), 0, -80, 9, "armR");
    restLoop(rig, 8.f);
    // The animation is named "attack" but its hit frame sends "shoot". Code that waits for the
    // event has to use the second name.
    strike(rig, "attack", 16, 40, "shoot", 35.f);
    rig.save(out, kDir + "boss2/boss-siling");
}

void ninja(Output& out) {
    Look l{hex(0x3a2a5a), hex(0xe83a4a), hex(0xf0c8a0), hex(0xffd03a), hex(0xe83a4a)};
    RigKit rig("renzheboss-2");
    figure(rig, l, {170, 160, 46, 130, 36}, [&](Canvas& c, float cx, float cy, float r) {
        c.fill(rect(cx - r * 1.05f, cy - r * 0.55f, r * 2.1f, r * 0.3f), l.trim);
        c.fill(Path()
                   .moveTo(cx + r, cy - r * 0.4f)
                   .quadTo(cx + r * 1.5f, cy - r * 0.2f, cx + r * 1.3f, cy + r * 0.4f)
                   .stroke(r * 0.18f),
               l.trim);
        c.fill(rect(cx - r * 0.9f, cy + r * 0.3f, r * 1.8f, r * 0.6f), faded(l.armour, 0.95f));
    });
    restLoop(rig);
    // 1: the throw, paused while the dart is handed over ("pause"), released at "shoot".
    ArmatureAnimation& thrw = rig.animation("throw", 70, false);
    // The arm holds -70 degrees from frame 20 to 40, so stopping at the "pause" event freezes it
    // in a settled pose. It then whips through 120 degrees in 6 frames and reaches 50 exactly at
    // the "shoot" event.
    thrw.tracks["armR"] = {at(0), eased(at(20, 0, 0, -70.f)), at(40, 0, 0, -70.f),
                           eased(at(46, 0, 0, 50.f), "easeOut"), eased(at(70))};
    thrw.tracks["body"] = {at(0), eased(at(20, 0, 6.f, -4.f)), at(46, 0, -6.f, 6.f), eased(at(70))};
    thrw.events = {{20, "pause"}, {46, "shoot"}, {70, "end"}};
    strike(rig, "summon", 20, 60, "shoot", 60.f);
    ArmatureAnimation& keep = rig.animation("keep", 40, false);
    // Starts and ends at 50 degrees, the pose in which the throw releases. takeBack also begins at
    // 50, so playing it after this one continues the arm's position without a jump.
    keep.tracks["armR"] = {at(0, 0, 0, 50.f), eased(at(20, 0, 0, 40.f)), at(40, 0, 0, 50.f)};
    keep.events = {{40, "end"}};
    ArmatureAnimation& back = rig.animation("takeBack", 30, false);
    back.tracks["armR"] = {at(0, 0, 0, 50.f), eased(at(30), "easeOut")};
    back.events = {{30, "end"}};
    rig.save(out, kDir + "boss3/renzheboss-2");
}

void seaGoddess(Output& out) {
    Look l{hex(0x2ab0a8), hex(0xffd04a), hex(0xbfe8f0), hex(0x3a6aff), hex(0x4ad8ff)};
    RigKit rig("boss-meinv");
    figure(
        rig, l, {150, 190, 46, 130, 30},
        [&](Canvas& c, float cx, float cy, float r) {
            // Five small stars form the crown, spaced 0.35 r apart from -0.7 r to 0.7 r. They and
            // the hair are drawn before the face, which overlaps their inner edges.
            for (int k = -2; k <= 2; ++k)
                inked(c, star(cx + k * r * 0.35f, cy - r * 1.05f, r * 0.22f, r * 0.1f, 3), solid(l.trim),
                      kThinInk);
            for (float dir : {-1.f, 1.f})
                c.fill(ellipse(cx + dir * r * 0.95f, cy + r * 0.4f, r * 0.35f, r * 0.9f), hex(0x1a6aa0));
        },
        true);
    rig.part("trident", cannon(l, 150, 8), 0, -60, 9, "armR");
    restLoop(rig, 10.f);
    strike(rig, "castRight", 20, 50, "shoot", 30.f);
    // The same timing and body motion as castRight. The negated angle alone makes the arms lash
    // the other way.
    strike(rig, "castLeft", 20, 50, "shoot", -30.f);
    rig.save(out, kDir + "boss4/boss-meinv");
}

void femaleGunner(Output& out) {
    Look l{hex(0xc86a2a), hex(0x5a3a2a), hex(0xf4d0b0), hex(0x2aa0ff), hex(0xffb02a)};
    RigKit rig("boss-nvpaoshou");
    figure(
        rig, l, {150, 170, 46, 120, 30},
        [&](Canvas& c, float cx, float cy, float r) {
            c.fill(ellipse(cx, cy - r * 0.7f, r * 1.1f, r * 0.5f), hex(0x8a2a1a));
            for (float dir : {-1.f, 1.f})
                c.fill(ellipse(cx + dir * r * 1.0f, cy + r * 0.3f, r * 0.3f, r * 0.8f), hex(0x8a2a1a));
        },
        true);
    // The six wing blades the gunner launches, by the bones the behaviour hides.
    const struct {
        const char* bone;
        float x, y, rotation;
    } wings[] = {{"Layer2", -180, 150, 0},
                 {"Layer2_Copy28_Copy31", -165, 110, -10},
                 {"Layer2_Copy30", -140, 75, -20},
                 {"Layer2_Copy28_Copy29_Copy32", 180, 150, 0},
                 {"Layer2_Copy28_Copy29", 165, 110, 10},
                 {"Layer2_Copy28", 140, 75, 20}};
    // Drawn once and passed by value, so the six bones and the extra frame nps1.png all show the
    // same blade.
    Canvas blade = wing(l, 110);
    for (const auto& w : wings) {
        // The table's positions are pulled in to 60 percent: (-180, 150) becomes (-108, 90). Layer
        // 2 puts the blades behind the body at 5. They have no parent, so the body's bobbing
        // doesn't carry them.
        ArmatureBone& b = rig.part(w.bone, blade, w.x * 0.6f, w.y * 0.6f, 2);
        // The blade picture points right, so those on the left are turned to 180, 190 and 200
        // degrees, while those on the right use the table's 0, 10 and 20.
        b.rotation = w.x < 0 ? 180.f - w.rotation : w.rotation;
    }
    rig.part("Layer17", cannon(l, 90, 12), -45, 35, 9);
    rig.extraFrame("nps1.png", blade);
    rig.extraFrame("nps15.png", cannon(l, 100, 14));
    rig.extraFrame("nps24.png", flash());
    restLoop(rig);
    // 1: aiming, with no events: the behaviour plays it between its own timed shots.
    ready(rig, "aim", 40, false);
    // 2: the sweep, looping: the gun opens at "start" and closes at "stop".
    ArmatureAnimation& sweep = rig.animation("sweep", 60, true);
    sweep.tracks["body"] = {eased(at(0)), eased(at(30, 10.f, 0)), at(60)};
    swing(sweep, "Layer17", 25.f, 60);
    // The gun swings out to 25 degrees at frame 30 and back by 60. The events leave it open for 40
    // of every 60 frames and closed around the point where the loop starts over.
    sweep.events = {{10, "start"}, {50, "stop"}};
    // 3: a throw of the arms, 4: the pose of the level selection.
    strike(rig, "throw", 15, 36, "shoot", 35.f);
    showOff(rig, "pose", 30.f);
    rig.save(out, kDir + "boss-nvpaoshou/boss-nvpaoshou");
}

void fourEyes(Output& out) {
    Look l{hex(0x7a3a8a), hex(0xff6ab8), hex(0xa05ab0), hex(0xffd03a), hex(0xff4ad0)};
    RigKit rig("boss-siyan");
    figure(
        rig, l, {220, 180, 50, 110, 40},
        [&](Canvas& c, float cx, float cy, float r) {
            // Both roots of each horn lie within the face's circle, so the face, drawn afterwards,
            // hides them and the horns seem to grow from behind it.
            horns(c, cx, cy, r, {0.4f, -0.7f}, {0.7f, -1.5f}, {0.85f, -0.5f}, l.trim);
        },
        true);
    const Rgba irises[] = {hex(0xff3a3a), hex(0x3aff8a), hex(0x3a9aff), hex(0xffb03a)};
    const char* eyeBones[] = {"Eye_1", "Eye_2", "Eye_3", "Eye_4"};
    const Vec spots[] = {{-80, 10}, {-30, -30}, {30, -30}, {80, 10}};
    // The bones start out with closed lids. Layer 7 lies over the body and arms but under the
    // head.
    for (int i = 0; i < 4; ++i) rig.part(eyeBones[i], lid(20), spots[i].x, spots[i].y, 7, "body");
    rig.part("EyeClose_0", lid(26), 0, 130, 9, "body");
    // The eye pictures the behaviour puts on those bones: open eyes and their lids.
    rig.extraFrame("siyan.png", eyeball(20, irises[2]));
    rig.extraFrame("siyan1.png", eyeball(20, irises[3]));
    rig.extraFrame("siyan2.png", eyeball(20, irises[1]));
    rig.extraFrame("siyan3.png", eyeball(20, irises[0]));
    rig.extraFrame("siyan4.png", eyeball(26, hex(0xff2ad0)));
    rig.extraFrame("siyan5.png", lid(26));
    rig.extraFrame("siyan-.png", lid(20));
    restLoop(rig, 8.f);
    strike(rig, "shoot", 16, 40, "shoot", 20.f);
    showOff(rig, "pose", 25.f);
    rig.save(out, kDir + "boss-siyan/boss-siyan");
}

void yizhi(Output& out) {
    Look l{hex(0x4a6a3a), hex(0xe8c03a), hex(0x9ac878), hex(0xff3a3a), hex(0xc03aff)};
    RigKit rig("boss-yizhi");
    figure(rig, l, {190, 170, 48, 120, 38}, [&](Canvas& c, float cx, float cy, float r) {
        c.fill(ellipse(cx, cy - r * 0.85f, r * 0.9f, r * 0.35f), hex(0x2a3a20));
        inked(c, circle(cx, cy - r * 1.05f, r * 0.18f), solid(l.glow), kThinInk);
    });
    // Has no picture; it only gives a named point at the body's origin that moves with the body.
    rig.marker("Layer13", 0, 0, "body");
    rig.part("Gun", cannon(l, 100, 14), -20, -20, 9, "armL");
    const char* eyes[] = {"Eye_1", "Eye_2", "Eye_3", "Eye_4"};
    const Vec pods[] = {{-110, 60}, {-70, 100}, {70, 100}, {110, 60}};
    // The bone names repeat those of the four-eyed boss, but the frames don't clash because each
    // carries its armature's name, here boss-yizhi_Eye_1.png. Layer 4 places the pods behind the
    // body.
    for (int i = 0; i < 4; ++i) rig.part(eyes[i], eyeball(14, l.glow), pods[i].x, pods[i].y, 4, "body");
    rig.extraFrame("renzhe3.png", cannon(l, 90, 14));
    restLoop(rig);
    strike(rig, "shoot", 15, 36, "shoot", 20.f);
    const float lean[] = {-20.f, -10.f, 10.f, 20.f};
    // Each pass makes one animation, missile1 to missile4, at indices 2 to 5. Its own eye swells
    // to 1.3 by frame 12, just before the shot at 15, and the body leans towards that side by 30
    // percent of the table's value: -6, -3, 3 or 6 degrees.
    for (int i = 0; i < 4; ++i) {
        ArmatureAnimation& a = rig.animation(std::string("missile") + std::to_string(i + 1), 36, false);
        a.tracks[eyes[i]] = {at(0), eased(at(12, 0, 6.f, 0, 1.3f), "easeOut"), at(18), at(36)};
        a.tracks["body"] = {at(0), eased(at(14, 0, 0, lean[i] * 0.3f)), eased(at(36))};
        a.events = {{15, "shoot"}, {36, "end"}};
    }
    ArmatureAnimation& pulse = rig.animation("eyeBombs", 40, true);
    for (const char* e : eyes)
        pulse.tracks[e] = {at(0), eased(at(16, 0, 0, 0, 1.35f), "easeOut"), eased(at(40))};
    // As the animation loops, all four eyes swell together and both events come again every 40
    // frames.
    pulse.events = {{18, "shoot"}, {40, "end"}};
    showOff(rig, "pose", 30.f);
    rig.save(out, kDir + "boss-yizhi/boss-yizhi");
}

void pirate(Output& out) {
    Look l{hex(0x6a3a2a), hex(0xffc83a), hex(0xf0c8a0), hex(0x3a2a1a), hex(0xff6a2a)};
    RigKit rig("boss-haidao");
    figure(rig, l, {180, 170, 48, 120, 38}, [&](Canvas& c, float cx, float cy, float r) {
        Path hat;
        // The upper control point is 2 r above the face's centre, but the curve peaks at 1.3 r,
        // which fits in the head's canvas. The second curve bends back above the brows to form the
        // brim.
        hat.moveTo(cx - r * 1.4f, cy - r * 0.6f)
            .quadTo(cx, cy - r * 2.f, cx + r * 1.4f, cy - r * 0.6f)
            .quadTo(cx, cy - r * 0.9f, cx - r * 1.4f, cy - r * 0.6f)
            .close();
        inked(c, hat.shape(), shade(hex(0x2a2030), {cx - r * 0.3f, cy - r * 1.2f}, r * 1.5f), kInk);
        inked(c, star(cx, cy - r * 1.05f, r * 0.2f, r * 0.08f, 5), solid(l.trim), kThinInk);
        // The patch covers the eye on the picture's right: it has the same centre, and its radii
        // of 0.3 r and 0.26 r are at least the eye's 0.26 r. It has to be drawn after the face.
        c.fill(ellipse(cx + r * 0.38f, cy, r * 0.3f, r * 0.26f), hex(0x140c18));
    });
    rig.part("gunL", cannon(l, 90, 12), 0, -70, 9, "armL");
    rig.part("gunR", cannon(l, 90, 12), 0, -70, 9, "armR");
    restLoop(rig);
    ready(rig, "ready", 30, true);
    ArmatureAnimation& fire = rig.animation("fire", 24, true);
    // The guns kick by 10 on the very frame that sends "shoot", then settle until 24. The right
    // gun copies the left one's track, so both recoil together. No end event is sent; the loop
    // runs until another animation replaces it.
    fire.tracks["gunL"] = {at(0), at(4, 0, 10.f), eased(at(24))};
    fire.tracks["gunR"] = fire.tracks["gunL"];
    fire.events = {{4, "shoot"}};
    ArmatureAnimation& done = rig.animation("lower", 24, false);
    done.tracks["armL"] = {at(0, 0, 0, 20.f), eased(at(24))};
    done.tracks["armR"] = {at(0, 0, 0, -20.f), eased(at(24))};
    done.events = {{24, "end"}};
    ready(rig, "readyAlternate", 30, true);
    ArmatureAnimation& alternate = rig.animation("alternate", 24, true);
    // Each gun moves in its own half of the loop and its event falls on the peak of its kick. The
    // shots are therefore 10 frames apart, from 6 to 16, and then 14 across the loop's restart.
    alternate.tracks["gunL"] = {at(0), at(6, 0, 10.f), eased(at(12))};
    alternate.tracks["gunR"] = {at(12), at(16, 0, 10.f), eased(at(24))};
    alternate.events = {{6, "shootL"}, {16, "shootR"}, {24, "end"}};
    strike(rig, "volley", 12, 36, "shoot", 30.f);
    showOff(rig, "pose", 35.f);
    rig.save(out, kDir + "boss-haidao/boss-haidao");
}

// The trails the bosses' own shots carry: the pirate's barrage sparks, the eye boss's drops and
// the Yizhi missiles' exhaust.
void bossTrail(Output& out, const std::string& dir, const std::string& file, ParticleColor start,
               ParticleColor finish, float startSize, float finishSize) {
    // The dot is written beside each plist, which names it without a directory, so every trail
    // folder needs its own copy.
    savePng(out, dir + "dot.png", softDot(32));
    ParticleEmitter e = burst(24, 0.35f, 20.f, start, finish, startSize, finishSize, "dot.png");
    e.duration = -1.f;
    e.angleVariance = 180.f;
    // Uses the same 24 and 0.35 as the burst call above, about 69 particles a second, so change
    // them together. The -1 duration keeps the emitter running, and the 180 variance spreads the
    // sparks in all directions.
    e.emissionRate = 24 / 0.35f;
    saveParticles(out, dir + file, e);
}

void bossParticles(Output& out) {
    // Two of the trails are both called test1.plist and differ only by folder. Each finish colour
    // has zero alpha, so the sparks fade as they shrink.
    bossTrail(out, "particla/shuangqiang/", "test1.plist", {1.f, 0.8f, 0.3f, 1.f}, {1.f, 0.3f, 0.1f, 0.f}, 16,
              4);
    bossTrail(out, "particla/eyes_bullet/", "test1.plist", {1.f, 0.4f, 0.9f, 1.f}, {0.6f, 0.1f, 0.8f, 0.f},
              22, 6);
    bossTrail(out, "particla/MissileTail/", "penwei01.plist", {1.f, 0.9f, 0.5f, 1.f}, {1.f, 0.2f, 0.f, 0.f},
              20, 8);
}

}  // namespace

int main(int argc, char** argv) {
    // Each call builds and saves a rig of its own and shares only `out` with the others, so a boss
    // can be added without touching the rest.
    return runGenerator(argc, argv, [](Output& out) {
        ironArmour(out);
        boneWarrior(out);
        ninja(out);
        seaGoddess(out);
        femaleGunner(out);
        fourEyes(out);
        yizhi(out);
        pirate(out);
        bossParticles(out);
    });
}
