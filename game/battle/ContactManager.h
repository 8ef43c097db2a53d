#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class EventListenerPhysicsContact;
class PhysicsContact;
}  // namespace engine

// Hands each contact of the battle's physics world to both units: each receives the other's
// property record as it was before either changed.
class ContactManager : public engine::Layer {
public:
    static ContactManager* create() { return engine::createAndInit<ContactManager>(); }

    void onEnter() override;
    void onExit() override;
    // Always true: whether the bodies push each other apart is for their masks to say.
    bool onContactBegin(engine::PhysicsContact& contact);

private:
    engine::EventListenerPhysicsContact* listener_ = nullptr;
};
