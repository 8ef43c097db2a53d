/*
 * Turns the shapes of a Chipmunk space into drawing commands. draw() empties its canvas, passes it
 * to Chipmunk as the untyped data pointer of a set of callbacks, and Chipmunk calls back for the
 * shapes it walks over. The callbacks convert values to engine types and add to the canvas, which
 * is rendered once the walk is done. Nothing is kept between frames but the canvas itself.
 */
#include "engine/physics/PhysicsDebugDraw.h"

#include <chipmunk/chipmunk.h>

#include <vector>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsValues.h"

namespace engine {

using physics::fromCp;

namespace {

constexpr float kFillAlpha = 0.3f;
constexpr float kOutlineWidth = 1.5f;

Color4F toColor(const cpSpaceDebugColor& c) {
    return Color4F(c.r, c.g, c.b, c.a);
}
// The cast must name the very type that draw() stores in options.data, since a void pointer
// carries no type to check.
DrawNode* canvasOf(cpDataPointer data) {
    return static_cast<DrawNode*>(data);
}

// Relies on the user data set by PhysicsShape::addPart and on the shape having a body. Static is
// tested first, so a static body with a zero collision mask still comes out blue.
cpSpaceDebugColor colorForShape(cpShape* shape, cpDataPointer) {
    const PhysicsBody* body = static_cast<const PhysicsShape*>(cpShapeGetUserData(shape))->getBody();
    if (!body->isDynamic()) return {0.3f, 0.55f, 1.f, kFillAlpha};
    if (body->getCollisionBitmask() != 0) return {1.f, 0.6f, 0.15f, kFillAlpha};
    return {1.f, 0.25f, 0.25f, kFillAlpha};
}

void drawCircle(cpVect pos, cpFloat angle, cpFloat radius, cpSpaceDebugColor outline, cpSpaceDebugColor fill,
                cpDataPointer data) {
    Vec2 center = fromCp(pos);
    float r = static_cast<float>(radius);
    // Small circles need fewer sides to look round: radius 7.9 gets 12, radius 8 gets 24.
    unsigned segments = r < 8.f ? 12u : 24u;
    canvasOf(data)->drawSolidCircle(center, r, segments, toColor(fill));
    canvasOf(data)->drawCircle(center, r, static_cast<float>(angle), segments, true, toColor(outline));
}

void drawSegment(cpVect a, cpVect b, cpSpaceDebugColor color, cpDataPointer data) {
    canvasOf(data)->drawLine(fromCp(a), fromCp(b), toColor(color));
}

void drawFatSegment(cpVect a, cpVect b, cpFloat radius, cpSpaceDebugColor outline, cpSpaceDebugColor fill,
                    cpDataPointer data) {
    float r = static_cast<float>(radius);
    canvasOf(data)->drawSegment(fromCp(a), fromCp(b), r, toColor(fill));
    canvasOf(data)->drawLine(fromCp(a), fromCp(b), toColor(outline));
}

// The unnamed argument is the rounding radius, ignored because PhysicsShape builds its polygons
// with radius 0.
void drawPolygon(int count, const cpVect* verts, cpFloat, cpSpaceDebugColor outline, cpSpaceDebugColor fill,
                 cpDataPointer data) {
    std::vector<Vec2> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) points.push_back(fromCp(verts[i]));
    canvasOf(data)->drawPolygon(points, toColor(fill), kOutlineWidth, toColor(outline));
}

void drawDot(cpFloat size, cpVect pos, cpSpaceDebugColor color, cpDataPointer data) {
    canvasOf(data)->drawDot(fromCp(pos), static_cast<float>(size) * 0.5f, toColor(color));
}

}  // namespace

PhysicsDebugDraw::PhysicsDebugDraw() : canvas_(DrawNode::create()) {}

void PhysicsDebugDraw::draw(cpSpace* space, Renderer& renderer, const AffineTransform& transform) {
    // Without this the shapes of earlier frames would pile up under the new ones.
    canvas_->clear();
    cpSpaceDebugDrawOptions options{};
    options.drawCircle = drawCircle;
    options.drawSegment = drawSegment;
    options.drawFatSegment = drawFatSegment;
    options.drawPolygon = drawPolygon;
    options.drawDot = drawDot;
    // Asks for shapes only, so constraints and collision points are not drawn.
    options.flags = CP_SPACE_DEBUG_DRAW_SHAPES;
    options.shapeOutlineColor = {1.f, 1.f, 1.f, 0.9f};
    options.colorForShape = colorForShape;
    options.data = canvas_.get();
    cpSpaceDebugDraw(space, &options);
    canvas_->draw(renderer, transform);
}

}  // namespace engine
