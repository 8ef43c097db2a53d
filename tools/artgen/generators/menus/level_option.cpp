// The level selection's pictures: four chapter maps with a winding trail past their four levels,
// the level medallions, platforms and grade stars, the boss panel with its difficulty marks, the
// pack and start buttons, the pulsing rings under the chosen level and its rising sparks.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MenuArt.h"
#include "artkit/Noise.h"
#include "artkit/Save.h"
#include "artkit/Text.h"

using namespace menuart;

namespace {

// The page size also sets the y flip in onPage and the ends of the trail. mapFrame is 708 by 588,
// which is 14 more than the page on each side, so the two sizes have to change together.
constexpr int kPageW = 680, kPageH = 560;

// One chapter: its ground, trail and decoration colours, and where its levels stand (layout
// coordinates, y up, the same as ccsRes/LevelOptionLayer.csb).
struct Chapter {
    // Drawn on a ribbon that widens with the text, while the corner that chapterMap keeps free of
    // decorations has a fixed size. A longer caption may need that corner enlarged.
    const char* caption;
    Rgba groundLight, groundDark;
    Rgba trail, trailEdge;
    Rgba medal;  // the lit medallion's face
    Rgba ring;   // the pulsing ring under the chosen level
    Rgba baseTop, baseSide;
    // Listed in the order the trail visits them: trailPoints enters the page below the first and
    // leaves it above the last.
    Vec levels[4];
};

// The position in this table carries meaning: it picks the case in decoration, the grass in
// platform (0), the cracks in chapterMap (3), the noise seed and the number in the file names.
// Reordering the rows without those would mix the chapters up.
const Chapter kChapters[4] = {
    {"第一章 翠绿平原",
     hex(0x8ad456),
     hex(0x4f9e36),
     hex(0xf2dca0),
     hex(0x8a6a3a),
     hex(0x3ab04a),
     hex(0x9aff6a),
     hex(0x6ac83a),
     hex(0x8a6a44),
     {{130, 110}, {400, 150}, {565, 300}, {310, 400}}},
    {"第二章 黄沙峡谷",
     hex(0xf4c878),
     hex(0xc98a48),
     hex(0xfff2d0),
     hex(0x9a6030),
     hex(0xf08a1a),
     hex(0xffc04a),
     hex(0xe8b064),
     hex(0x9a5a2a),
     {{560, 110}, {310, 160}, {140, 300}, {420, 410}}},
    {"第三章 冰封雪原",
     hex(0xeef8ff),
     hex(0x9ccbe8),
     hex(0x7ab4e0),
     hex(0x2e5a8a),
     hex(0x2a8ae8),
     hex(0x8ae8ff),
     hex(0xf4fbff),
     hex(0x6a9ac8),
     {{120, 140}, {330, 105}, {545, 225}, {360, 410}}},
    {"第四章 熔岩炼狱",
     hex(0x6a3030),
     hex(0x2e1418),
     hex(0xffa040),
     hex(0x3a0a08),
     hex(0xd8302a),
     hex(0xff6a3a),
     hex(0x4a3a40),
     hex(0x22181c),
     {{575, 130}, {355, 110}, {165, 255}, {420, 405}}},
};

// Layout y up to picture y down.
Vec onPage(Vec p) {
    // Only y flips, so a level at {130, 110} in the layout lands at {130, 450} in the picture.
    return {p.x, kPageH - p.y};
}

// Measures to the points themselves, not to the segments between them, so a curve passed in must
// be sampled densely. An empty list gives 1e9, which reads as "nothing nearby".
float distanceToPoints(Vec p, const std::vector<Vec>& points) {
    float best = 1e9f;
    for (const Vec& q : points) best = std::min(best, std::hypot(p.x - q.x, p.y - q.y));
    return best;
}

// The trail from below the page through the four levels to above it, as a smooth curve.
std::vector<Vec> trailPoints(const Chapter& chapter) {
    std::vector<Vec> knots;
    const Vec first = onPage(chapter.levels[0]), last = onPage(chapter.levels[3]);
    // The extra knots lie 40 pixels outside the page, straight below the first level and straight
    // above the last, so the trail's blunt ends are never seen.
    knots.push_back({first.x, kPageH + 40.f});
    for (const Vec& level : chapter.levels) knots.push_back(onPage(level));
    knots.push_back({last.x, -40.f});
    std::vector<Vec> points;
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        // Each segment runs from p1 to p2, with p0 and p3 only shaping its tangents. The first and
        // last segments have no outer neighbour, so the end knot is used twice there, which also
        // keeps the indexes in range.
        const Vec p0 = knots[i == 0 ? 0 : i - 1], p1 = knots[i], p2 = knots[i + 1];
        const Vec p3 = knots[i + 2 < knots.size() ? i + 2 : i + 1];
        // t stops at 23/24 because the next segment begins with the shared knot. Six knots make
        // five segments of 24 points, and the final knot added after the loop brings the total to
        // 121.
        for (int s = 0; s < 24; ++s) {
            const float t = s / 24.f, t2 = t * t, t3 = t2 * t;
            auto blend = [&](float a, float b, float c, float d) {
                // A Catmull-Rom blend: at t = 0 it reduces to b and at t = 1 to c, so the curve
                // passes exactly through every level instead of merely near it.
                return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                               (-a + 3 * b - 3 * c + d) * t3);
            };
            points.push_back({blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    points.push_back(knots.back());
    return points;
}

// Needs at least one point, since the first is read unconditionally.
Path pathThrough(const std::vector<Vec>& points) {
    Path path;
    path.moveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i].x, points[i].y);
    return path;
}

// A tree, rock, pine or lava pool of the chapter at (x, y), `size` across.
void decoration(Canvas& c, int chapter, float x, float y, float size, unsigned seed) {
    // The shapes are built from r around (x, y) with y pointing down, so y - r is the top. Only
    // the last case uses `seed`.
    const float r = size * 0.5f;
    switch (chapter) {
        case 0:
            c.fill(ellipse(x, y + r * 0.8f, r * 0.9f, r * 0.3f), hex(0x1a3a10, 0.3f));
            // The trunk comes before the crown, whose lower edge at y + 0.5r hides its upper part
            // and leaves 0.3r showing.
            inked(c, rect(x - r * 0.12f, y, r * 0.24f, r * 0.8f), solid(hex(0x7a4a22)), kThinInk);
            inked(c, circle(x, y - r * 0.2f, r * 0.7f), shade(hex(0x3a9a2a), {x - r * 0.3f, y - r * 0.5f}, r),
                  kInk);
            gloss(c, {x - r * 0.25f, y - r * 0.45f}, r * 0.25f, r * 0.15f, 0.35f);
            break;
        case 1:
            c.fill(ellipse(x, y + r * 0.5f, r, r * 0.3f), hex(0x5a3010, 0.3f));
            inked(c,
                  polygon({{x - r, y + r * 0.5f},
                           {x - r * 0.6f, y - r * 0.4f},
                           {x + r * 0.1f, y - r * 0.6f},
                           {x + r * 0.9f, y - r * 0.1f},
                           {x + r, y + r * 0.5f}}),
                  shade(hex(0xc07a3a), {x - r * 0.3f, y - r * 0.4f}, r * 1.4f), kInk);
            c.fill(line(x - r * 0.4f, y - r * 0.1f, x + r * 0.3f, y + r * 0.2f, 2.f), hex(0x6a3a1a, 0.6f));
            break;
        case 2:
            c.fill(ellipse(x, y + r, r * 0.8f, r * 0.25f), hex(0x2a4a6a, 0.25f));
            inked(c, polygon({{x, y - r}, {x + r * 0.7f, y + r}, {x - r * 0.7f, y + r}}),
                  shade(hex(0x2a7a6a), {x - r * 0.2f, y}, r * 1.2f), kInk);
            // At this height the tree is 0.28r wide to each side and the snow 0.3r, so the snow
            // slightly overlaps the slopes and leaves no green sliver.
            c.fill(polygon({{x, y - r}, {x + r * 0.3f, y - r * 0.2f}, {x - r * 0.3f, y - r * 0.2f}}),
                   hex(0xffffff, 0.95f));
            break;
        default: {
            inked(c, ellipse(x, y, r, r * 0.45f), shade(hex(0xff7a1a), {x, y}, r), Ink{hex(0x1a0806), 4.f});
            c.fill(ellipse(x - r * 0.2f, y - r * 0.08f, r * 0.4f, r * 0.14f), hex(0xfff0a0, 0.8f));
            for (int k = 0; k < 2; ++k) {
                // The bubbles stay within half a radius of the middle, inside the pool's edge.
                // Their own radius starts at 3 pixels and does not scale with the pool.
                const float bx = x + (hash01(k, 1, seed) - 0.5f) * r, by = y - r * 0.1f;
                c.fill(circle(bx, by, 3.f + 3.f * hash01(k, 2, seed)), hex(0xffd84a, 0.9f));
            }
            break;
        }
    }
}

// A chapter's map: mottled ground, its decorations away from the trail, the trail with its
// footprints, a vignette and the chapter's name on a ribbon.
Canvas chapterMap(int index) {
    const Chapter& ch = kChapters[index];
    Canvas c(kPageW, kPageH);
    // A seed fixed per chapter gives each map its own pattern and makes every run place things the
    // same way.
    const unsigned seed = 900u + static_cast<unsigned>(index);
    c.fillAll([&](float x, float y) {
        const float n = fractalNoise(x / 160.f, y / 160.f, 4, seed);
        const float fine = valueNoise(x / 18.f, y / 18.f, seed + 7);
        // The weight favours the light colour: with both noises at 0.5 it is 0.25 + 0.35 + 0.05 =
        // 0.65. With both at 1 it would reach 1.05, hence the clamp.
        return lerp(ch.groundDark, ch.groundLight, std::clamp(0.25f + 0.7f * n + 0.1f * fine, 0.f, 1.f));
    });
    if (index == 3) {
        // Glowing cracks in the rock.
        for (int k = 0; k < 9; ++k) {
            Path crack;
            float x = hash01(k, 1, seed) * kPageW, y = hash01(k, 2, seed) * kPageH;
            crack.moveTo(x, y);
            for (int s = 0; s < 5; ++s) {
                // The second hash argument separates the random streams: 1 and 2 give the start,
                // 10 to 14 the x steps and 20 to 24 the y steps. Subtracting 0.3 rather than 0.5
                // in y makes the cracks tend downwards, from -15 to +35 a step.
                x += (hash01(k, 10 + s, seed) - 0.5f) * 70.f;
                y += (hash01(k, 20 + s, seed) - 0.3f) * 50.f;
                crack.lineTo(x, y);
            }
            // The crack gets a canvas of its own because the glow is derived from a whole picture;
            // using the map would make the ground glow too. The thin bright core goes on
            // afterwards, over the halo.
            Canvas glowLine(kPageW, kPageH);
            glowLine.fill(crack.stroke(4.f), hex(0xff7a1a));
            c.draw(glow(glowLine, 6.f, hex(0xff4a0a), 1.2f), 0, 0, BlendMode::Screen);
            c.fill(crack.stroke(2.f), hex(0xffd070));
        }
    }

    const std::vector<Vec> trail = trailPoints(ch);
    // A copy, because decorations are added to it below while `trail` must stay the bare curve for
    // drawing the path and footprints.
    std::vector<Vec> avoid = trail;
    // Decorations, biggest first, kept off the trail and the levels.
    for (int k = 0; k < 60; ++k) {
        const Vec p{hash01(k, 3, seed) * kPageW, hash01(k, 4, seed) * kPageH};
        const float size = 34.f + 30.f * hash01(k, 5, seed);
        // The 40 pixels are counted from the decoration's rim to the trail's centre line, whose
        // widest stroke reaches 20. A decoration of size 50 therefore needs its centre 65 away.
        // Levels need no separate test because they are points of the trail. A rejected candidate
        // is dropped, not moved, so a map may hold fewer than 60.
        if (distanceToPoints(p, avoid) < size * 0.5f + 40.f) continue;
        if (p.x < 330 && p.y < 70) continue;  // the chapter ribbon
        // Adding k gives each lava pool its own bubbles.
        decoration(c, index, p.x, p.y, size, seed + k);
        // Keeps later decorations off this one as well. Only the newcomer's radius is counted, but
        // the 40 pixel margin exceeds the largest earlier radius of 32.
        avoid.push_back(p);
    }

    const Path path = pathThrough(trail);
    // Widest stroke first, each covering the middle of the last: a soft 40 pixel shadow, then an
    // edge that stays visible for 4 pixels on both sides of the 22 pixel trail.
    c.fill(path.stroke(40.f), faded(ch.trailEdge, 0.35f));
    c.fill(path.stroke(30.f), ch.trailEdge);
    c.fill(path.stroke(22.f), ch.trail);
    // Footprints every 30 pixels along the trail.
    float walked = 0.f;
    for (std::size_t i = 1; i < trail.size(); ++i) {
        const float step = std::hypot(trail[i].x - trail[i - 1].x, trail[i].y - trail[i - 1].y);
        walked += step;
        // A mark can only fall on a sampled point and the surplus is discarded, so 30 is the
        // smallest gap. With steps of 8 the fourth reaches 32 and places the mark.
        if (walked < 30.f) continue;
        walked = 0.f;
        c.fill(circle(trail[i].x, trail[i].y, 3.5f), faded(ch.trailEdge, 0.6f));
    }

    // Vignette.
    c.fill(rect(0, 0, kPageW, kPageH),
           radialGradient({kPageW * 0.5f, kPageH * 0.5f}, kPageW * 0.75f, kPageH * 0.75f,
                          Gradient({{0.6f, hex(0x000000, 0.f)}, {1.f, hex(0x000000, 0.35f)}})));

    // The chapter's name.
    Canvas name = lettering(ch.caption, 30.f, hex(0xffffff), lighter(ch.medal, 0.5f), 6.f, 2.f);
    Canvas ribbon = banner(name.width() + 90, 62, darker(ch.medal, 0.1f));
    c.draw(ribbon, 8, 8);
    c.draw(name, 8 + (ribbon.width() - name.width()) / 2, 8 + (ribbon.height() - name.height()) / 2);
    return c;
}

// The platform a level stands on.
Canvas platform(int index) {
    const Chapter& ch = kChapters[index];
    constexpr int w = 176, h = 84;
    Canvas c(w, h);
    // The side goes first so that the top ellipse covers its upper edge. Both span x from 12 to
    // 164 and so meet flush at the ends.
    inked(c, roundedRect(12, 26, w - 24.f, 44, 22),
          linearGradient({0, 26}, {0, 76}, Gradient({{0.f, ch.baseSide}, {1.f, darker(ch.baseSide, 0.4f)}})),
          kInk);
    inked(c, ellipse(w * 0.5f, 34, w * 0.5f - 12, 24), shade(ch.baseTop, {w * 0.4f, 24}, w * 0.5f), kInk);
    c.fill(outline(ellipse(w * 0.5f, 34, w * 0.5f - 24, 15), 3.f), faded(lighter(ch.baseTop, 0.5f), 0.6f));
    if (index == 0)
        for (int k = 0; k < 7; ++k) {
            const float x = 30 + k * 19.f;
            c.fill(polygon({{x - 5, 52}, {x, 40}, {x + 5, 52}}), hex(0x2a8a2a));
        }
    return c;
}

// A level's medallion, lit in the chapter's colour; the unlit one is slate, for a level not won.
Canvas medallion(Rgba face, Rgba rim, bool lit) {
    constexpr int s = 124;
    Canvas c(s, s);
    const float h = s * 0.5f;
    // Drawn before the discs so that the halo shows only around them.
    if (lit) c.draw(glow(s, faded(lighter(face, 0.4f), 0.5f)), 0, 0);
    inked(c, circle(h, h, 54), shade(rim, {h - 16, h - 20}, 70), kInk);
    inked(c, circle(h, h, 42), shade(face, {h - 12, h - 16}, 60), Ink{darker(rim, 0.5f), 3.f});
    for (int k = 0; k < 12; ++k) {
        const float a = kTwoPi * k / 12;
        // A radius of 48 puts the studs midway across the rim, between the face at 42 and the
        // outer edge at 54.
        c.fill(circle(h + std::cos(a) * 48, h + std::sin(a) * 48, 2.5f), faded(lighter(rim, 0.6f), 0.9f));
    }
    gloss(c, {h - 14, h - 20}, 22, 11, lit ? 0.6f : 0.25f);
    return c;
}

Canvas levelDigits() {
    // Ten equal cells in the order 0 to 9, so digit d starts at x = 28d: the 3 is centred on 98 in
    // the cell from 84 to 112. Whatever cuts the strip relies on this cell size and order.
    constexpr int cw = 28, chh = 46;
    Canvas c(cw * 10, chh);
    for (int i = 0; i < 10; ++i) {
        const Shape glyph = defaultFont().centredText(std::to_string(i), 42.f, cw * (i + 0.5f), 39.f).shape();
        // The dark outline goes down first, so the glyph's fill covers any of it that falls inside
        // the strokes and thin digits stay readable.
        c.fill(outline(glyph, 7.f), hex(0x2a1408));
        c.fill(glyph,
               linearGradient({0, 6}, {0, 40}, Gradient({{0.f, hex(0xffffff)}, {1.f, hex(0xffe07a)}})));
    }
    return c;
}

Canvas gradeStar(bool lit) {
    // Both states share the canvas size and star outline, so swapping one picture for the other
    // does not shift the star.
    constexpr int s = 48;
    Canvas c(s, s);
    if (lit) {
        inked(c, star(24, 26, 21, 10, 5), shade(hex(0xffd23a), {18, 16}, 28), kInk);
        gloss(c, {18, 17}, 6, 3.5f, 0.8f);
    } else {
        inked(c, star(24, 26, 21, 10, 5), solid(hex(0x4a3a48, 0.85f)), Ink{hex(0x1a1020), 3.f});
        c.fill(outline(star(24, 26, 15, 7, 5), 1.5f), hex(0x8a7a8a, 0.6f));
    }
    return c;
}

// A difficulty mark: a fiery star; `half` lights only its left half.
Canvas difficultyMark(bool half) {
    constexpr int s = 40;
    Canvas c(s, s);
    const Shape shape = star(20, 22, 18, 8, 5);
    inked(c, shape, solid(hex(0x6a5a5a)), Ink{hex(0x2a1a10), 3.f});
    // The lit star gets its own canvas so the mask cuts only that layer. The slate star beneath
    // stays whole and shows as the right half.
    Canvas lit(s, s);
    inked(lit, shape, shade(hex(0xff7a1a), {15, 14}, 24), Ink{hex(0x2a1a10), 3.f});
    gloss(lit, {15, 14}, 5, 3, 0.7f);
    // The star is centred on x = 20, so keeping 0 to 20 splits it exactly down the middle. A
    // change of canvas size or centre has to move this edge too.
    if (half) lit.maskWith(rect(0, 0, 20, s));
    c.draw(lit, 0, 0);
    return c;
}

Canvas rowStrip() {
    constexpr int w = 300, h = 58;
    Canvas c(w, h);
    c.fill(roundedRect(3, 3, w - 6.f, h - 6.f, 26), hex(0xfff8e0, 0.7f));
    c.fill(outline(roundedRect(3, 3, w - 6.f, h - 6.f, 26), 3.f), hex(0xb07a3a, 0.8f));
    return c;
}

// The dark stage behind the boss: a night sky lit from below.
Canvas bossWindow() {
    constexpr int w = 320, h = 350;
    Canvas c(w, h);
    c.fill(roundedRect(0, 0, w, h, 30),
           linearGradient({0, 0}, {0, static_cast<float>(h)},
                          Gradient({{0.f, hex(0x141a3a)}, {0.7f, hex(0x3a2a6a)}, {1.f, hex(0x6a3a6a)}})));
    Canvas light = glow(260, hex(0xffb07a, 0.45f));
    // Placed at y = 140, the 260 pixel glow runs past the bottom edge at 350, so its brightest
    // part sits low, behind the boss.
    c.draw(light, (w - 260) / 2, h - 210);
    for (int k = 0; k < 30; ++k)
        c.fill(circle(hash01(k, 1, 77) * w, hash01(k, 2, 77) * h * 0.6f, 0.8f + 1.5f * hash01(k, 3, 77)),
               hex(0xffffff, 0.4f + 0.5f * hash01(k, 4, 77)));
    // The first fill is already rounded, but the glow and stars are drawn without regard to the
    // corners; this trims them to the same shape.
    c.maskWith(roundedRect(0, 0, w, h, 30));
    return c;
}

Canvas bossWindowRim() {
    // 12 larger than bossWindow in both directions. Centred over it, the rim's line, 6 pixels in,
    // follows the window's edge and hides the seam.
    constexpr int w = 332, h = 362;
    Canvas c(w, h);
    c.fill(outline(roundedRect(6, 6, w - 12.f, h - 12.f, 32), 12.f), kPanelInk);
    // The same outline, narrower, so the dark line under it remains visible along both sides of
    // the gold.
    c.fill(outline(roundedRect(6, 6, w - 12.f, h - 12.f, 32), 7.f),
           linearGradient({0, 0}, {0, static_cast<float>(h)},
                          Gradient({{0.f, hex(0xffe07a)}, {1.f, hex(0xc8862a)}})));
    return c;
}

// The frame around the map pages.
Canvas mapFrame() {
    constexpr int w = 708, h = 588;
    Canvas c(w, h);
    c.fill(roundedRect(0, 6, w, h - 6.f, 26), hex(0x000000, 0.35f));
    // A filled plate, not a hollow frame: a map page has to be drawn above it, leaving a border.
    // The shadow reaches 8 pixels below the plate.
    inked(c, roundedRect(4, 2, w - 8.f, h - 10.f, 24),
          linearGradient({0, 0}, {0, static_cast<float>(h)},
                         Gradient({{0.f, hex(0xffe9a0)}, {0.5f, hex(0xd8a040)}, {1.f, hex(0x9a6020)}})),
          kPanelLine);
    return c;
}

// The screen behind everything: an evening sky over the clouds.
Canvas backdrop() {
    constexpr int w = 720, h = 1280;
    Canvas c(w, h);
    c.fillAll(linearGradient(
        {0, 0}, {0, static_cast<float>(h)},
        Gradient(
            {{0.f, hex(0x1a1a4a)}, {0.45f, hex(0x3a3a8a)}, {0.8f, hex(0x8a5aa0)}, {1.f, hex(0xf0a07a)}})));
    for (int k = 0; k < 70; ++k)
        c.fill(circle(hash01(k, 1, 31) * w, hash01(k, 2, 31) * h * 0.5f, 0.8f + 1.8f * hash01(k, 3, 31)),
               hex(0xffffff, 0.3f + 0.6f * hash01(k, 4, 31)));
    for (int k = 0; k < 14; ++k) {
        // Some clouds are centred below the picture's end at 1280 and get cropped, so the bank
        // does not stop short of the bottom edge. Their low opacity lets overlaps build up into
        // denser cloud.
        const float x = hash01(k, 5, 31) * w, y = 700.f + hash01(k, 6, 31) * 600.f;
        const float r = 90.f + 80.f * hash01(k, 7, 31);
        c.fill(ellipse(x, y, r, r * 0.4f), hex(0xffe0f0, 0.12f + 0.1f * hash01(k, 8, 31)));
    }
    return c;
}

// A pack button: its picture with the pack's name underneath.
Canvas packButton(const Canvas& picture, const std::string& name, Rgba colour) {
    constexpr int s = 160;
    Canvas c(s, s);
    c.draw(glow(s, faded(colour, 0.55f)), 0, -10);
    c.draw(picture, (s - picture.width()) / 2, 8);
    Canvas word = lettering(name, 28.f, hex(0xffffff), lighter(colour, 0.5f), 6.f, 1.f);
    // The name is placed from the bottom edge and drawn last, so it stays readable over a tall
    // picture. A name wider than 160 would get a negative x and lose both ends.
    c.draw(word, (s - word.width()) / 2, s - word.height() - 2);
    return c;
}

Canvas scaled(const Canvas& src, float k) {
    // Fractions are cut off: a picture 111 wide at 0.5 becomes 55. A factor small enough to bring
    // a side below 1 would leave an empty canvas.
    Canvas c(static_cast<int>(src.width() * k), static_cast<int>(src.height() * k));
    c.drawTransformed(src, Affine::scaling(k, k));
    return c;
}

// The large pack: a treasure chest spilling gold.
Canvas treasureChest() {
    constexpr int w = 130, h = 110;
    Canvas c(w, h);
    c.draw(glow(110, hex(0xfff0a0, 0.7f)), 10, -20);
    // Coins come before the chest so that its body, starting at y = 44, hides their lower edges.
    // They alternate between y = 40 and 34, which makes the heap uneven.
    for (int k = 0; k < 6; ++k)
        inked(c, circle(30 + k * 14.f, 40 - (k % 2) * 6.f, 10), shade(hex(0xffc41a), {26.f + k * 14, 34}, 14),
              kThinInk);
    inked(c, roundedRect(12, 44, 106, 60, 10), shade(hex(0x9a4a1a), {40, 54}, 90), kPanelLine);
    inked(c, rect(12, 44, 106, 14), solid(hex(0xffc41a)), kThinInk);
    inked(c, rect(58, 44, 14, 60), solid(hex(0xffc41a)), kThinInk);
    inked(c, roundedRect(55, 58, 20, 22, 5), solid(hex(0xfff0a0)), kThinInk);
    gloss(c, {36, 66}, 14, 6, 0.4f);
    return c;
}

Canvas levelRing(Rgba colour) {
    constexpr int s = 190;
    // The glow itself serves as the canvas. The 95s below are half of its 190, so they must change
    // with `s`.
    Canvas c = glow(s, faded(colour, 0.6f));
    c.fill(outline(circle(95, 95, 74), 7.f), faded(lighter(colour, 0.3f), 0.9f));
    c.fill(outline(circle(95, 95, 82), 2.5f), hex(0xffffff, 0.7f));
    for (int k = 0; k < 4; ++k) {
        // The 0.4 radian turn, about 23 degrees, keeps the four sparkles off the axes. Their
        // radius of 78 lies midway between the two rings at 74 and 82.
        const float a = kTwoPi * k / 4 + 0.4f;
        c.fill(star(95 + std::cos(a) * 78, 95 + std::sin(a) * 78, 10, 2.5f, 4), hex(0xffffff));
    }
    return c;
}

// The tip reaches 0.5 of the size from cx but the back only 0.35, which keeps the triangle's
// weight near the button's middle. For (45, 45, 38) the tip is at x = 26 and the back at 58.3.
Shape leftArrow(float cx, float cy, float size) {
    return polygon({{cx - size * 0.5f, cy},
                    {cx + size * 0.35f, cy - size * 0.5f},
                    {cx + size * 0.35f, cy + size * 0.5f}});
}

Shape rightArrow(float cx, float cy, float size) {
    return polygon({{cx + size * 0.5f, cy},
                    {cx - size * 0.35f, cy - size * 0.5f},
                    {cx - size * 0.35f, cy + size * 0.5f}});
}

// The sparks rising from the chosen level's platform; the screen shows them five times larger.
ParticleEmitter risingSparks() {
    // Fields not set here keep the emitter's defaults.
    ParticleEmitter e;
    e.maxParticles = 24;
    e.particleLifespan = 1.2f, e.particleLifespanVariance = 0.4f;
    e.angle = 90.f, e.angleVariance = 25.f;
    // Speed and gravity both point up, so a spark gathers pace. Over the mean life of 1.2 it
    // climbs about 9 * 1.2 + 0.5 * 4 * 1.44 = 13.7 units, some 68 on screen after the enlargement.
    e.speed = 9.f, e.speedVariance = 4.f;
    e.gravityy = 4.f;
    e.startParticleSize = 5.f, e.startParticleSizeVariance = 2.f;
    e.finishParticleSize = 1.5f;
    e.rotationEndVariance = 180.f;
    e.startColor = {1.f, 0.9f, 0.5f, 1.f};
    e.startColorVariance = {0.f, 0.1f, 0.2f, 0.f};
    e.finishColor = {1.f, 1.f, 1.f, 0.f};
    e.sourcePositionVariancex = 14.f, e.sourcePositionVariancey = 2.f;
    // Additive blending weighted by alpha: overlapping sparks brighten each other, and the finish
    // alpha of 0 lets each fade out instead of vanishing at once.
    e.blendFuncSource = kBlendSrcAlpha, e.blendFuncDestination = kBlendOne;
    // A bare file name, so the picture must sit beside the plist; main writes both to the same
    // folder under this name.
    e.textureFileName = "spark.png";
    return e;
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        // Tested before anything is saved, because the maps, digits, title and buttons all need
        // lettering. Without a font no picture is written, rather than a set with blank labels.
        if (!defaultFont().loaded()) return out.fail("no font for the level selection's lettering");
        const std::string dir = "ccsRes/resLevelOption/";
        savePng(out, dir + "bg.png", backdrop());
        savePng(out, dir + "titleBg.png", banner(480, 100, hex(0x3a7ae8)));
        savePng(out, dir + "title.png", title("选择关卡"));
        savePng(out, dir + "btnBack.png",
                roundButton(hex(0xff9a1a), leftArrow(45, 45, 38), hex(0xffffff), 90));
        savePng(out, dir + "btnLeftPage.png",
                roundButton(hex(0x3ac0ff), leftArrow(40, 40, 32), hex(0xffffff), 80));
        savePng(out, dir + "btnRightPage.png",
                roundButton(hex(0x3ac0ff), rightArrow(40, 40, 32), hex(0xffffff), 80));
        savePng(out, dir + "mapFrame.png", mapFrame());
        for (int i = 0; i < 4; ++i) {
            // File names count from 1 while the table counts from 0, so kChapters[0] becomes
            // page1.png.
            const std::string n = std::to_string(i + 1);
            savePng(out, dir + "page" + n + ".png", chapterMap(i));
            savePng(out, dir + "base" + n + ".png", platform(i));
            savePng(out, dir + "btnLevel" + n + ".png", medallion(kChapters[i].medal, hex(0xffc83a), true));
            // The rings go to roleImg, not to `dir` like the rest of the chapter's pictures.
            savePng(out, "roleImg/imgLevelFlash" + n + ".png", levelRing(kChapters[i].ring));
        }
        // One unlit medallion serves all four chapters, as it uses none of their colours.
        savePng(out, dir + "btnLevelDim.png", medallion(hex(0x5a6a8a), hex(0xa8b0c0), false));
        savePng(out, dir + "numLevel.png", levelDigits());
        savePng(out, dir + "starLit.png", gradeStar(true));
        savePng(out, dir + "starDim.png", gradeStar(false));
        // The argument means "half", so false gives the fully lit mark.
        savePng(out, dir + "markLit.png", difficultyMark(false));
        savePng(out, dir + "markHalf.png", difficultyMark(true));
        savePng(out, dir + "rowBg.png", rowStrip());
        savePng(out, dir + "bossPanel.png", parchment(240, 240));
        savePng(out, dir + "bossBanner.png", banner(440, 84, hex(0xc8302a)));
        savePng(out, dir + "bossWindow.png", bossWindow());
        savePng(out, dir + "bossWindowRim.png", bossWindowRim());
        savePng(out, dir + "btnStart.png", pillButton("开始游戏", hex(0x3ac04a), 330, 110, kPanelLine));
        savePng(out, dir + "btnNewPack.png", packButton(scaled(giftBox(), 0.6f), "超值礼包", hex(0xc040ff)));
        savePng(out, dir + "btnThPack.png", packButton(treasureChest(), "土豪礼包", hex(0xffb01a)));

        const std::string sparks = "particla/LevelOption/";
        savePng(out, sparks + "spark.png", sparkle(32));
        saveParticles(out, sparks + "test1.plist", risingSparks());
    });
}
