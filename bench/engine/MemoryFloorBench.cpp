// What the memory system alone costs: per element, one write to each of 20 cache lines spread
// over 1.3 KB (about what one sprite with three running actions touches in a frame), for the
// same element counts as BM_SpritesUpdate. Whatever the per-element cost of this loop gains
// from 100 to 5000 elements, no update of that many sprites can avoid.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct Element {
    static constexpr int kLines = 20;
    float lines[kLines][16];
};

void BM_MemoryFloor(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Element>> elements;
    for (int i = 0; i < n; ++i) elements.push_back(std::make_unique<Element>());
    for (auto _ : state) {
        for (auto& e : elements)
            for (auto& line : e->lines) line[0] += 0.5f;
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_element"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_MemoryFloor)->Arg(100)->Arg(1000)->Arg(5000);
