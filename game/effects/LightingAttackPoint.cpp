/*
 * Makes a short-lived, pictureless bullet whose body does the damage: create sets its ids and
 * hurts, initBody its round shape, and onEnter its end.
 */
#include "game/effects/LightingAttackPoint.h"

#include "engine/physics/PhysicsBody.h"
#include "game/battle/ContactMasks.h"

using namespace engine;

LightingAttackPoint* LightingAttackPoint::create(int hurts) {
    LightingAttackPoint* hit = createEmptyBullet<LightingAttackPoint>();
    if (!hit) return nullptr;
    hit->setMyId(static_cast<UnitId>(kMyId));
    hit->setBelongTo(UnitId_YellowWeapon);
    hit->setHurts(hurts);
    hit->setInvincibleAtEdge(1);
    return hit;
}

void LightingAttackPoint::initBody() {
    PhysicsBody* body = PhysicsBody::createCircle(kRadius);
    body->setGravityEnable(false);
    setPhysicsBody(body);
    contactmasks::applyMasks(body, contactmasks::kPlayerBulletMasks);
}

void LightingAttackPoint::onEnter() {
    Bullet::onEnter();
    // The half second counts from entering the scene, not from create.
    scheduleOnce([this](float) { DeathForce(); }, kLifetime, "lifetime");
}
