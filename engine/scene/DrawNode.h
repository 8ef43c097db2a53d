/*
 * Declares a node that collects coloured triangles and draws them all with one blend mode. Shapes
 * accumulate across calls, so anything that redraws changing shapes has to call clear() first.
 */
#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

// Immediate shapes kept until clear(): dots, segments, polygons, rectangles and circles, in
// the node's own space.
class DrawNode : public Node {
public:
    static DrawNode* create();

    void drawDot(const Vec2& center, float radius, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    // Radius is half the thickness, so a line is one unit wide in node space and scales with the
    // node.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
        drawSegment(from, to, 0.5f, color);
    }
    // Convex polygons fill correctly; the border is drawn when borderWidth > 0.
    void drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float borderWidth,
                     const Color4F& border);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // The angle is in radians and sets where the first segment starts, and where the optional line
    // to the center points.
    void drawCircle(const Vec2& center, float radius, float angle, unsigned segments, bool drawLineToCenter,
                    const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, unsigned segments, const Color4F& color);
    void drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
    void clear();

    // Applies to the whole node at its next draw, including shapes already added.
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    void draw(Renderer& renderer, const AffineTransform& transform) override;
    std::size_t getTriangleCount() const { return indices_.size() / 3; }

private:
    int addVertex(const Vec2& p, const Color4F& c);
    // Takes indices returned by addVertex(), which stay valid until clear().
    void addTriangle(int a, int b, int c) {
        indices_.push_back(a);
        indices_.push_back(b);
        indices_.push_back(c);
    }
    void addQuad(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, const Color4F& color);

    // Parallel to colors_: entry i of both describes one vertex.
    std::vector<Vec2> points_;
    std::vector<Color4B> colors_;
    std::vector<int> indices_;
    // Transformed vertices, refilled on each draw; kept as a member to reuse its memory.
    std::vector<Vertex> scratch_;
    BlendFunc blend_ = BlendFunc::alphaBlend();
};

}  // namespace engine
