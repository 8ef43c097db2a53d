#include "engine/backend/sdl/ScaledBlend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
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

// Two RGBA pixels mixed, the second weighing w out of 256: two channels a multiply.
inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    constexpr std::uint32_t kEven = 0x00FF00FFu;
    const std::uint32_t even = (((a & kEven) * (256 - w) + (b & kEven) * w) >> 8) & kEven;
    const std::uint32_t odd = (((a >> 8) & kEven) * (256 - w) + ((b >> 8) & kEven) * w) & ~kEven;
    return even | odd;
}

inline std::uint32_t texelAt(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

constexpr std::uint32_t kEven = 0x00FF00FFu;

// x / 255 in each 16-bit lane of `lanes` (each at most 255 x 255), exactly as integer division.
inline std::uint32_t divide255(std::uint32_t lanes) {
    return ((lanes + 0x00010001u + ((lanes >> 8) & kEven)) >> 8) & kEven;
}

// A picture pixel tinted as SDL's blitter modulates it: every channel times the tint's, / 255.
inline std::uint32_t tinted(std::uint32_t texel, const Color4B& tint) {
    const std::uint32_t r = (texel & 0xFF) * tint.r / 255, g = ((texel >> 8) & 0xFF) * tint.g / 255;
    const std::uint32_t b = ((texel >> 16) & 0xFF) * tint.b / 255, a = (texel >> 24) * tint.a / 255;
    return r | g << 8 | b << 16 | a << 24;
}

// SDL's blitter on one pixel, from a tinted texel: premultiply, then blend "over" or add.
inline void blendPixel(std::uint8_t* pixel, std::uint32_t texel, bool additive) {
    const std::uint32_t a = texel >> 24;
    if (a == 0) return;  // adds nothing, covers nothing
    std::uint32_t out;
    std::memcpy(&out, pixel, 4);
    const std::uint32_t rb = divide255((texel & kEven) * a);
    const std::uint32_t g = divide255(((texel >> 8) & 0xFF) * a);
    if (additive) {
        // Channel by channel, held at 255; the alpha stays the surface's.
        std::uint32_t even = rb + (out & kEven);
        std::uint32_t over = even & 0x01000100u;
        even = (even | (over - (over >> 8))) & kEven;
        std::uint32_t odd = g + ((out >> 8) & 0xFF);
        if (odd > 255) odd = 255;
        out = even | odd << 8 | (out & 0xFF000000u);
    } else {
        const std::uint32_t keep = 255 - a;
        const std::uint32_t even = rb + divide255((out & kEven) * keep);
        const std::uint32_t odd = (g | a << 16) + divide255(((out >> 8) & kEven) * keep);
        out = even | odd << 8;
    }
    std::memcpy(pixel, &out, 4);
}

bool clipToSurface(const SDL_Rect& wanted, const SDL_Rect& clip, const SDL_Surface* surface, SDL_Rect& area) {
    const SDL_Rect bounds{0, 0, surface->w, surface->h};
    return SDL_IntersectRect(&wanted, &clip, &area) && SDL_IntersectRect(&area, &bounds, &area);
}

bool regionInside(const SDL_Rect& source, const Image* image) {
    return image && !image->empty() && source.w > 0 && source.h > 0 && source.x >= 0 && source.y >= 0 &&
           source.x + source.w <= image->width && source.y + source.h <= image->height;
}

}  // namespace

void ScaledBlend::drawOnto(SDL_Surface* surface, const SDL_Rect& clip) const {
    if (!regionInside(source, image) || tint.a == 0 || dest.w <= 0 || dest.h <= 0) return;
    SDL_Rect area;
    if (!clipToSurface(dest, clip, surface, area)) return;

    thread_local Taps columns, rows;
    tapsFor(columns, 0, source.w, dest.w, area.x - dest.x, area.w, linear);
    tapsFor(rows, source.y, source.h, dest.h, area.y - dest.y, area.h, linear);

    // Row by row, the region's row mixed between its two picture rows and tinted once, then each
    // output pixel mixes two of its texels: the tint and the vertical mix cost a texel, not a
    // pixel, and a particle is many pixels a texel.
    thread_local std::vector<std::uint32_t> row;
    row.resize(static_cast<std::size_t>(source.w));
    const int from = columns.first.front(), to = columns.second.back();
    const std::uint8_t* texels = image->pixels.data();
    const std::size_t texelPitch = static_cast<std::size_t>(image->width) * 4;
    for (int j = 0; j < area.h; ++j) {
        const std::uint8_t* top =
            texels + static_cast<std::size_t>(rows.first[j]) * texelPitch + source.x * 4;
        const std::uint8_t* bottom =
            texels + static_cast<std::size_t>(rows.second[j]) * texelPitch + source.x * 4;
        const auto wy = static_cast<std::uint32_t>(rows.weight[j]);
        bool any = false;
        for (int k = from; k <= to; ++k) {
            std::uint32_t texel = texelAt(top + k * 4);
            if (linear) texel = mix(texel, texelAt(bottom + k * 4), wy);
            texel = texel >> 24 ? tinted(texel, tint) : 0;
            row[static_cast<std::size_t>(k)] = texel;
            any = any || texel >> 24;
        }
        if (!any) continue;
        auto* out = static_cast<std::uint8_t*>(surface->pixels) +
                    static_cast<std::size_t>(area.y + j) * surface->pitch +
                    static_cast<std::size_t>(area.x) * 4;
        for (int i = 0; i < area.w; ++i, out += 4) {
            std::uint32_t texel = row[static_cast<std::size_t>(columns.first[i])];
            if (linear)
                texel = mix(texel, row[static_cast<std::size_t>(columns.second[i])],
                            static_cast<std::uint32_t>(columns.weight[i]));
            blendPixel(out, texel, additive);
        }
    }
}

void TurnedBlend::drawOnto(SDL_Surface* surface, const SDL_Rect& clip) const {
    const float det = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (!regionInside(source, image) || tint.a == 0 || std::fabs(det) < 1e-6f) return;
    const Vec2 corners[] = {corner, corner + xAxis, corner + yAxis, corner + xAxis + yAxis};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    const int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
    const SDL_Rect box{left, top, static_cast<int>(std::ceil(x1)) - left,
                       static_cast<int>(std::ceil(y1)) - top};
    SDL_Rect area;
    if (!clipToSurface(box, clip, surface, area)) return;

    // The quad's own coordinates (s along xAxis, t along yAxis, 0 to 1 inside) at pixel centres.
    const float sx = yAxis.y / det, sy = -yAxis.x / det, tx = -xAxis.y / det, ty = xAxis.x / det;
    const std::uint8_t* texels = image->pixels.data();
    const std::size_t texelPitch = static_cast<std::size_t>(image->width) * 4;
    for (int j = 0; j < area.h; ++j) {
        const float dx = area.x + 0.5f - corner.x, dy = area.y + j + 0.5f - corner.y;
        float s = dx * sx + dy * sy, t = dx * tx + dy * ty;
        auto* out = static_cast<std::uint8_t*>(surface->pixels) +
                    static_cast<std::size_t>(area.y + j) * surface->pitch +
                    static_cast<std::size_t>(area.x) * 4;
        for (int i = 0; i < area.w; ++i, out += 4, s += sx, t += tx) {
            if (s < 0.f || s >= 1.f || t < 0.f || t >= 1.f) continue;
            // t runs up the quad, from the region's bottom row to its top row.
            const int column = source.x + std::min(static_cast<int>(s * source.w), source.w - 1);
            const int row = source.y + source.h - 1 - std::min(static_cast<int>(t * source.h), source.h - 1);
            const std::uint8_t* p =
                texels + static_cast<std::size_t>(row) * texelPitch + static_cast<std::size_t>(column) * 4;
            if (p[3] == 0) continue;
            blendPixel(out, tinted(texelAt(p), tint), additive);
        }
    }
}

}  // namespace engine
