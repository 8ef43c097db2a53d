/*
 * Turns shapes into indexed triangles that stay stored in the node's own space. Every shape ends
 * in addVertex() and addTriangle(), so drawing more shapes only appends, and later shapes come
 * later in the index list. At draw time the points are transformed and tinted into a scratch
 * buffer and sent as one untextured batch, leaving the stored data unchanged.
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>
#include <cmath>

namespace engine {

DrawNode* DrawNode::create() {
    return createAndInit<DrawNode>();
}

int DrawNode::addVertex(const Vec2& p, const Color4F& c) {
    points_.push_back(p);
    colors_.push_back(c.toColor4B());
    return static_cast<int>(points_.size()) - 1;
}

// The corners must go around the outline in order, because the quad is split along the a-c
// diagonal.
void DrawNode::addQuad(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, const Color4F& color) {
    int i0 = addVertex(a, color), i1 = addVertex(b, color), i2 = addVertex(c, color),
        i3 = addVertex(d, color);
    addTriangle(i0, i1, i2);
    addTriangle(i0, i2, i3);
}

void DrawNode::drawDot(const Vec2& center, float radius, const Color4F& color) {
    // Larger dots get more sides: radius 5 uses 12 segments, radius 40 uses 40.
    drawSolidCircle(center, radius, std::max(12u, static_cast<unsigned>(radius)), color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    Vec2 dir = (to - from).normalized();
    // Coinciding ends give no direction to widen along, so a dot stands in for the line.
    if (dir == Vec2()) {
        drawDot(from, radius, color);
        return;
    }
    // The normal scaled to the radius. From (0, 0) to (10, 0) with radius 2, n is (0, 2) and the
    // quad spans y from -2 to 2.
    Vec2 n(-dir.y * radius, dir.x * radius);
    addQuad(from + n, to + n, to - n, from - n, color);
    // Round ends are added just for thicker lines. At radius 2 they bring the segment from 2
    // triangles to 26, which thin lines avoid.
    if (radius > 1.f) {
        drawDot(from, radius, color);
        drawDot(to, radius, color);
    }
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    if (points.size() < 3) return;
    if (fill.a > 0.f) {
        int first = addVertex(points[0], fill);
        int prev = addVertex(points[1], fill);
        // A fan around the first point: five points give three triangles.
        for (std::size_t i = 2; i < points.size(); ++i) {
            int cur = addVertex(points[i], fill);
            addTriangle(first, prev, cur);
            prev = cur;
        }
    }
    if (borderWidth > 0.f && border.a > 0.f) {
        // The modulo closes the outline by joining the last point to the first. The border is
        // centred on the edge, and above width 2 the round ends also fill the corners.
        for (std::size_t i = 0; i < points.size(); ++i)
            drawSegment(points[i], points[(i + 1) % points.size()], borderWidth * 0.5f, border);
    }
}

void DrawNode::drawSolidRect(const Vec2& o, const Vec2& d, const Color4F& color) {
    addQuad(o, Vec2(d.x, o.y), d, Vec2(o.x, d.y), color);
}

void DrawNode::drawRect(const Vec2& o, const Vec2& d, const Color4F& color) {
    drawLine(o, Vec2(d.x, o.y), color);
    drawLine(Vec2(d.x, o.y), d, color);
    drawLine(d, Vec2(o.x, d.y), color);
    drawLine(Vec2(o.x, d.y), o, color);
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned segments,
                          bool drawLineToCenter, const Color4F& color) {
    // Fewer than three sides would enclose nothing.
    segments = std::max(3u, segments);
    const float step = 2.f * kPi / segments;
    for (unsigned i = 0; i < segments; ++i) {
        Vec2 a = center + Vec2::forAngle(angle + step * i) * radius;
        Vec2 b = center + Vec2::forAngle(angle + step * (i + 1)) * radius;
        drawLine(a, b, color);
    }
    if (drawLineToCenter) drawLine(center, center + Vec2::forAngle(angle) * radius, color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, unsigned segments, const Color4F& color) {
    segments = std::max(3u, segments);
    int c = addVertex(center, color);
    int first = addVertex(center + Vec2(radius, 0), color);
    int prev = first;
    for (unsigned i = 1; i < segments; ++i) {
        int cur = addVertex(center + Vec2::forAngle(2.f * kPi * i / segments) * radius, color);
        addTriangle(c, prev, cur);
        prev = cur;
    }
    // Closes the circle on the first rim vertex, sharing it rather than adding a duplicate.
    addTriangle(c, prev, first);
}

void DrawNode::drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color) {
    // The language does not fix which vertex is stored first, but each index still matches its own
    // corner.
    addTriangle(addVertex(a, color), addVertex(b, color), addVertex(c, color));
}

void DrawNode::clear() {
    points_.clear();
    colors_.clear();
    indices_.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& t) {
    if (indices_.empty() || displayedOpacity_ == 0) return;
    scratch_.resize(points_.size());
    for (std::size_t i = 0; i < points_.size(); ++i) {
        Color4B c = colors_[i];
        // Tinting scales each channel with truncation: 200 under a displayed value of 128 becomes
        // 100.
        c.r = static_cast<uint8_t>(c.r * displayedColor_.r / 255);
        c.g = static_cast<uint8_t>(c.g * displayedColor_.g / 255);
        c.b = static_cast<uint8_t>(c.b * displayedColor_.b / 255);
        c.a = static_cast<uint8_t>(c.a * displayedOpacity_ / 255);
        scratch_[i] = {t.apply(points_[i]), c, {}};
    }
    renderer.drawTriangles(nullptr, scratch_.data(), static_cast<int>(scratch_.size()), indices_.data(),
                           static_cast<int>(indices_.size()), blend_);
}

}  // namespace engine
