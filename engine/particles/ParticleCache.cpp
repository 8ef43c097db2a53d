/*
 * Hands out particle systems built from settings kept per file name. Creating and preloading both
 * go through one lookup that reads a file on first use and remembers failures too, so a bad file
 * is not tried or logged again until it is removed or the cache is cleared.
 */
#include "engine/particles/ParticleCache.h"

namespace engine {

ParticleCache* ParticleCache::getInstance() {
    static ParticleCache cache;
    return &cache;
}

const ParticleConfig* ParticleCache::load(const std::string& plistFile) {
    auto it = prototypes_.find(plistFile);
    if (it != prototypes_.end()) return &it->second;
    if (unreadable_.count(plistFile)) return nullptr;
    ParticleConfig config;
    if (!loadParticleConfig(plistFile, config)) {
        unreadable_.insert(plistFile);
        return nullptr;
    }
    // Map nodes stay put when others are added, so this pointer holds until the entry is removed
    // or cleared.
    return &prototypes_.emplace(plistFile, std::move(config)).first->second;
}

ParticleSystem* ParticleCache::create(const std::string& plistFile) {
    const ParticleConfig* prototype = load(plistFile);
    return prototype ? ParticleSystem::createWithConfig(*prototype) : nullptr;
}

bool ParticleCache::preload(const std::string& plistFile) {
    return load(plistFile) != nullptr;
}

const ParticleConfig* ParticleCache::getPrototype(const std::string& plistFile) const {
    auto it = prototypes_.find(plistFile);
    return it == prototypes_.end() ? nullptr : &it->second;
}

void ParticleCache::remove(const std::string& plistFile) {
    prototypes_.erase(plistFile);
    unreadable_.erase(plistFile);
}

void ParticleCache::clear() {
    prototypes_.clear();
    unreadable_.clear();
}

}  // namespace engine
