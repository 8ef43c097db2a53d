#pragma once

#include <SDL2/SDL.h>

#include <optional>
#include <string>

#include "PlayControls.h"

// Which key and which gamepad button asks for which control.
struct KeyBinding {
    const char* name;  // as `--key` takes it
    SDL_Keycode key;
    Control control;
};

namespace controlbindings {

// Every key of the game, in the order the help lists them.
const KeyBinding* keysBegin();
const KeyBinding* keysEnd();
const KeyBinding* keyNamed(const std::string& name);
std::optional<Control> forKey(SDL_Keycode key);
// Null for a button the game does not use (or one SDL does not know).
std::optional<Control> forPadButton(int button);
// A stick's raw axes (SDL's -32768 to 32767, y downwards) as a tilt with y upwards: nothing
// within the dead zone, then rising evenly to full tilt at the rim.
engine::Vec2 stickTilt(int rawX, int rawY);

}  // namespace controlbindings

// Turns the window's key and game controller events into controls.
class ControlEvents {
public:
    explicit ControlEvents(PlayControls& controls) : controls_(controls) {}
    // True when the event was a control's, or a game controller's of no use: the window does
    // nothing more with it.
    bool handle(const SDL_Event& e);

private:
    PlayControls& controls_;
    int stickX_ = 0;
    int stickY_ = 0;
};
