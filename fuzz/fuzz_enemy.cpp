// A level's ".enemy" file, and the barrage and drop lists its planes carry.
#include <cstdint>

#include "FuzzSupport.h"
#include "game/config/BarrageList.h"
#include "game/config/DropList.h"
#include "game/config/LevelConfigLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepareFuzzing();
    {
        // The loader, and the waves read through it, must go before drainRecords empties the pool.
        LevelConfigLoader loader;
        loader.parseWaves(std::string(reinterpret_cast<const char*>(data), size), "fuzz.enemy");
        for (const auto& wave : loader.getWaves()) {
            for (const auto& plane : wave->planes) {
                parseBarrageList(plane->barrageArr);
                // The parity of the input's size picks the flag, true for 10 bytes and false for
                // 11; the roll is fixed at 50.
                rollDrops(dropCandidates(plane->dropArr, size % 2 == 0), [] { return 50; });
            }
        }
    }
    drainRecords();
    return 0;
}
