#pragma once

namespace engine {
class PhysicsBody;
}
class Bullet;

// What most enemy shots share: the enemy-bullet masks, and a force that keeps pushing until the
// next one replaces it.
namespace enemyshotkit {

// The enemy-bullet masks on the bullet's body.
void takeEnemyMasks(Bullet* bullet);
// Replaces the forces on the body with (sideways x u[-1, 1], -down x u[0, 1]).
void drift(engine::PhysicsBody* body, float sideways, float down);

}  // namespace enemyshotkit
