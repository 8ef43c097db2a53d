#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/platform/Value.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Where particles live once emitted: Free ones stay where they were emitted in the world,
// Relative ones follow the emitter's parent, Grouped ones move with the emitter itself.
enum class ParticlePositionType { Free = 0, Relative = 1, Grouped = 2 };
enum class ParticleEmitterMode { Gravity = 0, Radius = 1 };

// Every setting of an emitter. Each "Var" is a variance: a particle draws its value uniformly
// from [value - var, value + var]. Angles are degrees counter-clockwise from +x; spins are
// degrees clockwise, like node rotations.
struct ParticleConfig {
    int totalParticles = 0;
    float duration = -1.f;     // seconds of emission; -1 emits for ever
    float emissionRate = 0.f;  // particles per second
    ParticleEmitterMode mode = ParticleEmitterMode::Gravity;
    ParticlePositionType positionType = ParticlePositionType::Free;

    float angle = 90.f, angleVar = 0.f;
    float life = 1.f, lifeVar = 0.f;
    float startSize = 10.f, startSizeVar = 0.f;
    float endSize = -1.f, endSizeVar = 0.f;  // -1: keeps its start size
    float startSpin = 0.f, startSpinVar = 0.f;
    float endSpin = 0.f, endSpinVar = 0.f;
    Color4F startColor{1, 1, 1, 1}, startColorVar{0, 0, 0, 0};
    Color4F endColor{1, 1, 1, 0}, endColorVar{0, 0, 0, 0};
    Vec2 positionVar;  // half extent of the box particles are born in

    // Gravity mode.
    Vec2 gravity;
    float speed = 0.f, speedVar = 0.f;
    float radialAccel = 0.f, radialAccelVar = 0.f;
    float tangentialAccel = 0.f, tangentialAccelVar = 0.f;
    bool rotationIsDir = false;  // particles face where they fly

    // Radius mode: from the start radius to the end radius while turning.
    float startRadius = 0.f, startRadiusVar = 0.f;
    float endRadius = -1.f, endRadiusVar = 0.f;  // -1: keeps its start radius
    float rotatePerSecond = 0.f, rotatePerSecondVar = 0.f;

    BlendFunc blend = BlendFunc::alphaBlend();
    std::string textureFile;
    RefPtr<Texture2D> texture;
    Rect textureRect;  // the region of the texture, in texture pixels
};

// Reads the emitter keys of a particle ".plist" dictionary (the usual Particle Designer keys,
// plus "emissionRate" and "positionType" when present). The texture is "textureFileName" next
// to the plist, as given, or a sprite frame of that name; a missing texture is logged and the
// particles are not drawn.
ParticleConfig particleConfigFromDictionary(const ValueMap& dict, const std::string& plistFile);
// False (and a log line) when the file is missing or holds no emitter.
bool loadParticleConfig(const std::string& plistFile, ParticleConfig& out);

}  // namespace engine
