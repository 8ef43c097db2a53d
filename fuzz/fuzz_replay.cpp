// A replay file given to "--replay": read, and whatever reads writes out and reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "desktop/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepareFuzzing();
    ReplayFile replay;
    std::string error;
    if (!ReplayFile::fromText(std::string(reinterpret_cast<const char*>(data), size), replay, error))
        return 0;
    const std::string text = replay.toText();
    ReplayFile again;
    if (!ReplayFile::fromText(text, again, error) || again.toText() != text) std::abort();
    return 0;
}
