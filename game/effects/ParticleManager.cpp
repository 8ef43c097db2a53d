/*
 * Forwards particle requests to the engine's shared particle cache and keeps nothing itself, so a
 * clear here empties that cache for its other users too.
 */
#include "game/effects/ParticleManager.h"

#include "engine/particles/ParticleCache.h"

ParticleManager* ParticleManager::getInstance() {
    static ParticleManager manager;
    return &manager;
}

engine::ParticleSystem* ParticleManager::getParticle(const std::string& fileName) {
    return engine::ParticleCache::getInstance()->create(fileName);
}

void ParticleManager::releaseAllParticle() {
    engine::ParticleCache::getInstance()->clear();
}
