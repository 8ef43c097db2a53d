// Table text as the loader sees it after decryption; the first byte picks the table.
#include <cstdint>

#include "FuzzSupport.h"
#include "game/config/CsvMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepareFuzzing();
    if (size == 0) return 0;
    CsvMgr tables;
    const auto& names = tables.tableNames();
    tables.parseCsvText(names[data[0] % names.size()], engine::Bytes(data + 1, data + size));
    return 0;
}
