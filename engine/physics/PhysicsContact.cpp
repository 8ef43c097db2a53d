/*
 * Makes contact listeners, handed out autoreleased: a caller that keeps one must retain it.
 */
#include "engine/physics/PhysicsContact.h"

namespace engine {

EventListenerPhysicsContact* EventListenerPhysicsContact::create() {
    auto* l = new EventListenerPhysicsContact();
    l->autorelease();
    return l;
}

}  // namespace engine
