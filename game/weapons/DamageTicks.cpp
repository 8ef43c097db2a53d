/*
 * A repeating timer on the unit makes its contacts begin again, either by restarting them on the
 * present body or by swapping in a new one. The timer's key is shared by start(), stop() and
 * isTicking(), so these must go on using the same name.
 */
#include "game/weapons/DamageTicks.h"

#include "engine/physics/PhysicsBody.h"
#include "game/battle/PhysicsUnit.h"

using engine::PhysicsBody;

namespace damageticks {

namespace {
constexpr const char* kTimer = "damageTick";
}  // namespace

void rebuild(PhysicsUnit* unit, PhysicsBody* body) {
    if (!body) return;
    // The old settings are copied before the swap, while the old body is still attached. A unit
    // without a body takes the new one with its own settings.
    if (const PhysicsBody* old = unit->getPhysicsBody()) {
        body->setCategoryBitmask(old->getCategoryBitmask());
        body->setCollisionBitmask(old->getCollisionBitmask());
        body->setContactTestBitmask(old->getContactTestBitmask());
        body->setGravityEnable(old->isGravityEnabled());
        body->setRotationEnable(old->isRotationEnabled());
        body->setLinearDamping(old->getLinearDamping());
        body->setDynamic(old->isDynamic());
        body->setMass(old->getMass());
        body->setVelocity(old->getVelocity());
    }
    unit->setPhysicsBody(body);
}

void start(PhysicsUnit* unit, BodyMaker makeBody) {
    unit->schedule(
        [unit, makeBody](float) {
            // An empty maker and a maker returning null both lead to restarting the present body.
            if (PhysicsBody* next = makeBody ? makeBody() : nullptr) {
                rebuild(unit, next);
            } else if (PhysicsBody* body = unit->getPhysicsBody()) {
                body->restartContacts();
            }
        },
        kInterval, kTimer);
}

void stop(PhysicsUnit* unit) {
    unit->unschedule(kTimer);
}

bool isTicking(const PhysicsUnit* unit) {
    return unit->isScheduled(kTimer);
}

}  // namespace damageticks
