/*
 * Serves blocks of 1 to 512 bytes from free lists, one per 16-byte size step, and otherwise cuts
 * them off the current 2 MB chunk. Other sizes go to the global operator new and delete. One mutex
 * guards the lists and the chunk cursor.
 */
#include "engine/base/SmallObjectPool.h"

#include <sys/mman.h>

#include <array>
#include <cstdlib>
#include <mutex>
#include <new>

namespace engine {

namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = SmallObjectPool::kLargestBlock / kGranule;
constexpr std::size_t kChunkBytes = std::size_t(2) << 20;  // one huge page

// The link is written into the freed block itself, so a free list needs no storage of its own.
struct FreeBlock {
    FreeBlock* next;
};

struct PoolState {
    std::mutex mutex;
    std::array<FreeBlock*, kClasses> freeLists{};
    unsigned char* cursor = nullptr;
    unsigned char* end = nullptr;
};

PoolState& state() {
    // Never destroyed: objects may still be released while statics are torn down.
    static PoolState* s = new PoolState;
    return *s;
}

// Rounds up to whole granules, counted from 0: 1 to 16 bytes give class 0, 17 gives 1, 512 gives
// 31.
std::size_t classOf(std::size_t bytes) {
    return (bytes + kGranule - 1) / kGranule - 1;
}

bool refill(PoolState& s) {
    void* chunk = std::aligned_alloc(kChunkBytes, kChunkBytes);
    if (!chunk) return false;
    // Only a hint: the result is ignored because the chunk works with ordinary pages too.
    madvise(chunk, kChunkBytes, MADV_HUGEPAGE);
    s.cursor = static_cast<unsigned char*>(chunk);
    s.end = s.cursor + kChunkBytes;
    return true;
}

}  // namespace

void* SmallObjectPool::allocate(std::size_t bytes) {
    if (bytes == 0 || bytes > kLargestBlock) return ::operator new(bytes);
    const std::size_t cls = classOf(bytes);
    PoolState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (FreeBlock* block = s.freeLists[cls]) {
        s.freeLists[cls] = block->next;
        return block;
    }
    const std::size_t size = (cls + 1) * kGranule;
    // When the rest of a chunk is too small for this block, refill moves on to a new chunk and
    // that rest stays unused.
    if (static_cast<std::size_t>(s.end - s.cursor) < size && !refill(s)) throw std::bad_alloc();
    void* block = s.cursor;
    s.cursor += size;
    return block;
}

void SmallObjectPool::deallocate(void* block, std::size_t bytes) {
    if (!block) return;
    // Must mirror the test in allocate, and bytes must be the size asked for there: it alone
    // decides which list, or which allocator, gets the block back.
    if (bytes == 0 || bytes > kLargestBlock) {
        ::operator delete(block);
        return;
    }
    PoolState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto* freed = static_cast<FreeBlock*>(block);
    const std::size_t cls = classOf(bytes);
    freed->next = s.freeLists[cls];
    s.freeLists[cls] = freed;
}

}  // namespace engine
