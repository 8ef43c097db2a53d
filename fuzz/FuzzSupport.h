#pragma once

#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"

// Quiet logs and no Resources tree: the targets only parse what they are given.
inline void prepareFuzzing() {
    static bool ready = [] {
        engine::setLogSink([](engine::LogLevel, const std::string&) {});
        engine::FileUtils::getInstance()->setResourceRoot("/nonexistent/zuna-fuzz/");
        return true;
    }();
    (void)ready;
}

// Records are autoreleased; give them back after every input.
inline void drainRecords() {
    engine::AutoreleasePool::getInstance()->drain();
}

// A Resources root of the fuzzer's own, for the parsers that read their input from a file.
inline const std::string& fuzzScratchRoot() {
    // Never destroyed: the exit handler that removes the folder still needs its name.
    static const std::string& root = *[] {
        char pattern[] = "/tmp/zuna-fuzz-XXXXXX";
        auto* made = new std::string(::mkdtemp(pattern) ? std::string(pattern) + "/" : std::string());
        std::atexit([] { std::filesystem::remove_all(fuzzScratchRoot()); });
        return made;
    }();
    return root;
}

// Writes the input under the scratch root as `name` and points the file reader there.
inline void serveAsFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(fuzzScratchRoot());
    files->purgeCachedEntries();
    std::ofstream(fuzzScratchRoot() + name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
