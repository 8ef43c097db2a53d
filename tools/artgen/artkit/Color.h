#pragma once

#include <cstdint>

namespace artkit {

// Premultiplied RGBA in [0, 1]. Additive drawing may push channels past 1; they are clamped
// only when a picture is written.
struct Rgba {
    float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
};

// From straight (not premultiplied) components.
inline Rgba rgba(float r, float g, float b, float a = 1.f) {
    return {r * a, g * a, b * a, a};
}

// 0xRRGGBB with a straight alpha.
inline Rgba hex(std::uint32_t rgb, float a = 1.f) {
    return rgba(((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, a);
}

inline Rgba operator*(Rgba c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}
inline Rgba operator+(Rgba x, Rgba y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}

inline Rgba lerp(Rgba x, Rgba y, float t) {
    return x * (1.f - t) + y * t;
}

// The same colour with its opacity scaled.
inline Rgba faded(Rgba c, float opacity) {
    return c * opacity;
}

// Straight-alpha components of a premultiplied colour.
struct Straight {
    float r, g, b, a;
};
inline Straight unpremultiply(Rgba c) {
    if (c.a <= 0.f) return {0.f, 0.f, 0.f, 0.f};
    return {c.r / c.a, c.g / c.a, c.b / c.a, c.a};
}

}  // namespace artkit
