#pragma once

#include <string>

#include "engine/core/Application.h"

// Stands in for the game when its data cannot be found: the window shows why, so that a player
// who started the program from a menu sees it too.
class MissingDataApp : public engine::Application {
public:
    explicit MissingDataApp(std::string message) : message_(std::move(message)) {}
    bool applicationDidFinishLaunching() override;
    // A still screen: nothing to pause or resume.
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

private:
    std::string message_;
};
