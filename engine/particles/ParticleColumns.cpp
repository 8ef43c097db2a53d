#include "engine/particles/ParticleColumns.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

float pastTheLast(std::size_t field) {
    return field == ParticleColumns::TimeToLive ? kEndless : 0.f;
}

std::size_t wholeBlocks(std::size_t count) {
    return (count + ParticleColumns::kLanes - 1) / ParticleColumns::kLanes * ParticleColumns::kLanes;
}

}  // namespace

void ParticleColumns::reserve(std::size_t count) {
    if (wholeBlocks(count) > capacity_) grow(wholeBlocks(count));
}

void ParticleColumns::grow(std::size_t capacity) {
    std::vector<float> values(kFieldCount * capacity);
    for (std::size_t field = 0; field < kFieldCount; ++field) {
        const float* from = values_.data() + field * capacity_;
        float* to = values.data() + field * capacity;
        std::copy(from, from + wholeBlocks(size_), to);
    }
    values_.swap(values);
    capacity_ = capacity;
}

void ParticleColumns::clearLanes(std::size_t from, std::size_t to) {
    for (std::size_t field = 0; field < kFieldCount; ++field)
        std::fill(column(static_cast<Field>(field)) + from, column(static_cast<Field>(field)) + to,
                  pastTheLast(field));
}

void ParticleColumns::truncate(std::size_t count) {
    if (count >= size_) return;
    clearLanes(count, wholeBlocks(size_));
    size_ = count;
    if (size_ == 0) nonZero_ = 0;
}

void ParticleColumns::push(const Particle& p) {
    if (size_ == capacity_) grow(std::max(kLanes, capacity_ * 2));
    if (size_ % kLanes == 0) clearLanes(size_, size_ + kLanes);
    const float values[kFieldCount] = {
        p.pos.x,      p.pos.y,       p.start.x,         p.start.y,       p.color.r,          p.color.g,
        p.color.b,    p.color.a,     p.deltaColor.r,    p.deltaColor.g,  p.deltaColor.b,     p.deltaColor.a,
        p.size,       p.deltaSize,   p.rotation,        p.deltaRotation, p.timeToLive,       p.dir.x,
        p.dir.y,      p.radialAccel, p.tangentialAccel, p.angle,         p.degreesPerSecond, p.radius,
        p.deltaRadius};
    for (std::size_t field = 0; field < kFieldCount; ++field) {
        at(static_cast<Field>(field), size_) = values[field];
        if (values[field] != 0.f) nonZero_ |= 1u << field;
    }
    ++size_;
}

bool ParticleColumns::age(float dt) {
    if (size_ == 0) return false;
    // The soonest end per lane, then across the lanes; a life that is not a number never counts
    // as run out (as in a comparison one by one).
    // Locals only in the loop: a store through memcpy could alias any member.
    float* const life = column(TimeToLive);
    const std::size_t lanes = blockCount() * kLanes;
    Lanes soonest = load(life);
    for (std::size_t i = 0; i < lanes; i += kLanes) {
        const Lanes left = load(life + i) - dt;
        store(life + i, left);
        soonest = left < soonest ? left : soonest;
    }
    for (std::size_t l = 0; l < kLanes; ++l)
        if (soonest[l] <= 0.f) return true;
    return false;
}

void ParticleColumns::addScaled(Field x, Field dx, float dt) {
    float* const to = column(x);
    const float* const by = column(dx);
    const std::size_t lanes = blockCount() * kLanes;
    for (std::size_t i = 0; i < lanes; i += kLanes) store(to + i, load(to + i) + load(by + i) * dt);
}

void ParticleColumns::removeDead() {
    // The runs of survivors after the first death, found once and then copied down in every
    // column.
    const float* life = column(TimeToLive);
    std::size_t firstDead = 0;
    while (firstDead < size_ && !(life[firstDead] <= 0.f)) ++firstDead;
    if (firstDead == size_) return;
    std::vector<Run>& runs = survivorRuns_;
    runs.clear();
    for (std::size_t i = firstDead; i < size_;) {
        while (i < size_ && life[i] <= 0.f) ++i;
        const std::size_t from = i;
        while (i < size_ && !(life[i] <= 0.f)) ++i;
        if (i > from) runs.push_back({from, i - from});
    }
    float* const values = values_.data();
    const std::size_t capacity = capacity_;
    std::size_t kept = firstDead;
    for (std::size_t field = 0; field < kFieldCount; ++field) {
        float* const column = values + field * capacity;
        kept = firstDead;
        for (const Run& run : runs) {
            std::memmove(column + kept, column + run.from, run.count * sizeof(float));
            kept += run.count;
        }
    }
    const std::size_t oldSize = size_;
    size_ = kept;
    clearLanes(size_, wholeBlocks(oldSize));
    if (size_ == 0) nonZero_ = 0;
}

}  // namespace engine
