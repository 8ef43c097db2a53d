/*
 * An invisible-bodied damage area that hurts what its masks let it touch for a set time. The
 * create functions both go through make, which stores the shape and values before init; initBody
 * turns them into a physics body, and entering the scene starts the damage ticks and the end
 * timer.
 */
#include "game/effects/AttackContinuous.h"

#include "engine/physics/PhysicsBody.h"
#include "game/weapons/DamageTicks.h"

using namespace engine;

namespace {
constexpr float kAreaMass = 100000.f;
}

AttackContinuous* AttackContinuous::createBox(const Size& size, float lifetime, int hurts,
                                              const contactmasks::UnitMasks& masks) {
    return make(size, 0.f, lifetime, hurts, masks);
}

AttackContinuous* AttackContinuous::createCircle(float radius, float lifetime, int hurts,
                                                 const contactmasks::UnitMasks& masks) {
    return make(Size(), radius, lifetime, hurts, masks);
}

AttackContinuous* AttackContinuous::make(const Size& box, float radius, float lifetime, int hurts,
                                         const contactmasks::UnitMasks& masks) {
    return createUnit<AttackContinuous>([&](AttackContinuous* area) {
        // Must come before init, because initBody reads the stored size, masks and hurts.
        area->setShape(box, radius, lifetime, hurts, masks);
        return area->init();
    });
}

void AttackContinuous::setShape(const Size& box, float radius, float lifetime, int hurts,
                                const contactmasks::UnitMasks& masks) {
    box_ = box;
    radius_ = radius;
    lifetime_ = lifetime;
    tickHurts_ = hurts;
    masks_ = masks;
}

void AttackContinuous::initBody() {
    setMyId(UnitId_ScopeEffect);
    PhysicsBody* body = shapeBody();
    body->setGravityEnable(false);
    body->setRotationEnable(false);
    // The huge mass keeps collisions from pushing the area noticeably out of place.
    body->setMass(kAreaMass);
    contactmasks::applyMasks(body, masks_);
    setPhysicsBody(body);
    // Nothing it touches changes it: its hurts stay what they were made.
    setIsInvincibleAbsolutely(1);
    setHurts(tickHurts_);
}

void AttackContinuous::FuncAfterEnter() {
    damageticks::start(this);
    // Contacts do not wear the area down, so this timer ends it after its lifetime in seconds.
    scheduleOnce([this](float) { DeathForce(); }, lifetime_, "lifetime");
}

PhysicsBody* AttackContinuous::shapeBody() const {
    // The radius decides the shape: createBox passes 0 and gets the box, while createCircle with
    // radius 80 gets a circle and its empty size goes unused.
    return radius_ > 0.f ? PhysicsBody::createCircle(radius_) : PhysicsBody::createBox(box_);
}
