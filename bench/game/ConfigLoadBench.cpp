// Loading the shipped balance tables and one level from the encrypted tree: decryption plus
// parsing, as the game does it on first use and at each level start.
#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "game/config/CsvMgr.h"
#include "game/config/DecryptUtil.h"
#include "game/config/LevelConfigLoader.h"

namespace {

// Both benchmarks call this before their timed loop, and fileSize resolves its paths against the
// root set here too.
void useShippedTree() {
    engine::FileUtils::getInstance()->setResourceRoot(ZUNA_BENCH_RESOURCES);
    DecryptUtil::installFileReadHook();
}

// Size on disk, as stored. A file that is not found counts as 0, so it lowers the byte total
// instead of failing the run.
double fileSize(const std::string& relative) {
    struct stat st;
    std::string full = engine::FileUtils::getInstance()->fullPathForFilename(relative);
    return !full.empty() && ::stat(full.c_str(), &st) == 0 ? static_cast<double>(st.st_size) : 0.0;
}

// Both amounts are for one iteration: bytes are multiplied by the iterations here, the counters by
// the library through their flag. With 3 files and 1000 iterations in 2 s, files reads 1500 a
// second and per_file, its inverse, about 0.67 ms.
void reportFiles(benchmark::State& state, double files, double bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(bytes * static_cast<double>(state.iterations())));
    state.counters["files"] = benchmark::Counter(files, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["per_file"] = benchmark::Counter(
        files, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LoadTables(benchmark::State& state) {
    useShippedTree();
    double bytes = 0;
    std::size_t names = 0;
    for (auto _ : state) {
        // A new object each time, so no iteration finds tables held by the one before.
        CsvMgr tables;
        benchmark::DoNotOptimize(tables.GetCsvBuyList()->GetByID(101));
        names = tables.tableNames().size();
    }
    // The loop's objects are gone, so another one lists the names; the sizes are summed untimed.
    CsvMgr tables;
    for (const auto& name : tables.tableNames()) bytes += fileSize(CsvMgr::csvPath(name));
    reportFiles(state, static_cast<double>(names), bytes);
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMicrosecond);

// The largest level: its waves, its trajectories and the barrages.
void BM_LoadLevel(benchmark::State& state) {
    useShippedTree();
    const int level = static_cast<int>(state.range(0));
    // The loads below pick these by index: trajectories, waves, barrages.
    const std::string files[] = {LevelConfigLoader::getTrackConfigFileName(level),
                                 LevelConfigLoader::getEnemyConfigFileName(level),
                                 LevelConfigLoader::getBarrageFileName()};
    for (auto _ : state) {
        LevelConfigLoader loader;
        bool ok =
            loader.loadTrajectories(files[0]) && loader.loadWaves(files[1]) && loader.loadBarrages(files[2]);
        if (!ok) state.SkipWithError("the level does not load");
        // No game loop runs here to empty the pool, so autoreleased objects would pile up over the
        // iterations. The release is part of the measured time.
        engine::AutoreleasePool::getInstance()->drain();
    }
    double bytes = 0;
    for (const auto& f : files) bytes += fileSize(f);
    reportFiles(state, 3, bytes);
}
BENCHMARK(BM_LoadLevel)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
