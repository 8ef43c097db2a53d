/*
 * Wraps engine and battle calls that the special bullets repeat, so that each bullet states only
 * what differs. The helpers keep no state; they act on the node passed in or reach the running
 * battle through UIController. Positions cross between world and parent space here, which matters
 * because loose pieces may sit under another parent than the bullet that made them.
 */
#include "game/weapons/BulletKit.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"
#include "game/app/NewAudio.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/PhysicsUnit.h"
#include "game/battle/UIController.h"
#include "game/effects/EffectsManager.h"

using namespace engine;

namespace bulletkit {

void playSound(const char* file) {
    NewAudio::getInstance()->playEffect(file);
}

ParticleSystem* addParticle(const char* file, Node* parent, const Vec2& at, float scale, int z) {
    ParticleSystem* system = EffectsManager::addParticle(file, parent, at, false, 0.f, z);
    // The scale is set afterwards, and only if the system could be made.
    if (system) system->setScale(scale);
    return system;
}

ParticleSystem* addParticleOnBattle(const char* file, const Vec2& worldAt) {
    Node* layer = battleLayer();
    if (!layer) return nullptr;
    // The layer may be moved or scaled, so the world point is turned into the layer's own space
    // first.
    return EffectsManager::addParticle(file, layer, layer->convertToNodeSpace(worldAt), false, 0.f, 0);
}

void spinForever(Node* node, float degrees, float period) {
    // RotateBy takes the time first, the reverse of this function's own order.
    node->runAction(RepeatForever::create(RotateBy::create(period, degrees)));
}

Sprite* picture(const char* file) {
    Sprite* sprite = Sprite::create(file);
    if (!sprite) logWarning("special bullet: no picture %s", file);
    return sprite;
}

PhysicsBody* circleBody(float radius) {
    PhysicsBody* body = PhysicsBody::createCircle(radius);
    body->setGravityEnable(false);
    return body;
}

PhysicsBody* boxBody(const Size& size, const Vec2& offset) {
    PhysicsBody* body = PhysicsBody::createBox(size, kDefaultPhysicsMaterial, offset);
    body->setGravityEnable(false);
    return body;
}

void dieAfter(PhysicsUnit* unit, float seconds) {
    // The delay runs as an action on the same unit that the callback points to. The guns of a
    // bursting shot hang on it, so the delay has to cover their firing.
    unit->runAction(callAfter(seconds, [unit] { unit->DeathForce(); }));
}

Vec2 worldPosition(const Node* node) {
    return node->convertToWorldSpaceAR(Vec2());
}

void placeAtWorld(Node* node, const Vec2& worldAt) {
    Node* parent = node->getParent();
    // The node should already have its parent: without one the world point is stored as it is, and
    // becomes a local position once the node is added.
    node->setPosition(parent ? parent->convertToNodeSpace(worldAt) : worldAt);
}

Node* battleLayer() {
    return UIController::getInstance()->getPhysicsLayer();
}

}  // namespace bulletkit
