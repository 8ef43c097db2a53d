// A level's ".track" file.
#include <cstdint>

#include "FuzzSupport.h"
#include "game/config/LevelConfigLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepareFuzzing();
    {
        // The loader is destroyed at the end of this block, ahead of the pool being emptied by
        // drainRecords.
        LevelConfigLoader loader;
        loader.parseTrajectories(std::string(reinterpret_cast<const char*>(data), size), "fuzz.track");
    }
    drainRecords();
    return 0;
}
