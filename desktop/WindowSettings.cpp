/*
 * Keeps the window state in the settings store under three keys and reads it back at the next
 * start. A size counts only when both sides are present and in range; otherwise the state's
 * default size stands.
 */
#include "WindowSettings.h"

#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"

namespace {

// No screen is larger; anything beyond was not written by us.
constexpr int kLargestSide = 16384;

}  // namespace

namespace windowsettings {

engine::SdlWindowRunner::WindowState load() {
    engine::SdlWindowRunner::WindowState state;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Read before the size is checked, so fullscreen survives an unusable size.
    state.fullscreen = store->getBoolForKey(kFullscreenKey, false);
    // If just one side is kept, the other reads as 0 and the check below rejects the pair.
    if (!store->hasKey(kWidthKey) && !store->hasKey(kHeightKey)) return state;
    const int width = store->getIntegerForKey(kWidthKey, 0);
    const int height = store->getIntegerForKey(kHeightKey, 0);
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) {
        engine::log("the kept window size %d x %d is unusable; the window fits the desktop", width, height);
        return state;
    }
    state.width = width;
    state.height = height;
    return state;
}

void save(const engine::SdlWindowRunner::WindowState& state) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Each set is written at once, so only what changed is set.
    if (store->getIntegerForKey(kWidthKey, 0) != state.width) store->setIntegerForKey(kWidthKey, state.width);
    if (store->getIntegerForKey(kHeightKey, 0) != state.height)
        store->setIntegerForKey(kHeightKey, state.height);
    // A missing key reads as false, so without the second test a first false would not be stored.
    if (store->getBoolForKey(kFullscreenKey, false) != state.fullscreen || !store->hasKey(kFullscreenKey))
        store->setBoolForKey(kFullscreenKey, state.fullscreen);
}

}  // namespace windowsettings
