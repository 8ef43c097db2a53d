#pragma once

#include "engine/backend/sdl/SdlWindowRunner.h"

// The window's size and fullscreen state as the player left them, kept in the settings store
// for the next start.
namespace windowsettings {

constexpr const char* kWidthKey = "desktopWindowWidth";
constexpr const char* kHeightKey = "desktopWindowHeight";
constexpr const char* kFullscreenKey = "desktopWindowFullscreen";

// What the last run left; a size of 0 when none was kept or the kept one is unusable.
engine::SdlWindowRunner::WindowState load();
void save(const engine::SdlWindowRunner::WindowState& state);

}  // namespace windowsettings
