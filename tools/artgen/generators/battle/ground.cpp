// The four ground pictures the battle scrolls over (920 x 1280, seamless from bottom to top)
// and the five clouds that drift across them.
//
// Levels 1 to 4 fly over farmland with a river, 5 to 8 over a desert canyon, 9 to 12 over a
// sea of islands, 13 to 16 over a metal fortress. The ground stays soft and a little muted so
// that planes and bullets stand out. Everything repeats with the picture's height: noise is
// blended with itself one height away, curves are sums of whole sine periods, and every prop is
// drawn again one height above or below when it crosses an edge.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "BattleArt.h"
#include "artkit/Noise.h"
#include "artkit/Save.h"

using namespace battleart;

namespace {

// 100 points wider than the screen on each side, so the screen shake never shows an edge.
constexpr int kW = 920, kH = 1280;

// Fractal noise that repeats every kH in y.
float loopNoise(float x, float y, float scale, int octaves, unsigned seed) {
    // The noise is read at y and again one picture height away, and the weights move from the
    // first reading to the second. At y = 0 only the first counts, and at y = kH only the second,
    // which by then is also read at 0, so both ends agree. This holds for y between 0 and kH; a
    // caller outside that range has to fold y back first.
    float t = y / kH;
    float a = fractalNoise(x / scale, y / scale, octaves, seed);
    float b = fractalNoise(x / scale, (y - kH) / scale, octaves, seed);
    float n = a * (1.f - t) + b * t;
    // Blending two fields flattens the middle; stretch it back.
    float spread = std::sqrt((1.f - t) * (1.f - t) + t * t);
    // Halfway down, spread is about 0.707, so a blend of 0.6 moves out to about 0.64; at both ends
    // it is 1 and nothing changes. The stretch can overshoot 0 or 1, hence the clamp.
    return std::clamp(0.5f + (n - 0.5f) / spread, 0.f, 1.f);
}

// A curve down the picture: x as a sum of whole periods of y.
float wave(float y, float centre, float a1, float a2, float phase) {
    // One and two full turns over kH bring x back to where it began, so y values beyond the
    // picture are valid too. A centre of 470 with amplitudes 90 and 40 keeps x between 340 and
    // 600.
    float u = y / kH * kTwoPi;
    return centre + a1 * std::sin(u + phase) + a2 * std::sin(2.f * u + phase * 1.7f);
}

// Draws a prop at y and again one picture height away when it reaches over an edge.
void wrapped(float y, float reach, const std::function<void(float)>& draw) {
    // The callback must place everything from the y it is given, not from the original one. With y
    // = 20 and reach 60 it runs at 20 and at 1300. A reach smaller than the prop's real extent,
    // shadow included, would leave a piece missing at the opposite edge.
    draw(y);
    if (y - reach < 0) draw(y + kH);
    if (y + reach > kH) draw(y - kH);
}

// The clamp lets callers use a raw expression as a threshold: (m - 0.55) * 1.5 leaves colour a
// untouched up to m = 0.55 and mixes in 30 percent of b at m = 0.75.
Rgba mix(Rgba a, Rgba b, float t) {
    return lerp(a, b, std::clamp(t, 0.f, 1.f));
}

// A band along a wave: every pixel within halfWidth of the curve.
Shape band(float centre, float a1, float a2, float phase, float halfWidth) {
    std::vector<Vec> left, right;
    // The run goes 40 points past both ends, so the polygon's closing edges, and an outline
    // stroked along them, fall outside the picture.
    for (int y = -40; y <= kH + 40; y += 8) {
        float x = wave(static_cast<float>(y), centre, a1, a2, phase);
        // The width swings between 0.7 and 1.0 of halfWidth, measured sideways, in three whole
        // periods so that it loops as well. Bands with the same curve arguments and different
        // half-widths therefore nest evenly, which the river banks and conduits depend on.
        float w = halfWidth * (0.85f + 0.15f * std::sin(y / static_cast<float>(kH) * kTwoPi * 3.f + phase));
        left.push_back({x - w, static_cast<float>(y)});
        right.push_back({x + w, static_cast<float>(y)});
    }
    // The right side is appended from bottom to top, so the outline goes down one side and back up
    // the other without crossing itself.
    for (auto it = right.rbegin(); it != right.rend(); ++it) left.push_back(*it);
    return polygon(left);
}

// The shadow goes down first, to the lower right, to match the highlight at the upper left. It
// reaches 1.2 r below y, which sets the least reach a caller can give to wrapped().
void tree(Canvas& c, float x, float y, float r, Rgba leaf) {
    c.fill(ellipse(x + r * 0.35f, y + r * 0.4f, r, r * 0.8f), hex(0x102010, 0.35f));
    inked(c, circle(x, y, r), shade(leaf, {x - r * 0.35f, y - r * 0.4f}, r * 1.4f),
          Ink{hex(0x14240f, 0.8f), 2.f});
    c.fill(circle(x - r * 0.3f, y - r * 0.35f, r * 0.3f), faded(lighter(leaf, 0.4f), 0.6f));
}

// x and y are the centre of the walls, which measure s by 0.7 s. For s = 26 that is 26 by 18.2,
// and the shadow ends about 14 below y.
void house(Canvas& c, float x, float y, float s, Rgba roof) {
    c.fill(rect(x - s * 0.5f + 4, y - s * 0.35f + 5, s, s * 0.7f), hex(0x000000, 0.3f));
    inked(c, rect(x - s * 0.5f, y - s * 0.35f, s, s * 0.7f), solid(hex(0xefe4cc)),
          Ink{hex(0x2a1a10, 0.8f), 2.f});
    // The roof covers the upper half of the walls and overhangs them by 0.05 s on each side, so
    // the lower half stays visible as the front.
    c.fill(polygon({{x - s * 0.55f, y - s * 0.35f},
                    {x + s * 0.55f, y - s * 0.35f},
                    {x + s * 0.55f, y},
                    {x - s * 0.55f, y}}),
           roof);
    c.fill(line(x - s * 0.55f, y - s * 0.02f, x + s * 0.55f, y - s * 0.02f, 2.f), darker(roof, 0.4f));
}

Canvas farmland() {
    Canvas c(kW, kH);
    Rgba grass = hex(0x6aa848), dark = hex(0x4a8a3a), pale = hex(0x9ac060);
    c.fillAll([&](float x, float y) {
        float n = loopNoise(x, y, 180.f, 5, 101);
        float m = loopNoise(x, y, 40.f, 3, 102);
        // The grass colour is already pure at n of about 0.71, so the dark tone is left for the
        // low parts of the noise; the finer noise adds pale patches only above 0.55.
        return mix(mix(dark, grass, n * 1.4f), pale, (m - 0.55f) * 1.5f);
    });
    // Patchwork fields on a tilted grid, in a few crop colours.
    const Rgba crops[] = {hex(0xc8b860), hex(0x8ab848), hex(0xa88a50), hex(0x7aa040), hex(0xd0c878)};
    // Eight rows of 160 add up to kH exactly, so the grid's spacing carries on across the seam.
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 5; ++col) {
            if (hash01(row, col, 7) < 0.45f) continue;
            float fx = 40 + col * 150 + 30 * hash01(row, col, 8), fy = row * 160.f + 40 * hash01(row, col, 9);
            float w = 90 + 50 * hash01(row, col, 10), h = 80 + 50 * hash01(row, col, 11);
            // The remainder guards the index: a hash of exactly 1 would give 5, one past the last
            // crop, and wraps to 0.
            Rgba crop = crops[static_cast<int>(hash01(row, col, 12) * 5) % 5];
            // fy is the top of the field and the callback works from its centre. The full height h
            // serves as reach, twice what the upright field needs, which leaves room for the
            // corners that the tilt pushes out.
            wrapped(fy + h * 0.5f, h, [&](float cy) {
                // The rectangle is built around the origin, so it turns about its own centre
                // before it is moved into place. The furrows below use the same transform to stay
                // aligned with it.
                Shape field = transformed(rect(-w * 0.5f, -h * 0.5f, w, h),
                                          Affine::translation(fx, cy).after(Affine::rotation(-8.f)));
                c.fill(field, faded(crop, 0.85f));
                for (int k = 1; k < 6; ++k) {
                    // Five furrows split the height into six strips; with h = 90 they lie at -30,
                    // -15, 0, 15 and 30 from the centre.
                    float ly = -h * 0.5f + h * k / 6.f;
                    c.fill(transformed(line(-w * 0.45f, ly, w * 0.45f, ly, 1.5f),
                                       Affine::translation(fx, cy).after(Affine::rotation(-8.f))),
                           faded(darker(crop, 0.25f), 0.5f));
                }
                c.fill(outline(field, 2.f), hex(0x4a6a2a, 0.6f));
            });
        }
    }
    // A dirt road and the river with sandy banks.
    c.fill(band(180, 60, 25, 1.3f, 11), hex(0xc8a870));
    c.fill(outline(band(180, 60, 25, 1.3f, 11), 2.f), hex(0x8a6a40, 0.6f));
    // The sand is painted first and the narrower water over it along the same curve, which leaves
    // a bank of 8.4 to 12 points on each side. Both also hide the fields they cross, so they must
    // come after them.
    c.fill(band(470, 90, 40, 0.4f, 48), hex(0xd8c890));
    Shape water = band(470, 90, 40, 0.4f, 36);
    c.fill(water, [&](float x, float y) {
        float n = loopNoise(x, y, 30.f, 3, 103);
        return mix(hex(0x2a7ac8), hex(0x6ac0f0), n);
    });
    c.fill(outline(water, 3.f), hex(0xe8f4ff, 0.5f));
    // Orchards, copses and farmhouses.
    for (int i = 0; i < 90; ++i) {
        float x = kW * hash01(i, 1, 13), y = kH * hash01(i, 2, 13);
        // These numbers repeat the river's curve and have to change with it. The bank is at most
        // 48 from the centre line, so 60 keeps the first trunk of each clump off the sand.
        if (std::fabs(x - wave(y, 470, 90, 40, 0.4f)) < 60) continue;
        float r = 9 + 9 * hash01(i, 3, 13);
        Rgba leaf = mix(hex(0x2a7a2a), hex(0x5aa03a), hash01(i, 4, 13));
        // The second tree of a clump hangs lower, down to about 1.56 r below cy, which the reach
        // of 2 r includes.
        wrapped(y, r * 2, [&](float cy) {
            tree(c, x, cy, r, leaf);
            if (hash01(i, 5, 13) < 0.5f) tree(c, x + r * 1.3f, cy + r * 0.6f, r * 0.8f, leaf);
        });
    }
    for (int i = 0; i < 9; ++i) {
        float x = kW * hash01(i, 1, 14), y = kH * hash01(i, 2, 14);
        // The wider margin makes room for the roof, which sticks out about 14 from the centre: 48
        // + 14 = 62, below 70.
        if (std::fabs(x - wave(y, 470, 90, 40, 0.4f)) < 70) continue;
        wrapped(y, 30, [&](float cy) {
            house(c, x, cy, 26, hash01(i, 3, 14) < 0.5f ? hex(0xc8443a) : hex(0x3a6ac8));
        });
    }
    return c;
}

Canvas canyon() {
    Canvas c(kW, kH);
    Rgba sand = hex(0xe0b878), shadow = hex(0xb88a58), rock = hex(0xb0603a);
    c.fillAll([&](float x, float y) {
        // The ridged noise is blended over one height with the same weights as in loopNoise, but
        // without the stretch afterwards.
        float dunes = ridgedNoise(x / 160.f, y / 160.f, 3, 201) * (1.f - y / kH) +
                      ridgedNoise(x / 160.f, (y - kH) / 160.f, 3, 201) * (y / kH);
        float n = loopNoise(x, y, 60.f, 4, 202);
        return mix(mix(shadow, sand, 0.4f + dunes * 0.6f), lighter(sand, 0.2f), (n - 0.5f) * 1.2f);
    });
    // Canyon walls on both sides: layered red rock with a lit rim.
    for (float dir : {-1.f, 1.f}) {
        // The base line is 70 in from either side. Minus dir turns the inset towards the middle on
        // both: the left layers are centred on 70, 96 and 122, the right ones on 850, 824 and 798.
        float base = dir < 0 ? 70.f : kW - 70.f;
        for (int layer = 0; layer < 3; ++layer) {
            float inset = layer * 26.f;
            std::vector<Vec> pts;
            float edgeX = dir < 0 ? -10.f : kW + 10.f;
            pts.push_back({edgeX, -40});
            for (int y = -40; y <= kH + 40; y += 10) {
                float x = wave(static_cast<float>(y), base - dir * inset, 40, 18,
                               2.1f + layer + (dir > 0 ? 1.f : 0.f));
                // The roughness moves the wall up to 14 towards its own side of the picture. The
                // remainder folds y into the range loopNoise needs: -40 becomes 1240 and kH + 40
                // becomes 40, so the overhanging ends match the opposite edge.
                x += dir * 14.f * loopNoise(0, static_cast<float>((y + kH) % kH), 50.f, 2, 203 + layer);
                pts.push_back({x, static_cast<float>(y)});
            }
            pts.push_back({edgeX, static_cast<float>(kH + 40)});
            Shape wall = polygon(pts);
            Rgba tone = mix(darker(rock, 0.3f), lighter(rock, 0.15f), layer / 2.f);
            c.fill(wall, [&](float x, float y) {
                // Nine whole periods give rock bands about 142 high that still loop; the x term
                // tilts them. A count that is not whole would show a break at the seam.
                float stripes = 0.5f + 0.5f * std::sin(y / kH * kTwoPi * 9.f + x * 0.05f);
                return mix(tone, darker(tone, 0.25f), stripes * 0.4f * loopNoise(x, y, 25.f, 2, 204));
            });
            c.fill(outline(wall, 2.5f), faded(lighter(rock, 0.4f), 0.7f));
        }
    }
    // A dry riverbed and a few oases.
    Shape bed = band(360, 70, 30, 2.6f, 26);
    c.fill(bed, faded(hex(0xa07848), 0.55f));
    c.fill(outline(bed, 2.f), hex(0x8a6038, 0.5f));
    for (int i = 0; i < 3; ++i) {
        // The oases follow the riverbed, so the curve arguments must equal those of the bed above.
        // They lie at y = 128, 555 and 981, up to 30 to either side of its centre line.
        float x = wave(kH * (i + 0.3f) / 3.f, 360, 70, 30, 2.6f) + 60 * (hash01(i, 1, 205) - 0.5f);
        float y = kH * (i + 0.3f) / 3.f;
        wrapped(y, 60, [&](float cy) {
            c.fill(ellipse(x, cy, 44, 28), hex(0xd8c890));
            c.fill(ellipse(x, cy, 34, 20), [&](float px, float py) {
                return mix(hex(0x2aa0b8), hex(0x7ae0e8), loopNoise(px, py, 12.f, 2, 206));
            });
            // Steps of 1.3 radians spread five trees almost evenly round the pool, just outside
            // the sand's edge.
            for (int k = 0; k < 5; ++k)
                tree(c, x + 46 * std::cos(k * 1.3f), cy + 30 * std::sin(k * 1.3f), 9, hex(0x4a9a3a));
        });
    }
    // Boulders and cacti.
    for (int i = 0; i < 40; ++i) {
        // The margin of 130 on each side keeps the props mostly clear of the canyon walls.
        float x = 130 + (kW - 260) * hash01(i, 1, 207), y = kH * hash01(i, 2, 207);
        float r = 5 + 9 * hash01(i, 3, 207);
        wrapped(y, r * 2, [&](float cy) {
            c.fill(ellipse(x + r * 0.4f, cy + r * 0.4f, r, r * 0.7f), hex(0x5a3a20, 0.35f));
            if (hash01(i, 4, 207) < 0.6f) {
                inked(c, ellipse(x, cy, r, r * 0.8f),
                      shade(hex(0xa8704a), {x - r * 0.3f, cy - r * 0.3f}, r * 1.5f),
                      Ink{hex(0x3a2010, 0.7f), 1.5f});
            } else {
                inked(c, star(x, cy, r * 0.9f, r * 0.35f, 5), solid(hex(0x4a8a3a)),
                      Ink{hex(0x1a3010, 0.8f), 1.5f});
            }
        });
    }
    return c;
}

Canvas islands() {
    Canvas c(kW, kH);
    c.fillAll([&](float x, float y) {
        float n = loopNoise(x, y, 200.f, 5, 301);
        float ripple = loopNoise(x, y, 18.f, 2, 302);
        Rgba water = mix(hex(0x145a9a), hex(0x2a8ac8), n);
        // Only ripples above 0.6 brighten the water, so the light flecks stay sparse.
        return mix(water, hex(0x5ab0e0), (ripple - 0.6f) * 1.5f);
    });
    // Islands: shallows, beach, jungle, a hill on the big ones.
    struct Isle {
        float x, y, r;
    } isles[] = {{140, 200, 90},  {580, 520, 70}, {210, 860, 110},
                 {620, 1130, 60}, {470, 60, 40},  {90, 600, 35}};
    for (int i = 0; i < 6; ++i) {
        const Isle& is = isles[i];
        wrapped(is.y, is.r * 1.6f, [&](float cy) {
            auto blob = [&](float grow) {
                std::vector<Vec> pts;
                for (int k = 0; k < 48; ++k) {
                    float a = k / 48.f * kTwoPi;
                    // The noise is sampled on a circle, so the coast closes without a jump at the
                    // full turn. Moving that circle by 7 per island, more than its width of 4,
                    // gives each its own shape. grow changes only the size, so shallows, beach and
                    // jungle follow the same coast.
                    float rr = (is.r + grow) * (0.75f + 0.35f * valueNoise(std::cos(a) * 2.f + i * 7,
                                                                           std::sin(a) * 2.f, 303));
                    pts.push_back({is.x + std::cos(a) * rr, cy + std::sin(a) * rr * 0.8f});
                }
                return polygon(pts);
            };
            c.fill(blob(34), faded(hex(0x4ad0d8), 0.55f));
            c.fill(blob(14), hex(0xf0dca0));
            Shape jungle = blob(0);
            c.fill(jungle, [&](float x, float y) {
                return mix(hex(0x2a7a2a), hex(0x6ab040), loopNoise(x, y, 20.f, 3, 304));
            });
            c.fill(outline(blob(14), 2.f), hex(0xffffff, 0.55f));
            for (int k = 0; k < static_cast<int>(is.r / 6); ++k) {
                // The square root spreads the trees evenly over the area instead of crowding them
                // in the middle. The limit of 0.7 r stays under the coast's smallest factor of
                // 0.75, which keeps the trunks on the jungle.
                float a = hash01(i, k, 305) * kTwoPi, d = is.r * 0.7f * std::sqrt(hash01(i, k, 306));
                tree(c, is.x + std::cos(a) * d, cy + std::sin(a) * d * 0.8f, 7 + 5 * hash01(i, k, 307),
                     hex(0x3a8a2a));
            }
            // Only the islands of radius 90 and 110 pass. The hill is drawn after the trees and
            // covers those near the centre.
            if (is.r > 80) {
                c.fill(ellipse(is.x + 8, cy + 10, is.r * 0.35f, is.r * 0.25f), hex(0x1a3a10, 0.3f));
                inked(c, ellipse(is.x, cy, is.r * 0.32f, is.r * 0.24f),
                      shade(hex(0x8a7a50), {is.x - 10, cy - 10}, is.r * 0.4f), Ink{hex(0x2a2010, 0.6f), 2.f});
            }
        });
    }
    // White caps and a few boats with wakes.
    for (int i = 0; i < 120; ++i) {
        float x = kW * hash01(i, 1, 308), y = kH * hash01(i, 2, 308);
        wrapped(y, 10, [&](float cy) {
            c.fill(ellipse(x, cy, 5 + 5 * hash01(i, 3, 308), 1.5f), hex(0xffffff, 0.35f));
        });
    }
    for (int i = 0; i < 4; ++i) {
        float x = 100 + 520 * hash01(i, 1, 309), y = kH * (i + 0.6f) / 4.f;
        wrapped(y, 60, [&](float cy) {
            // The wake opens downwards, so the boats head up the picture. It is drawn before the
            // hull, which hides its tip, and its length of 60 sets the reach.
            c.fill(polygon({{x, cy + 8}, {x - 16, cy + 60}, {x + 16, cy + 60}}), hex(0xffffff, 0.3f));
            inked(c, ellipse(x, cy, 6, 14), solid(hex(0xf0e8d8)), Ink{hex(0x2a2020, 0.8f), 1.5f});
            c.fill(rect(x - 3, cy - 4, 6, 8), hex(0xc84a3a));
        });
    }
    return c;
}

Canvas fortress() {
    Canvas c(kW, kH);
    Rgba steel = hex(0x4a5468), deep = hex(0x2a3040);
    c.fillAll([&](float x, float y) {
        float n = loopNoise(x, y, 120.f, 4, 401);
        float grime = loopNoise(x, y, 14.f, 2, 402);
        return mix(mix(deep, steel, n), darker(steel, 0.3f), (grime - 0.5f) * 0.8f);
    });
    // Plates on a grid with seams and rivets; some raised, some sunk.
    const int cell = 80;
    // The cell size must divide kH: 1280 / 80 is 16 full rows, so the grid loops without
    // wrapped(). The width need not fit, and the twelfth column simply runs off the right edge.
    for (int gy = 0; gy < kH / cell; ++gy) {
        for (int gx = 0; gx * cell < kW; ++gx) {
            float x = gx * cell, y = gy * cell;
            // Below 0.25 a plate is lighter, from there to 0.55 darker, and above that the cell
            // keeps the bare ground with just its rivets and seams.
            float h = hash01(gx, gy, 403);
            if (h < 0.55f) {
                c.fill(rect(x + 3, y + 3, cell - 6, cell - 6),
                       faded(h < 0.25f ? lighter(steel, 0.15f) : darker(steel, 0.2f), 0.7f));
                c.fill(rect(x + 3, y + 3, cell - 6, 3), hex(0xffffff, 0.12f));
                c.fill(rect(x + 3, y + cell - 6, cell - 6, 3), hex(0x000000, 0.25f));
            }
            for (float rx : {8.f, cell - 8.f})
                for (float ry : {8.f, cell - 8.f}) c.fill(circle(x + rx, y + ry, 2.f), hex(0x9aa4b8, 0.7f));
            // Each cell draws only its top and left seam; the next cell supplies the others, and
            // at the bottom the repeated picture does.
            c.fill(rect(x, y, cell, 1.5f), hex(0x141820, 0.7f));
            c.fill(rect(x, y, 1.5f, cell), hex(0x141820, 0.7f));
        }
    }
    // Two glowing conduits and hangar pads with landing lights.
    for (float centre : {150.f, 560.f}) {
        Shape duct = band(centre, 30, 0, centre * 0.01f, 14);
        c.fill(duct, hex(0x1a2030));
        // The light has its own canvas because the blur works on a whole canvas and would smear
        // the ground as well. Adding it brightens the duct and its surroundings, and the thin core
        // is drawn last to stay sharp.
        Canvas light(kW, kH);
        light.fill(band(centre, 30, 0, centre * 0.01f, 4), hex(0x3ae0ff));
        gaussianBlur(light, 5.f);
        c.draw(light, 0, 0, BlendMode::Additive);
        c.fill(band(centre, 30, 0, centre * 0.01f, 2), hex(0xc8faff));
    }
    for (int i = 0; i < 4; ++i) {
        float x = 250 + 220 * hash01(i, 1, 404), y = kH * (i + 0.5f) / 4.f;
        wrapped(y, 80, [&](float cy) {
            c.fill(circle(x + 6, cy + 8, 62), hex(0x000000, 0.35f));
            inked(c, circle(x, cy, 60), metal(x - 60, x + 60, hex(0x6a7488)), Ink{hex(0x10141c, 0.9f), 3.f});
            c.fill(outline(circle(x, cy, 44), 5.f), hex(0xe8c03a, 0.8f));
            c.fill(rect(x - 22, cy - 4, 44, 8), hex(0xe8c03a, 0.8f));
            c.fill(rect(x - 4, cy - 22, 8, 44), hex(0xe8c03a, 0.8f));
            Canvas lamps(kW, kH);
            for (int k = 0; k < 8; ++k) {
                float a = k / 8.f * kTwoPi;
                // The lamps sit at radius 54, between the yellow ring at 44 and the rim at 60,
                // with green on even and red on odd positions.
                lamps.fill(circle(x + std::cos(a) * 54, cy + std::sin(a) * 54, 3.5f),
                           k % 2 ? hex(0xff4a3a) : hex(0x4aff8a));
            }
            Canvas halo = glow(lamps, 4.f, hex(0xffffff), 0.8f);
            c.draw(halo, 0, 0, BlendMode::Additive);
            c.draw(lamps, 0, 0);
        });
    }
    // Vents and hazard stripes along the edges.
    for (float x0 : {0.f, kW - 24.f}) {
        // A pitch of 32 fits kH exactly 40 times, and a stripe ends 26 below its start, so none is
        // cut at the bottom edge.
        for (int y = 0; y < kH; y += 32) {
            c.fill(polygon({{x0, y + 0.f}, {x0 + 24, y + 12.f}, {x0 + 24, y + 26.f}, {x0, y + 14.f}}),
                   hex(0xe8b03a, 0.6f));
        }
    }
    return c;
}

// A fluffy cloud: overlapping puffs, lit from the top-left, soft at the edges.
Canvas cloud(int index) {
    constexpr int w = 220, h = 150;
    Canvas shape(w, h);
    // A higher index gives more puffs, from 6 for the first cloud to 10 for the fifth, and also
    // selects different random values.
    int puffs = 5 + index;
    for (int k = 0; k < puffs; ++k) {
        float t = (k + 0.5f) / puffs;
        float x = 30 + (w - 60) * t + 14 * (hash01(k, index, 501) - 0.5f);
        // Puffs are largest in the middle, and a larger radius also lifts the centre, so the top
        // bulges while the underside stays flatter.
        float r = 26 + 22 * std::sin(t * kPi) + 8 * hash01(k, index, 502);
        float y = h * 0.6f - r * 0.45f + 8 * (hash01(k, index, 503) - 0.5f);
        shape.fill(circle(x, y, r), hex(0xffffff));
    }
    // This flat ellipse closes the gaps between the puffs along the base.
    shape.fill(ellipse(w * 0.5f, h * 0.66f, w * 0.4f, 18), hex(0xffffff));
    Canvas lit(w, h);
    lit.fillAll([&](float x, float y) {
        float n = fractalNoise(x / 30.f, y / 30.f, 3, 504 + index);
        // The shade is 0 down to y = 30 and 1 from y = 120, with the noise shifting it by up to
        // 0.15 either way.
        float shade = std::clamp((y - h * 0.2f) / (h * 0.6f), 0.f, 1.f);
        Rgba top = hex(0xffffff), under = hex(0xb8c8e8);
        return mix(top, under, shade * 0.8f + (n - 0.5f) * 0.3f);
    });
    // The puffs serve only as a stencil: their alpha cuts the cloud out of the shaded canvas. The
    // blur has to follow, or the cut edge would stay hard.
    lit.maskWithAlpha(shape);
    gaussianBlur(lit, 2.5f);
    return lit;
}

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, [](Output& out) {
        saveJpeg(out, "Bg/bg1.jpg", farmland(), 88);
        saveJpeg(out, "Bg/bg2.jpg", canyon(), 88);
        saveJpeg(out, "Bg/bg3.jpg", islands(), 88);
        saveJpeg(out, "Bg/bg4.jpg", fortress(), 88);
        // The clouds are saved as PNG because they need transparency, which JPEG cannot hold; the
        // grounds cover their whole canvas.
        for (int i = 1; i <= 5; ++i) savePng(out, "Bg/cloud/cloud_" + std::to_string(i) + ".png", cloud(i));
    });
}
