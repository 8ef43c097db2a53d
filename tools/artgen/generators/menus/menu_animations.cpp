// The frame animations the main menu loads for the screens over it: the upgrade burst, the VIP
// corner's shimmer and the sparkle over the chosen level.
#include <cmath>
#include <string>

#include "MenuArt.h"
#include "artkit/Save.h"

using namespace menuart;

namespace {

// Frame `i` of `count` of the upgrade burst: a golden ring opening out with rising sparks.
Canvas upgradeBurst(int i, int count) {
    constexpr int s = 200;
    Canvas c(s, s);
    const float t = static_cast<float>(i) / (count - 1);
    const float fade = 1.f - 0.85f * t * t;
    const float r = 20.f + 70.f * std::sqrt(t);
    c.draw(glow(s, hex(0xfff0a0, 0.6f * fade)), 0, 0);
    c.fill(outline(circle(100, 100, r), 10.f * fade + 2.f), hex(0xffd84a, fade));
    c.fill(outline(circle(100, 100, r * 0.7f), 4.f), hex(0xffffff, 0.8f * fade));
    for (int k = 0; k < 8; ++k) {
        const float angle = kTwoPi * k / 8 + 0.3f;
        const float d = r * (0.6f + 0.5f * t);
        const float x = 100 + std::cos(angle) * d;
        const float y = 100 + std::sin(angle) * d - 30.f * t;
        c.fill(star(x, y, 14.f * fade + 4.f, 3.5f, 4, 45.f * t), hex(0xff9a1a, fade));
        c.fill(star(x, y, 8.f * fade + 2.f, 2.f, 4, 45.f * t), hex(0xffffff, fade));
    }
    // The arrow of a grade going up, rising and fading with the ring.
    const float ay = 110.f - 40.f * t;
    inked(c, polygon({{88, ay + 30}, {112, ay + 30}, {112, ay}, {128, ay}, {100, ay - 32}, {72, ay}, {88, ay}}),
          shade(hex(0x5aff6a, fade), {95, ay - 10}, 40), Ink{hex(0x145a1a, fade), 3.f});
    return c;
}

// Frame `i` of `count` of the VIP shimmer: rays turning around a soft golden glow.
Canvas vipShimmer(int i, int count) {
    constexpr int s = 120;
    Canvas c(s, s);
    const float phase = static_cast<float>(i) / count;
    const float pulse = 0.75f + 0.25f * std::sin(phase * kTwoPi);
    c.draw(glow(s, hex(0xffe070, 0.55f * pulse)), 0, 0);
    for (int k = 0; k < 6; ++k) {
        const float angle = kTwoPi * (k / 6.f + phase / 6.f);
        const float x = 60 + std::cos(angle) * 44, y = 60 + std::sin(angle) * 44;
        const float twinkle = 0.5f + 0.5f * std::sin(phase * kTwoPi * 2 + k);
        c.fill(star(x, y, 5.f + 5.f * twinkle, 1.5f, 4), hex(0xffffff, 0.4f + 0.6f * twinkle));
    }
    return c;
}

// Frame `i` of `count` of the level sparkle: three stars twinkling in turn over a soft glow.
Canvas levelSparkle(int i, int count) {
    constexpr int s = 160;
    Canvas c(s, s);
    const float phase = static_cast<float>(i) / count;
    c.draw(glow(s, hex(0xfff4c0, 0.25f + 0.15f * std::sin(phase * kTwoPi))), 0, 0);
    const float spots[3][2] = {{50, 60}, {110, 48}, {84, 112}};
    for (int k = 0; k < 3; ++k) {
        const float local = std::fmod(phase + k / 3.f, 1.f);
        const float size = std::sin(local * 3.14159265f);
        if (size <= 0.02f) continue;
        c.fill(star(spots[k][0], spots[k][1], 4.f + 18.f * size, 2.5f, 4, 90.f * local),
               hex(0xffffff, size));
        c.fill(circle(spots[k][0], spots[k][1], 3.f * size), hex(0xfff0a0, size));
    }
    return c;
}

template <class Draw>
SpriteSheet animation(const std::string& prefix, int first, int count, Draw draw) {
    SpriteSheet sheet;
    for (int i = 0; i < count; ++i) sheet.add(prefix + std::to_string(first + i) + ".png", draw(i, count));
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        saveSheet(out, "animation/UpgradeAnim/upgradeAmin", animation("Upgrade_", 0, 10, upgradeBurst));
        saveSheet(out, "animation/vipAnim/VipAnim", animation("VipAnim", 1, 13, vipShimmer));
        saveSheet(out, "animation/LevelAnim/levelAnim", animation("ImgStarLv", 1, 26, levelSparkle));
    });
}
