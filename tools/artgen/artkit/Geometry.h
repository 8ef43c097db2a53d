#pragma once

#include <cmath>
#include <vector>

namespace artkit {

struct Vec {
    float x = 0.f, y = 0.f;
};
inline Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec operator*(Vec a, float k) {
    return {a.x * k, a.y * k};
}
inline float dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}
inline float length(Vec a) {
    return std::sqrt(dot(a, a));
}
inline Vec lerp(Vec a, Vec b, float t) {
    return a + (b - a) * t;
}

// Pixel rectangle: x, y of the top-left corner, width and height.
struct IntRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool intersects(const IntRect& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

// A closed outline; drawing coordinates are image pixels, y down.
using Polygon = std::vector<Vec>;
using Shape = std::vector<Polygon>;

// 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    static Affine translation(float x, float y) { return {1.f, 0.f, 0.f, 1.f, x, y}; }
    static Affine scaling(float sx, float sy) { return {sx, 0.f, 0.f, sy, 0.f, 0.f}; }
    // Clockwise on screen (y down), in degrees.
    static Affine rotation(float degrees) {
        float r = degrees * 3.14159265f / 180.f;
        return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0.f, 0.f};
    }
    Vec apply(Vec p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This map after `first`.
    Affine after(const Affine& first) const {
        return {a * first.a + c * first.b,        b * first.a + d * first.b,
                a * first.c + c * first.d,        b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }
    Affine inverse() const {
        float det = a * d - b * c;
        if (det == 0.f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

Shape transformed(const Shape& shape, const Affine& m);

}  // namespace artkit
