#pragma once

#include <cstddef>
#include <cstring>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

// One particle as it is born.
struct Particle {
    Vec2 pos;    // in the system's space, relative to where it was emitted from
    Vec2 start;  // the emitter's position when it was born (world or parent space)
    Color4F color, deltaColor{0.f, 0.f, 0.f, 0.f};
    float size = 0.f, deltaSize = 0.f;
    float rotation = 0.f, deltaRotation = 0.f;
    float timeToLive = 0.f;
    // Gravity mode.
    Vec2 dir;
    float radialAccel = 0.f, tangentialAccel = 0.f;
    // Radius mode.
    float angle = 0.f, degreesPerSecond = 0.f, radius = 0.f, deltaRadius = 0.f;
};

// The live particles of a system in blocks of four, each field's four values side by side: a
// frame's update works on four particles at a time (the compiler turns each four-lane step into
// one vector instruction). Lanes past the last particle hold zeros and an endless life, so that
// they can be stepped with the others and never count as dead.
class ParticleBlocks {
public:
    enum Field : std::size_t {
        PosX,
        PosY,
        StartX,
        StartY,
        Red,
        Green,
        Blue,
        Alpha,
        DeltaRed,
        DeltaGreen,
        DeltaBlue,
        DeltaAlpha,
        Size,
        DeltaSize,
        Rotation,
        DeltaRotation,
        TimeToLive,
        DirX,
        DirY,
        RadialAccel,
        TangentialAccel,
        Angle,
        DegreesPerSecond,
        Radius,
        DeltaRadius,
        kFieldCount
    };
    static constexpr std::size_t kLanes = 4;
    struct Block {
        alignas(16) float lanes[kFieldCount][kLanes];
        float* operator[](Field field) { return lanes[field]; }
        const float* operator[](Field field) const { return lanes[field]; }
    };
    // A field's four values of a block as one vector (both compilers' vector extension: plain
    // arithmetic on it is one instruction on every target with vector registers).
    typedef float Lanes __attribute__((vector_size(kLanes * sizeof(float))));
    static Lanes load(const float* lanes) {
        Lanes v;
        std::memcpy(&v, lanes, sizeof v);
        return v;
    }
    static void store(float* lanes, Lanes v) { std::memcpy(lanes, &v, sizeof v); }
    // x += dx * dt, four particles at once.
    static void addScaled(float* x, const float* dx, float dt) { store(x, load(x) + load(dx) * dt); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void reserve(std::size_t count) { blocks_.reserve((count + kLanes - 1) / kLanes); }
    void clear() { truncate(0); }
    // Keeps the first `count` particles.
    void truncate(std::size_t count);
    void push(const Particle& particle);
    // Drops the particles whose time to live ran out, the others keeping their order.
    void removeDead();

    // Whether some live particle was born with a non-zero value in this field (a rate of change:
    // the fields it drives stand still for all of them otherwise).
    bool anyNonZero(Field field) const { return nonZero_ & (1u << field); }
    // Takes dt off every particle's time to live; true when some life has run out.
    bool age(float dt);

    std::vector<Block>& blocks() { return blocks_; }
    float& at(Field field, std::size_t i) { return blocks_[i / kLanes].lanes[field][i % kLanes]; }
    float at(Field field, std::size_t i) const { return blocks_[i / kLanes].lanes[field][i % kLanes]; }

private:
    // Drops one particle, the ones after it moving down a place.
    void removeAt(std::size_t index);

    std::vector<Block> blocks_;
    std::size_t size_ = 0;
    unsigned nonZero_ = 0;
};

}  // namespace engine
