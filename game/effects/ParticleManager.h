#pragma once

#include <string>

namespace engine {
class ParticleSystem;
}

// The battle's particle effects: each file is read once and every request gets a fresh system
// with the file's settings, so no effect ever shares (or changes) another's emitter.
class ParticleManager {
public:
    static ParticleManager* getInstance();

    // A new, autoreleased system; null when the file cannot be read (logged once per file).
    engine::ParticleSystem* getParticle(const std::string& fileName);
    // Forgets every file read: the battle that used them is over.
    void releaseAllParticle();

private:
    ParticleManager() = default;
};
