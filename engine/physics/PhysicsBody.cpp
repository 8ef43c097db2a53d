#include "engine/physics/PhysicsBody.h"

#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/physics/NodeFrame.h"
#include "engine/physics/PhysicsValues.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

using physics::fromCp;
using physics::fromCpAngle;
using physics::isFinite;
using physics::toCp;
using physics::toCpAngle;

namespace {

// A dynamic body whose shapes give it no mass still needs one to be simulated.
constexpr double kMassWithoutShapes = 1.0;

// Per-body gravity, linear damping and the lasting force, in place of Chipmunk's own step.
void integrateVelocity(cpBody* cp, cpVect gravity, cpFloat damping, cpFloat dt) {
    const auto* body = static_cast<const PhysicsBody*>(cpBodyGetUserData(cp));
    cpVect accel = body->isGravityEnabled() ? gravity : cpvzero;
    const Vec2& force = body->getForce();
    if (force.x != 0.f || force.y != 0.f)
        accel = cpvadd(accel, cpvmult(toCp(force), 1.0 / cpBodyGetMass(cp)));
    if (body->getLinearDamping() > 0.f) damping *= std::exp(-body->getLinearDamping() * dt);
    cpBodyUpdateVelocity(cp, accel, damping, dt);
}

}  // namespace

PhysicsBody::PhysicsBody() : body_(cpBodyNew(kMassWithoutShapes, INFINITY)) {
    cpBodySetUserData(body_, this);
    cpBodySetVelocityUpdateFunc(body_, integrateVelocity);
}

// Node and world both hold a body while it is with them, so it dies with neither.
PhysicsBody::~PhysicsBody() {
    for (PhysicsShape* s : shapes_) {
        s->body_ = nullptr;
        for (auto& part : s->parts_) cpShapeSetBody(part.shape, nullptr);
        s->release();
    }
    cpBodyFree(body_);
}

PhysicsBody* PhysicsBody::create() {
    auto* b = new PhysicsBody();
    b->autorelease();
    return b;
}

PhysicsBody* PhysicsBody::withShape(PhysicsShape* shape) {
    PhysicsBody* b = create();
    b->addShape(shape);
    return b;
}

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset) {
    return withShape(PhysicsShape::createCircle(radius, material, offset));
}

PhysicsBody* PhysicsBody::createBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    return withShape(PhysicsShape::createBox(size, material, offset));
}

PhysicsBody* PhysicsBody::createPolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material,
                                        const Vec2& offset) {
    return withShape(PhysicsShape::createPolygon(points, material, offset));
}

PhysicsBody* PhysicsBody::createEdgeBox(const Size& size, const PhysicsMaterial& material, float border,
                                        const Vec2& offset) {
    return withShape(PhysicsShape::createEdgeBox(size, material, border, offset));
}

// ---- shapes ----

void PhysicsBody::addShape(PhysicsShape* shape) {
    if (!shape) return;
    if (shape->body_) {
        logWarning("physics: a shape already belongs to a body; not added");
        return;
    }
    shape->retain();
    shape->body_ = this;
    for (auto& part : shape->parts_) cpShapeSetBody(part.shape, body_);
    shapes_.push_back(shape);
    applyFilter();
    updateMassAndMoment();
    if (world_) world_->addShape(shape);
}

void PhysicsBody::removeShape(PhysicsShape* shape) {
    auto it = std::find(shapes_.begin(), shapes_.end(), shape);
    if (it == shapes_.end()) return;
    if (world_) world_->removeShape(shape);
    shapes_.erase(it);
    shape->body_ = nullptr;
    for (auto& part : shape->parts_) cpShapeSetBody(part.shape, nullptr);
    updateMassAndMoment();
    shape->release();
}

void PhysicsBody::removeAllShapes() {
    while (!shapes_.empty()) removeShape(shapes_.back());
}

// ---- node and world ----

void PhysicsBody::attachToNode(Node* node) {
    node_ = node;
    syncFromNode(NodeFrame::of(node));
}

void PhysicsBody::detachFromNode() {
    leaveWorld();
    node_ = nullptr;
}

void PhysicsBody::joinWorldOfNode() {
    Scene* scene = node_ ? node_->getScene() : nullptr;
    PhysicsWorld* world = scene ? scene->getPhysicsWorld() : nullptr;
    if (world == world_) return;
    leaveWorld();
    if (!world) return;
    syncFromNode(NodeFrame::of(node_));
    world->addBody(this);
}

void PhysicsBody::leaveWorld() {
    if (world_) world_->removeBody(this);
}

// ---- mass and motion ----

void PhysicsBody::setDynamic(bool dynamic) {
    if (dynamic_ == dynamic) return;
    dynamic_ = dynamic;
    cpBodySetType(body_, dynamic ? CP_BODY_TYPE_DYNAMIC : CP_BODY_TYPE_STATIC);
    // Chipmunk forgets the mass of a body that turns dynamic.
    updateMassAndMoment();
}

void PhysicsBody::setMass(float mass) {
    if (!isFinite(mass) || mass <= 0.f) {
        logWarning("physics: mass %g refused; a mass must be positive and finite", mass);
        return;
    }
    massSet_ = true;
    mass_ = mass;
    updateMassAndMoment();
}

void PhysicsBody::setMoment(float moment) {
    if (!isFinite(moment) || moment <= 0.f) {
        logWarning("physics: moment %g refused; a moment must be positive and finite", moment);
        return;
    }
    momentSet_ = true;
    moment_ = moment;
    updateMassAndMoment();
}

void PhysicsBody::setRotationEnable(bool enable) {
    if (rotationEnabled_ == enable) return;
    rotationEnabled_ = enable;
    if (!enable) cpBodySetAngularVelocity(body_, 0.0);
    updateMassAndMoment();
}

void PhysicsBody::updateMassAndMoment() {
    double area = 0.0, shapeMass = 0.0;
    for (const PhysicsShape* s : shapes_) {
        area += s->area_;
        shapeMass += s->area_ * s->material_.density;
    }
    if (!massSet_) mass_ = shapeMass > 0.0 ? shapeMass : kMassWithoutShapes;
    if (!momentSet_) {
        moment_ = 0.0;
        for (const PhysicsShape* s : shapes_) {
            double share = area > 0.0 ? s->area_ / area : 1.0 / shapes_.size();
            moment_ += s->momentForMass(mass_ * share);
        }
    }
    if (!dynamic_) return;
    cpBodySetMass(body_, mass_);
    // An infinite moment is how Chipmunk keeps a body from turning.
    cpBodySetMoment(body_, rotationEnabled_ && moment_ > 0.0 && isFinite(moment_) ? moment_ : INFINITY);
}

void PhysicsBody::setLinearDamping(float damping) {
    if (!isFinite(damping) || damping < 0.f) {
        logWarning("physics: linear damping %g refused", damping);
        return;
    }
    linearDamping_ = damping;
}

void PhysicsBody::setVelocity(const Vec2& velocity) {
    if (!isFinite(velocity)) {
        logWarning("physics: a velocity that is not finite was refused");
        return;
    }
    cpBodySetVelocity(body_, toCp(velocity));
}

Vec2 PhysicsBody::getVelocity() const {
    return fromCp(cpBodyGetVelocity(body_));
}

void PhysicsBody::applyForce(const Vec2& force) {
    Vec2 total = force_ + force;
    if (!isFinite(total)) {
        logWarning("physics: a force that is not finite was refused");
        return;
    }
    force_ = total;
}

void PhysicsBody::applyImpulse(const Vec2& impulse) {
    if (!dynamic_) return;
    cpVect v = cpvadd(cpBodyGetVelocity(body_), cpvmult(toCp(impulse), 1.0 / mass_));
    if (!isFinite(v)) {
        logWarning("physics: an impulse that is not finite was refused");
        return;
    }
    cpBodySetVelocity(body_, v);
}

// ---- pose ----

void PhysicsBody::syncFromNodeIfMoved() const {
    if (node_ && newestTransformStamp(node_) > syncedStamp_) syncFromNode(NodeFrame::of(node_));
}

void PhysicsBody::syncFromNode(const NodeFrame& frame) const {
    syncedStamp_ = Node::getTransformClock();
    cpVect p = toCp(frame.worldPosition(node_->getPosition()));
    double angle = toCpAngle(frame.rotation + node_->getRotation());
    if (!isFinite(p) || !isFinite(angle)) {
        logWarning(
            "physics: node \"%s\" has a position or rotation that is not finite; its body stays where it was",
            node_->getName().c_str());
        return;
    }
    cpBodySetPosition(body_, p);
    cpBodySetAngle(body_, angle);
    rememberSyncedPose();
    if (!dynamic_ && world_) world_->reindexStatic(const_cast<PhysicsBody*>(this));
}

void PhysicsBody::syncToNode(const NodeFrame& frame) {
    node_->setPosition(frame.localPosition(fromCp(cpBodyGetPosition(body_))));
    if (rotationEnabled_) node_->setRotation(fromCpAngle(cpBodyGetAngle(body_)) - frame.rotation);
    syncedStamp_ = Node::getTransformClock();
    rememberSyncedPose();
}

bool PhysicsBody::movedSinceSync() const {
    cpVect p = cpBodyGetPosition(body_);
    return p.x != syncedX_ || p.y != syncedY_ || cpBodyGetAngle(body_) != syncedAngle_;
}

void PhysicsBody::rememberSyncedPose() const {
    cpVect p = cpBodyGetPosition(body_);
    syncedX_ = p.x;
    syncedY_ = p.y;
    syncedAngle_ = cpBodyGetAngle(body_);
}

Vec2 PhysicsBody::getPosition() const {
    syncFromNodeIfMoved();
    return fromCp(cpBodyGetPosition(body_));
}

float PhysicsBody::getRotation() const {
    syncFromNodeIfMoved();
    return fromCpAngle(cpBodyGetAngle(body_));
}

void PhysicsBody::setPosition(const Vec2& position) {
    if (!isFinite(position)) {
        logWarning("physics: a position that is not finite was refused");
        return;
    }
    if (!node_) {
        cpBodySetPosition(body_, toCp(position));
        return;
    }
    NodeFrame frame = NodeFrame::of(node_);
    node_->setPosition(frame.localPosition(position));
    syncFromNode(frame);
}

void PhysicsBody::setRotation(float degrees) {
    if (!isFinite(degrees)) {
        logWarning("physics: a rotation that is not finite was refused");
        return;
    }
    if (!node_) {
        cpBodySetAngle(body_, toCpAngle(degrees));
        return;
    }
    NodeFrame frame = NodeFrame::of(node_);
    node_->setRotation(degrees - frame.rotation);
    syncFromNode(frame);
}

// ---- masks ----

void PhysicsBody::applyFilter() {
    // Chipmunk only pairs shapes that pass its filter, so it is given every bit that matters to
    // either test; the begin callback then tells contact from collision.
    cpShapeFilter filter = cpShapeFilterNew(CP_NO_GROUP, category_, collision_ | contactTest_);
    for (PhysicsShape* s : shapes_)
        for (auto& part : s->parts_) cpShapeSetFilter(part.shape, filter);
}

void PhysicsBody::setCategoryBitmask(std::uint32_t mask) {
    category_ = mask;
    applyFilter();
}

void PhysicsBody::setCollisionBitmask(std::uint32_t mask) {
    collision_ = mask;
    applyFilter();
}

void PhysicsBody::setContactTestBitmask(std::uint32_t mask) {
    contactTest_ = mask;
    applyFilter();
}

}  // namespace engine
