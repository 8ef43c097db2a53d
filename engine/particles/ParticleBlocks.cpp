#include "engine/particles/ParticleBlocks.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

}  // namespace

void ParticleBlocks::truncate(std::size_t count) {
    if (count >= size_) return;
    blocks_.resize((count + kLanes - 1) / kLanes);
    for (std::size_t i = count; i < blocks_.size() * kLanes; ++i)
        for (std::size_t field = 0; field < kFieldCount; ++field)
            blocks_[i / kLanes].lanes[field][i % kLanes] = field == TimeToLive ? kEndless : 0.f;
    size_ = count;
    if (size_ == 0) nonZero_ = 0;
}

void ParticleBlocks::push(const Particle& p) {
    if (size_ % kLanes == 0) {
        blocks_.push_back(Block{});
        std::fill_n(blocks_.back().lanes[TimeToLive], kLanes, kEndless);
    }
    const float values[kFieldCount] = {
        p.pos.x,      p.pos.y,       p.start.x,         p.start.y,       p.color.r,          p.color.g,
        p.color.b,    p.color.a,     p.deltaColor.r,    p.deltaColor.g,  p.deltaColor.b,     p.deltaColor.a,
        p.size,       p.deltaSize,   p.rotation,        p.deltaRotation, p.timeToLive,       p.dir.x,
        p.dir.y,      p.radialAccel, p.tangentialAccel, p.angle,         p.degreesPerSecond, p.radius,
        p.deltaRadius};
    Block& block = blocks_.back();
    for (std::size_t field = 0; field < kFieldCount; ++field) {
        block.lanes[field][size_ % kLanes] = values[field];
        if (values[field] != 0.f) nonZero_ |= 1u << field;
    }
    ++size_;
}

bool ParticleBlocks::age(float dt) {
    if (blocks_.empty()) return false;
    // The soonest end per lane, then across the lanes; a life that is not a number never counts
    // as run out (as in a comparison one by one).
    Lanes soonest = load(blocks_[0][TimeToLive]);
    for (Block& b : blocks_) {
        const Lanes life = load(b[TimeToLive]) - dt;
        store(b[TimeToLive], life);
        soonest = life < soonest ? life : soonest;
    }
    for (std::size_t l = 0; l < kLanes; ++l)
        if (soonest[l] <= 0.f) return true;
    return false;
}

void ParticleBlocks::removeAt(std::size_t index) {
    static_assert(kLanes == 4, "the lane masks and shuffles below are written for four lanes");
    typedef int LaneMask __attribute__((vector_size(sizeof(Lanes))));
    const LaneMask lanesBefore = LaneMask{0, 1, 2, 3} < static_cast<int>(index % kLanes);
    const std::size_t first = index / kLanes, last = (size_ - 1) / kLanes;
    for (std::size_t field = 0; field < kFieldCount; ++field) {
        // Every value from the index on moves down one lane, the last lane of a block taking the
        // first of the next; the lane freed at the end gets what a lane past the last holds.
        const float past = field == TimeToLive ? kEndless : 0.f;
        Lanes current = load(blocks_[first].lanes[field]);
        for (std::size_t block = first; block <= last; ++block) {
            const Lanes next =
                block < last ? load(blocks_[block + 1].lanes[field]) : Lanes{past, past, past, past};
            Lanes moved = __builtin_shufflevector(current, next, 1, 2, 3, 4);
            if (block == first) moved = lanesBefore ? current : moved;
            store(blocks_[block].lanes[field], moved);
            current = next;
        }
    }
    --size_;
    if (size_ % kLanes == 0) blocks_.pop_back();
    if (size_ == 0) nonZero_ = 0;
}

void ParticleBlocks::removeDead() {
    // From the back, so that each removal leaves the places still to look at where they were.
    for (std::size_t i = size_; i-- > 0;)
        if (at(TimeToLive, i) <= 0.f) removeAt(i);
}

}  // namespace engine
