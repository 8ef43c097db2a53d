#include "VirtualFinger.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"

using engine::Vec2;

namespace {

// Where the finger goes down, clear of the buttons along the edges of the HUD.
const Vec2 kFingerHome(360.f, 560.f);
constexpr float kFingerMargin = 24.f;
// A step shorter than this is not worth a finger movement.
constexpr float kStill = 0.5f;

}  // namespace

void VirtualFinger::move(const Vec2& step) {
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    if (!down_) {
        at_ = kFingerHome;
        input->touchBegan(touchId_, at_);
        down_ = true;
    }
    if (std::sqrt(step.x * step.x + step.y * step.y) < kStill) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const Vec2 next = at_ + step;
    if (next.x < kFingerMargin || next.x > win.width - kFingerMargin || next.y < kFingerMargin ||
        next.y > win.height - kFingerMargin) {
        lift();
        return;
    }
    at_ = next;
    input->touchMoved(touchId_, at_);
}

void VirtualFinger::lift() {
    if (!down_) return;
    engine::Director::getInstance()->getEventDispatcher()->touchEnded(touchId_, at_);
    down_ = false;
}
