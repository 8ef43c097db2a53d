/*
 * Free functions that put the enemy-bullet masks on a bullet's body and swap a body's forces for
 * one random push; drift does nothing for a null body.
 */
#include "game/weapons/EnemyShotKit.h"

#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "game/battle/ContactMasks.h"
#include "game/weapons/Bullet.h"

namespace enemyshotkit {

void takeEnemyMasks(Bullet* bullet) {
    contactmasks::applyMasks(bullet->getPhysicsBody(), contactmasks::kEnemyBulletPushingMasks);
}

void drift(engine::PhysicsBody* body, float sideways, float down) {
    if (!body) return;
    body->resetForces();
    body->applyForce(engine::Vec2(sideways * engine::randMinus1To1(), -down * engine::rand0To1()));
}

}  // namespace enemyshotkit
