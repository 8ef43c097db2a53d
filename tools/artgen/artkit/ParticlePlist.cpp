/*
 * Flattens a particle emitter into one property-list dictionary, key by key, and writes it to
 * disk, returning the writer's result. Values are copied as given, apart from a fixed source
 * position and an emission rate that is worked out when none is set. The key strings are the file
 * format, so a misspelt one would go unnoticed by the compiler.
 */
#include "ParticlePlist.h"

#include "Plist.h"

namespace artkit {
namespace {

void setColor(PlistDict& d, const std::string& prefix, const ParticleColor& c) {
    // The prefix and channel join into one key, such as startColorRed, so a colour takes four
    // separate entries.
    d.set(prefix + "Red", static_cast<double>(c.r));
    d.set(prefix + "Green", static_cast<double>(c.g));
    d.set(prefix + "Blue", static_cast<double>(c.b));
    d.set(prefix + "Alpha", static_cast<double>(c.a));
}

}  // namespace

bool writeParticlePlist(const ParticleEmitter& e, const std::string& path) {
    PlistDict d;
    // Float fields go through this helper to be stored as doubles; the remaining fields are passed
    // to set() with their own type.
    auto real = [&d](const char* key, float v) { d.set(key, static_cast<double>(v)); };
    d.set("maxParticles", e.maxParticles);
    real("duration", e.duration);
    d.set("emitterType", e.emitterType);
    real("particleLifespan", e.particleLifespan);
    real("particleLifespanVariance", e.particleLifespanVariance);
    real("angle", e.angle);
    real("angleVariance", e.angleVariance);
    real("speed", e.speed);
    real("speedVariance", e.speedVariance);
    // Gravity and acceleration settings are written whatever emitterType holds, as are the radius
    // settings further down.
    real("gravityx", e.gravityx);
    real("gravityy", e.gravityy);
    real("radialAcceleration", e.radialAcceleration);
    real("radialAccelVariance", e.radialAccelVariance);
    real("tangentialAcceleration", e.tangentialAcceleration);
    real("tangentialAccelVariance", e.tangentialAccelVariance);
    real("startParticleSize", e.startParticleSize);
    real("startParticleSizeVariance", e.startParticleSizeVariance);
    real("finishParticleSize", e.finishParticleSize);
    real("finishParticleSizeVariance", e.finishParticleSizeVariance);
    real("rotationStart", e.rotationStart);
    real("rotationStartVariance", e.rotationStartVariance);
    real("rotationEnd", e.rotationEnd);
    real("rotationEndVariance", e.rotationEndVariance);
    setColor(d, "startColor", e.startColor);
    setColor(d, "startColorVariance", e.startColorVariance);
    setColor(d, "finishColor", e.finishColor);
    setColor(d, "finishColorVariance", e.finishColorVariance);
    // The position is fixed at the origin; only its variance comes from the emitter.
    real("sourcePositionx", 0.f);
    real("sourcePositiony", 0.f);
    real("sourcePositionVariancex", e.sourcePositionVariancex);
    real("sourcePositionVariancey", e.sourcePositionVariancey);
    real("maxRadius", e.maxRadius);
    real("maxRadiusVariance", e.maxRadiusVariance);
    real("minRadius", e.minRadius);
    real("minRadiusVariance", e.minRadiusVariance);
    real("rotatePerSecond", e.rotatePerSecond);
    real("rotatePerSecondVariance", e.rotatePerSecondVariance);
    d.set("blendFuncSource", e.blendFuncSource);
    d.set("blendFuncDestination", e.blendFuncDestination);
    // The texture is referred to by name; no image data is put in the dictionary.
    d.set("textureFileName", e.textureFileName);
    // A positive rate is used as given. Otherwise the rate is the one that keeps about
    // maxParticles alive: 100 particles living 2 seconds give 50 per second. A lifespan of zero or
    // less counts as 1, which avoids dividing by zero.
    float rate = e.emissionRate > 0.f
                     ? e.emissionRate
                     : e.maxParticles / (e.particleLifespan > 0.f ? e.particleLifespan : 1.f);
    real("emissionRate", rate);
    return writePlist(d, path);
}

}  // namespace artkit
