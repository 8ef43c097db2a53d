#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/app/PlatformShell.h"

// A shell that records every call as one line of text; `available` false makes it a shell that
// lacks every method.
class RecordingShell : public PlatformShell {
public:
    explicit RecordingShell(std::vector<std::string>& calls, bool available = true)
        : calls_(calls), available_(available) {}

    bool vibrate(long ms) override { return record("vibrate " + std::to_string(ms)); }
    bool currentTimeText(std::string& text) override {
        text = "2024||5||17||10||3||9";
        return record("time");
    }
    bool exitDialog() override { return record("exit dialog"); }
    bool callFunction(const std::string& kind, const std::string& a, const std::string& b,
                      const std::string& c) override {
        return record(kind + "|" + a + "|" + b + "|" + c);
    }

private:
    bool record(const std::string& call) {
        if (available_) calls_.push_back(call);
        return available_;
    }
    std::vector<std::string>& calls_;
    bool available_;
};

// Installs a recording shell and captures the log for one test.
class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        installShell(true);
        engine::setLogSink([this](engine::LogLevel, const std::string& line) { logLines_.push_back(line); });
    }
    void TearDown() override {
        PlatformShell::install(nullptr);
        engine::setLogSink({});
    }
    void installShell(bool available) {
        PlatformShell::install(std::make_unique<RecordingShell>(calls_, available));
    }

    std::vector<std::string> calls_;
    std::vector<std::string> logLines_;
};
