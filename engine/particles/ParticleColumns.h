#pragma once

#include <cstddef>
#include <cstdint>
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

// The live particles of a system, a column per field, cut in blocks of four particles: a block
// holds each field's four values side by side (one vector register: both compilers' vector
// extension makes plain arithmetic on them one instruction on every target that has them), one
// field after the other, so that a frame's update runs down the blocks once, four particles at a
// time, every field of a block at a fixed offset from its start.
// The particles sit in a window of the blocks that drifts towards their end: the oldest die
// first, so removing them only moves the few born before the last one dead; the window goes
// back to the front when it reaches the end. Lanes of the window's blocks that hold no particle
// have an endless life (their other fields are stale), so that they are stepped with the others
// and never count as dead.
class ParticleColumns {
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
    typedef float Lanes __attribute__((vector_size(kLanes * sizeof(float))));
    // Aligned as a register, so that arithmetic can take its values straight from memory.
    struct alignas(sizeof(Lanes)) Block {
        float values[kFieldCount * kLanes];
    };
    // A field's four values in a block.
    static Lanes get(const Block& block, Field field) {
        return load(static_cast<const float*>(
            __builtin_assume_aligned(block.values + field * kLanes, sizeof(Lanes))));
    }
    static void set(Block& block, Field field, Lanes v) {
        store(static_cast<float*>(__builtin_assume_aligned(block.values + field * kLanes, sizeof(Lanes))), v);
    }

    ParticleColumns() = default;
    // The blocks are pointed at from inside.
    ParticleColumns(const ParticleColumns&) = delete;
    ParticleColumns& operator=(const ParticleColumns&) = delete;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void reserve(std::size_t count);
    void clear() { truncate(0); }
    // Keeps the first `count` particles.
    void truncate(std::size_t count);
    void push(const Particle& particle);
    // Drops the particles whose time to live ran out, the others keeping their order.
    void removeDead();
    // The blocks that hold the particles, one after the other; they stay where they are until a
    // particle is added or removed.
    struct Blocks {
        Block* begin;
        Block* end;
    };
    Blocks blocks() const { return blocks_; }
    // Takes dt off the time to live of every particle in `blocks`, handing each block to
    // `stepBlock` once it is aged; true when some life has run out.
    template <class StepBlock>
    static bool ageAndStep(Blocks blocks, float dt, StepBlock&& stepBlock);
    // Hands each block in `blocks` to `stepBlock`.
    template <class StepBlock>
    static void forEachBlock(Blocks blocks, StepBlock&& stepBlock) {
        for (Block* block = blocks.begin; block != blocks.end; ++block) stepBlock(*block);
    }

    // Whether some live particle was born with a non-zero value in this field (a rate of change:
    // the fields it drives stand still for all of them otherwise).
    bool anyNonZero(Field field) const { return nonZero_ & (1u << field); }
    // Bit f set when anyNonZero(f).
    unsigned nonZeroFields() const { return nonZero_; }

    float& at(Field field, std::size_t i) { return value(field, first_ + i); }
    float at(Field field, std::size_t i) const {
        const std::size_t lane = first_ + i;
        return values_[lane / kLanes].values[field * kLanes + lane % kLanes];
    }

private:
    static Lanes load(const float* lanes) {
        Lanes v;
        std::memcpy(&v, lanes, sizeof v);
        return v;
    }
    static void store(float* lanes, Lanes v) { std::memcpy(lanes, &v, sizeof v); }
    // Whether one of four lives has run out; one that is not a number has not.
    static bool anyRunOut(Lanes lives) {
        const auto runOut = lives <= Lanes{};  // all ones in a lane that has run out
        std::uint64_t halves[2];
        std::memcpy(halves, &runOut, sizeof halves);
        return (halves[0] | halves[1]) != 0;
    }
    static constexpr std::size_t wholeBlocks(std::size_t lanes) {
        return (lanes + kLanes - 1) / kLanes * kLanes;
    }
    float& value(Field field, std::size_t lane) {
        return values_[lane / kLanes].values[field * kLanes + lane % kLanes];
    }
    // The lanes of the blocks that hold the particles, a whole number of blocks.
    std::size_t firstLane() const { return first_ / kLanes * kLanes; }
    std::size_t endLane() const { return wholeBlocks(first_ + size_); }
    // Points blocks_ at the blocks of the particles, once they have moved.
    void placeBlocks() {
        Block* const blocks = values_.data();
        blocks_ = {blocks + first_ / kLanes, blocks + endLane() / kLanes};
    }
    // Room for one more particle at the end of the window.
    void makeRoom();
    // Lanes from `from` up to `to` hold no particle from now on.
    void vacate(std::size_t from, std::size_t to);
    // Particle `from`, every field of it, into lane `to`.
    void moveParticle(std::size_t from, std::size_t to);

    std::vector<Block> values_;  // the window's blocks among them
    std::size_t capacity_ = 0;   // in lanes
    std::size_t first_ = 0;      // the lane of the first particle
    std::size_t size_ = 0;
    unsigned nonZero_ = 0;
    Blocks blocks_{nullptr, nullptr};  // the window's
};

template <class StepBlock>
bool ParticleColumns::ageAndStep(Blocks blocks, float dt, StepBlock&& stepBlock) {
    if (blocks.begin == blocks.end) return false;
    // The soonest end per lane, then across the lanes; a life that is not a number never counts
    // as run out (as in a comparison one by one).
    Lanes soonest = get(*blocks.begin, TimeToLive);
    for (Block* block = blocks.begin; block != blocks.end; ++block) {
        const Lanes left = get(*block, TimeToLive) - dt;
        set(*block, TimeToLive, left);
        soonest = left < soonest ? left : soonest;
        stepBlock(*block);
    }
    return anyRunOut(soonest);
}

}  // namespace engine
