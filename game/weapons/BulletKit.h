#pragma once

#include "engine/base/Types.h"

namespace engine {
class Node;
class ParticleSystem;
class PhysicsBody;
class Sprite;
}  // namespace engine
class PhysicsUnit;

// Small pieces the special bullets share: sounds, trails, spins, bodies and timed ends.
namespace bulletkit {

void playSound(const char* file);
// A particle system of the file in the parent at the position; null (logged) when the file is
// missing.
engine::ParticleSystem* addParticle(const char* file, engine::Node* parent, const engine::Vec2& at,
                                    float scale = 1.f, int z = 0);
// A particle system at a world position on the battle's physics layer, following nothing.
engine::ParticleSystem* addParticleOnBattle(const char* file, const engine::Vec2& worldAt);
// Turns the node by degrees every period seconds, for ever.
void spinForever(engine::Node* node, float degrees, float period);
// A picture from an image file; null (logged) when the file is missing.
engine::Sprite* picture(const char* file);
// A gravity-free body of one circle or one box with the default material.
engine::PhysicsBody* circleBody(float radius);
engine::PhysicsBody* boxBody(const engine::Size& size, const engine::Vec2& offset = engine::Vec2());
// The unit dies (forced) after the delay, if nothing else killed it first.
void dieAfter(PhysicsUnit* unit, float seconds);
// The unit's position in the world.
engine::Vec2 worldPosition(const engine::Node* node);
// Places a node at a world position within its parent.
void placeAtWorld(engine::Node* node, const engine::Vec2& worldAt);
// The battle layer the special bullets put their loose pieces on (the physics layer), or null
// outside a battle.
engine::Node* battleLayer();

}  // namespace bulletkit
