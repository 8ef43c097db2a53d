// The three roles' planes with their 8-frame idle animations and their portraits, the shield
// bubble, the dash shield with its tail, and the particles of the plane's arrival, charge and dash.
//
// Role 1 is a nimble red interceptor, role 2 a broad blue gunship with twin engines, role 3 a
// violet-and-gold delta with three engines. Each frame is drawn around the centre of its canvas,
// which is where the plane's node stands.
#include <cmath>
#include <string>
#include <vector>

#include "BattleArt.h"
#include "PlaneKit.h"
#include "artkit/Noise.h"
#include "artkit/Save.h"

using namespace battleart;

namespace {

constexpr int kIdleFrames = 8;
constexpr int kPlaneCanvas = 160;

PlaneShape interceptor() {
    PlaneShape s;
    s.fuselage = {{0, -62}, {7, -46}, {12, -20}, {13, 10}, {11, 34}, {6, 42}};
    s.wing = {{10, -8}, {52, 16}, {56, 26}, {46, 28}, {10, 22}};
    s.tail = {{8, 24}, {26, 38}, {26, 44}, {6, 40}};
    s.engines = {};
    s.engineWidth = 7, s.flameLength = 34;
    s.canopy = {0, -28}, s.canopySize = {6.5f, 14};
    s.wingTip = {53, 22};
    s.centreEngine = true;
    return s;
}

PlaneShape gunship() {
    PlaneShape s;
    s.fuselage = {{0, -54}, {10, -44}, {15, -20}, {16, 16}, {12, 34}, {6, 38}};
    s.wing = {{14, -2}, {40, -16}, {60, -12}, {62, -2}, {44, 14}, {14, 22}};
    s.tail = {{10, 24}, {30, 30}, {30, 38}, {8, 36}};
    s.engines = {{30, 18}};
    s.engineWidth = 8, s.flameLength = 30;
    s.canopy = {0, -26}, s.canopySize = {8, 13};
    s.wingTip = {60, -7};
    s.centreEngine = false;
    return s;
}

PlaneShape delta() {
    PlaneShape s;
    s.fuselage = {{0, -64}, {8, -48}, {12, -24}, {12, 16}, {10, 36}, {6, 40}};
    s.wing = {{10, -34}, {58, 26}, {54, 34}, {10, 30}};
    s.tail = {{12, 8}, {22, -4}, {24, 2}, {14, 22}};
    s.engines = {{22, 30}};
    s.engineWidth = 6, s.flameLength = 30;
    s.canopy = {0, -30}, s.canopySize = {6, 13};
    s.wingTip = {55, 29};
    s.centreEngine = true;
    return s;
}

const Livery kRed{hex(0xf2f2f6), hex(0xe8343c), hex(0xd83a3a), hex(0x3ad0ff), hex(0xfff6c0), hex(0xff8a1a)};
const Livery kBlue{hex(0xe8eef8), hex(0x2a6ad8), hex(0x3a8ae8), hex(0xffd04a), hex(0xe0fbff), hex(0x3ac8ff)};
const Livery kViolet{hex(0x9a5ae0), hex(0xffc83a), hex(0x7a3ac8),
                     hex(0x5affd0), hex(0xffe0ff), hex(0xff4ad8)};

void idleSheet(Output& out, const std::string& stem, const std::string& prefix, const PlaneShape& shape,
               const Livery& livery) {
    SpriteSheet sheet;
    for (int i = 0; i < kIdleFrames; ++i) {
        Canvas c(kPlaneCanvas, kPlaneCanvas);
        drawPlane(c, shape, livery, static_cast<float>(i) / kIdleFrames, i);
        sheet.add(prefix + std::to_string(i) + ".png", std::move(c));
    }
    saveSheet(out, stem, sheet);
}

// The shield bubble: 12 frames of a rim that breathes and a band of hexagons that turns.
Canvas shieldFrame(int frame) {
    constexpr int kSize = 76;
    float c = kSize * 0.5f, r = 33.f;
    float t = frame / 12.f;
    Canvas s(kSize, kSize);
    s.fill(circle(c, c, r), radialGradient({c, c}, r,
                                           Gradient({{0.f, hex(0x3ac8ff, 0.05f)},
                                                     {0.7f, hex(0x5ad8ff, 0.18f)},
                                                     {1.f, hex(0xa0f0ff, 0.6f)}})));
    for (int i = 0; i < 12; ++i) {
        float a = (i / 12.f + t / 6.f) * kTwoPi;
        float rr = r * 0.72f;
        Vec p{c + std::cos(a) * rr, c + std::sin(a) * rr * 0.9f};
        float bright = 0.25f + 0.35f * (0.5f + 0.5f * std::sin(a * 2.f + t * kTwoPi));
        s.fill(outline(star(p.x, p.y, 6, 6, 6, 30.f), 1.2f), rgba(0.7f, 0.95f, 1.f, bright));
    }
    float pulse = 1.8f + 0.8f * std::sin(t * kTwoPi);
    s.fill(outline(circle(c, c, r), pulse), hex(0xd8faff, 0.95f));
    gloss(s, {c - r * 0.42f, c - r * 0.45f}, r * 0.35f, r * 0.16f, 0.85f, -35.f);
    // A glint that runs round the rim.
    float ga = t * kTwoPi;
    s.fill(circle(c + std::cos(ga) * r, c + std::sin(ga) * r, 3.f), hex(0xffffff));
    return haloed(s, hex(0x4ad8ff), 2.5f, 0.8f);
}

// The dash shield: an arrow-head of light pointing up (its physics polygon follows this shape).
Canvas dashShield() {
    constexpr int w = 200, h = 160;
    Canvas s(w, h);
    // y down: the tip is at the top, the base at the bottom.
    auto at = [&](float fx, float fy) { return Vec{fx * w, (1.f - fy) * h}; };
    Shape cone = polygon({at(0, 0), at(0.1f, 0.4f), at(0.26f, 0.72f), at(0.5f, 1.f), at(0.74f, 0.72f),
                          at(0.9f, 0.4f), at(1, 0)});
    s.fill(cone, linearGradient({0, 0}, {0, static_cast<float>(h)},
                                Gradient({{0.f, hex(0xffffff, 0.9f)},
                                          {0.35f, hex(0x7ae8ff, 0.6f)},
                                          {1.f, hex(0x2a8aff, 0.1f)}})));
    s.fill(outline(cone, 4.f), hex(0xc8f8ff, 0.9f));
    Canvas out(w, h);
    out.draw(glow(s, 6.f, hex(0x4ad0ff), 1.f), 0, 0);
    out.draw(s, 0, 0);
    return out;
}

Canvas dashCore() {
    Canvas s(90, 60);
    s.fill(ellipse(45, 30, 40, 24),
           radialGradient(
               {45, 30}, 40, 24,
               Gradient({{0.f, hex(0xffffff)}, {0.4f, hex(0xa0f4ff, 0.8f)}, {1.f, hex(0x3ab0ff, 0.f)}})));
    return s;
}

Canvas dashFlare() {
    Canvas s(140, 40);
    s.fill(ellipse(70, 20, 66, 14),
           radialGradient(
               {70, 20}, 66, 14,
               Gradient({{0.f, hex(0xffffff)}, {0.5f, hex(0x7ae0ff, 0.7f)}, {1.f, hex(0x2a80ff, 0.f)}})));
    return s;
}

// The dash tail: a streak of light that unrolls downwards (first), then a flickering plume (second).
Canvas tailFirst(int frame) {
    constexpr int w = 120, h = 320;
    float t = (frame + 1) / 16.f;
    Canvas s(w, h);
    float len = h * std::min(1.f, t * 1.6f);
    // It thins out towards the end but never vanishes, so the last frame still shows.
    float fade = t < 0.7f ? 1.f : 1.f - 0.8f * (t - 0.7f) / 0.3f;
    for (int k = 0; k < 3; ++k) {
        float half = 22.f - k * 7.f;
        Path p;
        p.moveTo(w * 0.5f - half, 0)
            .quadTo(w * 0.5f - half * 0.6f, len * 0.6f, w * 0.5f, len)
            .quadTo(w * 0.5f + half * 0.6f, len * 0.6f, w * 0.5f + half, 0)
            .close();
        Rgba col = k == 2 ? hex(0xffffff) : k == 1 ? hex(0x9af0ff) : hex(0x3a9aff);
        s.fill(p.shape(), linearGradient({0, 0}, {0, len},
                                         Gradient({{0.f, faded(col, 0.9f * fade)}, {1.f, faded(col, 0.f)}})));
    }
    Canvas out(w, h);
    out.draw(glow(s, 6.f, hex(0x3ab0ff), 0.8f), 0, 0);
    out.draw(s, 0, 0);
    return out;
}

Canvas tailSecond(int frame) {
    constexpr int w = 100, h = 220;
    Canvas s(w, h);
    for (int k = 0; k < 7; ++k) {
        float x = 20 + 60 * hash01(k, frame, 77);
        float len = 80 + 120 * hash01(k, frame, 78);
        s.fill(line(x, 10, x, len, 3.f + 3.f * hash01(k, frame, 79)),
               linearGradient({0, 10}, {0, len},
                              Gradient({{0.f, hex(0xd8faff, 0.9f)}, {1.f, hex(0x3aa0ff, 0.f)}})));
    }
    s.fill(ellipse(50, 20, 26, 16),
           radialGradient({50, 20}, 26, 16, Gradient({{0.f, hex(0xffffff)}, {1.f, hex(0x4ac0ff, 0.f)}})));
    return s;
}

// The role's portrait for the skill caption and the role screens: the plane three times its
// size, banking out of a burst of its own colour, with speed lines below it. The caption shows
// only the picture above its anchor, so the plane sits at `centreShare` of the height from the
// top, in the middle of what each role's anchor leaves visible.
Canvas rolePortrait(const PlaneShape& shape, const Livery& livery, float centreShare) {
    constexpr int w = 460, h = 560;
    constexpr float kScale = 2.8f;
    Canvas c(w, h);
    const float cx = w * 0.5f, cy = h * centreShare;
    c.fill(circle(cx, cy, 215.f), radialGradient({cx, cy}, 215.f,
                                                 Gradient({{0.f, faded(lighter(livery.trim, 0.7f), 0.95f)},
                                                           {0.45f, faded(livery.trim, 0.7f)},
                                                           {1.f, faded(livery.trim, 0.f)}})));
    for (int k = 0; k < 16; ++k) {
        const float a = k / 16.f * kTwoPi, r0 = 120.f, r1 = 230.f + 30.f * hash01(k, 1, 1601);
        const Vec side{-std::sin(a) * 14.f, std::cos(a) * 14.f};
        const Vec base{cx + std::cos(a) * r0, cy + std::sin(a) * r0};
        c.fill(polygon({base + side, {cx + std::cos(a) * r1, cy + std::sin(a) * r1}, base - side}),
               faded(lighter(livery.trim, 0.5f), 0.45f));
    }
    for (int k = 0; k < 9; ++k) {
        const float x = 60.f + k * 42.f, len = 80.f + 90.f * hash01(k, 2, 1602);
        c.fill(line(x, cy + 120.f, x, cy + 120.f + len, 5.f), faded(hex(0xffffff), 0.5f));
    }
    // drawPlane centres the plane in its canvas: turn it there, then move it up to its place.
    Canvas drawn(w, h);
    drawPlane(drawn, scaled(shape, kScale), livery, 0.25f, 1);
    Canvas plane(w, h);
    plane.drawTransformed(drawn, Affine::translation(cx, cy)
                                     .after(Affine::rotation(-12.f))
                                     .after(Affine::translation(-cx, -h * 0.5f)));
    c.draw(glow(plane.silhouette(hex(0xffffff)), 6.f, hex(0xffffff), 1.2f), 0, 0, BlendMode::Additive);
    c.draw(plane, 0, 0);
    return c;
}

void particles(Output& out) {
    const std::string dot = "dot.png", spark = "spark.png";
    // Arrival: a column of light rising from below, and a ring of sparks at the plane.
    ParticleEmitter column =
        burst(60, 0.6f, 600, {0.6f, 0.9f, 1.f, 0.9f}, {0.2f, 0.5f, 1.f, 0.f}, 40, 10, dot);
    column.duration = 0.6f, column.angle = 90.f, column.angleVariance = 4.f,
    column.sourcePositionVariancex = 14.f;
    column.emissionRate = 100.f;
    ParticleEmitter ring = burst(40, 0.5f, 220, {1.f, 1.f, 1.f, 1.f}, {0.4f, 0.8f, 1.f, 0.f}, 24, 4, spark);
    for (const char* dir : {"particla/mainPlaneRestart/"}) {
        savePng(out, std::string(dir) + dot, softDot(32));
        savePng(out, std::string(dir) + spark, sparkle(32));
        saveParticles(out, std::string(dir) + "test1.plist", column);
        saveParticles(out, std::string(dir) + "test2.plist", ring);
    }
    // Charging before the dash: sparks drawn in, a growing core, a flash.
    const std::string charge = "particla/recharge/";
    savePng(out, charge + dot, softDot(32));
    savePng(out, charge + spark, sparkle(32));
    ParticleEmitter inward;
    inward.maxParticles = 60, inward.duration = 2.f, inward.emitterType = 1;
    inward.particleLifespan = 0.5f, inward.particleLifespanVariance = 0.1f;
    inward.angleVariance = 180.f, inward.maxRadius = 90.f, inward.maxRadiusVariance = 20.f,
    inward.minRadius = 0.f;
    inward.rotatePerSecond = 90.f;
    inward.startParticleSize = 18.f, inward.finishParticleSize = 4.f;
    inward.startColor = {0.5f, 0.9f, 1.f, 0.9f}, inward.finishColor = {1.f, 1.f, 1.f, 0.2f};
    inward.textureFileName = spark, inward.emissionRate = 100.f;
    saveParticles(out, charge + "test1.plist", inward);
    ParticleEmitter core = burst(30, 0.4f, 10, {0.6f, 0.95f, 1.f, 0.8f}, {0.3f, 0.7f, 1.f, 0.f}, 30, 70, dot);
    core.duration = 1.5f, core.emissionRate = 60.f;
    saveParticles(out, charge + "test2.plist", core);
    saveParticles(out, charge + "test3.plist",
                  burst(50, 0.5f, 320, {1.f, 1.f, 1.f, 1.f}, {0.3f, 0.7f, 1.f, 0.f}, 26, 4, spark));
    // The dash itself: speed streaks rushing past, and sparkles thrown off its nose.
    const std::string dash = "particla/addSpeed/";
    savePng(out, dash + dot, softDot(32));
    savePng(out, dash + spark, sparkle(32));
    savePng(out, dash + "Protect1.png", dashShield());
    savePng(out, dash + "Protect2.png", dashCore());
    savePng(out, dash + "Protect3.png", dashFlare());
    ParticleEmitter streaks =
        burst(80, 0.4f, 900, {0.7f, 0.95f, 1.f, 0.8f}, {0.3f, 0.6f, 1.f, 0.f}, 14, 6, dot);
    streaks.duration = -1.f, streaks.angle = 270.f, streaks.angleVariance = 3.f;
    streaks.sourcePositionVariancex = 110.f, streaks.emissionRate = 160.f;
    saveParticles(out, dash + "addSpeed_1.plist", streaks);
    ParticleEmitter nose = burst(50, 0.35f, 300, {1.f, 1.f, 1.f, 1.f}, {0.5f, 0.9f, 1.f, 0.f}, 20, 2, spark);
    nose.duration = -1.f, nose.angle = 90.f, nose.angleVariance = 60.f, nose.emissionRate = 120.f;
    saveParticles(out, dash + "addSpeed_2.plist", nose);
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        idleSheet(out, "animation/MainPl1N/MainPl1", "Lead_wind_", interceptor(), kRed);
        idleSheet(out, "animation/MainPl2N/MainPl2", "MainPl2_", gunship(), kBlue);
        idleSheet(out, "animation/MainPl3N/MainPl3", "MainPl3_", delta(), kViolet);

        SpriteSheet shield;
        for (int i = 1; i <= 12; ++i)
            shield.add("ani_protect_" + std::to_string(i) + ".png", shieldFrame(i - 1));
        saveSheet(out, "animation/PlaneProtect/PlaneProtect", shield);

        SpriteSheet first, second;
        for (int i = 0; i < 16; ++i)
            first.add("ProtectTailFirst_" + std::to_string(i) + ".png", tailFirst(i));
        for (int i = 0; i < 8; ++i) second.add("ProtectTailSec_" + std::to_string(i) + ".png", tailSecond(i));
        saveSheet(out, "animation/SpeedUpProtect/ProtectTailFirst", first);
        saveSheet(out, "animation/SpeedUpProtect/ProtectTailSec", second);

        const std::string portraits = "ccsRes/resMainSceneTask/roleImg";
        // The caption hangs the pictures from 0.5, 0.55 and 0.25 of their height.
        savePng(out, portraits + "1.png", rolePortrait(interceptor(), kRed, 0.28f));
        savePng(out, portraits + "2.png", rolePortrait(gunship(), kBlue, 0.26f));
        savePng(out, portraits + "3.png", rolePortrait(delta(), kViolet, 0.4f));

        particles(out);
    });
}
