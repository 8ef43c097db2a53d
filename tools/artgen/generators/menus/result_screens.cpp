// The result screens' pictures: the victory panel with its big star, wings, star slots and
// "挑战成功" lettering, the loss panel with its cracked star and "挑战失败", the number maps of
// the level, score and gold labels, the gold-bonus stamp, the buttons, and the two sparkle
// emitters the win screen hangs on its stars.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MenuArt.h"
#include "artkit/Save.h"
#include "artkit/Text.h"

using namespace menuart;

namespace {

const Rgba kGold = hex(0xffc21a);
const Rgba kDeepGold = hex(0xd8870a);

// A glossy gold star of `size` pixels, point up.
Canvas goldStar(int size, float inkWidth) {
    const float h = size * 0.5f;
    Canvas c(size, size);
    const Shape outer = star(h, h * 1.04f, h - inkWidth, h * 0.46f, 5);
    inked(c, outer, shade(hex(0xffd84a), {h * 0.75f, h * 0.7f}, size * 0.7f), Ink{hex(0x3a1a04), inkWidth});
    c.fill(outline(star(h, h * 1.04f, h * 0.66f, h * 0.3f, 5), size * 0.025f), hex(0xfff4b0, 0.8f));
    gloss(c, {h * 0.78f, h * 0.62f}, h * 0.22f, h * 0.1f, 0.75f);
    return c;
}

// The big star over the victory panel, with a warm halo.
Canvas mainStar() {
    constexpr int s = 250;
    Canvas c(s, s);
    c.draw(glow(s, hex(0xffe27a, 0.7f)), 0, 0);
    const Canvas face = goldStar(210, 9.f);
    c.draw(face, (s - face.width()) / 2, (s - face.height()) / 2);
    c.fill(star(s * 0.36f, s * 0.32f, 16, 3, 4), hex(0xffffff));
    return c;
}

// An empty star slot: a dark recess the earned star lands in.
Canvas starSlot() {
    constexpr int s = 120;
    const float h = s * 0.5f;
    Canvas c(s, s);
    inked(c, star(h, h * 1.04f, h - 6, h * 0.46f, 5), solid(hex(0x6a4418, 0.55f)),
          Ink{hex(0x3a2208, 0.8f), 5.f});
    c.fill(outline(star(h, h * 1.04f, h * 0.62f, h * 0.28f, 5), 2.f), hex(0xfff0c0, 0.35f));
    return c;
}

// A pointed feather from its base along `angle` (degrees, clockwise from +x in picture space).
Shape feather(Vec base, float angle, float length, float width) {
    const float rad = angle * kPi / 180.f;
    const Vec along{std::cos(rad), std::sin(rad)}, across{-along.y, along.x};
    std::vector<Vec> left, right;
    constexpr int kSteps = 16;
    for (int k = 0; k <= kSteps; ++k) {
        const float t = static_cast<float>(k) / kSteps;
        const float half = width * std::pow(std::sin(kPi * std::min(t, 0.999f)), 0.55f) * (1.f - 0.3f * t);
        const Vec p{base.x + along.x * length * t, base.y + along.y * length * t};
        left.push_back({p.x + across.x * half, p.y + across.y * half});
        right.push_back({p.x - across.x * half, p.y - across.y * half});
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    return polygon(left);
}

// A right wing, its root at the left middle: an arm rising to the tip with three tiers of gold
// and white feathers hanging from it; the screen mirrors it for the other side.
Canvas wing() {
    constexpr int w = 280, h = 200;
    Canvas c(w, h);
    const Ink ink{hex(0x3a1a04), 3.f};
    // The arm the feathers hang from: a curve rising from the root to the tip.
    auto arm = [](float t) { return Vec{14 + 152 * t, 120 - 86 * t - 12 * std::sin(t * kPi)}; };
    struct Tier {
        int count;
        float reach;  // how far along the arm the tier runs
        float length0, length1;
        float angle0, angle1;
        float width;
        Rgba base, tip;
    };
    const Tier tiers[] = {
        {10, 1.f, 58, 108, 86, 6, 14, hex(0xffd968), hex(0xfff6d8)},
        {8, 0.9f, 38, 74, 74, 14, 13, kGold, hex(0xfff2b8)},
        {6, 0.72f, 22, 40, 60, 20, 11, kDeepGold, kGold},
    };
    for (const Tier& tier : tiers) {
        // Tip first, so the feathers nearer the root overlap the ones beyond.
        for (int i = tier.count - 1; i >= 0; --i) {
            const float t = static_cast<float>(i) / (tier.count - 1);
            const Vec base = arm(t * tier.reach);
            const float length = tier.length0 + (tier.length1 - tier.length0) * t;
            const float angle = tier.angle0 + (tier.angle1 - tier.angle0) * t;
            const float rad = angle * kPi / 180.f;
            const Vec end{base.x + std::cos(rad) * length, base.y + std::sin(rad) * length};
            const Shape shape = feather(base, angle, length, tier.width);
            inked(c, shape, linearGradient(base, end, Gradient({{0.f, tier.base}, {1.f, tier.tip}})), ink);
            c.fill(line(base.x, base.y, base.x + (end.x - base.x) * 0.8f, base.y + (end.y - base.y) * 0.8f,
                        1.6f),
                   faded(kDeepGold, 0.55f));
        }
    }
    // The arm itself.
    Path bone;
    bone.moveTo(arm(0).x, arm(0).y);
    for (int i = 1; i <= 16; ++i) bone.lineTo(arm(i / 16.f).x, arm(i / 16.f).y);
    c.fill(bone.stroke(16.f), ink.colour);
    c.fill(bone.stroke(10.f),
           linearGradient({0, 20}, {0, 125}, Gradient({{0.f, hex(0xfff0a0)}, {1.f, kDeepGold}})));
    gloss(c, arm(0.55f), 40, 3, 0.6f, -22.f);
    return c;
}

// Gold rays fanning out behind the big star.
Canvas rays() {
    constexpr int s = 560;
    const float h = s * 0.5f;
    Canvas c(s, s);
    for (int i = 0; i < 16; ++i) {
        const float a0 = (i + 0.f) / 16 * kTwoPi, a1 = (i + 0.45f) / 16 * kTwoPi;
        c.fill(polygon({{h, h},
                        {h + std::cos(a0) * h, h + std::sin(a0) * h},
                        {h + std::cos(a1) * h, h + std::sin(a1) * h}}),
               radialGradient({h, h}, h, Gradient({{0.f, hex(0xfff0a0, 0.75f)}, {1.f, hex(0xffb01a, 0.f)}})));
    }
    return c;
}

// The loss emblem: a grey-blue star split by a crack, a chip falling off.
Canvas crackedStar() {
    constexpr int s = 230;
    const float h = s * 0.5f;
    Canvas c(s, s);
    c.draw(glow(s, hex(0x4a6aa8, 0.55f)), 0, 0);
    const Ink ink{hex(0x141a2a), 8.f};
    const Shape face = star(h, h * 1.04f, 96, 44, 5);
    inked(c, face, shade(hex(0x9aa8c0), {h * 0.8f, h * 0.7f}, 150), ink);
    Path crack;
    crack.moveTo(h + 6, 22).lineTo(h - 10, 80).lineTo(h + 14, 108).lineTo(h - 8, 150).lineTo(h + 10, 196);
    c.fill(crack.stroke(9.f), ink.colour);
    c.fill(crack.stroke(3.f), hex(0x2a3450));
    inked(c, polygon({{s - 34.f, s - 40.f}, {s - 14.f, s - 30.f}, {s - 26.f, s - 12.f}}),
          solid(hex(0x8a98b0)), Ink{ink.colour, 4.f});
    gloss(c, {h * 0.78f, h * 0.62f}, 20, 9, 0.45f);
    return c;
}

// A dark storm glow that sets the loss emblem apart from the menu behind.
Canvas gloom() {
    constexpr int s = 620;
    const float h = s * 0.5f;
    Canvas c(s, s);
    c.fill(circle(h, h, h), radialGradient({h, h}, h,
                                           Gradient({{0.f, hex(0x141a34, 0.97f)},
                                                     {0.6f, hex(0x141a34, 0.85f)},
                                                     {1.f, hex(0x141a34, 0.f)}})));
    return c;
}

// The band under the upgrade hints, with a green upgrade arrow at each end.
Canvas upgradeHintBand() {
    constexpr int w = 560, h = 124;
    Canvas c(w, h);
    c.fill(roundedRect(4, 4, w - 8.f, h - 8.f, 28), hex(0xffe6c8, 0.7f));
    c.fill(outline(roundedRect(4, 4, w - 8.f, h - 8.f, 28), 3.f), hex(0xe0823a, 0.55f));
    for (float x : {36.f, w - 36.f}) {
        inked(c,
              polygon(
                  {{x - 9, 84}, {x + 9, 84}, {x + 9, 60}, {x + 20, 60}, {x, 34}, {x - 20, 60}, {x - 9, 60}}),
              shade(hex(0x4ad85a), {x - 4, 50}, 30), Ink{hex(0x145a1a), 3.f});
    }
    return c;
}

// The band behind the score and gold lines.
Canvas infoBand() {
    constexpr int w = 540, h = 190;
    Canvas c(w, h);
    c.fill(roundedRect(4, 4, w - 8.f, h - 8.f, 30), hex(0x7a4a18, 0.22f));
    c.fill(outline(roundedRect(4, 4, w - 8.f, h - 8.f, 30), 3.f), hex(0x8a5a22, 0.6f));
    c.fill(rect(40, h * 0.5f - 1.5f, w - 80.f, 3), hex(0x8a5a22, 0.35f));
    return c;
}

// Character maps. The level's draws "." as 第 and "/" as 关 around its digits, so ".7/" reads
// 第7关.
Canvas numberMap(const std::string& chars, int cw, int ch, float digitSize, bool levelWords) {
    Canvas c(cw * static_cast<int>(chars.size()), ch);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const float cx = cw * (i + 0.5f);
        std::string glyph(1, chars[i]);
        float size = digitSize;
        if (levelWords && chars[i] == '.') glyph = "第", size = digitSize * 0.92f;
        if (levelWords && chars[i] == '/') glyph = "关", size = digitSize * 0.92f;
        const Shape shape = defaultFont().centredText(glyph, size, cx, ch * 0.82f).shape();
        c.fill(outline(shape, 7.f), hex(0x3a1a04));
        c.fill(shape,
               linearGradient({0, ch * 0.15f}, {0, ch * 0.85f},
                              Gradient({{0.f, hex(0xffffff)}, {0.5f, hex(0xffe68a)}, {1.f, hex(0xffa81a)}})));
    }
    return c;
}

// The gold-bonus stamp: a red rosette badge reading 金币加成 with a plus sign the amount follows.
// It lands at 0.6 of this size.
Canvas rewardStamp() {
    constexpr int w = 300, h = 170;
    Canvas c(w, h);
    inked(c, roundedRect(8, 8, w - 16.f, h - 16.f, 34), shade(hex(0xe8402a), {w * 0.35f, 30}, w * 0.8f),
          kPanelLine);
    c.fill(outline(roundedRect(22, 22, w - 44.f, h - 44.f, 24), 4.f), hex(0xffd84a, 0.9f));
    const Canvas words = lettering("金币加成", 40.f, hex(0xffffff), hex(0xffe07a), 5.f, 2.f);
    c.draw(words, (w - words.width()) / 2, 24);
    const Shape plus = united({roundedRect(44, 114, 36, 10, 4), roundedRect(57, 101, 10, 36, 4)});
    c.fill(outline(plus, 6.f), hex(0x3a1a04));
    c.fill(plus, hex(0xffffff));
    return c;
}

Canvas panel() {
    return parchment(620, 660);
}

// The ribbon with a lettered title on it.
Canvas banneredTitle(const Canvas& words, Rgba ribbon) {
    Canvas c = banner(520, 116, ribbon);
    c.draw(words, (c.width() - words.width()) / 2, (c.height() - words.height()) / 2 + 2);
    return c;
}

// Soft glitter drifting up around the big star, for as long as the screen is up.
ParticleEmitter starGlitter() {
    ParticleEmitter e;
    e.maxParticles = 40;
    e.particleLifespan = 1.2f, e.particleLifespanVariance = 0.4f;
    e.angle = 90.f, e.angleVariance = 40.f;
    e.speed = 18.f, e.speedVariance = 8.f;
    e.startParticleSize = 16.f, e.startParticleSizeVariance = 6.f;
    e.finishParticleSize = 3.f;
    e.rotationEnd = 180.f, e.rotationEndVariance = 90.f;
    e.startColor = {1.f, 0.95f, 0.7f, 1.f}, e.startColorVariance = {0.f, 0.05f, 0.2f, 0.f};
    e.finishColor = {1.f, 0.7f, 0.2f, 0.f};
    e.sourcePositionVariancex = 48.f, e.sourcePositionVariancey = 44.f;
    e.blendFuncSource = kBlendSrcAlpha, e.blendFuncDestination = kBlendOne;
    e.textureFileName = "sparkle.png";
    e.emissionRate = 22.f;
    return e;
}

// One burst of sparks as a star lands in its slot.
ParticleEmitter starLanding() {
    ParticleEmitter e =
        burst(36, 0.45f, 110.f, {1.f, 0.95f, 0.6f, 1.f}, {1.f, 0.55f, 0.1f, 0.f}, 12.f, 2.f, "spark.png");
    e.duration = 0.1f;
    e.angleVariance = 180.f;
    e.speedVariance = 40.f;
    e.particleLifespanVariance = 0.15f;
    e.sourcePositionVariancex = 6.f, e.sourcePositionVariancey = 6.f;
    e.emissionRate = 360.f;
    return e;
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        if (!defaultFont().loaded()) return out.fail("no font for the result screens' lettering");
        const std::string dir = "ccsRes/resResoutLayer/";
        savePng(out, dir + "panel.png", panel());
        savePng(out, dir + "ImgWing.png", wing());
        savePng(out, dir + "ImgMainStar.png", mainStar());
        savePng(out, dir + "ImgRays.png", rays());
        savePng(out, dir + "ImgStarBg.png", starSlot());
        savePng(out, dir + "ImgStar.png", goldStar(112, 5.f));
        savePng(out, dir + "ImgSucBanner.png", banner(520, 116, hex(0xe8402a)));
        savePng(out, dir + "StrSuc.png", title("挑战成功"));
        savePng(out, dir + "ImgFailTitle.png",
                banneredTitle(title("挑战失败", hex(0xf0f4ff), hex(0x7a90c0)), hex(0x4a5a80)));
        savePng(out, dir + "ImgFailEmblem.png", crackedStar());
        savePng(out, dir + "ImgFailGloom.png", gloom());
        savePng(out, dir + "ImgUpgradeTipsBg.png", upgradeHintBand());
        savePng(out, dir + "ImgInfoBg.png", infoBand());
        savePng(out, dir + "ImgRewardTips.png", rewardStamp());
        savePng(out, dir + "numLevel.png", numberMap("./0123456789", 48, 64, 50.f, true));
        savePng(out, dir + "numScore.png", numberMap("0123456789", 30, 46, 42.f, false));
        savePng(out, dir + "btnAgain.png", pillButton("再来一次", hex(0xff9a1a), 260, 100, kPanelLine));
        savePng(out, dir + "btnContinue.png", pillButton("继续", hex(0x3ac04a), 260, 100, kPanelLine));
        savePng(out, dir + "btnBack.png", closeButton(84));

        const std::string particles = "particla/GameResoult/";
        savePng(out, particles + "sparkle.png", sparkle(48));
        savePng(out, particles + "spark.png", softDot(32));
        saveParticles(out, particles + "test1.plist", starLanding());
        saveParticles(out, particles + "test2.plist", starGlitter());
    });
}
