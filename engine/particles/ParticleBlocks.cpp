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

void ParticleBlocks::removeDead() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < size_; ++i) {
        if (at(TimeToLive, i) <= 0.f) continue;
        if (kept != i) {
            const Block& from = blocks_[i / kLanes];
            Block& to = blocks_[kept / kLanes];
            for (std::size_t field = 0; field < kFieldCount; ++field)
                to.lanes[field][kept % kLanes] = from.lanes[field][i % kLanes];
        }
        ++kept;
    }
    truncate(kept);
}

}  // namespace engine
