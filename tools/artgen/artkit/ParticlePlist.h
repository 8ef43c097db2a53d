#pragma once

#include <string>

namespace artkit {

struct ParticleColor {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
};

// The settings of one particle emitter, written with the usual emitter-file keys. Angles in
// degrees (90 is up), speeds in pixels per second, sizes in pixels, times in seconds.
struct ParticleEmitter {
    int maxParticles = 100;
    float duration = -1.f;  // -1: emits forever
    int emitterType = 0;    // 0 gravity, 1 radius
    float particleLifespan = 1.f, particleLifespanVariance = 0.f;
    float angle = 90.f, angleVariance = 0.f;
    float speed = 100.f, speedVariance = 0.f;
    float gravityx = 0.f, gravityy = 0.f;
    float radialAcceleration = 0.f, radialAccelVariance = 0.f;
    float tangentialAcceleration = 0.f, tangentialAccelVariance = 0.f;
    float startParticleSize = 32.f, startParticleSizeVariance = 0.f;
    float finishParticleSize = 32.f, finishParticleSizeVariance = 0.f;
    float rotationStart = 0.f, rotationStartVariance = 0.f;
    float rotationEnd = 0.f, rotationEndVariance = 0.f;
    ParticleColor startColor, startColorVariance{0.f, 0.f, 0.f, 0.f};
    ParticleColor finishColor{1.f, 1.f, 1.f, 0.f}, finishColorVariance{0.f, 0.f, 0.f, 0.f};
    float sourcePositionVariancex = 0.f, sourcePositionVariancey = 0.f;
    // Radius mode.
    float maxRadius = 0.f, maxRadiusVariance = 0.f, minRadius = 0.f, minRadiusVariance = 0.f;
    float rotatePerSecond = 0.f, rotatePerSecondVariance = 0.f;
    // GL blend factors: 770 source alpha, 1 one, 771 one minus source alpha.
    int blendFuncSource = 770, blendFuncDestination = 1;
    std::string textureFileName;  // beside the emitter file
    // Particles per second; 0 means maxParticles / particleLifespan.
    float emissionRate = 0.f;
};

constexpr int kBlendOne = 1;
constexpr int kBlendSrcAlpha = 770;
constexpr int kBlendOneMinusSrcAlpha = 771;

bool writeParticlePlist(const ParticleEmitter& emitter, const std::string& path);

}  // namespace artkit
