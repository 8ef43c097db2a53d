#pragma once

#include <string>
#include <vector>

#include "engine/particles/ParticleColumns.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

// An emitter and its particles. It runs on the scheduler from its enter hook, so it follows the
// time scale and stops with its node's pause; all of its particles are drawn in one batch.
class ParticleSystem : public Node {
public:
    // Null (and a log line) when the file cannot be read.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& config);
    void initWithConfig(const ParticleConfig& config);

    // A new, unstarted system with every setting of this one (no particles).
    ParticleSystem* clone() const;
    void copySettingsFrom(const ParticleSystem& other);

    const ParticleConfig& getConfig() const { return config_; }
    // Changes take effect for particles emitted from now on.
    ParticleConfig& editConfig() { return config_; }
    void setPositionType(ParticlePositionType type) { config_.positionType = type; }
    ParticlePositionType getPositionType() const { return config_.positionType; }
    void setDuration(float seconds) { config_.duration = seconds; }
    float getDuration() const { return config_.duration; }
    void setEmissionRate(float perSecond) { config_.emissionRate = perSecond; }
    void setTotalParticles(int total);
    int getTotalParticles() const { return config_.totalParticles; }
    void setBlendFunc(const BlendFunc& blend) { config_.blend = blend; }
    const BlendFunc& getBlendFunc() const { return config_.blend; }
    void setBlendAdditive(bool additive);
    void setTexture(Texture2D* texture);
    // Removed from its parent once it has stopped emitting and its last particle has died.
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemove_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    // Starts emitting again from the beginning; live particles are dropped.
    void resetSystem();
    // Stops emitting; live particles run out their lives.
    void stopSystem();
    bool isActive() const { return active_; }
    std::size_t getParticleCount() const { return particles_.size(); }
    // Seconds since the system started emitting.
    float getElapsed() const { return elapsed_; }

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

    ParticleSystem() = default;

private:
    void emitParticle(const Vec2& emitterPosition);
    // Ages the live particles and moves, turns, grows and fades them by one frame; true when
    // some have died (they are still there, stepped with the others).
    bool ageAndAdvance(float dt);
    void advanceAccelerated(float dt);
    // Radius mode: each particle where its angle and radius put it.
    void placeOnCircles();
    // The emitter's position in the space particles are kept in (see ParticlePositionType).
    Vec2 emitterPosition() const;
    // Maps offsets between positions in that space into the system's own space (applyVector).
    AffineTransform offsetToLocal() const;

    ParticleConfig config_;
    ParticleColumns particles_;
    std::vector<ParticleQuad> quads_;
    float emitCounter_ = 0.f;
    float elapsed_ = 0.f;
    bool active_ = true;
    bool autoRemove_ = false;
};

}  // namespace engine
