#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/particles/ParticleSystem.h"

// A particle trail on the physics layer behind a moving node: the trail is not the node's child,
// so what it has already emitted stays where it was emitted, and it outlives the node long
// enough for its last particles to fade.
class ParticleTrail {
public:
    // Starts the trail where the node stands; nothing when the file or the layer is missing.
    void start(const std::string& file, engine::Node* owner, float scale);
    // Moves the trail's emitter to the node, a share of the way (1: all of it).
    void follow(engine::Node* owner, float share = 1.f);
    // Stops emitting and removes the trail after `linger` seconds.
    void release(float linger);
    engine::ParticleSystem* get() const { return particle_.get(); }

private:
    engine::RefPtr<engine::ParticleSystem> particle_;
};
