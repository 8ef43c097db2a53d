/*
 * Joins a Chipmunk body to an engine node. Shapes, masks, mass and motion settings are pushed into
 * the Chipmunk body as they change, while the pose travels both ways. A moved node merely marks
 * its body, whose pose is read from the node at a later sync or when a getter asks; ancestors'
 * moves are found by comparing transform stamps. During a step integratePosition reports the
 * bodies that moved, and syncToNode writes such a pose back to the node. World coordinates are
 * used on the body's side and the parent's on the node's, with NodeFrame converting between them.
 */
#include "engine/physics/PhysicsBody.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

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

// Drops the space's gravity but keeps its damping. Unlike integrateVelocity it reads nothing from
// the PhysicsBody.
void integrateWithoutGravity(cpBody* cp, cpVect, cpFloat damping, cpFloat dt) {
    cpBodyUpdateVelocity(cp, cpvzero, damping, dt);
}

// Per-body gravity, linear damping and the lasting force, in place of Chipmunk's own step.
void integrateVelocity(cpBody* cp, cpVect gravity, cpFloat damping, cpFloat dt) {
    const auto* body = static_cast<const PhysicsBody*>(cp->userData);
    cpVect accel = body->isGravityEnabled() ? gravity : cpvzero;
    const Vec2& force = body->getForce();
    // cpBodyUpdateVelocity takes an acceleration, so the force is divided by the mass: a force of
    // 10 on a mass of 2 adds 5 units of speed per second.
    if (force.x != 0.f || force.y != 0.f)
        accel = cpvadd(accel, cpvmult(toCp(force), 1.0 / cpBodyGetMass(cp)));
    // Chipmunk passes damping as the factor for this step, so the body's own is multiplied in: a
    // linear damping of 0.5 over 0.1 seconds gives exp(-0.05), about 0.951.
    if (body->getLinearDamping() > 0.f) damping *= std::exp(-body->getLinearDamping() * dt);
    cpBodyUpdateVelocity(cp, accel, damping, dt);
}

}  // namespace

PhysicsBody::PhysicsBody()
    : body_(cpBodyInit(reinterpret_cast<cpBody*>(chipmunkBody_), kMassWithoutShapes, INFINITY)) {
    static_assert(sizeof(cpBody) == kChipmunkBodySize && alignof(cpBody) <= 8,
                  "the Chipmunk body no longer fits the space kept for it");
    // The static callbacks receive just the cpBody; this pointer leads them back to the object.
    cpBodySetUserData(body_, this);
    cpBodySetPositionUpdateFunc(body_, integratePosition);
}

// Node and world both hold a body while it is with them, so it dies with neither.
PhysicsBody::~PhysicsBody() {
    // A shape can outlive the body if something else holds a reference, so its pointers here are
    // cleared first. That also lets it be added to another body.
    for (const RefPtr<PhysicsShape>& s : shapes_) {
        s->body_ = nullptr;
        for (auto& part : s->parts_) cpShapeSetBody(part.shape, nullptr);
    }
    shapes_.clear();
    // Destroyed rather than freed, because the cpBody's memory is part of this object.
    cpBodyDestroy(body_);
}

PhysicsBody* PhysicsBody::create() {
    auto* b = new PhysicsBody();
    b->autorelease();
    return b;
}

// A null shape gives a body without shapes, since addShape ignores it.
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
    shape->body_ = this;
    for (auto& part : shape->parts_) cpShapeSetBody(part.shape, body_);
    shapes_.emplace_back(shape);
    applyFilter();
    updateMassAndMoment();
    // Comes last, so that the parts already have their body and filter when the world receives
    // them.
    if (world_) world_->addShape(shape);
}

void PhysicsBody::removeShape(PhysicsShape* shape) {
    auto it = std::find(shapes_.begin(), shapes_.end(), shape);
    if (it == shapes_.end()) return;
    const RefPtr<PhysicsShape> keep = *it;  // until it is fully detached
    // The world lets go of the shape while its parts still point at their body; the pointers are
    // cleared afterwards.
    if (world_) world_->removeShape(shape);
    shapes_.erase(it);
    shape->body_ = nullptr;
    for (auto& part : shape->parts_) cpShapeSetBody(part.shape, nullptr);
    updateMassAndMoment();
}

void PhysicsBody::removeAllShapes() {
    while (!shapes_.empty()) removeShape(shapes_.back());
}

void PhysicsBody::restartContacts() {
    if (world_) world_->restartContacts(this);
}

// Chipmunk's own position step, noting for the world which bodies it moved while the body is at
// hand: the nodes follow after the step without a second pass over every body.
void PhysicsBody::integratePosition(cpBody* cp, double dt) {
    cpVect p = cp->p;
    cpFloat a = cp->a;
    cpBodyUpdatePosition(cp, dt);
    // The comparison is exact, so a body at rest is not reported and its node gets no write.
    if (cp->p.x == p.x && cp->p.y == p.y && cp->a == a) return;
    // Reached through the space rather than this object, whose own fields may not be in cache.
    static_cast<PhysicsWorld*>(cpSpaceGetUserData(cp->space))
        ->poseSync_.bodyMoved(static_cast<PhysicsBody*>(cp->userData), fromCp(cp->p), cp->a);
}

void PhysicsBody::chooseVelocityStep() {
    // The step function is picked here rather than tested during the step, so whatever changes
    // gravity, damping or force has to call this afterwards. Plain bodies then run without a look
    // at the PhysicsBody's fields.
    bool plain = linearDamping_ == 0.f && force_ == Vec2();
    if (plain)
        cpBodySetVelocityUpdateFunc(body_, gravityEnabled_ ? cpBodyUpdateVelocity : integrateWithoutGravity);
    else
        cpBodySetVelocityUpdateFunc(body_, integrateVelocity);
}

void PhysicsBody::setGravityEnable(bool enable) {
    gravityEnabled_ = enable;
    chooseVelocityStep();
}

void PhysicsBody::resetForces() {
    force_ = Vec2();
    chooseVelocityStep();
}

// ---- node and world ----

void PhysicsBody::attachToNode(Node* node) {
    node_ = node;
    // Takes over the node's pose at once; entering a world is left to joinWorldOfNode.
    syncFromNode(NodeFrame::of(node));
}

void PhysicsBody::detachFromNode() {
    leaveWorld();
    node_ = nullptr;
}

void PhysicsBody::joinWorldOfNode() {
    Scene* scene = node_ ? node_->getScene() : nullptr;
    PhysicsWorld* world = scene ? scene->getPhysicsWorld() : nullptr;
    // Also covers a body that has no world and finds none. A node without a scene gives a null
    // world, which makes the body leave the one it is in.
    if (world == world_) return;
    leaveWorld();
    if (!world) return;
    // The pose is refreshed before the world gets the body, so it enters where the node is now and
    // not where it was last synced.
    syncFromNode(NodeFrame::of(node_));
    world->addBody(this);
}

void PhysicsBody::leaveWorld() {
    if (world_) world_->removeBody(this);
}

void PhysicsBody::onNodeMoved() {
    // The flag stays up until the next sync, so ten moves in one frame tell the world once.
    if (nodeMoved_) return;
    nodeMoved_ = true;
    if (world_) world_->poseSync_.nodeMoved(this);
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
    // From now on the mass no longer follows the shapes: updateMassAndMoment leaves it alone when
    // shapes come or go. The moment, unless set too, is worked out anew from this mass.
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
    // An infinite moment resists changes of spin but does not stop a spin already there, so that
    // is cleared here.
    if (!enable) cpBodySetAngularVelocity(body_, 0.0);
    updateMassAndMoment();
}

// Unless set by hand, the mass is the sum of area times density, and the moment the sum over the
// shapes, each taking mass by its share of the area. Areas of 300 and 100 at density 0.01 give a
// mass of 4, split into 3 and 1.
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
            // Without any area the mass is split evenly. The division is sound because the loop
            // body runs only when there is a shape.
            double share = area > 0.0 ? s->area_ / area : 1.0 / shapes_.size();
            moment_ += s->momentForMass(mass_ * share);
        }
    }
    // A static body just remembers its values; setDynamic calls this again to hand them to
    // Chipmunk.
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
    chooseVelocityStep();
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
    // The sum is tested, not just the new force, because two finite floats can add up to infinity.
    // A refused force leaves the earlier total acting.
    Vec2 total = force_ + force;
    if (!isFinite(total)) {
        logWarning("physics: a force that is not finite was refused");
        return;
    }
    // Forces pile up and act in each step until resetForces clears them.
    force_ = total;
    chooseVelocityStep();
}

void PhysicsBody::applyImpulse(const Vec2& impulse) {
    if (!dynamic_) return;
    // An impulse changes the velocity at once, by impulse over mass: 6 on a mass of 2 adds 3.
    cpVect v = cpvadd(cpBodyGetVelocity(body_), cpvmult(toCp(impulse), 1.0 / mass_));
    if (!isFinite(v)) {
        logWarning("physics: an impulse that is not finite was refused");
        return;
    }
    cpBodySetVelocity(body_, v);
}

// ---- pose ----

void PhysicsBody::syncFromNodeIfMoved() const {
    // The flag covers the node's own moves, the stamp those of its ancestors below the root.
    if (node_ && (nodeMoved_ || newestTransformStamp(node_->getParent()) > syncedStamp_))
        syncFromNode(NodeFrame::of(node_));
}

void PhysicsBody::syncFromNode(const NodeFrame& frame) const {
    // Both are updated before the pose is checked, so a pose that is not finite is logged once per
    // move rather than at each query.
    syncedStamp_ = Node::getTransformClock();
    nodeMoved_ = false;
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
    // Chipmunk does not refresh the boxes of static shapes during a step, so a moved static body
    // has to be reindexed. The cast is needed because the const getters sync too.
    if (!dynamic_ && world_) world_->reindexStatic(const_cast<PhysicsBody*>(this));
}

void PhysicsBody::syncToNode(const NodeFrame& frame, const Vec2& position, double angle) {
    // Already marked, so that these writes do not report the node as moved by the game.
    nodeMoved_ = true;
    node_->setPosition(frame.localPosition(position));
    // The node's rotation is relative to its parent: a body at 50 degrees under a frame turned by
    // 30 gives 20. With rotation disabled, the node's own rotation is left untouched.
    if (rotationEnabled_) node_->setRotation(fromCpAngle(angle) - frame.rotation);
    syncedStamp_ = Node::getTransformClock();
    nodeMoved_ = false;
}

Vec2 PhysicsBody::getPosition() const {
    // Makes a move of the node or an ancestor since the last sync show up without waiting for a
    // step.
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
    // The node is written first and the body then read back from it, so both hold the same rounded
    // position. The frame is still good, since it depends on the parent's chain and not on this
    // node.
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
    // The degrees are world ones: 90 under a frame turned by 30 sets the node to 60.
    node_->setRotation(degrees - frame.rotation);
    syncFromNode(frame);
}

// ---- masks ----

void PhysicsBody::applyFilter() {
    // Chipmunk only pairs shapes that pass its filter, so it is given every bit that matters to
    // either test; the begin callback then tells contact from collision.
    cpShapeFilter filter =
        cpShapeFilterNew(CP_NO_GROUP, masks_.category, masks_.collision | masks_.contactTest);
    for (PhysicsShape* s : shapes_) {
        // ContactRecorder::onBegin reads the masks from the shapes, so they get a copy along with
        // the filter.
        s->masks_ = masks_;
        for (auto& part : s->parts_) cpShapeSetFilter(part.shape, filter);
    }
}

void PhysicsBody::setCategoryBitmask(std::uint32_t mask) {
    masks_.category = mask;
    applyFilter();
}

void PhysicsBody::setCollisionBitmask(std::uint32_t mask) {
    masks_.collision = mask;
    applyFilter();
}

void PhysicsBody::setContactTestBitmask(std::uint32_t mask) {
    // With collision 2 and contact test 4 the filter's mask becomes 6, so shapes of category 4
    // pass this body's side of the filter although it does not collide with them.
    masks_.contactTest = mask;
    applyFilter();
}

}  // namespace engine
