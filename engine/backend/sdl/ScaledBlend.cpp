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

// SDL's blitter on one pixel: modulate, then premultiply, then blend or add.
inline void blendPixel(std::uint8_t* out, const int s[4], const Color4B& tint, bool additive) {
    const int a = s[3] * tint.a / 255;
    if (a == 0) return;  // adds nothing, covers nothing
    int r = s[0] * tint.r / 255, g = s[1] * tint.g / 255, b = s[2] * tint.b / 255;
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
    tapsFor(columns, source.x, source.w, dest.w, area.x - dest.x, area.w, linear);
    tapsFor(rows, source.y, source.h, dest.h, area.y - dest.y, area.h, linear);

    const std::uint8_t* texels = image->pixels.data();
    const std::size_t texelPitch = static_cast<std::size_t>(image->width) * 4;
    for (int j = 0; j < area.h; ++j) {
        const std::uint8_t* top = texels + static_cast<std::size_t>(rows.first[j]) * texelPitch;
        const std::uint8_t* bottom = texels + static_cast<std::size_t>(rows.second[j]) * texelPitch;
        const int wy = rows.weight[j];
        auto* out = static_cast<std::uint8_t*>(surface->pixels) +
                    static_cast<std::size_t>(area.y + j) * surface->pitch +
                    static_cast<std::size_t>(area.x) * 4;
        for (int i = 0; i < area.w; ++i, out += 4) {
            const std::uint8_t* p00 = top + static_cast<std::size_t>(columns.first[i]) * 4;
            std::uint32_t texel;
            if (!linear) {
                texel = texelAt(p00);
            } else {
                const std::size_t second = static_cast<std::size_t>(columns.second[i]) * 4;
                const std::uint8_t* p10 = bottom + static_cast<std::size_t>(columns.first[i]) * 4;
                const std::uint32_t wx = static_cast<std::uint32_t>(columns.weight[i]);
                texel = mix(mix(texelAt(p00), texelAt(top + second), wx),
                            mix(texelAt(p10), texelAt(bottom + second), wx), static_cast<std::uint32_t>(wy));
            }
            if ((texel >> 24) == 0) continue;  // nothing shows
            const int s[4] = {static_cast<int>(texel & 0xFF), static_cast<int>((texel >> 8) & 0xFF),
                              static_cast<int>((texel >> 16) & 0xFF), static_cast<int>(texel >> 24)};
            blendPixel(out, s, tint, additive);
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
            const int texel[4] = {p[0], p[1], p[2], p[3]};
            blendPixel(out, texel, tint, additive);
        }
    }
}

}  // namespace engine
