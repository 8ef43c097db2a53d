#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "game/config/DecryptUtil.h"

// A Resources root of its own for each test, with the decrypting read hook installed; the file
// reader, the log and the engine are put back afterwards.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = engine::FileUtils::getInstance()->getResourceRoot();
        char pattern[] = "/tmp/zuna-config-XXXXXX";
        root_ = mkdtemp(pattern);
        useRoot(root_);
        DecryptUtil::installFileReadHook();
        engine::setLogQuiet(true);
        engine::clearLoggedWarnings();
    }

    void TearDown() override {
        engine::FileUtils::getInstance()->setReadHook({});
        useRoot(previousRoot_);
        engine::setLogQuiet(false);
        engine::clearLoggedWarnings();
        engine::Director::getInstance()->reset();
        std::filesystem::remove_all(root_);
    }

    static void useRoot(const std::string& root) {
        engine::FileUtils::getInstance()->setResourceRoot(root);
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }

    // Writes a file below the test root, encrypted with the asset key when asked.
    void writeFile(const std::string& path, const std::string& content, bool encrypt) const {
        std::filesystem::path full = std::filesystem::path(root_) / path;
        std::filesystem::create_directories(full.parent_path());
        engine::Bytes bytes(content.begin(), content.end());
        if (encrypt) bytes = xxtea::encrypt(bytes.data(), bytes.size(), DecryptUtil::assetKey());
        std::ofstream(full, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }

    // True when some warning logged since the test began contains the text.
    static bool warned(const std::string& text) {
        for (const auto& w : engine::loggedWarnings()) {
            if (w.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::string root_;
    std::string previousRoot_;
};
