#include "engine/backend/sdl/ScaledBlend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

// Where each output column (or row) samples the region: the two neighbouring picture pixels and
// the weight of the second, out of 256 (nearest: one pixel, weight 0).
struct Taps {
    std::vector<int> first, second, weight;
};

void tapsFor(Taps& taps, int sourceFrom, int sourceLength, int destLength, int skip, int count, bool linear) {
    taps.first.resize(static_cast<std::size_t>(count));
    taps.second.resize(static_cast<std::size_t>(count));
    taps.weight.resize(static_cast<std::size_t>(count));
    const double step = static_cast<double>(sourceLength) / destLength;
    // SDL's nearest blit: 16.16 fixed point from half a step.
    const std::int64_t increment = (static_cast<std::int64_t>(sourceLength) << 16) / destLength;
    for (int i = 0; i < count; ++i) {
        const int d = skip + i;
        int a = 0, b = 0, w = 0;
        if (linear) {
            const double at = std::clamp((d + 0.5) * step - 0.5, 0.0, static_cast<double>(sourceLength - 1));
            a = static_cast<int>(at);
            b = std::min(a + 1, sourceLength - 1);
            w = static_cast<int>((at - a) * 256.0 + 0.5);
        } else {
            a = b = std::min(static_cast<int>((increment / 2 + d * increment) >> 16), sourceLength - 1);
        }
        taps.first[static_cast<std::size_t>(i)] = sourceFrom + a;
        taps.second[static_cast<std::size_t>(i)] = sourceFrom + b;
        taps.weight[static_cast<std::size_t>(i)] = w;
    }
}

inline int mix(int a, int b, int w) {
    return a * (256 - w) + b * w;
}

}  // namespace

void ScaledBlend::drawOnto(SDL_Surface* surface, const SDL_Rect& clip) const {
    if (!image || image->empty() || tint.a == 0 || source.w <= 0 || source.h <= 0 || dest.w <= 0 || dest.h <= 0)
        return;
    SDL_Rect area;
    if (!SDL_IntersectRect(&dest, &clip, &area)) return;
    const SDL_Rect bounds{0, 0, surface->w, surface->h};
    if (!SDL_IntersectRect(&area, &bounds, &area)) return;
    if (source.x < 0 || source.y < 0 || source.x + source.w > image->width ||
        source.y + source.h > image->height)
        return;

    thread_local Taps columns, rows;
    tapsFor(columns, source.x, source.w, dest.w, area.x - dest.x, area.w, linear);
    tapsFor(rows, source.y, source.h, dest.h, area.y - dest.y, area.h, linear);

    const std::uint8_t* texels = image->pixels.data();
    const std::size_t texelPitch = static_cast<std::size_t>(image->width) * 4;
    const int tr = tint.r, tg = tint.g, tb = tint.b, ta = tint.a;
    for (int j = 0; j < area.h; ++j) {
        const std::uint8_t* top = texels + static_cast<std::size_t>(rows.first[j]) * texelPitch;
        const std::uint8_t* bottom = texels + static_cast<std::size_t>(rows.second[j]) * texelPitch;
        const int wy = rows.weight[j];
        auto* out = static_cast<std::uint8_t*>(surface->pixels) +
                    static_cast<std::size_t>(area.y + j) * surface->pitch + static_cast<std::size_t>(area.x) * 4;
        for (int i = 0; i < area.w; ++i, out += 4) {
            const std::uint8_t* p00 = top + static_cast<std::size_t>(columns.first[i]) * 4;
            int s[4];
            if (!linear) {
                if (p00[3] == 0) continue;
                s[0] = p00[0], s[1] = p00[1], s[2] = p00[2], s[3] = p00[3];
            } else {
                const std::uint8_t* p01 = top + static_cast<std::size_t>(columns.second[i]) * 4;
                const std::uint8_t* p10 = bottom + static_cast<std::size_t>(columns.first[i]) * 4;
                const std::uint8_t* p11 = bottom + static_cast<std::size_t>(columns.second[i]) * 4;
                if ((p00[3] | p01[3] | p10[3] | p11[3]) == 0) continue;
                const int wx = columns.weight[i];
                for (int k = 0; k < 4; ++k)
                    s[k] = (mix(mix(p00[k], p01[k], wx), mix(p10[k], p11[k], wx), wy) + 32768) >> 16;
            }
            // SDL's blitter: modulate, then premultiply, then blend or add.
            const int a = s[3] * ta / 255;
            int r = s[0] * tr / 255, g = s[1] * tg / 255, b = s[2] * tb / 255;
            if (a < 255) r = r * a / 255, g = g * a / 255, b = b * a / 255;
            if (additive) {
                out[0] = static_cast<std::uint8_t>(std::min(255, r + out[0]));
                out[1] = static_cast<std::uint8_t>(std::min(255, g + out[1]));
                out[2] = static_cast<std::uint8_t>(std::min(255, b + out[2]));
            } else {
                const int keep = 255 - a;
                out[0] = static_cast<std::uint8_t>(r + keep * out[0] / 255);
                out[1] = static_cast<std::uint8_t>(g + keep * out[1] / 255);
                out[2] = static_cast<std::uint8_t>(b + keep * out[2] / 255);
                out[3] = static_cast<std::uint8_t>(a + keep * out[3] / 255);
            }
        }
    }
}

}  // namespace engine
