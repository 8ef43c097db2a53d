/*
 * Translates SDL keyboard, game controller and window events into presses, releases and stick tilt
 * on a PlayControls. ControlEvents::handle takes one event at a time, looks up its control with
 * the functions above it and passes the change on. The stick's two axes arrive in separate events,
 * so the last raw value of each is kept between calls and the tilt is worked out from the pair.
 * The result of handle tells the caller whether the event is used up.
 */
#include "ControlBindings.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Several keys may share a control, but each name and each key code stands here once: both lookups
// stop at the first match, so a second row would never be found.
const KeyBinding kKeys[] = {
    {"up", SDLK_UP, Control::Up},
    {"down", SDLK_DOWN, Control::Down},
    {"left", SDLK_LEFT, Control::Left},
    {"right", SDLK_RIGHT, Control::Right},
    {"w", SDLK_w, Control::Up},
    {"s", SDLK_s, Control::Down},
    {"a", SDLK_a, Control::Left},
    {"d", SDLK_d, Control::Right},
    {"shift", SDLK_LSHIFT, Control::Focus},
    {"right-shift", SDLK_RSHIFT, Control::Focus},
    {"x", SDLK_x, Control::Skill},
    {"z", SDLK_z, Control::Shield},
    {"p", SDLK_p, Control::Pause},
    {"escape", SDLK_ESCAPE, Control::Back},
    {"backspace", SDLK_BACKSPACE, Control::Back},
};

// A worn stick rests a little off centre.
constexpr double kDeadZone = 0.25;

}  // namespace

namespace controlbindings {

const KeyBinding* keysBegin() {
    return std::begin(kKeys);
}
const KeyBinding* keysEnd() {
    return std::end(kKeys);
}

const KeyBinding* keyNamed(const std::string& name) {
    for (const KeyBinding& binding : kKeys)
        if (name == binding.name) return &binding;
    return nullptr;
}

std::optional<Control> forKey(SDL_Keycode key) {
    for (const KeyBinding& binding : kKeys)
        if (binding.key == key) return binding.control;
    return std::nullopt;
}

std::optional<Control> forPadButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Control::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Control::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Control::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Control::Right;
        case SDL_CONTROLLER_BUTTON_A:
            return Control::Shield;
        case SDL_CONTROLLER_BUTTON_B:
            return Control::Skill;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return Control::Focus;
        case SDL_CONTROLLER_BUTTON_START:
            return Control::Pause;
        case SDL_CONTROLLER_BUTTON_BACK:
            return Control::Back;
        default:
            return std::nullopt;
    }
}

engine::Vec2 stickTilt(int rawX, int rawY) {
    // The raw range is lopsided: -32768 / 32767 falls just below -1, so the clamp is needed.
    const double x = std::clamp(rawX / 32767.0, -1.0, 1.0);
    const double y = std::clamp(-rawY / 32767.0, -1.0, 1.0);
    const double length = std::sqrt(x * x + y * y);
    // Leaving here for a centred stick also keeps the divisions by length below from dividing by
    // zero.
    if (length <= kDeadZone) return engine::Vec2();
    // Rescaled so that tilt starts from 0 at the dead zone's edge instead of jumping: a length of
    // 0.5 gives (0.5 - 0.25) / 0.75, about 0.33. A corner such as (1, 1) has length 1.41 and is
    // capped at 1.
    const double tilt = std::min(1.0, (length - kDeadZone) / (1.0 - kDeadZone));
    return engine::Vec2(static_cast<float>(x / length * tilt), static_cast<float>(y / length * tilt));
}

}  // namespace controlbindings

bool ControlEvents::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const std::optional<Control> control = controlbindings::forKey(e.key.keysym.sym);
            if (!control) return false;
            if (e.type == SDL_KEYUP) {
                // Repeats of a held key press nothing, yet still count as handled.
                controls_.release(*control);
            } else if (!e.key.repeat) {
                controls_.press(*control);
            }
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            if (const std::optional<Control> control = controlbindings::forPadButton(e.cbutton.button)) {
                if (e.type == SDL_CONTROLLERBUTTONDOWN) {
                    controls_.press(*control);
                } else {
                    controls_.release(*control);
                }
            }
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = e.caxis.value;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_ = e.caxis.value;
            controls_.setStick(controlbindings::stickTilt(stickX_, stickY_));
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Both axes are cleared, or the next event for one axis would be paired with the old
            // value of the other.
            stickX_ = stickY_ = 0;
            controls_.releaseAll();
            return true;
        case SDL_WINDOWEVENT:
            // Keys let go of in another window never come back up here.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) controls_.releaseAll();
            // Window events are reported as unhandled even after a release, so the caller still
            // acts on them.
            return false;
        default:
            return false;
    }
}
