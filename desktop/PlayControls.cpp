/*
 * Turns held controls and a stick tilt into touches and back-key events for the event dispatcher.
 * press and release keep a count for each control and act when it leaves 0 or comes back to 0, so
 * two sources holding one control make one tap. Directions send nothing when pressed: beforeFrame
 * reads their state once a frame and moves the drag finger by the resulting step, or lifts it.
 */
#include "PlayControls.h"

#include <algorithm>
#include <cmath>

#include "HudButtons.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "game/battle/GameData.h"
#include "game/battle/UIController.h"

using engine::Vec2;

namespace {

// The button a control presses; the pause key closes the pause dialog when it is open.
const std::string* buttonOf(Control control) {
    switch (control) {
        case Control::Skill:
            return &hudbuttons::skill();
        case Control::Shield:
            return &hudbuttons::shield();
        case Control::Pause:
            return GameData::getInstance()->isGamePaused() ? &hudbuttons::resume() : &hudbuttons::pause();
        default:
            return nullptr;
    }
}

// Only a battle in play is steered: elsewhere a finger put down would press whatever is there.
bool battleInPlay() {
    GameData* data = GameData::getInstance();
    return data->getMainPlane() && UIController::getInstance()->getPhysicsLayer() && !data->isGamePaused();
}

}  // namespace

void PlayControls::press(Control control) {
    const bool first = ++held_[static_cast<std::size_t>(control)] == 1;
    if (!first) return;
    if (control == Control::Back)
        engine::Director::getInstance()->getEventDispatcher()->keyPressed(engine::KeyCode::Back);
    if (const std::string* button = buttonOf(control)) {
        // One finger does all the taps, so while it is down a second control is counted but taps
        // nothing.
        if (!tapDown_ && hudbuttons::centreOf(*button, tapAt_)) {
            tapDown_ = true;
            tapControl_ = control;
            engine::Director::getInstance()->getEventDispatcher()->touchBegan(kTapFinger, tapAt_);
        }
    }
}

void PlayControls::release(Control control) {
    int& count = held_[static_cast<std::size_t>(control)];
    // A release with nothing held, such as one that comes after releaseAll, must not take the
    // count below 0, or the next press would not bring it to 1.
    if (count == 0) return;
    if (--count > 0) return;
    if (control == Control::Back)
        engine::Director::getInstance()->getEventDispatcher()->keyReleased(engine::KeyCode::Back);
    if (tapDown_ && tapControl_ == control) endTap();
}

void PlayControls::endTap() {
    tapDown_ = false;
    engine::Director::getInstance()->getEventDispatcher()->touchEnded(kTapFinger, tapAt_);
}

void PlayControls::releaseAll() {
    for (std::size_t i = 0; i < held_.size(); ++i) {
        // A count of 3 becomes 1, so the single release below brings it to 0 and ends its tap or
        // back key.
        held_[i] = std::min(held_[i], 1);
        release(static_cast<Control>(i));
    }
    stick_ = Vec2();
}

Vec2 PlayControls::fingerStep() const {
    Vec2 direction((held(Control::Right) ? 1.f : 0.f) - (held(Control::Left) ? 1.f : 0.f),
                   (held(Control::Up) ? 1.f : 0.f) - (held(Control::Down) ? 1.f : 0.f));
    if (direction.x == 0 && direction.y == 0) direction = stick_;
    // A diagonal goes no faster than a straight line; a stick half tilted goes at half speed.
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // Right and up give (1, 1) with length 1.41, cut to about (0.71, 0.71), or 14.1 points on each
    // axis at top speed.
    if (length > 1.f) direction = direction * (1.f / length);
    const float speed = held(Control::Focus) ? kTopSpeed * 0.5f : kTopSpeed;
    return direction * speed;
}

void PlayControls::beforeFrame() {
    const Vec2 step = fingerStep();
    if ((step.x == 0 && step.y == 0) || !battleInPlay()) {
        finger_.lift();
        return;
    }
    finger_.move(step);
}
