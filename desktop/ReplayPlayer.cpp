/*
 * Runs a recorded battle again by sending its input through the event dispatcher. beforeFrame
 * walks the checks and inputs with two indexes that only move forward, and finish compares the
 * length and the final state. Any mismatch sets differs_, which turns later beforeFrame calls into
 * nothing and makes finish fail.
 */
#include "ReplayPlayer.h"

#include <cinttypes>

#include "BattleCheck.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"

namespace {

void deliver(const engine::InputEvent& e) {
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    using Kind = engine::InputEvent::Kind;
    switch (e.kind) {
        case Kind::TouchBegan:
            input->touchBegan(e.touchId, e.location);
            break;
        case Kind::TouchMoved:
            input->touchMoved(e.touchId, e.location);
            break;
        case Kind::TouchEnded:
            input->touchEnded(e.touchId, e.location);
            break;
        case Kind::TouchCancelled:
            input->touchCancelled(e.touchId, e.location);
            break;
        case Kind::KeyPressed:
            input->keyPressed(e.key);
            break;
        case Kind::KeyReleased:
            input->keyReleased(e.key);
            break;
    }
}

}  // namespace

void ReplayPlayer::compare(std::uint64_t frame, std::uint64_t recorded, std::uint64_t now) {
    // One difference tends to upset the states after it, so just the first is reported.
    if (differs_ || recorded == now) return;
    differs_ = true;
    engine::logError("the replay differs at frame %" PRIu64 ": check %016" PRIx64 ", recorded %016" PRIx64,
                     frame, now, recorded);
    engine::Director::getInstance()->end();
}

// file_ is a reference, so the file must outlive the player. If the director has already run 500
// frames, its frame 500 is the replay's frame 0.
ReplayPlayer::ReplayPlayer(const ReplayFile& file)
    : file_(file), startFrame_(engine::Director::getInstance()->getTotalFrames()) {}

std::uint64_t ReplayPlayer::frame() const {
    return engine::Director::getInstance()->getTotalFrames() - startFrame_;
}

void ReplayPlayer::beforeFrame() {
    if (differs_) return;
    const std::uint64_t frame = this->frame();
    // Checks come before input, in the order the recorder took them. One whose frame has already
    // passed is stepped over without a comparison, since the state it belongs to is gone.
    for (; nextCheck_ < file_.checks.size() && file_.checks[nextCheck_].frame <= frame; ++nextCheck_) {
        if (file_.checks[nextCheck_].frame == frame)
            compare(frame, file_.checks[nextCheck_].value, battleCheckValue());
    }
    for (; nextInput_ < file_.inputs.size() && file_.inputs[nextInput_].frame <= frame; ++nextInput_)
        deliver(file_.inputs[nextInput_].event);
}

bool ReplayPlayer::finish() {
    if (differs_) return false;
    const std::uint64_t framesRun = frame();
    // A different length is reported by itself: the two final states would belong to different
    // frames.
    if (framesRun != file_.end.frame) {
        differs_ = true;
        engine::logError("the replay ended after %" PRIu64 " frames, the recording after %" PRIu64, framesRun,
                         file_.end.frame);
        return false;
    }
    compare(framesRun, file_.end.value, battleCheckValue());
    if (!differs_)
        engine::log("the replay matched: %zu checks over %" PRIu64 " frames", file_.checks.size() + 1,
                    framesRun);
    return !differs_;
}
