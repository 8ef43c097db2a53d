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

// The live particles of a system, a column per field. Each column is cut in blocks of four
// values (one vector register: both compilers' vector extension makes plain arithmetic on a
// block one instruction on every target that has them), so that a frame's update runs down a
// column four particles at a time; removing particles moves each column's tail in one copy.
// Lanes past the last particle, up to the end of its block, hold zeros and an endless life, so
// that they are stepped with the others and never count as dead.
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
    static Lanes load(const float* lanes) {
        Lanes v;
        std::memcpy(&v, lanes, sizeof v);
        return v;
    }
    static void store(float* lanes, Lanes v) { std::memcpy(lanes, &v, sizeof v); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // The blocks of four that hold the particles.
    std::size_t blockCount() const { return (size_ + kLanes - 1) / kLanes; }
    void reserve(std::size_t count);
    void clear() { truncate(0); }
    // Keeps the first `count` particles.
    void truncate(std::size_t count);
    void push(const Particle& particle);
    // Drops the particles whose time to live ran out, the others keeping their order.
    void removeDead();
    // Takes dt off every particle's time to live; true when some life has run out.
    bool age(float dt);

    // Whether some live particle was born with a non-zero value in this field (a rate of change:
    // the fields it drives stand still for all of them otherwise).
    bool anyNonZero(Field field) const { return nonZero_ & (1u << field); }

    float* column(Field field) { return values_.data() + field * capacity_; }
    const float* column(Field field) const { return values_.data() + field * capacity_; }
    float& at(Field field, std::size_t i) { return column(field)[i]; }
    float at(Field field, std::size_t i) const { return column(field)[i]; }

    // x += dx * dt down two columns, four particles at a time.
    void addScaled(Field x, Field dx, float dt);

private:
    // Room for `capacity` particles (a whole number of blocks) in every column.
    void grow(std::size_t capacity);
    // Lanes from `from` up to `to` get what a lane past the last particle holds.
    void clearLanes(std::size_t from, std::size_t to);

    struct Run {
        std::size_t from, count;
    };

    std::vector<float> values_;      // the columns one after the other, each `capacity_` long
    std::vector<Run> survivorRuns_;  // kept between removals, so that they allocate nothing
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
    unsigned nonZero_ = 0;
};

}  // namespace engine
