#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/physics/PhysicsMasks.h"
#include "engine/physics/PhysicsMaterial.h"

struct cpShape;

namespace engine {

class PhysicsBody;

// The geometry of a body, in points around the body's origin (the anchor point of its node).
// Shapes do not follow the node's scale. An edge box is a hollow rectangle: four sides as thick
// as its border, touching only what crosses them.
class PhysicsShape : public Ref {
public:
    enum class Type { Circle, Box, Polygon, EdgeBox };

    // Null, with a log line, when the geometry is unusable (not finite, empty, no area).
    static PhysicsShape* createCircle(float radius, const PhysicsMaterial& material = kDefaultPhysicsMaterial,
                                      const Vec2& offset = Vec2());
    static PhysicsShape* createBox(const Size& size,
                                   const PhysicsMaterial& material = kDefaultPhysicsMaterial,
                                   const Vec2& offset = Vec2());
    // The convex hull of the points.
    static PhysicsShape* createPolygon(const std::vector<Vec2>& points,
                                       const PhysicsMaterial& material = kDefaultPhysicsMaterial,
                                       const Vec2& offset = Vec2());
    static PhysicsShape* createEdgeBox(const Size& size,
                                       const PhysicsMaterial& material = kDefaultPhysicsMaterial,
                                       float border = 1.f, const Vec2& offset = Vec2());

    Type getType() const { return type_; }
    // Square points covered by all the shape's parts (an edge box: its thin border).
    double getArea() const { return area_; }
    PhysicsBody* getBody() const { return body_; }
    const PhysicsMaterial& getMaterial() const { return material_; }
    void setDensity(float density);
    void setRestitution(float restitution);
    void setFriction(float friction);
    // Grows or shrinks a circle where it is, in the world too: what it newly covers begins to
    // touch at the next step, what it still covers goes on touching. False (and nothing changed)
    // for other shapes and unusable radii.
    bool setRadius(float radius);

    ~PhysicsShape() override;

private:
    friend class ContactRecorder;
    friend class PhysicsBody;
    friend class PhysicsWorld;

    struct Part {
        cpShape* shape;
        double area;
    };

    PhysicsShape(Type type, const PhysicsMaterial& material);
    // The Chipmunk shapes live right after the object, in the same allocation, so that a step
    // reads a shape, its masks and its owner together.
    static PhysicsShape* allocate(Type type, const PhysicsMaterial& material, std::size_t chipmunkBytes);
    static void operator delete(void* memory) { ::operator delete(memory); }
    void* carve(std::size_t bytes);
    static PhysicsShape* createHull(Type type, const std::vector<Vec2>& points,
                                    const PhysicsMaterial& material, const Vec2& offset);
    void addPart(cpShape* shape, double area);
    // Moment of inertia about the body's origin when the shape weighs `mass`.
    double momentForMass(double mass) const;
    void applySurface();

    // Read for every contact that begins: first, with a copy of the body's masks.
    PhysicsMasks masks_;
    PhysicsBody* body_ = nullptr;
    std::vector<Part> parts_;
    Type type_;
    PhysicsMaterial material_;
    double area_ = 0.0;
    unsigned char* storage_ = nullptr;
    std::size_t storageUsed_ = 0;
    // Running number: pairs of shapes are told apart by it, never by their addresses.
    std::uint64_t serial_;
};

}  // namespace engine
