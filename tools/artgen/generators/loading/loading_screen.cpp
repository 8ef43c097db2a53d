// The loading screen's pictures: a halo of light for the role portrait to stand in, the caption
// "加载中...", the bar's frame and its glowing fill, the cursor riding the bar's leading edge, and
// the sparks it sheds.
#include <cmath>

#include "../battle/BattleArt.h"
#include "artkit/Filters.h"
#include "artkit/Noise.h"
#include "artkit/Path.h"
#include "artkit/Save.h"
#include "artkit/Text.h"

using namespace artkit;
using namespace battleart;

namespace {

constexpr float kPi = 3.14159265f;
const Rgba kInkColour = hex(0x140c24);

// Shown at 2.3 times its size: soft, with rays turning out of a warm core.
Canvas roleHalo() {
    constexpr int s = 200;
    const float c = s * 0.5f;
    Canvas halo(s, s);
    halo.fill(circle(c, c, c - 2.f), radialGradient({c, c}, c - 2.f,
                                                    Gradient({{0.f, hex(0xfff2c0, 0.95f)},
                                                              {0.35f, hex(0xffb84a, 0.6f)},
                                                              {1.f, hex(0xff7a1a, 0.f)}})));
    Canvas rays(s, s);
    for (int k = 0; k < 12; ++k) {
        const float a = k / 12.f * 2.f * kPi, spread = 0.09f;
        const float r = c * (0.8f + 0.2f * hash01(k, 3, 1701));
        rays.fill(polygon({{c, c},
                           {c + std::cos(a - spread) * r, c + std::sin(a - spread) * r},
                           {c + std::cos(a + spread) * r, c + std::sin(a + spread) * r}}),
                  hex(0xffe08a, 0.35f));
    }
    gaussianBlur(rays, 3.f);
    halo.draw(rays, 0, 0, BlendMode::Additive);
    return halo;
}

// The empty bar: a dark rounded trough in an inked frame, with a gloss along its top.
Canvas barFrame() {
    constexpr int w = 520, h = 44;
    Canvas c(w, h);
    c.fill(roundedRect(2, 2, w - 4.f, h - 4.f, 20.f), kInkColour);
    c.fill(roundedRect(5, 5, w - 10.f, h - 10.f, 17.f),
           linearGradient({0, 5}, {0, h - 5.f}, Gradient({{0.f, hex(0x6a5ab0)}, {1.f, hex(0x2a2050)}})));
    c.fill(roundedRect(10, 10, w - 20.f, h - 20.f, 12.f), hex(0x0e0a20));
    c.fill(roundedRect(14, 7, w - 28.f, 4.f, 2.f), faded(hex(0xffffff), 0.35f));
    return c;
}

// The fill, as wide as the trough: a warm gradient with moving-looking stripes and a bright edge.
Canvas barFill() {
    constexpr int w = 500, h = 24;
    Canvas c(w, h);
    c.fill(roundedRect(0, 0, w, h, 11.f),
           linearGradient({0, 0}, {0, h},
                          Gradient({{0.f, hex(0xfff0a0)}, {0.5f, hex(0xffa82a)}, {1.f, hex(0xe0501a)}})));
    Canvas stripes(w, h);
    for (int x = -h; x < w; x += 28)
        stripes.fill(
            polygon({{x + 0.f, h + 0.f}, {x + 12.f, h + 0.f}, {x + 12.f + h, 0.f}, {x + 0.f + h, 0.f}}),
            faded(hex(0xffffff), 0.22f));
    stripes.maskWith(roundedRect(0, 0, w, h, 11.f));
    c.draw(stripes, 0, 0);
    c.fill(roundedRect(6, 3, w - 12.f, 5.f, 2.5f), faded(hex(0xffffff), 0.5f));
    return c;
}

// The marker at the bar's leading edge: a star of light in a glowing ball.
Canvas cursor() {
    constexpr int s = 56;
    const float c = s * 0.5f;
    Canvas pic(s, s);
    pic.fill(circle(c, c, c - 2.f),
             radialGradient(
                 {c, c}, c - 2.f,
                 Gradient({{0.f, hex(0xffffff)}, {0.3f, hex(0xfff0a0, 0.9f)}, {1.f, hex(0xffa02a, 0.f)}})));
    pic.fill(star(c, c, c - 4.f, 4.f, 4), hex(0xffffff, 0.95f));
    return pic;
}

// Sparks falling back off the cursor as it moves right.
ParticleEmitter cursorSparks() {
    ParticleEmitter e;
    e.maxParticles = 60;
    e.particleLifespan = 0.7f, e.particleLifespanVariance = 0.25f;
    e.angle = 160.f, e.angleVariance = 30.f;
    e.speed = 90.f, e.speedVariance = 30.f;
    e.gravityy = -120.f;
    e.startParticleSize = 18.f, e.startParticleSizeVariance = 6.f;
    e.finishParticleSize = 4.f;
    e.startColor = {1.f, 0.85f, 0.4f, 1.f}, e.startColorVariance = {0.f, 0.1f, 0.1f, 0.f};
    e.finishColor = {1.f, 0.4f, 0.1f, 0.f};
    e.sourcePositionVariancex = 4.f, e.sourcePositionVariancey = 6.f;
    e.blendFuncSource = kBlendSrcAlpha, e.blendFuncDestination = kBlendOne;
    e.textureFileName = "spark.png";
    e.emissionRate = 70.f;
    return e;
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        if (!defaultFont().loaded()) return out.fail("no font for the loading caption");
        savePng(out, "loadRes/imgRoleGuang.png", roleHalo());
        savePng(out, "loadRes/imgLoading.png",
                lettering("加载中...", 52.f, hex(0xfff4a0), hex(0xff9a1a), 6.f, 2.f));
        savePng(out, "loadRes/imgProgressBg.png", barFrame());
        savePng(out, "loadRes/imgProgress.png", barFill());
        savePng(out, "loadRes/imgCurPr.png", cursor());
        savePng(out, "particla/LoadBar/spark.png", softDot(32));
        saveParticles(out, "particla/LoadBar/LoadBar.plist", cursorSparks());
    });
}
