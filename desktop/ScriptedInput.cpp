/*
 * Turns scripts that are given in frame numbers into touches and control presses. The caller
 * passes each frame in turn, since drags and keys act on exact frame numbers: a skipped start
 * frame would lose a touch or a press. Taps form a queue instead, and run late rather than not at
 * all.
 */
#include "ScriptedInput.h"

#include "TapTarget.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"

void ScriptedInput::beforeFrame(std::uint64_t frame) {
    runDrags(frame);
    runKeys(frame);
    runTaps(frame);
}

void ScriptedInput::runDrags(std::uint64_t frame) {
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    for (std::size_t i = 0; i < drags_.size(); ++i) {
        const CommandLine::Drag& d = drags_[i];
        if (frame < d.startFrame || frame > d.endFrame) continue;
        // The share of the way covered: a drag over frames 10 to 20 is at 0.5 on frame 15.
        float t = static_cast<float>(frame - d.startFrame) / static_cast<float>(d.endFrame - d.startFrame);
        engine::Vec2 at(d.fromX + (d.toX - d.fromX) * t, d.fromY + (d.toY - d.fromY) * t);
        // The drag's index is its finger, so drags that overlap stay separate touches.
        const int id = static_cast<int>(i);
        if (frame == d.startFrame) {
            input->touchBegan(id, at);
        } else if (frame == d.endFrame) {
            input->touchEnded(id, at);
        } else {
            input->touchMoved(id, at);
        }
    }
}

void ScriptedInput::runKeys(std::uint64_t frame) {
    for (const CommandLine::KeyHold& k : keys_) {
        if (frame == k.startFrame) controls_.press(k.control);
        if (frame == k.endFrame) controls_.release(k.control);
    }
}

// Taps run in list order, one at a time. Two taps for frame 5 go down on frames 5 and 6.
void ScriptedInput::runTaps(std::uint64_t frame) {
    engine::Director* director = engine::Director::getInstance();
    engine::EventDispatcher* input = director->getEventDispatcher();
    // A tap lifts on the frame after it went down; the next one may go down on that frame.
    if (tapDown_) {
        input->touchEnded(kTapFinger, tapAt_);
        tapDown_ = false;
    }
    if (nextTap_ >= taps_.size()) return;
    const CommandLine::Tap& tap = taps_[nextTap_];
    if (frame < tap.frame) return;
    if (tap.named) {
        // The search is repeated each frame until the node shows, and later taps wait behind it.
        waitingForNode_ = !findTapTarget(director->getRunningScene(), tap.ancestor, tap.name, tapAt_);
        if (waitingForNode_) return;
    } else {
        tapAt_ = engine::Vec2(tap.x, tap.y);
    }
    input->touchBegan(kTapFinger, tapAt_);
    tapDown_ = true;
    ++nextTap_;
}

std::string ScriptedInput::unfoundTap() const {
    if (!waitingForNode_ || nextTap_ >= taps_.size()) return "";
    const CommandLine::Tap& tap = taps_[nextTap_];
    return tap.ancestor.empty() ? tap.name : tap.ancestor + "/" + tap.name;
}
