#include "engine/particles/ParticleColumns.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

bool runOut(float life) {
    return life <= 0.f;
}

}  // namespace

void ParticleColumns::reserve(std::size_t count) {
    // Twice the room: the window then goes back to the front about once in `count` births.
    const std::size_t lanes = 2 * wholeBlocks(count);
    if (lanes <= capacity_) return;
    values_.resize(lanes / kLanes);
    capacity_ = lanes;
    placeBlocks();
}

void ParticleColumns::makeRoom() {
    const std::size_t from = firstLane();
    if (from == 0 || from < capacity_ / 2) {
        capacity_ = std::max(kLanes, capacity_ * 2);
        values_.resize(capacity_ / kLanes);
        return;
    }
    // Whole blocks, so that the lanes around the particles keep their endless lives.
    Block* const blocks = values_.data();
    std::copy(blocks + from / kLanes, blocks + endLane() / kLanes, blocks);
    first_ -= from;
}

void ParticleColumns::vacate(std::size_t from, std::size_t to) {
    for (std::size_t lane = from; lane < to; ++lane) value(TimeToLive, lane) = kEndless;
}

void ParticleColumns::truncate(std::size_t count) {
    if (count >= size_) return;
    vacate(first_ + count, first_ + size_);
    size_ = count;
    if (size_ == 0) {
        first_ = 0;
        nonZero_ = 0;
    }
    placeBlocks();
}

void ParticleColumns::push(const Particle& p) {
    if (first_ + size_ == capacity_) makeRoom();
    const std::size_t lane = first_ + size_;
    // A block the window takes in may hold lives of particles long gone.
    if (lane % kLanes == 0) vacate(lane, lane + kLanes);
    // Padded to whole registers for the test below.
    const float values[wholeBlocks(kFieldCount)] = {
        p.pos.x,      p.pos.y,       p.start.x,         p.start.y,       p.color.r,          p.color.g,
        p.color.b,    p.color.a,     p.deltaColor.r,    p.deltaColor.g,  p.deltaColor.b,     p.deltaColor.a,
        p.size,       p.deltaSize,   p.rotation,        p.deltaRotation, p.timeToLive,       p.dir.x,
        p.dir.y,      p.radialAccel, p.tangentialAccel, p.angle,         p.degreesPerSecond, p.radius,
        p.deltaRadius};
    float* const to = &value(PosX, lane);
    for (std::size_t field = 0; field < kFieldCount; ++field) to[field * kLanes] = values[field];
    // A bit per field, four fields at a time: a lane that compares unequal to zero (a number
    // other than zero, or not a number) is all ones.
    typedef int LaneBits __attribute__((vector_size(sizeof(Lanes))));
    const LaneBits weights{1, 2, 4, 8};
    LaneBits nonZero{};
    for (std::size_t field = 0; field < kFieldCount; field += kLanes) {
        nonZero |= ((load(values + field) != Lanes{}) & weights) << static_cast<int>(field);
    }
    nonZero_ |= static_cast<unsigned>(nonZero[0] | nonZero[1] | nonZero[2] | nonZero[3]);
    ++size_;
    placeBlocks();
}

void ParticleColumns::moveParticle(std::size_t from, std::size_t to) {
    const float* const source = &value(PosX, from);
    float* const target = &value(PosX, to);
    for (std::size_t field = 0; field < kFieldCount; ++field) target[field * kLanes] = source[field * kLanes];
}

void ParticleColumns::removeDead() {
    const auto dead = [this](std::size_t lane) { return runOut(value(TimeToLive, lane)); };
    const std::size_t begin = first_, end = first_ + size_;
    std::size_t firstDead = begin;
    while (firstDead < end && !dead(firstDead)) ++firstDead;
    if (firstDead == end) return;
    // The oldest die first: the last one dead is found from the end a block at a time.
    const Block* block = blocks_.end - 1;
    while (!anyRunOut(get(*block, TimeToLive))) --block;
    std::size_t lastDead = static_cast<std::size_t>(block - values_.data()) * kLanes + kLanes - 1;
    while (!dead(lastDead)) --lastDead;
    std::size_t survivorsBetween = 0;
    for (std::size_t lane = firstDead; lane < lastDead; ++lane) survivorsBetween += !dead(lane);
    // The survivors on the shorter side move over the dead: those born before the last one dead
    // towards the end, or those born after the first one dead towards the front. Each moves
    // with all of its fields before the next one is looked at, so that its life is read before
    // anything is written over it.
    const std::size_t survivorsBefore = firstDead - begin + survivorsBetween;
    const std::size_t survivorsAfter = survivorsBetween + (end - 1 - lastDead);
    if (survivorsBefore <= survivorsAfter) {
        std::size_t to = lastDead + 1;
        for (std::size_t lane = lastDead; lane-- > begin;)
            if (!dead(lane)) moveParticle(lane, --to);
        vacate(begin, to);
        first_ = to;
        size_ = end - to;
    } else {
        std::size_t to = firstDead;
        for (std::size_t lane = firstDead + 1; lane < end; ++lane)
            if (!dead(lane)) moveParticle(lane, to++);
        vacate(to, end);
        size_ = to - begin;
    }
    if (size_ == 0) {
        first_ = 0;
        nonZero_ = 0;
    }
    placeBlocks();
}

}  // namespace engine
