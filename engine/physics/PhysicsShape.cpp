/*
 * Builds collision geometry and keeps its area, mass share and surface values in step with
 * Chipmunk. Each factory checks its input before allocating, then takes one block for the object
 * and its Chipmunk shapes, carves the shapes out of it and registers them with addPart(). Box and
 * polygon share one path through a convex hull, while an edge box is four segments under one
 * object. Later changes go two ways: restitution and friction are copied to the parts, whereas
 * density and radius make the owning body work out its mass and moment again.
 */
#include "engine/physics/PhysicsShape.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>
#include <chipmunk/chipmunk_unsafe.h>

#include <cmath>
#include <cstring>
#include <new>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsValues.h"

namespace engine {

using physics::isFinite;
using physics::toCp;

namespace {

std::uint64_t g_nextSerial = 1;

// Zero is allowed for all three values; negative, infinite and NaN ones are not.
bool isUsableMaterial(const PhysicsMaterial& m) {
    return isFinite(m.density) && isFinite(m.restitution) && isFinite(m.friction) && m.density >= 0.f &&
           m.restitution >= 0.f && m.friction >= 0.f;
}

}  // namespace

PhysicsShape::PhysicsShape(Type type, const PhysicsMaterial& material)
    : type_(type), material_(material), serial_(g_nextSerial++) {}

// Releases what Chipmunk holds for each part but not the part's own memory, which belongs to the
// object's block and goes with it in operator delete.
PhysicsShape::~PhysicsShape() {
    for (Part& p : parts_) cpShapeDestroy(p.shape);
}

PhysicsShape* PhysicsShape::allocate(Type type, const PhysicsMaterial& material, std::size_t chipmunkBytes) {
    // The first part starts at sizeof(PhysicsShape), so that size must be a multiple of the part's
    // alignment.
    static_assert(sizeof(PhysicsShape) % alignof(cpPolyShape) == 0,
                  "the shapes after the object must stay aligned");
    auto* memory = static_cast<unsigned char*>(::operator new(sizeof(PhysicsShape) + chipmunkBytes));
    auto* shape = ::new (memory) PhysicsShape(type, material);
    // Set only after construction, because the constructor's member initializers would reset it to
    // null.
    shape->storage_ = memory + sizeof(PhysicsShape);
    // Chipmunk expects the zeroed memory its own allocator gives.
    std::memset(shape->storage_, 0, chipmunkBytes);
    shape->autorelease();
    return shape;
}

// Hands out the trailing storage front to back, with no bounds check: the sizes carved must add up
// to no more than allocate() was given.
void* PhysicsShape::carve(std::size_t bytes) {
    void* part = storage_ + storageUsed_;
    storageUsed_ += bytes;
    return part;
}

void PhysicsShape::addPart(cpShape* shape, double area) {
    // Leads Chipmunk callbacks from a part back to its owner; the four sides of an edge box all
    // lead to the same object.
    cpShapeSetUserData(shape, this);
    parts_.push_back({shape, area});
    area_ += area;
    applySurface();
}

PhysicsShape* PhysicsShape::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset) {
    if (!isFinite(radius) || radius <= 0.f || !isFinite(offset) || !isUsableMaterial(material)) {
        logWarning("physics: a circle of radius %g is not usable; no shape made", radius);
        return nullptr;
    }
    PhysicsShape* s = allocate(Type::Circle, material, sizeof(cpCircleShape));
    auto* circle = cpCircleShapeInit(static_cast<cpCircleShape*>(s->carve(sizeof(cpCircleShape))), nullptr,
                                     radius, toCp(offset));
    // The cast holds because a cpCircleShape begins with its cpShape; the polygon and segment
    // shapes do too.
    s->addPart(reinterpret_cast<cpShape*>(circle), cpAreaForCircle(0.0, radius));
    return s;
}

bool PhysicsShape::setRadius(float radius) {
    if (type_ != Type::Circle || !isFinite(radius) || radius <= 0.f) return false;
    cpShape* circle = parts_.front().shape;
    cpCircleShapeSetRadius(circle, radius);
    // A circle has a single part, so part and total area are equal. Going from radius 10 to 20
    // takes both from about 314 to about 1257.
    parts_.front().area = area_ = cpAreaForCircle(0.0, radius);
    if (!body_) return true;
    body_->updateMassAndMoment();
    // The space finds shapes by their stored bounding box, which is still the old size until
    // reindexed. Chipmunk forbids this while a step is running.
    if (cpSpace* space = cpShapeGetSpace(circle)) cpSpaceReindexShape(space, circle);
    return true;
}

PhysicsShape* PhysicsShape::createBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    if (!isFinite(size.width) || !isFinite(size.height) || size.width <= 0.f || size.height <= 0.f) {
        logWarning("physics: a box of %g x %g is not usable; no shape made", size.width, size.height);
        return nullptr;
    }
    // Corners lie around the origin: 40 x 20 gives (-20, -10) to (20, 10). Offset and material are
    // checked in createHull().
    float hw = size.width * 0.5f, hh = size.height * 0.5f;
    return createHull(Type::Box, {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}, material, offset);
}

PhysicsShape* PhysicsShape::createPolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material,
                                          const Vec2& offset) {
    return createHull(Type::Polygon, points, material, offset);
}

PhysicsShape* PhysicsShape::createHull(Type type, const std::vector<Vec2>& points,
                                       const PhysicsMaterial& material, const Vec2& offset) {
    std::vector<cpVect> verts;
    bool finite = isFinite(offset) && isUsableMaterial(material);
    for (const Vec2& p : points) {
        finite = finite && isFinite(p);
        // The offset is baked into the vertices, so later steps need no separate offset.
        verts.push_back(toCp(p + offset));
    }
    int count = 0;
    // Reduces the points in place to a counter-clockwise hull, the form cpPolyShapeInitRaw expects
    // without checking. The corners of a 10 x 10 square plus its centre give count 4 and area 100;
    // points on one line give fewer than 3 and so area 0.
    if (finite && verts.size() >= 3)
        count = cpConvexHull(static_cast<int>(verts.size()), verts.data(), verts.data(), nullptr, 0.0);
    double area = count >= 3 ? cpAreaForPoly(count, verts.data(), 0.0) : 0.0;
    // Written as a negation so that a NaN area is refused as well.
    if (!(area > 0.0)) {
        logWarning("physics: a polygon of %zu points has no area; no shape made", points.size());
        return nullptr;
    }
    PhysicsShape* s = allocate(type, material, sizeof(cpPolyShape));
    auto* poly = cpPolyShapeInitRaw(static_cast<cpPolyShape*>(s->carve(sizeof(cpPolyShape))), nullptr, count,
                                    verts.data(), 0.0);
    s->addPart(reinterpret_cast<cpShape*>(poly), area);
    return s;
}

PhysicsShape* PhysicsShape::createEdgeBox(const Size& size, const PhysicsMaterial& material, float border,
                                          const Vec2& offset) {
    if (!isFinite(size.width) || !isFinite(size.height) || size.width <= 0.f || size.height <= 0.f ||
        !isFinite(border) || border < 0.f || !isFinite(offset) || !isUsableMaterial(material)) {
        logWarning("physics: an edge box of %g x %g, border %g, is not usable; no shape made", size.width,
                   size.height, border);
        return nullptr;
    }
    float hw = size.width * 0.5f, hh = size.height * 0.5f;
    const cpVect corners[4] = {toCp(offset + Vec2(-hw, -hh)), toCp(offset + Vec2(hw, -hh)),
                               toCp(offset + Vec2(hw, hh)), toCp(offset + Vec2(-hw, hh))};
    // The border is centred on the rectangle's outline: width 100 with border 4 gives radius 2, so
    // the sides reach from 48 to 52 points off the centre.
    double radius = border * 0.5;
    PhysicsShape* s = allocate(Type::EdgeBox, material, 4 * sizeof(cpSegmentShape));
    for (int i = 0; i < 4; ++i) {
        const cpVect& a = corners[i];
        // The remainder joins the last corner to the first and closes the rectangle.
        const cpVect& b = corners[(i + 1) % 4];
        auto* side = cpSegmentShapeInit(static_cast<cpSegmentShape*>(s->carve(sizeof(cpSegmentShape))),
                                        nullptr, a, b, radius);
        s->addPart(reinterpret_cast<cpShape*>(side), cpAreaForSegment(a, b, radius));
    }
    return s;
}

double PhysicsShape::momentForMass(double mass) const {
    double moment = 0.0;
    for (const Part& p : parts_) {
        // Splits the mass by area. With mass 10, a 100 x 50 edge box of border 2 gives each long
        // side about 3.32 and each short side about 1.68. A border of 0 has no area, so the sides
        // then get equal shares, 2.5 each, instead of a division by zero.
        double m = area_ > 0.0 ? mass * p.area / area_ : mass / parts_.size();
        switch (type_) {
            case Type::Circle:
                moment += cpMomentForCircle(m, 0.0, cpCircleShapeGetRadius(p.shape),
                                            cpCircleShapeGetOffset(p.shape));
                break;
            case Type::Box:
            case Type::Polygon: {
                int n = cpPolyShapeGetCount(p.shape);
                std::vector<cpVect> verts(n);
                for (int i = 0; i < n; ++i) verts[i] = cpPolyShapeGetVert(p.shape, i);
                // The vertices already include the offset, so a zero offset here still gives the
                // moment about the body's origin.
                moment += cpMomentForPoly(m, n, verts.data(), cpvzero, 0.0);
                break;
            }
            case Type::EdgeBox:
                moment += cpMomentForSegment(m, cpSegmentShapeGetA(p.shape), cpSegmentShapeGetB(p.shape),
                                             cpSegmentShapeGetRadius(p.shape));
                break;
        }
    }
    return moment;
}

// Chipmunk keeps its own copy of these two values in each part, so a change to material_ has no
// effect on contacts until this runs.
void PhysicsShape::applySurface() {
    for (Part& p : parts_) {
        cpShapeSetElasticity(p.shape, material_.restitution);
        cpShapeSetFriction(p.shape, material_.friction);
    }
}

void PhysicsShape::setDensity(float density) {
    if (!isFinite(density) || density < 0.f) {
        logWarning("physics: density %g refused", density);
        return;
    }
    // Chipmunk's shapes are not told the density; it counts only through the body's mass and
    // moment.
    material_.density = density;
    if (body_) body_->updateMassAndMoment();
}

// A refused value leaves the old one in force. Mass does not depend on restitution, so the body
// need not be told.
void PhysicsShape::setRestitution(float restitution) {
    if (!isFinite(restitution) || restitution < 0.f) {
        logWarning("physics: restitution %g refused", restitution);
        return;
    }
    material_.restitution = restitution;
    applySurface();
}

void PhysicsShape::setFriction(float friction) {
    if (!isFinite(friction) || friction < 0.f) {
        logWarning("physics: friction %g refused", friction);
        return;
    }
    material_.friction = friction;
    // Reaches all parts, so the four sides of an edge box keep the same friction.
    applySurface();
}

}  // namespace engine
