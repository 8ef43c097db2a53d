#pragma once

#include "engine/core/Application.h"

// The game's application object: the rendering context, the view, the first scene, and what
// happens when the app goes to the background and comes back.
class AppDelegate : public engine::Application {
public:
    static constexpr const char* kViewTitle = "My Game";
    static constexpr float kDesignWidth = 720.f;
    static constexpr float kDesignHeight = 1280.f;

    AppDelegate() = default;
    ~AppDelegate() override;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
