#include "game/effects/AttackContinuous.h"

#include "engine/physics/PhysicsBody.h"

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
    rebuildBody();
}

void AttackContinuous::FuncAfterEnter() {
    schedule([this](float) { rebuildBody(); }, kTick, "damageTick");
    scheduleOnce([this](float) { DeathForce(); }, lifetime_, "lifetime");
}

void AttackContinuous::rebuildBody() {
    PhysicsBody* body = radius_ > 0.f ? PhysicsBody::createCircle(radius_) : PhysicsBody::createBox(box_);
    body->setGravityEnable(false);
    body->setRotationEnable(false);
    body->setMass(kAreaMass);
    contactmasks::applyMasks(body, masks_);
    setPhysicsBody(body);
    setIsInvincibleAbsolutely(1);
    setHurts(tickHurts_);
}
