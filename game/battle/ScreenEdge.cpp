/*
 * Builds the hollow edge as a unit whose body is made in initWithSize, because the initBody that
 * createUnit runs afterwards is empty here.
 */
#include "game/battle/ScreenEdge.h"

#include "engine/physics/PhysicsBody.h"
#include "game/battle/ContactMasks.h"

using namespace engine;

ScreenEdge* ScreenEdge::create(const Size& size) {
    return createUnit<ScreenEdge>([&](ScreenEdge* edge) { return edge->initWithSize(size); });
}

bool ScreenEdge::initWithSize(const Size& size) {
    if (!init()) return false;
    size_ = size;
    setContentSize(size);
    PhysicsBody* body = PhysicsBody::createEdgeBox(size, kDefaultPhysicsMaterial, kBorder);
    body->setDynamic(false);
    body->setGravityEnable(false);
    body->setRotationEnable(false);
    contactmasks::applyMasks(body, contactmasks::kScreenEdgeMasks);
    setPhysicsBody(body);
    // With both flags set, neither a damaging contact nor an edge contact can kill it.
    setIsInvincible(1);
    setIsIgnoreScreenEdge(1);
    return true;
}
