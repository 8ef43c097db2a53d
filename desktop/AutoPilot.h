#pragma once

#include <cstdint>
#include <unordered_map>

#include "PilotPlanner.h"
#include "VirtualFinger.h"
#include "engine/base/Types.h"

namespace engine {
class Node;
}
class MainPlane;

// The bot of `--autoplay`: it flies the player plane as a fair player would, through the same
// input a player gives: one finger dragged at a finger's speed, lifted and put down again when
// it reaches the edge of the screen, and taps on the HUD's shield and skill buttons when a hit
// is coming that it cannot dodge. It reads the battle and never changes it. A plane that nothing
// can hurt (god mode) does not dodge.
class AutoPilot {
public:
    // The finger it drags with and the one it taps with; the mouse is touch 0.
    static constexpr int kDragFinger = 9;
    static constexpr int kTapFinger = 10;
    // Fastest finger movement, in points per frame (1200 points a second).
    static constexpr float kFingerSpeed = 20.f;
    // A hit this many frames ahead that no move avoids calls for a shield or the skill.
    static constexpr int kEmergencyFrames = 6;
    // A tap lasts this long, and the next comes no sooner than this after it.
    static constexpr int kTapFrames = 4;
    static constexpr int kTapPause = 90;
    // A tutorial step is read this long before its pointer is tapped; the revive offer is
    // declined after 2 s, unless a scripted tap answers it first.
    static constexpr int kReadFrames = 45;
    static constexpr int kDeclineReviveFrames = 120;

    // Looks at the battle, moves the finger and taps; before each frame.
    void beforeFrame();

private:
    PilotView look(const MainPlane& plane);
    // Moves the finger so that the plane goes by `step`.
    void drag(const engine::Vec2& step);
    // A shield, else the skill, when the HUD has one to give.
    void callForHelp();
    // Puts the tapping finger down at `tapAt_`.
    void tap();
    // Answers a widget over the battle as a player would; true while one is up.
    bool answerWidgets();
    void tap(const engine::Node& node);
    void endTap();

    VirtualFinger finger_{kDragFinger};
    // Frames the tapping finger stays down, then frames until the next tap.
    int tapDown_ = 0;
    int tapWait_ = 0;
    engine::Vec2 tapAt_;
    // The widget being looked at and for how many frames.
    const engine::Node* widget_ = nullptr;
    int widgetFrames_ = 0;
    // Where each unit was a frame ago, to tell how fast it goes, and where it is now (kept between
    // frames for its buckets). Looked up, never iterated.
    std::unordered_map<const engine::Node*, engine::Vec2> lastSeen_;
    std::unordered_map<const engine::Node*, engine::Vec2> seenNow_;
};
