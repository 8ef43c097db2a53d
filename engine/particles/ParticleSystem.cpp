#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/base/Random.h"

namespace engine {

namespace {

float vary(float value, float variance) {
    return variance == 0.f ? value : value + variance * randomReal(-1.f, 1.f);
}

constexpr float kCountTolerance = 1e-3f;
constexpr float kTimeTolerance = 1e-5f;

float clamp01(float v) {
    return clampValue(v, 0.f, 1.f);
}

Color4F varyColor(const Color4F& c, const Color4F& var) {
    return {clamp01(vary(c.r, var.r)), clamp01(vary(c.g, var.g)), clamp01(vary(c.b, var.b)),
            clamp01(vary(c.a, var.a))};
}

// Calls `kernel` with `mask` as a compile-time constant (a std::integral_constant), so that a
// pass over the blocks tests none of its bits: a kernel is made for each mask below `Count`.
template <class Kernel, unsigned... Masks>
void withConstantMask(unsigned mask, Kernel& kernel, std::integer_sequence<unsigned, Masks...>) {
    (void)((mask == Masks && (kernel(std::integral_constant<unsigned, Masks>{}), true)) || ...);
}
template <unsigned Count, class Kernel>
void withConstantMask(unsigned mask, Kernel&& kernel) {
    withConstantMask(mask, kernel, std::make_integer_sequence<unsigned, Count>{});
}

// What a frame's first pass does besides aging, a bit each. Nearly every file fades its
// particles: the alpha goes with the motion, the other channels in a pass of their own.
enum MotionBits : unsigned {
    kFlies = 1,
    kPushed = 2,
    kGrows = 4,
    kSpins = 8,
    kFades = 16,
    kMotionMasks = 32
};

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    ParticleConfig config;
    if (!loadParticleConfig(plistFile, config)) return nullptr;
    return createWithConfig(config);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
    auto* system = new ParticleSystem();
    system->initWithConfig(config);
    system->autorelease();
    return system;
}

void ParticleSystem::initWithConfig(const ParticleConfig& config) {
    config_ = config;
    particles_.reserve(static_cast<std::size_t>(std::max(0, config_.totalParticles)));
    // Paused until the system enters the stage, like every node's update.
    scheduleUpdate();
}

ParticleSystem* ParticleSystem::clone() const {
    ParticleSystem* copy = createWithConfig(config_);
    copy->autoRemove_ = autoRemove_;
    return copy;
}

void ParticleSystem::copySettingsFrom(const ParticleSystem& other) {
    config_ = other.config_;
    autoRemove_ = other.autoRemove_;
}

void ParticleSystem::setTotalParticles(int total) {
    config_.totalParticles = std::max(0, total);
    if (particles_.size() > static_cast<std::size_t>(config_.totalParticles))
        particles_.truncate(static_cast<std::size_t>(config_.totalParticles));
}

void ParticleSystem::setBlendAdditive(bool additive) {
    config_.blend = additive ? BlendFunc::additive() : BlendFunc::alphaBlend();
}

void ParticleSystem::setTexture(Texture2D* texture) {
    config_.texture = texture;
    if (texture) config_.textureRect = Rect(Vec2(), texture->getContentSize());
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    active_ = true;
    elapsed_ = 0.f;
    emitCounter_ = 0.f;
}

void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0.f;
}

Vec2 ParticleSystem::emitterPosition() const {
    switch (config_.positionType) {
        case ParticlePositionType::Free:
            return convertToWorldSpace(Vec2());
        case ParticlePositionType::Relative:
            return position_;
        case ParticlePositionType::Grouped:
            break;
    }
    return Vec2();
}

AffineTransform ParticleSystem::offsetToLocal() const {
    switch (config_.positionType) {
        case ParticlePositionType::Free:
            return getWorldToNodeTransform();
        case ParticlePositionType::Relative:
            return getParentToNodeTransform();
        case ParticlePositionType::Grouped:
            break;
    }
    return AffineTransform{0.f, 0.f, 0.f, 0.f, 0.f, 0.f};
}

void ParticleSystem::emitParticle(const Vec2& emitterPos) {
    const ParticleConfig& c = config_;
    Particle p{};
    p.timeToLive = std::max(0.f, vary(c.life, c.lifeVar));
    p.pos = Vec2(vary(0.f, c.positionVar.x), vary(0.f, c.positionVar.y));
    p.start = emitterPos;

    const float life = std::max(p.timeToLive, 1e-6f);
    Color4F from = varyColor(c.startColor, c.startColorVar);
    Color4F to = varyColor(c.endColor, c.endColorVar);
    p.color = from;
    p.deltaColor = {(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life,
                    (to.a - from.a) / life};

    p.size = std::max(0.f, vary(c.startSize, c.startSizeVar));
    p.deltaSize = c.endSize < 0.f ? 0.f : (std::max(0.f, vary(c.endSize, c.endSizeVar)) - p.size) / life;
    p.rotation = vary(c.startSpin, c.startSpinVar);
    p.deltaRotation = (vary(c.endSpin, c.endSpinVar) - p.rotation) / life;

    const float angle = degreesToRadians(vary(c.angle, c.angleVar));
    if (c.mode == ParticleEmitterMode::Gravity) {
        p.dir = Vec2::forAngle(angle) * vary(c.speed, c.speedVar);
        p.radialAccel = vary(c.radialAccel, c.radialAccelVar);
        p.tangentialAccel = vary(c.tangentialAccel, c.tangentialAccelVar);
        if (c.rotationIsDir) p.rotation = -radiansToDegrees(p.dir.angle());
    } else {
        p.radius = vary(c.startRadius, c.startRadiusVar);
        p.deltaRadius = c.endRadius < 0.f ? 0.f : (vary(c.endRadius, c.endRadiusVar) - p.radius) / life;
        p.angle = angle;
        p.pos = Vec2::forAngle(angle) * p.radius;
        p.degreesPerSecond = degreesToRadians(vary(c.rotatePerSecond, c.rotatePerSecondVar));
    }
    particles_.push(p);
}

bool ParticleSystem::ageAndAdvance(float dt) {
    using F = ParticleColumns;
    ParticleColumns& c = particles_;
    if (c.empty()) return false;
    // Every particle's fields are stepped in the same order as one at a time: its direction
    // before its position, its angle and radius before its position in radius mode. The dead
    // are stepped too, then dropped: what the others get is the same.
    const bool flying = config_.mode == ParticleEmitterMode::Gravity;
    // A bit per field whose rate is not zero for every particle: what stands still for all of
    // them is not stepped.
    const unsigned rates = c.nonZeroFields();
    const bool accelerated = flying && (rates & (1u << F::RadialAccel | 1u << F::TangentialAccel));
    if (accelerated) advanceAccelerated(dt);
    // Most files push their particles by gravity alone.
    const bool pushed = flying && !accelerated && (config_.gravity.x != 0.f || config_.gravity.y != 0.f);
    const float gx = config_.gravity.x * dt, gy = config_.gravity.y * dt;
    const unsigned motion = (flying ? kFlies : 0u) | (pushed ? kPushed : 0u) |
                            (rates & 1u << F::DeltaSize ? kGrows : 0u) |
                            (!config_.rotationIsDir && rates & 1u << F::DeltaRotation ? kSpins : 0u) |
                            (rates & 1u << F::DeltaAlpha ? kFades : 0u);
    const auto addScaled = [dt](F::Block& block, F::Field x, F::Field dx) {
        F::set(block, x, F::get(block, x) + F::get(block, dx) * dt);
    };
    const F::Blocks blocks = c.blocks();
    bool died = false;
    withConstantMask<kMotionMasks>(motion, [&](auto mask) {
        constexpr unsigned m = decltype(mask)::value;
        died = F::ageAndStep(blocks, dt, [=](F::Block& block) {
            if constexpr ((m & kPushed) != 0) {
                F::set(block, F::DirX, F::get(block, F::DirX) + gx);
                F::set(block, F::DirY, F::get(block, F::DirY) + gy);
            }
            if constexpr ((m & kFlies) != 0) {
                addScaled(block, F::PosX, F::DirX);
                addScaled(block, F::PosY, F::DirY);
            } else {
                addScaled(block, F::Angle, F::DegreesPerSecond);
                addScaled(block, F::Radius, F::DeltaRadius);
            }
            if constexpr ((m & kGrows) != 0) {
                // Never below zero (and zero for a size that is not a number), as std::max(0, size).
                const F::Lanes grown = F::get(block, F::Size) + F::get(block, F::DeltaSize) * dt;
                const F::Lanes none{};
                F::set(block, F::Size, none < grown ? grown : none);
            }
            if constexpr ((m & kSpins) != 0) addScaled(block, F::Rotation, F::DeltaRotation);
            if constexpr ((m & kFades) != 0) addScaled(block, F::Alpha, F::DeltaAlpha);
        });
    });
    // A bit per colour channel but the alpha, red first.
    static_assert(F::DeltaGreen == F::DeltaRed + 1 && F::DeltaBlue == F::DeltaRed + 2,
                  "the rates of the colour channels follow each other");
    const unsigned tints = rates >> F::DeltaRed & 7u;
    if (tints != 0)
        withConstantMask<8>(tints, [&](auto mask) {
            constexpr unsigned m = decltype(mask)::value;
            F::forEachBlock(blocks, [=](F::Block& block) {
                if constexpr ((m & 1u) != 0) addScaled(block, F::Red, F::DeltaRed);
                if constexpr ((m & 2u) != 0) addScaled(block, F::Green, F::DeltaGreen);
                if constexpr ((m & 4u) != 0) addScaled(block, F::Blue, F::DeltaBlue);
            });
        });
    if (flying && config_.rotationIsDir)
        for (std::size_t i = 0; i < c.size(); ++i)
            c.at(F::Rotation, i) = -radiansToDegrees(Vec2(c.at(F::DirX, i), c.at(F::DirY, i)).angle());
    if (!flying) placeOnCircles();
    return died;
}

void ParticleSystem::advanceAccelerated(float dt) {
    using F = ParticleColumns;
    ParticleColumns& c = particles_;
    const bool gravity = config_.gravity.x != 0.f || config_.gravity.y != 0.f;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const float radialAccel = c.at(F::RadialAccel, i);
        const float tangentialAccel = c.at(F::TangentialAccel, i);
        Vec2 dir(c.at(F::DirX, i), c.at(F::DirY, i));
        if (radialAccel != 0.f || tangentialAccel != 0.f) {
            // The square root and the divisions are spared for the particles that need neither.
            Vec2 radial = Vec2(c.at(F::PosX, i), c.at(F::PosY, i)).normalized();
            Vec2 tangential(-radial.y, radial.x);
            Vec2 accel = radial * radialAccel + tangential * tangentialAccel + config_.gravity;
            dir += accel * dt;
        } else if (gravity) {
            dir += config_.gravity * dt;
        }
        c.at(F::DirX, i) = dir.x;
        c.at(F::DirY, i) = dir.y;
    }
}

void ParticleSystem::placeOnCircles() {
    using F = ParticleColumns;
    ParticleColumns& c = particles_;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Vec2 pos = Vec2::forAngle(c.at(F::Angle, i)) * c.at(F::Radius, i);
        c.at(F::PosX, i) = pos.x;
        c.at(F::PosY, i) = pos.y;
    }
}

void ParticleSystem::update(float dt) {
    // Particles alive before this frame age first; particles born in it start at age 0.
    if (ageAndAdvance(dt)) particles_.removeDead();

    if (active_) {
        float emitTime = dt;
        if (config_.duration >= 0.f) emitTime = std::max(0.f, std::min(dt, config_.duration - elapsed_));
        const std::size_t capacity = static_cast<std::size_t>(std::max(0, config_.totalParticles));
        if (config_.emissionRate > 0.f && particles_.size() < capacity) {
            emitCounter_ += config_.emissionRate * emitTime;
            // The tolerance keeps rounding in the frame times from losing a particle.
            const auto due = [&] {
                return emitCounter_ >= 1.f - kCountTolerance && particles_.size() < capacity;
            };
            if (due()) {
                // Most frames emit nothing: the emitter is only placed for those that do.
                const Vec2 from = emitterPosition();
                do {
                    emitParticle(from);
                    emitCounter_ -= 1.f;
                } while (due());
            }
            // A full pool does not save up a burst for later.
            if (particles_.size() >= capacity) emitCounter_ = std::min(emitCounter_, 1.f);
        }
        elapsed_ += dt;
        if (config_.duration >= 0.f && elapsed_ >= config_.duration - kTimeTolerance) stopSystem();
    }

    if (!active_ && particles_.empty() && autoRemove_ && parent_) {
        // Kept alive to the end of the frame: the scheduler is still inside this update.
        retain();
        autorelease();
        removeFromParent();
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& transform) {
    Texture2D* texture = config_.texture.get();
    if (particles_.empty() || !texture || displayedOpacity_ == 0) return;
    const Vec2 here = emitterPosition();
    const AffineTransform toLocal = offsetToLocal();
    const float opacity = displayedOpacity_ / 255.f;
    const Color3B& tint = displayedColor_;
    using F = ParticleColumns;
    const ParticleColumns& c = particles_;
    quads_.resize(c.size());
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Vec2 start(c.at(F::StartX, i), c.at(F::StartY, i));
        quads_[i] = {Vec2(c.at(F::PosX, i), c.at(F::PosY, i)) + toLocal.applyVector(start - here),
                     c.at(F::Size, i), c.at(F::Rotation, i),
                     Color4B(static_cast<uint8_t>(clamp01(c.at(F::Red, i)) * tint.r),
                             static_cast<uint8_t>(clamp01(c.at(F::Green, i)) * tint.g),
                             static_cast<uint8_t>(clamp01(c.at(F::Blue, i)) * tint.b),
                             static_cast<uint8_t>(clamp01(c.at(F::Alpha, i)) * opacity * 255.f))};
    }
    renderer.drawParticles(texture, config_.textureRect, quads_.data(), static_cast<int>(quads_.size()),
                           transform, config_.blend);
}

}  // namespace engine
