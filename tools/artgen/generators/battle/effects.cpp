// The effects layer's pictures: the blast every explosion is made of, the fire dragon's sparks,
// the lightning hit spark, the boss's angry aura, the bursting boss bullet, the power-up pickup flashes, the
// shield hit spark, and the particle files of explosions, hits, the dash's end, the screen-clear blast, the
// pickup sparkles and the fog over the ground.
#include <algorithm>
#include <cmath>
#include <string>

#include "BattleArt.h"
#include "artkit/Noise.h"
#include "artkit/Save.h"

using namespace battleart;

namespace {

// Renders the flipbook frames and still pictures of the effects, then writes the particle files
// with their textures. Animated pictures are functions of a frame index, turned into a time t that
// drives size, colour and opacity, so the loop counts in main must agree with the divisors inside
// the drawing functions. Random detail comes from hashes and noise with fixed seeds, so a spark or
// flame edge keeps its place from frame to frame. The soft edges and colour bands rest on
// smoothstep, whose two limits must differ because it divides by their distance.
float smoothstep(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

// A cartoon fireball at time t in [0, 1]: it swells fast, burns from white through yellow and
// orange to red, and ends as a dark puff that thins away. The banding is kept soft.
Canvas fireball(int size, float t, unsigned seed) {
    Canvas c(size, size);
    float h = size * 0.5f;
    // The square root makes growth quick at first: in a 128 pixel picture the radius goes from
    // about 18 at t = 0 to 38 at t = 0.25, and reaches 59 at t = 1.
    float radius = h * 0.92f * (0.3f + 0.7f * std::sqrt(t));
    c.fillAll([=](float x, float y) {
        float dx = x - h, dy = y - h;
        float d = std::sqrt(dx * dx + dy * dy) / radius;
        float a = std::atan2(dy, dx);
        // Sampling by the cosine and sine of the angle, not the angle itself, keeps the ragged
        // edge free of a seam where atan2 jumps from pi to -pi. The t term lets the pattern drift
        // between frames.
        float n = fractalNoise(std::cos(a) * 3.2f + t * 1.5f, std::sin(a) * 3.2f + d * 1.2f, 3, seed);
        float edge = 0.75f + 0.35f * n;
        float inside = 1.f - smoothstep(edge - 0.06f, edge, d);
        if (inside <= 0.f) return Rgba{};
        // Heat falls towards the edge and with time. With n at 0.5, the centre starts at 1.4 +
        // 0.35 + 0.3 = 2.05, clamped to 1 and so white, and ends at 1.4 - 1.1 + 0.35 = 0.65, still
        // yellow. The edge starts at 0.65 and is clamped to 0 well before the end, so the dark
        // smoke closes in from outside.
        float heat = std::clamp(
            (1.f - d / edge) * 1.4f - t * 1.1f + 0.35f * (n - 0.5f) + 0.35f + (1.f - t) * 0.3f, 0.f, 1.f);
        Rgba col;
        // Each band begins with the colour the band below ends on, so there is no jump at the
        // thresholds. The blends finish early, which leaves flat areas: from 0.6 to 0.75 the
        // colour stays pale yellow, and below 0.1 it stays dark.
        if (heat > 0.75f)
            col = lerp(hex(0xffe890), hex(0xffffff), smoothstep(0.75f, 0.9f, heat));
        else if (heat > 0.5f)
            col = lerp(hex(0xff9a20), hex(0xffe890), smoothstep(0.5f, 0.6f, heat));
        else if (heat > 0.28f)
            col = lerp(hex(0xd8301a), hex(0xff9a20), smoothstep(0.28f, 0.36f, heat));
        else
            col = lerp(hex(0x3a2a2a), hex(0xd8301a), smoothstep(0.1f, 0.28f, heat));
        // Full strength until t = 0.7, then down to nothing at t = 1. The last of 18 frames has t
        // = 0.97 and keeps about 2 percent, so the animation ends almost empty without a sudden
        // cut.
        float fade = t < 0.7f ? 1.f : 1.f - smoothstep(0.7f, 1.f, t);
        float smokeThin = heat < 0.2f ? 0.85f : 1.f;
        return faded(Rgba{col.r, col.g, col.b, 1.f}, inside * fade * smokeThin);
    });
    // Sparks flung out early on.
    if (t < 0.6f) {
        for (int k = 0; k < 10; ++k) {
            // The hash depends on k and the seed but not on t, so each spark keeps its direction
            // in all frames and rides outwards with the growing radius. Its length shrinks with 1
            // - t, and its opacity reaches 0 exactly at the 0.6 limit of the enclosing test.
            float a = hash01(k, 1, seed) * kTwoPi;
            float r0 = radius * (1.f + 0.3f * hash01(k, 2, seed)), r1 = r0 + h * 0.25f * (1.f - t);
            c.fill(line(h + std::cos(a) * r0, h + std::sin(a) * r0, h + std::cos(a) * r1,
                        h + std::sin(a) * r1, 2.5f),
                   faded(hex(0xffe890), 1.f - t / 0.6f));
        }
    }
    // A pale shock ring in the first frames.
    if (t < 0.35f)
        c.fill(outline(circle(h, h, radius * 1.15f), 3.f * (1.f - t / 0.35f) + 0.5f),
               faded(hex(0xffffff), 0.8f * (1.f - t / 0.35f)));
    return c;
}

// Takes t from the middle of each frame's time slot, so neither 0 nor 1 is ever drawn: six frames
// give 0.08, 0.25, 0.42, 0.58, 0.75 and 0.92. The names count up from first. One seed serves the
// whole set; a different seed per frame would make the flame edge jump.
void frames(SpriteSheet& sheet, const std::string& prefix, int count, int first, int size, unsigned seed) {
    for (int i = 0; i < count; ++i)
        sheet.add(prefix + std::to_string(first + i) + ".png", fireball(size, (i + 0.5f) / count, seed));
}

// A forked bolt flash: a bright zigzag star, three frames that flicker.
Canvas lightningFlash(int frame) {
    constexpr int kSize = 96;
    float h = kSize * 0.5f;
    Canvas c(kSize, kSize);
    for (int arm = 0; arm < 5; ++arm) {
        // The five arms stand 72 degrees apart. Each frame turns them by 0.13 of a circle, about
        // 47 degrees, which is no multiple of that spacing, so the arms land in new places.
        float a = (arm / 5.f + frame * 0.13f) * kTwoPi;
        Path p;
        p.moveTo(h, h);
        float r = 0;
        Vec at{h, h};
        for (int k = 1; k <= 4; ++k) {
            // The steps grow by 2 each time, which puts the corners at radii 12, 26, 42 and 60.
            r += 10.f + 2.f * k;
            // With four corners per arm, the step of 7 per frame keeps the hash keys apart: 1 to
            // 4, 8 to 11 and 15 to 18. So every frame gets its own zigzag. A hash between 0 and 1
            // bends a corner by at most 0.4 radians either way.
            float wobble = (hash01(arm, k + frame * 7, 601) - 0.5f) * 0.8f;
            at = {h + std::cos(a + wobble) * r, h + std::sin(a + wobble) * r};
            p.lineTo(at.x, at.y);
        }
        c.fill(p.stroke(3.f), hex(0xe8f8ff));
    }
    c.fill(circle(h, h, 10.f - frame * 2.f), hex(0xffffff));
    return haloed(c, hex(0x6ac8ff), 5.f, 1.4f);
}

// The angry boss's aura: a ring of red flame licks that roll round, looping.
Canvas angryAura(int frame, int count) {
    constexpr int kSize = 96;
    float h = kSize * 0.5f, t = static_cast<float>(frame) / count;
    Canvas c(kSize, kSize);
    c.fillAll([=](float x, float y) {
        float dx = x - h, dy = y - h;
        float d = std::sqrt(dx * dx + dy * dy) / (h * 0.9f);
        float a = std::atan2(dy, dx) / kTwoPi + 0.5f;
        // The factors 9 and 4 must stay whole numbers, so that the wave closes where the angle
        // wraps from 1 to 0. Time enters as whole turns as well, so the frame after the last would
        // equal frame 0 and the loop has no jump.
        float licks = 0.5f + 0.5f * std::sin((a * 9.f - t) * kTwoPi + std::sin((a * 4.f + t) * kTwoPi));
        // Runs from 0.72 to 0.97. It has to stay above 0.5, the lower limit of the colour blend
        // below, and its soft edge starts at 0.6 or later, just where the inner fade has reached
        // full strength.
        float outer = 0.72f + 0.25f * licks;
        float alpha = smoothstep(0.35f, 0.6f, d) * (1.f - smoothstep(outer - 0.12f, outer, d));
        Rgba col = lerp(hex(0xffd040), hex(0xff1a1a), smoothstep(0.5f, outer, d));
        return faded(Rgba{col.r, col.g, col.b, 1.f}, alpha * 0.9f);
    });
    return c;
}

// The bursting boss bullet: a spinning steel star charging up (first set), then a ring of
// flame (second set).
Canvas burstCharge(int frame) {
    constexpr int kSize = 70;
    // Dividing by 10 fits the 11 frames drawn in main: frame 0 gives 0 and frame 10 gives 1, the
    // full red and the widest halo.
    float h = kSize * 0.5f, t = frame / 10.f;
    Canvas c(kSize, kSize);
    inked(c, star(h, h, 26, 10, 8, frame * 9.f), metal(h - 26, h + 26, hex(0xb8c0d0)), kThinInk);
    inked(c, circle(h, h, 9),
          radialGradient({h, h}, 9,
                         Gradient({{0.f, hex(0xffffff)}, {1.f, lerp(hex(0xffa040), hex(0xff2a1a), t)}})),
          kThinInk);
    return haloed(c, lerp(hex(0xffa040), hex(0xff2a1a), t), 3.f + 3.f * t, 1.f + t);
}

Canvas burstRing(int frame) {
    constexpr int kSize = 110;
    // Tied to the six frames drawn in main. The ring's radius goes from about 19 in frame 0 to 47
    // in frame 5, where its line has thinned to under 3 pixels, so it stays inside the half width
    // of 55.
    float h = kSize * 0.5f, t = (frame + 0.5f) / 6.f;
    Canvas c(kSize, kSize);
    float r = h * (0.3f + 0.6f * t);
    c.fill(outline(circle(h, h, r), 10.f * (1.f - t) + 2.f), faded(hex(0xffb040), 1.f - t * 0.6f));
    c.fill(circle(h, h, r * 0.7f), faded(hex(0xfff0c0), (1.f - t) * 0.8f));
    return haloed(c, hex(0xff5a1a), 4.f, 1.2f);
}

// The power-up flash: a spinning starburst (big) and a soft disc (small) in the colour.
Canvas rewardBurst(Rgba colour) {
    constexpr int kSize = 64;
    float h = kSize * 0.5f;
    Canvas c(kSize, kSize);
    // The gradient becomes fully transparent at radius h, just beyond the points at h - 2, so the
    // tips melt away instead of ending hard.
    c.fill(star(h, h, h - 2, h * 0.3f, 8),
           radialGradient(
               {h, h}, h,
               Gradient({{0.f, hex(0xffffff)}, {0.4f, lighter(colour, 0.5f)}, {1.f, faded(colour, 0.f)}})));
    return c;
}

Canvas rewardDisc(Rgba colour) {
    constexpr int kSize = 48;
    float h = kSize * 0.5f;
    Canvas c(kSize, kSize);
    c.fill(circle(h, h, h - 1),
           radialGradient(
               {h, h}, h - 1,
               Gradient({{0.f, hex(0xffffff)}, {0.5f, faded(colour, 0.8f)}, {1.f, faded(colour, 0.f)}})));
    return c;
}

// The shield-style hit on a boss: a crescent of light facing outwards (along +x, the game turns it).
Canvas contactSpark() {
    constexpr int w = 48, h = 80;
    Canvas c(w, h);
    Path p;
    // Both curves share their end points, and a quadratic curve passes halfway to its control
    // point. The outer one therefore reaches x = 28 and the inner one x = 20, which makes the
    // crescent 8 pixels thick in the middle and pointed at the ends.
    p.moveTo(10, 4).quadTo(46, h * 0.5f, 10, h - 4.f).quadTo(30, h * 0.5f, 10, 4).close();
    c.fill(p.shape(),
           linearGradient({10, 0}, {46, 0}, Gradient({{0.f, hex(0x9ae8ff, 0.3f)}, {1.f, hex(0xffffff)}})));
    return haloed(c, hex(0x4ac8ff), 4.f, 1.3f);
}

// Pickup pictures of the shield and skill charges for the collect effect.
Canvas itemGlow(Rgba colour, bool shieldShape) {
    constexpr int kSize = 96;
    float h = kSize * 0.5f;
    Canvas c(kSize, kSize);
    c.fill(circle(h, h, h - 2), radialGradient({h, h}, h - 2,
                                               Gradient({{0.f, faded(hex(0xffffff), 0.9f)},
                                                         {0.4f, faded(colour, 0.6f)},
                                                         {1.f, faded(colour, 0.f)}})));
    if (shieldShape) {
        inked(c, shieldOutline(h, h, 2.f), shade(colour, {h - 6, h - 12}, 36), kInk);
    } else {
        inked(c, star(h, h + 2, 28, 12, 5), shade(colour, {h - 6, h - 10}, 36), kInk);
    }
    gloss(c, {h - 8, h - 12}, 9, 5, 0.8f);
    return c;
}

// Every particle file of the effects layer, with its textures beside it.
void particles(Output& out) {
    // The emitters name their texture without a folder, so each particle folder gets its own
    // copies. The dir argument must end in a slash because the file name is appended directly.
    auto textures = [&](const std::string& dir) {
        savePng(out, dir + "dot.png", softDot(32));
        savePng(out, dir + "spark.png", sparkle(32));
        savePng(out, dir + "smoke.png", smokePuff(64, 701));
        savePng(out, dir + "fire.png", flameLick(64, 702));
    };
    // The colours used as an end, ember and smokeEnd, have alpha 0, so particles fade out instead
    // of vanishing at full strength.
    const ParticleColor white{1, 1, 1, 1}, hot{1.f, 0.85f, 0.4f, 1.f}, orange{1.f, 0.5f, 0.1f, 0.9f},
        ember{0.8f, 0.15f, 0.05f, 0.f}, smoke{0.25f, 0.2f, 0.2f, 0.6f}, smokeEnd{0.3f, 0.3f, 0.3f, 0.f};

    const std::string boss = "particla/BossExpl/";
    textures(boss);
    ParticleEmitter e[9] = {
        burst(40, 0.8f, 180, hot, ember, 70, 20, "fire.png"),                     // 1 fireball
        burst(30, 1.2f, 60, smoke, smokeEnd, 60, 120, "smoke.png"),               // 2 smoke
        burst(60, 0.7f, 420, white, {1.f, 0.6f, 0.2f, 0.f}, 18, 4, "spark.png"),  // 3 sparks
        burst(50, 0.9f, 260, orange, ember, 40, 10, "fire.png"),                  // 4 flames thrown
        burst(80, 0.5f, 520, hot, {1.f, 0.4f, 0.1f, 0.f}, 12, 2, "dot.png"),      // 5 embers
        burst(20, 0.35f, 20, white, {1.f, 0.8f, 0.4f, 0.f}, 60, 200, "dot.png"),  // 6 flash
        burst(30, 0.6f, 140, orange, ember, 90, 30, "fire.png"),                  // 7 big flames
        burst(25, 1.6f, 40, smoke, smokeEnd, 90, 180, "smoke.png"),               // 8 lingering smoke
        burst(24, 0.45f, 160, hot, ember, 40, 10, "fire.png"),                    // 9 small burst
    };
    // Indices are one below the file numbers: e[2] is test3, the sparks, and e[4] is test5, the
    // embers. Negative gravity pulls both down. The flash, e[5], adds its light to whatever lies
    // behind it.
    e[2].gravityy = -300.f;
    e[4].gravityy = -200.f;
    e[5].blendFuncDestination = kBlendOne;
    for (int i = 0; i < 9; ++i) saveParticles(out, boss + "test" + std::to_string(i + 1) + ".plist", e[i]);

    const std::string hit = "particla/NorPlContact/";
    textures(hit);
    ParticleEmitter sparks = burst(12, 0.25f, 260, white, {1.f, 0.7f, 0.2f, 0.f}, 14, 2, "spark.png");
    // Sprays down the screen, between 220 and 320 degrees.
    sparks.angle = 270.f, sparks.angleVariance = 50.f;
    saveParticles(out, hit + "NorPlContact1.plist", sparks);
    ParticleEmitter puff = burst(6, 0.3f, 60, hot, ember, 24, 8, "fire.png");
    saveParticles(out, hit + "NorPlContact2.plist", puff);

    // The dash's end and a broken shield: a ring of light that sweeps the screen around the plane.
    const std::string over = "particla/SpeedUpOver/";
    textures(over);
    ParticleEmitter ring =
        burst(120, 0.6f, 900, {0.7f, 0.95f, 1.f, 1.f}, {0.3f, 0.6f, 1.f, 0.f}, 40, 10, "dot.png");
    // A small spread keeps the particles together as one front; bang further down uses 300 to fill
    // the whole area instead.
    ring.speedVariance = 60.f;
    saveParticles(out, over + "SpeedUpOver.plist", ring);
    const std::string ram = "particla/SpeedUpContact/";
    textures(ram);
    saveParticles(out, ram + "SpeedUpContact.plist",
                  burst(20, 0.3f, 300, {0.8f, 0.95f, 1.f, 1.f}, {0.3f, 0.7f, 1.f, 0.f}, 18, 3, "spark.png"));

    // The boss's last fireball, in three stages.
    const std::string dead = "particla/BossDeadExpl/";
    for (const char* stage : {"1/", "2/", "3/"}) textures(dead + stage);
    ParticleEmitter gather;
    // Type 1 is the radial mode, in which a particle travels from maxRadius to minRadius during
    // its life. Here that is from 160 to 0, so the fire is sucked inwards. Births of 160 a second
    // over 0.5 seconds make 80, exactly maxParticles.
    gather.maxParticles = 80, gather.duration = 0.5f, gather.emitterType = 1;
    gather.particleLifespan = 0.5f, gather.angleVariance = 180.f, gather.maxRadius = 160.f,
    gather.minRadius = 0.f;
    gather.startParticleSize = 30.f, gather.finishParticleSize = 8.f;
    gather.startColor = {1.f, 0.8f, 0.3f, 0.9f}, gather.finishColor = {1.f, 1.f, 1.f, 0.3f};
    gather.textureFileName = "fire.png", gather.emissionRate = 160.f;
    saveParticles(out, dead + "1/test0.plist", gather);
    ParticleEmitter core = burst(50, 0.9f, 120, hot, ember, 80, 30, "fire.png");
    // Duration and rate are set together to stretch the burst into a stream: 60 a second for 0.8
    // seconds is 48 births, within the count of 50. The swirl and heat emitters below are
    // stretched the same way.
    core.duration = 0.8f, core.emissionRate = 60.f;
    saveParticles(out, dead + "2/test1.plist", core);
    ParticleEmitter swirl = burst(60, 0.8f, 200, white, {1.f, 0.5f, 0.1f, 0.f}, 16, 3, "spark.png");
    swirl.duration = 0.8f, swirl.tangentialAcceleration = 300.f, swirl.emissionRate = 80.f;
    saveParticles(out, dead + "2/test2.plist", swirl);
    ParticleEmitter heat = burst(30, 1.f, 40, orange, ember, 120, 200, "smoke.png");
    heat.duration = 0.8f, heat.emissionRate = 40.f;
    saveParticles(out, dead + "2/test3.plist", heat);
    ParticleEmitter bang = burst(150, 1.1f, 700, hot, ember, 70, 20, "fire.png");
    bang.speedVariance = 300.f;
    saveParticles(out, dead + "3/test4.plist", bang);

    // The screen-clear blast: a screen-wide storm of fire, and single pops all over it.
    const std::string full = "particla/FullScreenExpl/";
    textures(full);
    ParticleEmitter storm = burst(200, 0.6f, 100, hot, ember, 90, 30, "fire.png");
    // The variance reaches to both sides of the source, so the fire covers 720 by 1280 units. At
    // 330 a second for 0.6 seconds it makes 198 particles, just under the 200 asked for.
    storm.duration = 0.6f, storm.sourcePositionVariancex = 360.f, storm.sourcePositionVariancey = 640.f;
    storm.emissionRate = 330.f;
    saveParticles(out, full + "FullScreenExpl.plist", storm);
    saveParticles(out, full + "Exp1.plist", burst(16, 0.4f, 140, hot, ember, 50, 14, "fire.png"));

    // Collecting a shield or skill charge.
    const std::string item = "particla/getItemEffect/";
    textures(item);
    savePng(out, item + "get_effect_shield.png", itemGlow(hex(0x3aa0ff), true));
    savePng(out, item + "get_effect_skill.png", itemGlow(hex(0xff6a1a), false));
    saveParticles(out, item + "test_White.plist",
                  burst(20, 0.3f, 20, white, {1, 1, 1, 0}, 40, 160, "dot.png"));
    saveParticles(out, item + "test1.plist",
                  burst(30, 0.6f, 240, white, {1.f, 0.9f, 0.4f, 0.f}, 20, 4, "spark.png"));
    ParticleEmitter rise =
        burst(24, 0.8f, 120, {1.f, 0.95f, 0.6f, 1.f}, {1.f, 0.8f, 0.3f, 0.f}, 14, 4, "dot.png");
    // Positive gravity lifts these motes, the opposite of the falling sparks in BossExpl.
    rise.angleVariance = 30.f, rise.gravityy = 200.f;
    saveParticles(out, item + "test2.plist", rise);
    ParticleEmitter halo;
    halo.maxParticles = 36, halo.duration = 0.3f, halo.emitterType = 1;
    // The radii are the reverse of the gather emitter's: from 0 out to 90, so the sparkles spread
    // away from the pickup.
    halo.particleLifespan = 0.5f, halo.angleVariance = 180.f, halo.maxRadius = 0.f, halo.minRadius = 90.f;
    halo.startParticleSize = 16.f, halo.finishParticleSize = 4.f;
    halo.startColor = {1.f, 1.f, 1.f, 1.f}, halo.finishColor = {0.6f, 0.9f, 1.f, 0.f};
    halo.textureFileName = "spark.png", halo.emissionRate = 120.f;
    saveParticles(out, item + "test3.plist", halo);

    // Low mist at the top of the ground, drifting down with it.
    const std::string fog = "particla/wu/";
    savePng(out, fog + "smoke.png", smokePuff(128, 703));
    ParticleEmitter mist;
    // A duration of -1 means the emitter runs until it is stopped. Four births a second with lives
    // of up to 6 seconds need at most 24 particles, which is the limit set here.
    mist.maxParticles = 24, mist.duration = -1.f;
    mist.particleLifespan = 5.f, mist.particleLifespanVariance = 1.f;
    mist.angle = 270.f, mist.angleVariance = 8.f, mist.speed = 160.f, mist.speedVariance = 30.f;
    mist.startParticleSize = 300.f, mist.startParticleSizeVariance = 80.f, mist.finishParticleSize = 420.f;
    mist.startColor = {1.f, 1.f, 1.f, 0.f}, mist.finishColor = {1.f, 1.f, 1.f, 0.f};
    // The start alpha is 0, so visibility comes from this variance alone: a particle starts
    // somewhere between 0 and 0.18 and fades to 0. Raising the variance thickens the mist.
    mist.startColorVariance = {0.f, 0.f, 0.f, 0.18f};
    mist.sourcePositionVariancex = 380.f, mist.sourcePositionVariancey = 40.f;
    // Ordinary transparency, so that overlapping puffs veil the ground instead of adding up to a
    // glare.
    mist.blendFuncSource = kBlendSrcAlpha, mist.blendFuncDestination = kBlendOneMinusSrcAlpha;
    mist.textureFileName = "smoke.png", mist.emissionRate = 4.f;
    saveParticles(out, fog + "wu.plist", mist);
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        SpriteSheet dead;
        frames(dead, "PlaneDeadExpl_", 18, 0, 128, 11);
        saveSheet(out, "animation/PlaneDeadExpl/PlaneDeadExpl", dead);
        // The sparks where the fire dragon's breath strikes: small quick fireballs.
        SpriteSheet sparks;
        frames(sparks, "FireExpl_", 6, 0, 72, 23);
        saveSheet(out, "animation/FireExpl/FireExpl", sparks);

        SpriteSheet lighting;
        for (int i = 0; i < 3; ++i)
            lighting.add("lightingEff_" + std::to_string(i) + ".png", lightningFlash(i));
        saveSheet(out, "animation/LightingEff/LightingEff", lighting);

        SpriteSheet angry;
        // The 12 is both the loop count and the divisor for t; if they differ, the aura jumps when
        // it loops.
        for (int i = 0; i < 12; ++i) angry.add("BossAngry_" + std::to_string(i) + ".png", angryAura(i, 12));
        saveSheet(out, "animation/BossAngry/BossAngry", angry);

        SpriteSheet charge, ring;
        for (int i = 0; i < 11; ++i) charge.add("ExplBult_1_" + std::to_string(i) + ".png", burstCharge(i));
        for (int i = 0; i < 6; ++i) ring.add("ExplBult_2_" + std::to_string(i) + ".png", burstRing(i));
        saveSheet(out, "animation/ExplosionBullet/ExplBult_1", charge);
        saveSheet(out, "animation/ExplosionBullet/ExplBult_2", ring);

        // The same three colours as the weapon crystals in drops.cpp, so a flash matches the
        // pickup that set it off as long as both are changed together.
        const struct {
            const char* name;
            Rgba colour;
        } rewards[] = {{"red", hex(0xff3a3a)}, {"yellow", hex(0xffd21a)}, {"blue", hex(0x3a8aff)}};
        for (const auto& r : rewards) {
            savePng(out, std::string("Effect/getRewards/") + r.name + "1.png", rewardBurst(r.colour));
            savePng(out, std::string("Effect/getRewards/") + r.name + "2.png", rewardDisc(r.colour));
        }
        savePng(out, "Effect/contactEff/contactEff.png", contactSpark());
        particles(out);
    });
}
