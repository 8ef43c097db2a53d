#pragma once

#include <cstddef>

namespace engine {

// Storage for the engine's many small reference-counted objects (nodes, actions, bodies). Blocks
// are carved in allocation order from large chunks backed by huge pages where the system offers
// them, so a sprite and the actions made with it sit side by side and thousands of them stay
// within reach of the translation caches. Freed blocks are reused by size; the chunks live as
// long as the program. Safe from any thread.
class SmallObjectPool {
public:
    static constexpr std::size_t kLargestBlock = 512;

    static void* allocate(std::size_t bytes);
    static void deallocate(void* block, std::size_t bytes);
};

}  // namespace engine
