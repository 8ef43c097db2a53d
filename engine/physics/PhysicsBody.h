#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/physics/PhysicsMasks.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsShape.h"

struct cpBody;

namespace engine {

class Node;
class PhysicsWorld;
struct NodeFrame;
struct PhysicsBodyGroup;

// A rigid body carried by a node (Node::setPhysicsBody). It joins the physics world of the scene
// when its node enters that scene and leaves when the node exits. Node and body stay in step
// both ways: moving the node (or any of its parents) moves the body before the next step, and a
// step that moves the body moves the node. Values that are not finite are refused with a log
// line and change nothing.
class PhysicsBody : public Ref {
public:
    static PhysicsBody* create();
    // A body with one shape (see PhysicsShape). Unusable geometry leaves the body without a shape.
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = kDefaultPhysicsMaterial,
                                     const Vec2& offset = Vec2());
    static PhysicsBody* createBox(const Size& size, const PhysicsMaterial& material = kDefaultPhysicsMaterial,
                                  const Vec2& offset = Vec2());
    static PhysicsBody* createPolygon(const std::vector<Vec2>& points,
                                      const PhysicsMaterial& material = kDefaultPhysicsMaterial,
                                      const Vec2& offset = Vec2());
    static PhysicsBody* createEdgeBox(const Size& size,
                                      const PhysicsMaterial& material = kDefaultPhysicsMaterial,
                                      float border = 1.f, const Vec2& offset = Vec2());

    // ---- shapes ----
    // A new shape touching something reports a new contact, even where an old one touched.
    void addShape(PhysicsShape* shape);
    void removeShape(PhysicsShape* shape);
    void removeAllShapes();
    // Reports a new contact for everything the body's shapes touch now, at the next step, as if
    // each had just begun to touch: what hurts on contact hurts again without a new body.
    void restartContacts();
    const std::vector<RefPtr<PhysicsShape>>& getShapes() const { return shapes_; }
    PhysicsShape* getFirstShape() const { return shapes_.empty() ? nullptr : shapes_.front().get(); }

    Node* getNode() const { return node_; }
    PhysicsWorld* getWorld() const { return world_; }

    // ---- mass and motion ----
    // Static bodies never move by themselves and are not pushed, but follow their node.
    void setDynamic(bool dynamic);
    bool isDynamic() const { return dynamic_; }
    // Unless set, the mass comes from the shapes' densities and areas.
    void setMass(float mass);
    float getMass() const { return static_cast<float>(mass_); }
    // Unless set, the moment comes from the shapes and the mass.
    void setMoment(float moment);
    float getMoment() const { return static_cast<float>(moment_); }
    void setGravityEnable(bool enable);
    bool isGravityEnabled() const { return gravityEnabled_; }
    void setRotationEnable(bool enable);
    bool isRotationEnabled() const { return rotationEnabled_; }
    // Speed decays as exp(-damping * t).
    void setLinearDamping(float damping);
    float getLinearDamping() const { return linearDamping_; }

    void setVelocity(const Vec2& velocity);
    Vec2 getVelocity() const;
    // A force that keeps acting, step after step, until resetForces(); forces add up.
    void applyForce(const Vec2& force);
    void resetForces();
    const Vec2& getForce() const { return force_; }
    // Changes the velocity at once by impulse / mass.
    void applyImpulse(const Vec2& impulse);

    // ---- pose, in the world (the space of the scene) ----
    // The position of the node's anchor point, and the node's rotation as the world sees it
    // (degrees clockwise, its parents' rotations included). Setting them moves the node.
    Vec2 getPosition() const;
    void setPosition(const Vec2& position);
    float getRotation() const;
    void setRotation(float degrees);

    // ---- masks (see PhysicsMasks) ----
    void setCategoryBitmask(std::uint32_t mask);
    std::uint32_t getCategoryBitmask() const { return masks_.category; }
    void setCollisionBitmask(std::uint32_t mask);
    std::uint32_t getCollisionBitmask() const { return masks_.collision; }
    void setContactTestBitmask(std::uint32_t mask);
    std::uint32_t getContactTestBitmask() const { return masks_.contactTest; }

    ~PhysicsBody() override;

private:
    friend class Node;
    friend class PhysicsShape;
    friend class PhysicsWorld;
    friend class PoseSync;

    PhysicsBody();
    static PhysicsBody* withShape(PhysicsShape* shape);
    static void integratePosition(cpBody* body, double dt);
    // Chipmunk's own velocity step serves bodies with nothing of their own to add.
    void chooseVelocityStep();

    void attachToNode(Node* node);
    void detachFromNode();
    void joinWorldOfNode();
    void leaveWorld();
    void updateMassAndMoment();
    void applyFilter();
    // Called by the node on every change of its transform.
    void onNodeMoved();
    // Takes the node's pose when the node (or a parent) moved since the last exchange.
    void syncFromNodeIfMoved() const;
    void syncFromNode(const NodeFrame& frame) const;
    // Gives the node the pose a step moved the body to.
    void syncToNode(const NodeFrame& frame, const Vec2& position, double angle);

    // What every step reads sits next to the Chipmunk body, which lives inside this object:
    // with thousands of bodies a step is bound by memory, not by arithmetic.
    PhysicsWorld* world_ = nullptr;
    Node* node_ = nullptr;
    // The transform clock at the last exchange of poses with the node, and whether the node
    // itself moved since (the node tells).
    mutable std::uint64_t syncedStamp_ = 0;
    mutable bool nodeMoved_ = true;
    bool dynamic_ = true;
    bool gravityEnabled_ = true;
    bool rotationEnabled_ = true;
    float linearDamping_ = 0.f;
    Vec2 force_;
    static constexpr std::size_t kChipmunkBodySize = 272;
    alignas(8) unsigned char chipmunkBody_[kChipmunkBodySize] = {};
    cpBody* body_;

    std::size_t worldIndex_ = 0;
    // The bodies of the world with the same parent node (re-parenting takes the node off the
    // stage first).
    PhysicsBodyGroup* group_ = nullptr;
    std::size_t groupSlot_ = 0;
    std::vector<RefPtr<PhysicsShape>> shapes_;
    PhysicsMasks masks_;
    bool massSet_ = false;
    bool momentSet_ = false;
    double mass_ = 1.0;
    double moment_ = 1.0;
};

}  // namespace engine
