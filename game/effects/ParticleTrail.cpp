/*
 * Keeps a particle system on the physics layer and moves it by hand after a node that is not its
 * parent. Start creates it, follow is meant for repeated calls while the node moves, and release
 * hands it over to a timed removal. Follow and release do nothing without a particle.
 */
#include "game/effects/ParticleTrail.h"

#include "engine/actions/Actions.h"
#include "game/battle/PhysicsLayer.h"
#include "game/battle/UIController.h"
#include "game/effects/EffectsManager.h"

using namespace engine;

namespace {

// Goes through world space because owner and layer need not share a parent.
Vec2 placeOnLayer(Node* layer, Node* owner) {
    return layer->convertToNodeSpace(owner->convertToWorldSpaceAR(Vec2()));
}

}  // namespace

void ParticleTrail::start(const std::string& file, Node* owner, float scale) {
    PhysicsLayer* layer = UIController::getInstance()->getPhysicsLayer();
    if (!layer || !owner) return;
    particle_ = EffectsManager::addParticle(file, layer, placeOnLayer(layer, owner), false, 0.f, 0);
    if (particle_) particle_->setScale(scale);
}

void ParticleTrail::follow(Node* owner, float share) {
    Node* layer = particle_ ? particle_->getParent() : nullptr;
    if (!layer || !owner) return;
    const Vec2 from = particle_->getPosition();
    // With the emitter at x 100, the node at 200 and a share of 0.25, the emitter moves to 125.
    particle_->setPosition(from + (placeOnLayer(layer, owner) - from) * share);
}

void ParticleTrail::release(float linger) {
    if (!particle_) return;
    particle_->stopSystem();
    // The parent keeps the system alive for the linger time once the reference below is dropped.
    if (particle_->getParent())
        particle_->runAction(Sequence::create(DelayTime::create(linger), RemoveSelf::create()));
    particle_.reset();
}
