/*
 * Keeps a table of open game controllers in step with SDL's device events, keyed by joystick
 * instance id, and closes those left when it is destroyed.
 */
#include "engine/backend/sdl/SdlGameControllers.h"

#include "engine/base/Log.h"

namespace engine {

SdlGameControllers::~SdlGameControllers() {
    for (auto& entry : open_) SDL_GameControllerClose(entry.second);
}

void SdlGameControllers::handle(const SDL_Event& e) {
    // The same field has two meanings: a device index on arrival, an instance id on removal.
    if (e.type == SDL_CONTROLLERDEVICEADDED) open(e.cdevice.which);
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) close(e.cdevice.which);
}

void SdlGameControllers::open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) {
        log("joystick %d is not a game controller SDL knows; it is ignored", deviceIndex);
        return;
    }
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        log("game controller %d cannot be opened: %s", deviceIndex, SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // SDL counts opens of the same device, so closing the second one leaves the stored handle
    // open.
    if (open_.count(id)) {
        // SDL reports the controllers present at start twice at most; one handle is enough.
        SDL_GameControllerClose(pad);
        return;
    }
    open_[id] = pad;
    const char* name = SDL_GameControllerName(pad);
    log("game controller plugged in: %s", name ? name : "(no name)");
}

void SdlGameControllers::close(SDL_JoystickID id) {
    auto found = open_.find(id);
    // A controller that was never stored, such as one that failed to open, is passed over.
    if (found == open_.end()) return;
    SDL_GameControllerClose(found->second);
    open_.erase(found);
    log("game controller unplugged");
}

}  // namespace engine
