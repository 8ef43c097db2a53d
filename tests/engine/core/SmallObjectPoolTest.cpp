/*
 * Drives the pool with blocks of many sizes, from one thread and then from two, and checks that
 * the blocks never share memory. One helper allocates the mix, one fills and checks it, and one
 * hands the blocks back with the sizes they were requested with. The check writes into the blocks,
 * so it has to run before they are freed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/base/SmallObjectPool.h"

using engine::SmallObjectPool;

namespace {

struct Block {
    unsigned char* at;
    std::size_t bytes;
};

// Fills every block with its own byte, then checks that no other block wrote over it.
void expectApart(const std::vector<Block>& blocks) {
    // Every block is filled before the first check, so a later fill that spills into an earlier
    // block shows up. Bytes repeat after 251 blocks: blocks 3 and 254 both hold 3, so an overlap
    // of just those two would pass.
    for (std::size_t i = 0; i < blocks.size(); ++i) std::memset(blocks[i].at, int(i % 251), blocks[i].bytes);
    for (std::size_t i = 0; i < blocks.size(); ++i)
        for (std::size_t b = 0; b < blocks[i].bytes; ++b)
            ASSERT_EQ(blocks[i].at[b], i % 251) << "block " << i << " overwritten at byte " << b;
}

std::vector<Block> allocateMixed(int count) {
    std::vector<Block> blocks;
    for (int i = 0; i < count; ++i) {
        std::size_t bytes =
            1 + (i * 37) % (SmallObjectPool::kLargestBlock + 200);  // some too big for the pool
        blocks.push_back({static_cast<unsigned char*>(SmallObjectPool::allocate(bytes)), bytes});
    }
    return blocks;
}

void freeAll(const std::vector<Block>& blocks) {
    for (const Block& b : blocks) SmallObjectPool::deallocate(b.at, b.bytes);
}

}  // namespace

TEST(SmallObjectPool, BlocksOfEverySizeStayApartAndAligned) {
    std::vector<Block> blocks = allocateMixed(5000);  // more than one chunk
    for (const Block& b : blocks) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b.at) % 16, 0u);
    expectApart(blocks);
    freeAll(blocks);
}

TEST(SmallObjectPool, FreedBlocksServeLaterRequestsOfTheirSize) {
    void* first = SmallObjectPool::allocate(72);
    SmallObjectPool::deallocate(first, 72);
    void* again = SmallObjectPool::allocate(70);  // same size class
    EXPECT_EQ(again, first);
    SmallObjectPool::deallocate(again, 70);

    // Reused blocks must not overlap blocks still in use.
    std::vector<Block> held = allocateMixed(300);
    std::vector<Block> recycled = allocateMixed(300);
    freeAll(recycled);
    recycled = allocateMixed(300);
    // One list now owns both sets, so a single check covers old and reused blocks and freeAll
    // returns each block once.
    held.insert(held.end(), recycled.begin(), recycled.end());
    expectApart(held);
    freeAll(held);
}

TEST(SmallObjectPool, ThreadsAllocateAndFreeAtTheSameTime) {
    std::vector<Block> results[2];
    std::thread other([&] {
        for (int round = 0; round < 20; ++round) freeAll(allocateMixed(200));
        results[1] = allocateMixed(500);
    });
    for (int round = 0; round < 20; ++round) freeAll(allocateMixed(200));
    results[0] = allocateMixed(500);
    // The join must come before results[1] is read, because the other thread writes it. Its blocks
    // are then freed on a thread that did not allocate them.
    other.join();
    std::vector<Block> all = results[0];
    all.insert(all.end(), results[1].begin(), results[1].end());
    expectApart(all);
    freeAll(all);
}
