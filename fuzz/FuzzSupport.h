#pragma once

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
