// The skills' pictures: the phoenix and its burst, the firework shell, the chain lightning's
// bolt, the fire dragons (three armatures) with their fire ring, the meteor, the roles' strike
// names of the skill caption, and the particle files of the dragon's breath, the meteors and the
// fireworks. Everything glows with a dark rim so that it reads on the brightest and the darkest
// ground alike.
#include <algorithm>
#include <cmath>
#include <string>

#include "BattleArt.h"
#include "RigKit.h"
#include "artkit/Noise.h"
#include "artkit/Save.h"
#include "artkit/Text.h"

using namespace battleart;

namespace {

// Eases from 0 at a to 1 at b, flat at both ends: smoothstep(0.4, 0.7, 0.55) has t = 0.5 and gives
// 0.5. Values outside the range stay at 0 or 1. The edges must differ, because their distance is
// the divisor.
float smoothstep(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

// Fire from white-hot (1) through yellow and orange to deep red (0).
Rgba fireColour(float heat) {
    heat = std::clamp(heat, 0.f, 1.f);
    // Neighbouring bands share their border colour, so there is no jump: at 0.7 both sides give
    // 0xffd040, at 0.4 both give 0xff7a10. A new threshold must be changed in the test and in both
    // smoothstep calls that use it.
    if (heat > 0.7f) return lerp(hex(0xffd040), hex(0xfffbe0), smoothstep(0.7f, 1.f, heat));
    if (heat > 0.4f) return lerp(hex(0xff7a10), hex(0xffd040), smoothstep(0.4f, 0.7f, heat));
    return lerp(hex(0xa01008), hex(0xff7a10), smoothstep(0.f, 0.4f, heat));
}

// The order of the arguments sets the direction: white-hot sits at `hot`, deep red at `cold`. Heat
// 0.6 is already reached at 45 % of the way, so the darker half of the range takes up the longer
// part.
Paint fireAlong(Vec hot, Vec cold) {
    return linearGradient(
        hot, cold, Gradient({{0.f, fireColour(1.f)}, {0.45f, fireColour(0.6f)}, {1.f, fireColour(0.1f)}}));
}

// A glowing picture with a thin dark rim under it: the rim keeps it apart from a light ground,
// the glow from a dark one.
Canvas rimmedGlow(const Canvas& picture, Rgba glowColour, float sigma) {
    Canvas c(picture.width(), picture.height());
    // The rim is made from the silhouette, so it depends on the picture's outline and not on its
    // colours. It has to be drawn first: the additive glow then lightens it, and the sharp picture
    // covers the inner part of both.
    Canvas rim = glow(picture.silhouette(hex(0x2a0804)), 2.f, hex(0x2a0804), 1.6f);
    c.draw(rim, 0, 0);
    c.draw(glow(picture, sigma, glowColour, 1.3f), 0, 0, BlendMode::Additive);
    c.draw(picture, 0, 0);
    return c;
}

// ---- the phoenix, head up, wings at the phase of a beat ----

// The right wing from the shoulder: a sweep of three feather lobes; `lift` in -1 (down) to 1 (up).
Shape phoenixWing(float cx, float cy, float lift) {
    // Canvas y grows downwards, so a raised wing has the smaller tipY: lift 1 puts the tip at cy -
    // 50, lift -1 at cy + 26.
    float tipX = cx + 70.f, tipY = cy - 12.f - 38.f * lift;
    Path p;
    p.moveTo(cx + 8, cy - 14);
    p.cubicTo(cx + 30, cy - 30 - 20 * lift, tipX - 18, tipY - 10, tipX, tipY);
    // Trailing edge: three scallops back to the body.
    for (int k = 1; k <= 3; ++k) {
        // t walks from the tip back to the body, and at k = 3 the edge ends at x = cx + 10. The
        // control points lie 12, 8 and 4 px below the ends of their scallops, so the lobes get
        // flatter towards the body. The trailing edge as a whole hangs 7 px lower with the wing up
        // and 13 px with it down.
        float t = k / 3.f;
        float x = tipX + (cx + 10 - tipX) * t, y = tipY + (cy + 12 - tipY) * t + 10.f * (1.f - lift * 0.3f);
        p.quadTo(x + 10, y + 16 - 4 * k, x, y);
    }
    p.close();
    return p.shape();
}

// Both sides share the end point, and the root is 10 px wide at cy. `spread` also bends the middle
// of the feather, while `sway` moves only its lower end, so the root stays still as the tail
// swings.
Shape phoenixTailFeather(float cx, float cy, float sway, float spread, float length) {
    Path p;
    float endX = cx + spread + sway, endY = cy + length;
    p.moveTo(cx - 5, cy);
    p.cubicTo(cx - 10 + spread * 0.3f, cy + length * 0.4f, endX - 14, endY - 20, endX, endY);
    p.cubicTo(endX + 6, endY - 24, cx + 10 + spread * 0.3f, cy + length * 0.4f, cx + 5, cy);
    p.close();
    return p.shape();
}

Canvas phoenixFrame(int frame) {
    constexpr int kSize = 180;
    const float cx = kSize * 0.5f, cy = kSize * 0.42f;
    // The cosine starts the beat with the wings up at frame 0 and has them down at frame 4. The 8
    // is the number of frames main() puts on the sheet: frame 8 would equal frame 0, which closes
    // the loop.
    const float phase = frame / 8.f, lift = std::cos(phase * kTwoPi);
    Canvas bird(kSize, kSize);
    for (int i = 0; i < 3; ++i) {
        // The feathers spread by -22, 0 and 22 px, and each lags a fifth of a turn from its
        // neighbour, so they ripple instead of swinging as one. The outer two are shorter: 62 - 22
        // * 0.4 = 53.2 px.
        float spread = (i - 1) * 22.f, sway = 6.f * std::sin((phase + i * 0.2f) * kTwoPi);
        bird.fill(phoenixTailFeather(cx, cy + 24, sway, spread, 62.f - std::fabs(spread) * 0.4f),
                  fireAlong({cx, cy + 24}, {cx, cy + 90}));
    }
    for (float dir : {-1.f, 1.f}) {
        Shape wing = phoenixWing(cx, cy, lift);
        // The scaling comes first and the shift second, which maps x to 2 * cx - x, a mirror about
        // the bird's axis. The paint is not mirrored with the shape, so the next line turns its
        // cold end with `dir`.
        if (dir < 0) wing = transformed(wing, Affine::translation(2 * cx, 0).after(Affine::scaling(-1, 1)));
        bird.fill(wing, fireAlong({cx, cy}, {cx + dir * 72.f, cy - 30.f * lift}));
        // A brighter inner row of feathers.
        bird.fill(transformed(wing, Affine::translation(cx, cy)
                                        .after(Affine::scaling(0.6f, 0.6f))
                                        .after(Affine::translation(-cx, -cy))),
                  faded(fireColour(0.85f), 0.8f));
    }
    // The body goes on after the wings and tail to cover their roots, and the head, beak and eyes
    // follow on top of it.
    bird.fill(ellipse(cx, cy + 4, 12, 26), fireAlong({cx, cy - 20}, {cx, cy + 30}));
    bird.fill(circle(cx, cy - 28, 10), fireColour(0.9f));
    // Crest and beak.
    for (int k = -1; k <= 1; ++k) bird.fill(ellipse(cx + k * 6.f, cy - 42, 3, 9, k * 25.f), fireColour(0.7f));
    bird.fill(polygon({{cx - 4, cy - 34}, {cx + 4, cy - 34}, {cx, cy - 46}}), hex(0xfff0a0));
    for (float dir : {-1.f, 1.f}) bird.fill(circle(cx + dir * 4.5f, cy - 29, 1.8f), hex(0x3a0a04));
    return rimmedGlow(bird, hex(0xff8a20), 7.f);
}

// ---- the burst: a flash, then a crown of flame feathers flung outwards that fades ----
Canvas phoenixBurst(int frame, int count) {
    constexpr int kSize = 200;
    // The half frame keeps t off both ends: with 10 frames it runs from 0.05 to 0.95, so the first
    // picture already has some size and the last one has not quite faded out.
    const float h = kSize * 0.5f, t = (frame + 0.5f) / count;
    Canvas c(kSize, kSize);
    // The square root makes the burst shoot out fast and then slow down: about 41 px at t = 0.05
    // and 93 px at t = 0.95, still inside the half width of 100. Fading begins only at t = 0.6.
    const float reach = h * (0.25f + 0.7f * std::sqrt(t)), fade = 1.f - smoothstep(0.6f, 1.f, t);
    for (int k = 0; k < 14; ++k) {
        float a = (k / 14.f + 0.03f * frame) * kTwoPi;
        // The frame is left out of the hash on purpose: each feather keeps its own length from
        // picture to picture and only grows with `reach`. With the frame in it the crown would
        // flicker.
        float r0 = reach * 0.35f, r1 = reach * (0.85f + 0.15f * hash01(k, 3, 907));
        Vec base{h + std::cos(a) * r0, h + std::sin(a) * r0}, tip{h + std::cos(a) * r1, h + std::sin(a) * r1};
        Vec side{-std::sin(a) * reach * 0.12f, std::cos(a) * reach * 0.12f};
        c.fill(polygon({base + side, tip, base - side}), faded(fireColour(0.8f - 0.5f * t), fade));
    }
    c.fill(outline(circle(h, h, reach * 0.8f), 8.f * (1.f - t) + 2.f), faded(fireColour(0.9f), fade));
    c.fill(
        circle(h, h, reach * 0.55f * (1.f - t * 0.6f)),
        radialGradient({h, h}, reach * 0.55f,
                       Gradient({{0.f, faded(hex(0xffffff), fade)}, {1.f, faded(fireColour(0.7f), 0.f)}})));
    return haloed(c, hex(0xff6a10), 6.f, 1.3f * fade + 0.2f);
}

// ---- the chain lightning's bolt: a jagged stroke up the picture, a new one each frame ----
Canvas bolt(int frame) {
    constexpr int w = 64, h = 256;
    Canvas core(w, h);
    Path main, branch;
    main.moveTo(w * 0.5f, h);
    const int steps = 12;
    Vec fork{};
    for (int k = 1; k <= steps; ++k) {
        // The stroke climbs from the bottom edge to the top in 12 steps. Its start and its last
        // point both sit at the middle of the width, so the ends stay put while the points between
        // them jump with each frame.
        float y = h - h * k / static_cast<float>(steps);
        float x = w * 0.5f + (k == steps ? 0.f : (hash01(k, frame, 1201) - 0.5f) * 34.f);
        main.lineTo(x, y);
        // The side branch starts at a point of the main stroke so that the two join: k = 5 lies at
        // y = 256 - 256 * 5 / 12, about 149. Its three steps then rise 18 px each, to about 95.
        if (k == 5) fork = {x, y};
    }
    branch.moveTo(fork.x, fork.y);
    for (int k = 1; k <= 3; ++k)
        branch.lineTo(fork.x + (hash01(k, frame, 1202) - 0.3f) * 24.f * k, fork.y - 18.f * k);
    core.fill(main.stroke(5.f), hex(0xe8f8ff));
    core.fill(branch.stroke(2.5f), hex(0xc8ecff));
    Canvas c(w, h);
    // The same layering as in rimmedGlow(), with a dark blue rim and a blue glow in place of the
    // fire colours.
    c.draw(glow(core.silhouette(hex(0x1a1060)), 2.5f, hex(0x1a1060), 1.5f), 0, 0);
    c.draw(glow(core, 7.f, hex(0x4aa8ff), 1.6f), 0, 0, BlendMode::Additive);
    c.draw(core, 0, 0);
    return c;
}

// ---- the fire ring around the dragon's breath ----
Canvas fireCircle() {
    constexpr int kSize = 256;
    const float h = kSize * 0.5f;
    Canvas c(kSize, kSize);
    c.fillAll([=](float x, float y) {
        float dx = x - h, dy = y - h;
        // Distance as a share of the half width: 1 at the middle of an edge, more in the corners.
        float d = std::sqrt(dx * dx + dy * dy) / h;
        float a = std::atan2(dy, dx);
        // The noise is read along a circle, not by the angle itself. The angle jumps from pi to
        // -pi on the left side, which would leave a visible seam in the ring there.
        float n = fractalNoise(std::cos(a) * 4.f, std::sin(a) * 4.f, 3, 1301);
        float outer = 0.78f + 0.18f * n;
        // The ring fades in between 0.5 and 0.66 and out over the last 0.08 before its ragged
        // edge. With n = 0.5 `outer` is 0.87, so the fading runs from 0.79 to 0.87.
        float alpha = smoothstep(0.5f, 0.66f, d) * (1.f - smoothstep(outer - 0.08f, outer, d));
        if (alpha <= 0.f) return Rgba{};
        // The hottest line is at 0.66, where the inner fade ends, and it cools to both sides: at d
        // = 0.81 the heat is 0.5.
        float heat = 1.f - std::fabs(d - 0.66f) / 0.3f;
        Rgba col = fireColour(heat);
        return faded(Rgba{col.r, col.g, col.b, 1.f}, alpha);
    });
    return haloed(c, hex(0xff5a10), 5.f, 1.2f);
}

// ---- the fire dragons, seen from above with the head up ----
struct DragonLook {
    // Names the rig as well as its folder and file in dragonArmature(), so a change here moves the
    // saved files.
    const char* name;
    float scale;
    Rgba scales, belly, wing;
};

const DragonLook kDragons[] = {
    {"xiaolong", 0.6f, hex(0xe8501a), hex(0xffd060), hex(0xc8301a)},
    {"zhonglong", 0.8f, hex(0xd8301a), hex(0xffc040), hex(0xa81a1a)},
    {"julong", 1.f, hex(0xb81a2a), hex(0xffb020), hex(0x7a1030)},
};

const Ink kDragonInk{hex(0x2a0808), 3.f};

Canvas dragonBody(const DragonLook& d) {
    const float k = d.scale;
    // The 8 px are not scaled: they leave the same 4 px margin for the ink on each side at any
    // size. At scale 1 the picture is 78 by 178.
    const int w = static_cast<int>(70 * k) + 8, h = static_cast<int>(170 * k) + 8;
    const float cx = w * 0.5f;
    Canvas c(w, h);
    Path body;
    body.moveTo(cx, 4).cubicTo(cx + 34 * k, 30 * k, cx + 28 * k, 120 * k, cx, h - 4.f);
    body.cubicTo(cx - 28 * k, 120 * k, cx - 34 * k, 30 * k, cx, 4).close();
    inked(c, body.shape(), shade(d.scales, {cx - 8 * k, 40 * k}, 90 * k), kDragonInk);
    // Scales down the back and a bright spine.
    for (int i = 0; i < 7; ++i) {
        // The rings shrink from 12 to 6 units as they go down the back, following the body as it
        // narrows. More than 12 rings would bring the radius to zero and below.
        float y = (24 + i * 19) * k, r = (12 - i) * k;
        c.fill(outline(ellipse(cx, y, r, r * 0.6f), 1.5f), faded(darker(d.scales, 0.4f), 0.7f));
    }
    c.fill(line(cx, 12 * k, cx, h - 16.f, 5 * k), d.belly);
    for (int i = 0; i < 6; ++i)
        c.fill(
            polygon(
                {{cx - 5 * k, (30 + i * 20) * k}, {cx, (18 + i * 20) * k}, {cx + 5 * k, (30 + i * 20) * k}}),
            hex(0xfff0b0));
    return c;
}

Canvas dragonHead(const DragonLook& d) {
    const float k = d.scale;
    const int s = static_cast<int>(80 * k) + 8;
    const float cx = s * 0.5f, cy = s * 0.58f;
    Canvas c(s, s);
    // The horns come before the head so that its outline covers their roots. Multiplying the x
    // offsets by `dir` mirrors each one about the middle.
    for (float dir : {-1.f, 1.f}) {
        Path horn;
        horn.moveTo(cx + dir * 12 * k, cy)
            .quadTo(cx + dir * 30 * k, cy + 4 * k, cx + dir * 34 * k, cy + 24 * k);
        horn.quadTo(cx + dir * 22 * k, cy + 8 * k, cx + dir * 6 * k, cy + 6 * k).close();
        inked(c, horn.shape(), solid(hex(0xf0e0b0)), kDragonInk);
    }
    Path head;
    head.moveTo(cx, cy - 36 * k)
        .cubicTo(cx + 16 * k, cy - 32 * k, cx + 24 * k, cy - 4 * k, cx + 20 * k, cy + 14 * k);
    head.quadTo(cx, cy + 22 * k, cx - 20 * k, cy + 14 * k);
    head.cubicTo(cx - 24 * k, cy - 4 * k, cx - 16 * k, cy - 32 * k, cx, cy - 36 * k).close();
    inked(c, head.shape(), shade(d.scales, {cx - 6 * k, cy - 16 * k}, 40 * k), kDragonInk);
    // Nostrils glowing with the fire inside, and fierce eyes.
    for (float dir : {-1.f, 1.f}) {
        c.fill(ellipse(cx + dir * 6 * k, cy - 28 * k, 2.5f * k, 3.5f * k), hex(0xffe060));
        c.fill(ellipse(cx + dir * 11 * k, cy - 4 * k, 5 * k, 6.5f * k, dir * 20.f), hex(0xfff080));
        c.fill(ellipse(cx + dir * 11 * k, cy - 4 * k, 1.6f * k, 5 * k, dir * 20.f), hex(0x2a0404));
    }
    return c;
}

Canvas dragonWing(const DragonLook& d) {
    const float k = d.scale;
    const int w = static_cast<int>(120 * k) + 8, h = static_cast<int>(100 * k) + 8;
    Canvas c(w, h);
    // The right wing, its root at the left middle.
    const Vec root{4, h * 0.45f};
    const Vec tips[] = {{w - 4.f, 8}, {w - 18.f, h * 0.55f}, {w * 0.55f, h - 6.f}};
    Path membrane;
    membrane.moveTo(root.x, root.y - 10 * k);
    membrane.lineTo(tips[0].x, tips[0].y);
    for (int i = 1; i < 3; ++i) {
        // The control point is the middle between two tips, pulled back towards the root, which
        // gives the edge its hollow between the fingers. At scale 1 the tips (124, 8) and (110,
        // 59.4) give (101, 27.7).
        Vec mid = lerp(tips[i - 1], tips[i], 0.5f) + Vec{-16 * k, -6 * k};
        membrane.quadTo(mid.x, mid.y, tips[i].x, tips[i].y);
    }
    membrane.quadTo(root.x + 20 * k, h * 0.7f, root.x, root.y + 12 * k).close();
    inked(c, membrane.shape(),
          linearGradient(root, tips[0], Gradient({{0.f, d.wing}, {1.f, lighter(d.wing, 0.35f)}})),
          kDragonInk);
    for (const Vec& tip : tips)
        c.fill(line(root.x, root.y, tip.x, tip.y, 3.f * k + 1.f), darker(d.wing, 0.45f));
    return c;
}

Canvas dragonTail(const DragonLook& d) {
    const float k = d.scale;
    const int w = static_cast<int>(50 * k) + 8, h = static_cast<int>(110 * k) + 8;
    const float cx = w * 0.5f;
    Canvas c(w, h);
    Path tail;
    tail.moveTo(cx - 14 * k, 4)
        .quadTo(cx - 6 * k, h * 0.6f, cx, h - 20 * k)
        .quadTo(cx + 6 * k, h * 0.6f, cx + 14 * k, 4);
    tail.close();
    inked(c, tail.shape(), shade(d.scales, {cx - 4, 20 * k}, 60 * k), kDragonInk);
    // A flame at the tip.
    c.fill(star(cx, h - 16 * k, 14 * k, 6 * k, 5), fireAlong({cx, h - 30 * k}, {cx, h - 2.f}));
    return c;
}

Canvas mirroredX(const Canvas& c) {
    Canvas out(c.width(), c.height());
    out.drawTransformed(c, Affine::translation(c.width(), 0).after(Affine::scaling(-1, 1)));
    return out;
}

void dragonArmature(Output& out, const DragonLook& d) {
    const float k = d.scale;
    RigKit rig(d.name);
    // Rig positions count y upwards, unlike the canvases: the tail is at -115 and the head at 95.
    // They are multiplied by the scale like the pictures, so the parts keep meeting at each size.
    rig.part("tail", dragonTail(d), 0, -115 * k, 0);
    // The wings beat about their roots at the shoulders.
    const Canvas wing = dragonWing(d);
    // The anchor is the wing's root, so that it turns at the shoulder. dragonWing() puts the root
    // at 0.45 of the height from the top, which is 0.55 from the bottom, and the mirrored picture
    // has it at the right edge, x = 1.
    rig.part("wingL", mirroredX(wing), -8 * k, 20 * k, 1).anchor = {1.f, 0.55f};
    rig.part("wingR", wing, 8 * k, 20 * k, 1).anchor = {0.f, 0.55f};
    rig.part("body", dragonBody(d), 0, -10 * k, 2);
    rig.part("head", dragonHead(d), 0, 95 * k, 3);
    ArmatureAnimation& fly = rig.animation("fly", 40, true);
    // Key 40 repeats key 0 so that the loop closes without a jerk. The right wing's track has the
    // opposite signs, which makes both wings beat together; change the two as a pair.
    fly.tracks["wingL"] = {eased(at(0, 0, 0, -20.f)), eased(at(20, 0, 0, 15.f)), at(40, 0, 0, -20.f)};
    fly.tracks["wingR"] = {eased(at(0, 0, 0, 20.f)), eased(at(20, 0, 0, -15.f)), at(40, 0, 0, 20.f)};
    swing(fly, "tail", 14.f, 40);
    // The bob is a distance and has to shrink with the dragon, while the tail's swing is an angle
    // and suits all sizes.
    bob(fly, "head", 4.f * k, 40);
    rig.save(out, std::string("animation/FireDragon/") + d.name + "/" + d.name);
}

// ---- the meteor: a burning rock, its fire streaming up behind it ----
Canvas meteor() {
    constexpr int kSize = 96;
    const float h = kSize * 0.5f;
    Canvas rock(kSize, kSize);
    Path flame;
    flame.moveTo(h - 26, h).quadTo(h - 20, 6, h, 2).quadTo(h + 20, 6, h + 26, h).close();
    rock.fill(flame.shape(), fireAlong({h, h}, {h, 2}));
    // The rock's centre is 10 px below the middle, clear of the flame's upper part. Noise varies
    // its radius around 24 px, which makes the outline uneven: n = 0.5 gives 26.5.
    rock.fillAll([=](float x, float y) {
        float dx = x - h, dy = y - h - 10;
        float d = std::sqrt(dx * dx + dy * dy);
        float n = fractalNoise(x * 0.08f, y * 0.08f, 3, 1401);
        float r = 24.f + 5.f * n;
        if (d > r) return Rgba{};
        Rgba stone = lerp(hex(0x3a2a24), hex(0x8a6a58), n);
        // The outer 6 px glow, at full strength on the upper side, where the flame is, and at 0.3
        // below.
        float rim = smoothstep(r - 6.f, r, d) * (dy < 0 ? 1.f : 0.3f);
        Rgba col = lerp(stone, fireColour(0.8f), rim);
        return Rgba{col.r, col.g, col.b, 1.f};
    });
    return rimmedGlow(rock, hex(0xff7a20), 5.f);
}

// ---- particle files ----
void particles(Output& out) {
    const std::string dragon = "particla/FireDragon/";
    // The emitters name their texture without a folder, and it is saved beside their files. Rename
    // it in both places.
    savePng(out, dragon + "fire.png", flameLick(64, 1501));
    savePng(out, dragon + "dot.png", softDot(32));
    const struct {
        const char* file;
        int count;
        float speed, size;
    } breaths[] = {{"FireDragon.plist", 60, 500, 40},
                   {"FireDragonMid.plist", 90, 650, 56},
                   {"FireDragonBig.plist", 130, 800, 72}};
    for (const auto& b : breaths) {
        ParticleEmitter e = burst(b.count, 0.6f, b.speed, {1.f, 0.9f, 0.5f, 1.f}, {0.8f, 0.15f, 0.05f, 0.f},
                                  b.size, b.size * 2.2f, "fire.png");
        // A duration of -1 keeps the emitter running until it is stopped. The rate divides the
        // count by the same 0.6 that is passed to burst(), 60 / 0.6 = 100 for the small dragon, so
        // change both together.
        e.duration = -1.f, e.angle = 90.f, e.angleVariance = 12.f, e.emissionRate = b.count / 0.6f;
        e.sourcePositionVariancex = b.size * 0.3f;
        saveParticles(out, dragon + b.file, e);
    }

    const std::string meteors = "particla/Meteor/";
    savePng(out, meteors + "fire.png", flameLick(64, 1502));
    savePng(out, meteors + "spark.png", sparkle(32));
    ParticleEmitter tail =
        burst(60, 0.45f, 60, {1.f, 0.85f, 0.4f, 1.f}, {0.6f, 0.1f, 0.05f, 0.f}, 48, 14, "fire.png");
    tail.duration = -1.f, tail.angle = 90.f, tail.angleVariance = 10.f, tail.emissionRate = 120.f;
    saveParticles(out, meteors + "tuowei.plist", tail);
    ParticleEmitter sparks =
        burst(70, 0.7f, 420, {1.f, 0.95f, 0.6f, 1.f}, {1.f, 0.35f, 0.05f, 0.f}, 20, 4, "spark.png");
    // Negative gravity pulls downwards here, so the sparks fly out and then fall in arcs.
    sparks.gravityy = -500.f;
    saveParticles(out, meteors + "baokaihuoxing.plist", sparks);

    const std::string firework = "particla/firework/";
    savePng(out, firework + "spark.png", sparkle(32));
    ParticleEmitter trail =
        burst(50, 0.3f, 40, {1.f, 0.95f, 0.7f, 1.f}, {1.f, 0.4f, 0.1f, 0.f}, 22, 4, "spark.png");
    // 270 degrees points straight down, so the sparks leave against the direction of a rising
    // shell.
    trail.duration = -1.f, trail.angle = 270.f, trail.angleVariance = 25.f, trail.emissionRate = 160.f;
    saveParticles(out, firework + "test1.plist", trail);
}

// The strike's name of each role, under the caption's title, in the role's colours.
void roleCaptions(Output& out) {
    // The order is that of the roles: entry 0 becomes name1.png. The loop below counts to 3 and
    // has to follow if entries are added.
    const struct {
        const char* text;
        Rgba top, bottom;
    } names[] = {{"疾风 · 凤凰斩", hex(0xfff0f0), hex(0xe8343c)},
                 {"雷鸣 · 凤凰雷", hex(0xe8f6ff), hex(0x2a6ad8)},
                 {"炽焰 · 凤凰焰", hex(0xfff4c0), hex(0xa040e0)}};
    for (int i = 0; i < 3; ++i)
        savePng(out, "Image/SpecialSkillTips/name" + std::to_string(i + 1) + ".png",
                lettering(names[i].text, 56.f, names[i].top, names[i].bottom, 7.f, 3.f));
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        // Only the role captions need the font, but testing it first keeps a failed run from
        // saving the other pictures.
        if (!defaultFont().loaded()) return out.fail("no font for the skills' lettering");
        SpriteSheet phoenix;
        for (int i = 0; i < 8; ++i) phoenix.add("FengHuang_" + std::to_string(i) + ".png", phoenixFrame(i));
        saveSheet(out, "animation/FengHuang/FengHuang", phoenix);
        SpriteSheet burstSheet;
        // The bound and the count given to phoenixBurst() must agree, or the burst would end
        // before it has faded or run past its end.
        for (int i = 0; i < 10; ++i)
            burstSheet.add("FengHuangBaozha_" + std::to_string(i) + ".png", phoenixBurst(i, 10));
        saveSheet(out, "animation/FengHuangBaozha/FengHuangBaozha", burstSheet);

        // The bolt's frames carry their path as their name, the same the sheet is stored under.
        SpriteSheet bolts;
        for (int i = 0; i < 6; ++i)
            bolts.add("ammo/lighting/longlighting_" + std::to_string(i) + ".png", bolt(i));
        saveSheet(out, "ammo/lighting/longlighting", bolts);

        savePng(out, "Effect/firework/shell.png", glowingOrb(44, 11, hex(0xffc830)));
        savePng(out, "Effect/meteor/meteor.png", meteor());
        savePng(out, "animation/FireSurround/FireCircle.png", fireCircle());
        for (const DragonLook& d : kDragons) dragonArmature(out, d);
        roleCaptions(out);
        particles(out);
    });
}
