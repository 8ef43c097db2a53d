#pragma once

#include <functional>

#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"

namespace engine {

class PhysicsShape;

// The beginning of a contact between two shapes whose bodies' masks ask for it to be reported.
class PhysicsContact : public Event {
public:
    PhysicsContact(PhysicsShape* a, PhysicsShape* b) : Event(Type::PhysicsContact), a_(a), b_(b) {}
    PhysicsShape* getShapeA() const { return a_; }
    PhysicsShape* getShapeB() const { return b_; }

private:
    PhysicsShape* a_;
    PhysicsShape* b_;
};

// Hears the contacts of the physics world of its node's scene (a fixed-priority listener hears
// every world). It is called after the step that found the contact, when the world can be
// changed freely; a contact is never delivered once either body has left the world or lost its
// node. The answer does not decide whether the bodies push each other apart: the masks do.
class EventListenerPhysicsContact : public EventListener {
public:
    static EventListenerPhysicsContact* create();

    std::function<bool(PhysicsContact&)> onContactBegin;

private:
    EventListenerPhysicsContact() : EventListener(Type::PhysicsContact) {}
};

}  // namespace engine
