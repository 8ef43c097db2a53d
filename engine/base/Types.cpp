/*
 * Holds the longer bodies of the geometry and colour types: bounding boxes, conversion to 8-bit
 * colour and the inverse of a transform.
 */
#include "engine/base/Types.h"

#include <algorithm>

namespace engine {

Rect Rect::unionWith(const Rect& r) const {
    float minX = std::min(getMinX(), r.getMinX());
    float minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX());
    float maxY = std::max(getMaxY(), r.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

// Clamping first keeps a value such as 1.2 from running past 255; adding 0.5 rounds to nearest, so
// 0.5 becomes 128.
Color4B Color4F::toColor4B() const {
    auto to8 = [](float v) { return static_cast<uint8_t>(clampValue(v, 0.f, 1.f) * 255.f + 0.5f); };
    return {to8(r), to8(g), to8(b), to8(a)};
}

Rect AffineTransform::applyToBox(const Size& size) const {
    const Vec2 p[4] = {apply({0, 0}), apply({size.width, 0}), apply({0, size.height}),
                       apply({size.width, size.height})};
    // All four corners count, since a rotation or mirroring can make any of them the outermost.
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::inverse() const {
    float det = determinant();
    // A transform that flattens the plane, such as a scale of 0, cannot be undone.
    if (det == 0.f) return identity();
    float inv = 1.f / det;
    // With scale 2 and shift 10 the inverse has scale 0.5 and shift -5, which takes 20 back to 5.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

}  // namespace engine
