#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/particles/ParticleSystem.h"

namespace engine {

// Particle files read once: each file's settings are kept as a prototype and every request
// gets a new system copying them, so no caller ever shares (or changes) another's system.
class ParticleCache {
public:
    static ParticleCache* getInstance();

    // A new, autoreleased system with the file's settings; null when the file cannot be read
    // (logged once per file).
    ParticleSystem* create(const std::string& plistFile);
    // Reads the file now; false when it cannot be read.
    bool preload(const std::string& plistFile);
    // The kept settings of a file already read, or null.
    const ParticleConfig* getPrototype(const std::string& plistFile) const;
    bool isCached(const std::string& plistFile) const { return prototypes_.count(plistFile) != 0; }
    void remove(const std::string& plistFile);
    // Forgets every prototype and every failure.
    void clear();

private:
    ParticleCache() = default;
    const ParticleConfig* load(const std::string& plistFile);

    std::map<std::string, ParticleConfig> prototypes_;
    std::set<std::string> unreadable_;
};

}  // namespace engine
