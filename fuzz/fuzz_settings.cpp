// The settings store's file as the game may find it in its writable folder: it loads, every value
// reads through every getter, and what one write saves loads again with the same values.
#include <rapidjson/document.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/platform/UserDefault.h"

namespace {

// Names come in document order, with repeats kept; text that does not parse, or whose root is not
// an object, gives an empty list.
std::vector<std::string> keysOf(const std::uint8_t* data, std::size_t size) {
    rapidjson::Document document;
    document.Parse(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> keys;
    if (document.HasParseError() || !document.IsObject()) return keys;
    for (auto it = document.MemberBegin(); it != document.MemberEnd(); ++it)
        keys.emplace_back(it->name.GetString(), it->name.GetStringLength());
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepareFuzzing();
    engine::FileUtils::getInstance()->setWritablePath(fuzzScratchRoot());
    serveAsFile(engine::UserDefault::kFileName, data, size);
    // The store is a single instance, so it is dropped here to make the next getInstance build one
    // from the file just written.
    engine::UserDefault::destroyInstance();
    engine::UserDefault* store = engine::UserDefault::getInstance();

    const std::vector<std::string> keys = keysOf(data, size);
    std::vector<std::string> loaded;
    for (const std::string& key : keys) {
        store->getBoolForKey(key);
        store->getIntegerForKey(key);
        store->getFloatForKey(key);
        store->getDoubleForKey(key);
        // This default marks a key the store gives no string for; the second pass uses the same
        // one, so such a key compares equal.
        loaded.push_back(store->getStringForKey(key, "\x01missing"));
    }
    // One write makes the store save, and dropping it afterwards means the values compared below
    // come from a fresh load.
    store->setIntegerForKey("fuzz-probe", static_cast<int>(size));
    engine::UserDefault::destroyInstance();
    store = engine::UserDefault::getInstance();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The write above replaced this key's value, so what was read earlier no longer applies.
        if (keys[i] == "fuzz-probe") continue;
        if (store->getStringForKey(keys[i], "\x01missing") != loaded[i]) std::abort();
    }
    engine::UserDefault::destroyInstance();
    return 0;
}
