/*
 * Gives a bullet's body the enemy-bullet masks once the base class has built it, and offers
 * subclasses a random push that replaces the one before it.
 */
#include "game/weapons/EnemyShot.h"

#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "game/battle/ContactMasks.h"

void EnemyShot::initBody() {
    Bullet::initBody();
    takeEnemyMasks();
}

void EnemyShot::takeEnemyMasks() {
    contactmasks::applyMasks(getPhysicsBody(), contactmasks::kEnemyBulletPushingMasks);
}

void EnemyShot::drift(float sideways, float down) {
    engine::PhysicsBody* body = getPhysicsBody();
    if (!body) return;
    body->resetForces();
    body->applyForce(engine::Vec2(sideways * engine::randMinus1To1(), -down * engine::rand0To1()));
}
