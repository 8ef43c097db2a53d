#pragma once

#include <string>

#include "engine/core/Application.h"

// Shows one of the engine demos instead of the game.
class DemoApp : public engine::Application {
public:
    explicit DemoApp(std::string demo) : demo_(std::move(demo)) {}
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    static bool isKnownDemo(const std::string& name);

private:
    std::string demo_;
};
