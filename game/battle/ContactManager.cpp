#include "game/battle/ContactManager.h"

#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsShape.h"
#include "game/battle/PhysicsUnit.h"

using namespace engine;

namespace {

PhysicsUnit* unitOf(const PhysicsShape* shape) {
    PhysicsBody* body = shape ? shape->getBody() : nullptr;
    return body ? dynamic_cast<PhysicsUnit*>(body->getNode()) : nullptr;
}

// The unit's record as it travels: with the position it stands at, in world space.
BasePro travellingRecord(const PhysicsUnit& unit) {
    BasePro record = unit;
    record.setContactPos(unit.convertToWorldSpaceAR(Vec2()));
    return record;
}

}  // namespace

void ContactManager::onEnter() {
    Layer::onEnter();
    listener_ = EventListenerPhysicsContact::create();
    listener_->onContactBegin = [this](PhysicsContact& contact) { return onContactBegin(contact); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
}

void ContactManager::onExit() {
    Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    listener_ = nullptr;
    Layer::onExit();
}

bool ContactManager::onContactBegin(PhysicsContact& contact) {
    PhysicsUnit* a = unitOf(contact.getShapeA());
    PhysicsUnit* b = unitOf(contact.getShapeB());
    if (!a || !b) return true;
    // Both copies first: two bullets that destroy each other each see the other still whole.
    const BasePro fromA = travellingRecord(*a);
    const BasePro fromB = travellingRecord(*b);
    a->ChangeProperty(fromB);
    b->ChangeProperty(fromA);
    return true;
}
