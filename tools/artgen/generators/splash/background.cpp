// The splash background: a dusk sky over a burning front line, clouds lit from below, a giant
// shadow of the enemy watching from the clouds with glowing eyes, and rocky ground with two
// braziers at the corners (the flames themselves are particles).
#include <cmath>

#include "artkit/Cartoon.h"
#include "artkit/Filters.h"
#include "artkit/Noise.h"
#include "artkit/Save.h"

using namespace artkit;

namespace {

constexpr int kW = 720, kH = 1280;

// Design positions (y up) of things the scene places on top of this picture.
constexpr Vec kEyeLeft{355, 999}, kEyeRight{400, 999};
constexpr Vec kFireLeft{45, 230}, kFireRight{666, 254};

Vec toImage(Vec design) {
    return {design.x, kH - design.y};
}

void paintSky(Canvas& c) {
    c.fillAll(linearGradient({0, 0}, {0, kH},
                             Gradient({{0.f, hex(0x070a24)},
                                       {0.25f, hex(0x1d1a52)},
                                       {0.48f, hex(0x5a2a78)},
                                       {0.64f, hex(0xc44a6e)},
                                       {0.74f, hex(0xff8a4c)},
                                       {0.8f, hex(0xffc36b)},
                                       {1.f, hex(0x3a1a2a)}})));
    // Warm light from behind the hero's plane.
    c.fillAll(
        radialGradient({360, 760}, 520, 420,
                       Gradient({{0.f, rgba(1.f, 0.8f, 0.5f, 0.55f)}, {1.f, rgba(1.f, 0.6f, 0.4f, 0.f)}})),
        BlendMode::Screen);
    // Stars where the sky is dark.
    for (int i = 0; i < 260; ++i) {
        float x = hash01(i, 1, 77) * kW, y = hash01(i, 2, 77) * 520.f;
        float size = 0.6f + hash01(i, 3, 77) * 1.6f;
        float fade = 1.f - y / 520.f;
        c.fill(circle(x, y, size), rgba(1.f, 0.95f, 0.9f, 0.25f + 0.6f * fade * hash01(i, 4, 77)),
               BlendMode::Additive);
    }
}

// A bank of cumulus: overlapping puffs along a wavy line, shadowed on top, lit along the
// lower edges by the fires and the low sun, with a painterly grain.
void paintCloudBank(Canvas& c, float y, float spread, float minR, float maxR, int puffs, Rgba shadowTone,
                    Rgba litTone, Rgba rimTone, std::uint32_t seed, float opacity) {
    Canvas bank(kW, kH);
    for (int i = 0; i < puffs; ++i) {
        float x = -80.f + hash01(i, 1, seed) * (kW + 160.f);
        float r = minR + (maxR - minR) * hash01(i, 2, seed);
        float py = y + (valueNoise(x / 180.f, 0.f, seed) - 0.5f) * spread +
                   (hash01(i, 3, seed) - 0.5f) * spread * 0.4f;
        bank.fill(ellipse(x, py, r * 1.3f, r), rgba(1, 1, 1, 1));
    }
    gaussianBlur(bank, 2.5f);
    Canvas painted(kW, kH);
    for (int py = 0; py < kH; ++py)
        for (int px = 0; px < kW; ++px) {
            float a = bank.at(px, py).a;
            if (a <= 0.f) continue;
            float above = py >= 18 ? bank.at(px, py - 18).a : 0.f;
            float below = py + 6 < kH ? bank.at(px, py + 6).a : 0.f;
            float depth = std::clamp((py - (y - spread)) / (spread * 2.f), 0.f, 1.f);
            float grain = fractalNoise(px / 23.f, py / 9.f, 3, seed + 5);
            Rgba tone =
                lerp(shadowTone, litTone,
                     std::clamp(depth * 0.7f + (1.f - above) * 0.3f + (grain - 0.5f) * 0.3f, 0.f, 1.f));
            float rim = std::clamp(a - below, 0.f, 1.f);
            tone = lerp(tone, rimTone, rim * 0.85f);
            painted.at(px, py) = tone * (a * opacity);
        }
    c.draw(painted, 0, 0);
}

// A horned head in the clouds: dark, hazy, with the eyes the eye particles sit on.
void paintWatcher(Canvas& c) {
    Canvas head(kW, kH);
    Vec eyeL = toImage(kEyeLeft), eyeR = toImage(kEyeRight);
    float cx = (eyeL.x + eyeR.x) * 0.5f, cy = eyeL.y;
    Path skull;
    skull.moveTo(cx, cy - 150)
        .cubicTo(cx + 120, cy - 150, cx + 150, cy - 40, cx + 125, cy + 40)
        .cubicTo(cx + 105, cy + 110, cx + 55, cy + 150, cx, cy + 160)
        .cubicTo(cx - 55, cy + 150, cx - 105, cy + 110, cx - 125, cy + 40)
        .cubicTo(cx - 150, cy - 40, cx - 120, cy - 150, cx, cy - 150)
        .close();
    Path hornL, hornR;
    hornL.moveTo(cx - 95, cy - 95)
        .cubicTo(cx - 170, cy - 150, cx - 210, cy - 230, cx - 190, cy - 300)
        .cubicTo(cx - 150, cy - 230, cx - 110, cy - 170, cx - 55, cy - 135)
        .close();
    hornR.moveTo(cx + 95, cy - 95)
        .cubicTo(cx + 170, cy - 150, cx + 210, cy - 230, cx + 190, cy - 300)
        .cubicTo(cx + 150, cy - 230, cx + 110, cy - 170, cx + 55, cy - 135)
        .close();
    Paint dark = radialGradient({cx, cy - 40}, 240, Gradient({{0.f, hex(0x2a1440)}, {1.f, hex(0x0e0619)}}));
    Shape silhouette = united({skull.shape(), hornL.shape(), hornR.shape()});
    head.fill(silhouette, dark);
    // A cold rim of moonlight along its edge.
    Canvas rim(kW, kH);
    rim.fill(outline(silhouette, 16.f), rgba(0.75f, 0.45f, 1.f, 0.45f));
    gaussianBlur(rim, 6.f);
    rim.maskWith(silhouette);
    head.draw(rim, 0, 0, BlendMode::Screen);
    // Brow ridge and jaw shadow.
    Path brow;
    brow.moveTo(cx - 90, cy - 30)
        .quadTo(cx, cy - 5, cx + 90, cy - 30)
        .lineTo(cx + 80, cy - 10)
        .quadTo(cx, cy + 12, cx - 80, cy - 10)
        .close();
    head.fill(brow.shape(), hex(0x0c0616));
    for (Vec e : {eyeL, eyeR}) {
        float dir = e.x < cx ? -1.f : 1.f;
        Path eye;
        eye.moveTo(e.x - 20 * dir, e.y - 2)
            .quadTo(e.x, e.y - 12, e.x + 22 * dir, e.y - 9)
            .quadTo(e.x + 8 * dir, e.y + 9, e.x - 20 * dir, e.y - 2)
            .close();
        head.fill(eye.shape(), hex(0xff3b2f));
        head.fill(ellipse(e.x + 2 * dir, e.y - 3, 6, 4), hex(0xffe08a));
    }
    Canvas eyesGlow(kW, kH);
    for (Vec e : {eyeL, eyeR}) eyesGlow.fill(circle(e.x, e.y - 2, 26), rgba(1.f, 0.2f, 0.1f, 0.8f));
    gaussianBlur(eyesGlow, 14.f);
    // The head fades into the haze towards its chin.
    Canvas haze(kW, kH);
    haze.fillAll(linearGradient(
        {0, cy - 300}, {0, cy + 170},
        Gradient({{0.f, rgba(1, 1, 1, 0.75f)}, {0.55f, rgba(1, 1, 1, 0.95f)}, {1.f, rgba(1, 1, 1, 0.f)}})));
    head.maskWithAlpha(haze);
    c.draw(head, 0, 0);
    c.draw(eyesGlow, 0, 0, BlendMode::Additive);
}

// Jagged layers of far ridges and a burning city line at the horizon.
void paintHorizon(Canvas& c) {
    auto ridge = [&](float baseY, float amplitude, float scale, std::uint32_t seed, Rgba top, Rgba bottom) {
        Polygon p;
        for (int x = 0; x <= kW; x += 4) {
            float h = ridgedNoise(x / scale, 0.5f, 4, seed) * amplitude;
            p.push_back({static_cast<float>(x), baseY - h});
        }
        p.push_back({static_cast<float>(kW), static_cast<float>(kH)});
        p.push_back({0.f, static_cast<float>(kH)});
        c.fill({p}, linearGradient({0, baseY - amplitude}, {0, baseY + 200},
                                   Gradient({{0.f, top}, {1.f, bottom}})));
    };
    ridge(1010, 90, 160, 11, hex(0x8a4a78), hex(0x4a2244));
    // Fires along the city line.
    Canvas embers(kW, kH);
    for (int i = 0; i < 40; ++i) {
        float x = hash01(i, 1, 5) * kW, y = 1030 + hash01(i, 2, 5) * 30;
        embers.fill(circle(x, y, 4 + hash01(i, 3, 5) * 10), rgba(1.f, 0.5f, 0.15f, 0.7f));
    }
    gaussianBlur(embers, 9.f);
    ridge(1060, 60, 90, 23, hex(0x4a2040), hex(0x22102a));
    c.draw(embers, 0, 0, BlendMode::Additive);
    for (int i = 0; i < 28; ++i) {
        float x = i * 27.f + hash01(i, 4, 9) * 10.f, w = 14 + hash01(i, 5, 9) * 16,
              h = 20 + hash01(i, 6, 9) * 55;
        c.fill(rect(x, 1085 - h, w, h + 20), hex(0x1c0c22));
        if (hash01(i, 7, 9) > 0.4f)
            c.fill(rect(x + w * 0.3f, 1085 - h * 0.7f, 3, 3), rgba(1.f, 0.8f, 0.4f, 0.9f));
    }
}

// Dark rock at the bottom, rising into cliffs at both corners, with a warm rim from the fires.
void paintGround(Canvas& c) {
    Path ground;
    ground.moveTo(0, 1000)
        .cubicTo(70, 990, 150, 1030, 230, 1100)
        .cubicTo(300, 1150, 420, 1150, 490, 1100)
        .cubicTo(560, 1050, 640, 1000, 720, 990)
        .lineTo(720, kH)
        .lineTo(0, kH)
        .close();
    Shape shape = ground.shape();
    Canvas rock(kW, kH);
    rock.fill(shape, [](float x, float y) {
        float n = fractalNoise(x / 40.f, y / 40.f, 5, 91), r = ridgedNoise(x / 90.f, y / 60.f, 4, 92);
        float shadeK = 0.35f + 0.35f * n + 0.3f * r;
        return lerp(hex(0x120816), hex(0x4a2a3a), shadeK * 0.8f);
    });
    c.draw(rock, 0, 0);
    c.fill(outline(shape, 6.f), rgba(1.f, 0.55f, 0.3f, 0.5f), BlendMode::Additive);
    // Braziers under the flames, and the fire's light on the rock.
    for (Vec design : {kFireLeft, kFireRight}) {
        Vec p = toImage(design);
        c.fillAll(
            radialGradient(
                p, 230, Gradient({{0.f, rgba(1.f, 0.55f, 0.2f, 0.55f)}, {1.f, rgba(1.f, 0.4f, 0.1f, 0.f)}})),
            BlendMode::Additive);
        Path bowl;
        bowl.moveTo(p.x - 42, p.y - 4)
            .lineTo(p.x + 42, p.y - 4)
            .quadTo(p.x + 36, p.y + 34, p.x, p.y + 38)
            .quadTo(p.x - 36, p.y + 34, p.x - 42, p.y - 4)
            .close();
        inked(c, bowl.shape(),
              linearGradient({p.x - 42, 0}, {p.x + 42, 0},
                             Gradient({{0.f, hex(0x8a5a3a)}, {0.4f, hex(0xd9a066)}, {1.f, hex(0x4a2a1a)}})),
              Ink{hex(0x1a0c0a), 5.f});
        inked(c, rect(p.x - 8, p.y + 36, 16, 90), solid(hex(0x3a2418)), Ink{hex(0x1a0c0a), 5.f});
        c.fill(ellipse(p.x, p.y - 4, 40, 9),
               radialGradient({p.x, p.y - 4}, 40, 9, Gradient({{0.f, hex(0xfff0b0)}, {1.f, hex(0xff6a1a)}})));
    }
}

// Light haze and a vignette that frames the middle.
void finishing(Canvas& c) {
    c.fillAll(radialGradient({360, 640}, 560, 860,
                             Gradient({{0.6f, rgba(0, 0, 0, 0)}, {1.f, rgba(0.02f, 0, 0.05f, 0.55f)}})));
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        Canvas c(kW, kH);
        paintSky(c);
        paintCloudBank(c, 130, 50, 25, 60, 12, hex(0x1a1238), hex(0x3a2458), hex(0x6a4a9a), 3, 0.7f);
        paintWatcher(c);
        paintCloudBank(c, 440, 60, 35, 80, 13, hex(0x2a1848), hex(0x6a3470), hex(0xc06aa0), 5, 0.85f);
        paintCloudBank(c, 700, 70, 45, 95, 14, hex(0x5a2a68), hex(0xc0587a), hex(0xffa0a0), 7, 0.9f);
        paintCloudBank(c, 920, 60, 55, 120, 16, hex(0xa04a70), hex(0xff9a6a), hex(0xffe0a0), 9, 1.f);
        paintHorizon(c);
        paintGround(c);
        finishing(c);
        saveJpeg(out, "FirstUIRes/firstBg.jpg", c, 92);
    });
}
