#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ControlBindings.h"
#include "PlayControls.h"

namespace {

SDL_Event keyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event padButton(Uint32 type, int button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

SDL_Event padAxis(int axis, int value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = static_cast<Sint16>(value);
    return e;
}

// The finger's step for a frame with these keys held down.
engine::Vec2 stepWithKeys(const std::vector<SDL_Keycode>& keys) {
    PlayControls controls;
    ControlEvents events(controls);
    for (SDL_Keycode key : keys) events.handle(keyEvent(SDL_KEYDOWN, key));
    return controls.fingerStep();
}

}  // namespace

// A quick finger moves 1200 points a second, 20 a frame; focus halves it, and a diagonal goes
// no faster than a straight line. Opposite keys cancel out.
TEST(PlayControlsTest, KeysDragTheFingerAtAQuickFingersSpeed) {
    const float d = 20.f / std::sqrt(2.f);
    struct Case {
        std::vector<SDL_Keycode> keys;
        float x, y;
    };
    const std::vector<Case> cases = {
        {{SDLK_RIGHT}, 20, 0},
        {{SDLK_LEFT}, -20, 0},
        {{SDLK_UP}, 0, 20},
        {{SDLK_DOWN}, 0, -20},
        {{SDLK_d}, 20, 0},
        {{SDLK_a}, -20, 0},
        {{SDLK_w}, 0, 20},
        {{SDLK_s}, 0, -20},
        {{SDLK_UP, SDLK_RIGHT}, d, d},
        {{SDLK_s, SDLK_a}, -d, -d},
        {{SDLK_LEFT, SDLK_RIGHT}, 0, 0},
        {{SDLK_RIGHT, SDLK_LSHIFT}, 10, 0},
        {{SDLK_RSHIFT, SDLK_w, SDLK_d}, d / 2, d / 2},
        {{SDLK_LSHIFT}, 0, 0},
        {{SDLK_q, SDLK_F5}, 0, 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const engine::Vec2 step = stepWithKeys(cases[i].keys);
        EXPECT_NEAR(step.x, cases[i].x, 1e-4) << "case " << i;
        EXPECT_NEAR(step.y, cases[i].y, 1e-4) << "case " << i;
    }
}

// A direction held by two keys stays held until both are up; a key's repeats change nothing.
TEST(PlayControlsTest, ADirectionIsHeldUntilItsLastKeyIsUp) {
    PlayControls controls;
    ControlEvents events(controls);
    EXPECT_TRUE(events.handle(keyEvent(SDL_KEYDOWN, SDLK_RIGHT)));
    EXPECT_TRUE(events.handle(keyEvent(SDL_KEYDOWN, SDLK_d)));
    EXPECT_TRUE(events.handle(keyEvent(SDL_KEYDOWN, SDLK_d, true)));
    events.handle(keyEvent(SDL_KEYUP, SDLK_d));
    EXPECT_NEAR(controls.fingerStep().x, 20, 1e-4);
    events.handle(keyEvent(SDL_KEYUP, SDLK_RIGHT));
    events.handle(keyEvent(SDL_KEYUP, SDLK_RIGHT));  // a second release takes nothing from a later press
    EXPECT_NEAR(controls.fingerStep().x, 0, 1e-4);
    events.handle(keyEvent(SDL_KEYDOWN, SDLK_RIGHT));
    EXPECT_NEAR(controls.fingerStep().x, 20, 1e-4);
    // Keys not the game's are the window's to handle.
    EXPECT_FALSE(events.handle(keyEvent(SDL_KEYDOWN, SDLK_F2)));
}

// The pad and the left stick move the finger as the keys do; the stick has a dead zone of a
// quarter of its travel and reaches full speed at its rim; shoulder L is focus.
TEST(PlayControlsTest, ThePadAndTheLeftStickDragTheFinger) {
    PlayControls controls;
    ControlEvents events(controls);
    events.handle(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_UP));
    EXPECT_NEAR(controls.fingerStep().y, 20, 1e-4);
    events.handle(padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_UP));

    struct Case {
        int x, y;
        float stepX, stepY;
    };
    const Case cases[] = {
        {32767, 0, 20, 0},
        {-32768, 0, -20, 0},
        {0, -32767, 0, 20},  // y downwards on the stick
        {8000, 0, 0, 0},
        {0, 8191, 0, 0},
        {16384, 0, 6.667f, 0},  // halfway: a third past the dead zone
        {32767, 32767, 14.142f, -14.142f},
    };
    for (const Case& c : cases) {
        events.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTX, c.x));
        events.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTY, c.y));
        EXPECT_NEAR(controls.fingerStep().x, c.stepX, 0.01) << c.x << "," << c.y;
        EXPECT_NEAR(controls.fingerStep().y, c.stepY, 0.01) << c.x << "," << c.y;
    }
    events.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
    events.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTY, 0));
    events.handle(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_LEFTSHOULDER));
    EXPECT_NEAR(controls.fingerStep().x, 10, 1e-3);

    // Unplugged: nothing stays held.
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    events.handle(removed);
    EXPECT_NEAR(controls.fingerStep().x, 0, 1e-4);
    events.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
    EXPECT_NEAR(controls.fingerStep().x, 20, 1e-4);  // not focused any more
}

// Buttons, axes and devices the game does not use (or that SDL has no name for) are taken and
// ignored: nothing moves and nothing fails.
TEST(PlayControlsTest, UnknownControllerEventsAreIgnored) {
    PlayControls controls;
    ControlEvents events(controls);
    for (int button :
         {static_cast<int>(SDL_CONTROLLER_BUTTON_INVALID), static_cast<int>(SDL_CONTROLLER_BUTTON_GUIDE),
          static_cast<int>(SDL_CONTROLLER_BUTTON_MAX), 200, 255}) {
        EXPECT_TRUE(events.handle(padButton(SDL_CONTROLLERBUTTONDOWN, button))) << button;
        EXPECT_TRUE(events.handle(padButton(SDL_CONTROLLERBUTTONUP, button))) << button;
        EXPECT_TRUE(events.handle(padButton(SDL_CONTROLLERBUTTONUP, button))) << button;
    }
    for (int axis :
         {static_cast<int>(SDL_CONTROLLER_AXIS_RIGHTX), static_cast<int>(SDL_CONTROLLER_AXIS_TRIGGERLEFT),
          static_cast<int>(SDL_CONTROLLER_AXIS_MAX), 250})
        EXPECT_TRUE(events.handle(padAxis(axis, 32767))) << axis;
    SDL_Event removedUnknown{};
    removedUnknown.type = SDL_CONTROLLERDEVICEREMOVED;
    removedUnknown.cdevice.which = 12345;
    events.handle(removedUnknown);
    EXPECT_NEAR(controls.fingerStep().x, 0, 1e-4);
    EXPECT_NEAR(controls.fingerStep().y, 0, 1e-4);
}
