#pragma once

#include <array>
#include <cstddef>

#include "VirtualFinger.h"
#include "engine/base/Types.h"

// What the keys and the buttons of a gamepad can ask for.
enum class Control { Up, Down, Left, Right, Focus, Skill, Shield, Pause, Back };

// Keys and gamepads played as a finger: held directions drag a virtual finger at a quick
// finger's speed (the bot's top speed), so the plane follows them by the same touches and rules
// as a drag, and recordings keep them as touches. The skill, shield and pause controls tap their
// HUD buttons for as long as they are held; back is the back key.
class PlayControls {
public:
    // 1200 points a second at 60 frames a second; focus halves it.
    static constexpr float kTopSpeed = 20.f;
    // The touches they give; the mouse is touch 0 and the bot's are 9 and 10.
    static constexpr int kDragFinger = 11;
    static constexpr int kTapFinger = 12;

    // Held by any number of sources at once (two keys, a key and a pad); each press is
    // released once.
    void press(Control control);
    void release(Control control);
    // The left stick, each axis from -1 to 1 with y upwards, its dead zone already taken out.
    void setStick(const engine::Vec2& tilt) { stick_ = tilt; }
    // A gamepad went, or the window lost the keyboard: nothing stays held.
    void releaseAll();

    // The finger's movement for one frame.
    engine::Vec2 fingerStep() const;
    // Drags the finger by a frame's step while a battle can be steered; before each frame.
    void beforeFrame();

private:
    bool held(Control control) const { return held_[static_cast<std::size_t>(control)] > 0; }
    void startTap(const char* button);
    void endTap();

    std::array<int, 9> held_{};
    engine::Vec2 stick_;
    VirtualFinger finger_{kDragFinger};
    bool tapDown_ = false;
    Control tapControl_ = Control::Skill;
    engine::Vec2 tapAt_;
};
