// "barrage.json".
#include <cstdint>

#include "FuzzSupport.h"
#include "game/config/LevelConfigLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepareFuzzing();
    {
        // The inner block ends the loader's life before drainRecords empties the pool, so the
        // loader is gone by then.
        LevelConfigLoader loader;
        loader.parseBarrages(std::string(reinterpret_cast<const char*>(data), size), "barrage.json");
    }
    drainRecords();
    return 0;
}
