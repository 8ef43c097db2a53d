#pragma once

#include <string>

#include "engine/base/Types.h"
#include "engine/scene/Layer.h"

namespace engine {
class Animate;
class ParticleSystem;
}  // namespace engine

// The battle's effects layer: bullets of guns and barrages live in it, and it offers the shared
// visual pieces every part of the battle uses (frame animations, cached particles, the plane
// death blast, hit sparks, the power-up flash and two kinds of shake).
class EffectsManager : public engine::Layer {
public:
    static constexpr float kDeathBlastFrameTime = 1.f / 60.f;

    static EffectsManager* create() { return engine::createAndInit<EffectsManager>(); }

    // Plays the frames prefix + first .. prefix + (count - 1) + ".png", delay seconds each,
    // loops times (negative: for ever), and puts the sprite's previous frame back at the end.
    // Missing frames are left out. With useCache an animation kept under the prefix supplies
    // the frames instead; this form keeps nothing. Null when there is no frame at all.
    static engine::Animate* getFramesAnimation(const std::string& prefix, int count, float delay, int first,
                                               int loops, bool useCache);
    // The frames from prefix + "0.png" up to the first missing one; what it builds is kept under
    // the prefix for later calls with useCache.
    static engine::Animate* getFramesAnimation(const std::string& prefix, float delay, int loops,
                                               bool useCache);

    // A system of the file at the position in parent, at local z-order z. With autoRemove it
    // goes after duration + 0.2 s, or, for a duration of 0 or less, once it has stopped
    // emitting and its last particle has died. Null when the file or the parent is missing.
    static engine::ParticleSystem* addParticle(const std::string& fileName, engine::Node* parent,
                                               const engine::Vec2& position, bool autoRemove, float duration,
                                               int z);
    // The end of a one-shot effect.
    static void removeAnimation(engine::Node* node);

    // Sideways there-and-back jolts of 0.04 s, one per 0.04 s of the duration (ten for a
    // duration of 0 or less), each 55 to 95 points to a random side.
    static void ScreenShake(engine::Node* node, float duration);
    // Jolts of 0.08 s to the right, 20 to 30 points, one per 0.08 s of the duration (7 to 10
    // for a negative duration). Nothing for a null node.
    static void NodeShake(engine::Node* node, float duration);

    // The plane-death blast at a world position, on the physics layer.
    void displayDeathExplosion(const engine::Vec2& position);
    // The hit spark of a lightning strike, at the centre of the target.
    void displayLightingEff(engine::Node* target);
    // The pickup flash of a weapon power-up on the player plane: 1 red, 2 yellow, 3 blue.
    void playEffGetRewards(int colour);
};
