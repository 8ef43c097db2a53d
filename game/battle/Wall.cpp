/*
 * Builds a solid, immovable box whose body is made in initWithBox with the caller's material; the
 * initBody that createUnit runs afterwards is empty.
 */
#include "game/battle/Wall.h"

#include "engine/physics/PhysicsBody.h"
#include "game/battle/ContactMasks.h"

using namespace engine;

Wall* Wall::create(const Size& size, const PhysicsMaterial& material) {
    return createUnit<Wall>([&](Wall* wall) { return wall->initWithBox(size, material); });
}

bool Wall::initWithBox(const Size& size, const PhysicsMaterial& material) {
    if (!init()) return false;
    setContentSize(size);
    PhysicsBody* body = PhysicsBody::createBox(size, material);
    body->setDynamic(false);
    body->setGravityEnable(false);
    body->setMass(kMass);
    contactmasks::applyMasks(body, contactmasks::kWallMasks);
    setPhysicsBody(body);
    // A wall must outlast its hits: this flag stops edge contacts from killing it, the next one
    // stops damage.
    setIsIgnoreScreenEdge(1);
    setIsInvincible(1);
    return true;
}
