/*
 * Advances an armature's playhead, poses the bones and reports what was passed. A play call picks
 * the animation and resets the state; update then moves the frame, gathers occurrences in
 * pending_, poses the bones and only then dispatches, so handlers see the new pose. Handlers may
 * replay or stop from inside a callback: both raise generation_, which tells dispatch to drop the
 * rest.
 */
#include "engine/armature/ArmatureAnimation.h"

#include <cmath>

#include "engine/armature/Armature.h"
#include "engine/base/Log.h"

namespace engine {

const ArmatureAnimationData* ArmatureAnimation::current() const {
    const auto& all = armature_->getArmatureData().animations;
    return index_ >= 0 && index_ < static_cast<int>(all.size()) ? &all[static_cast<std::size_t>(index_)]
                                                                : nullptr;
}

int ArmatureAnimation::getMovementCount() const {
    return static_cast<int>(armature_->getArmatureData().animations.size());
}

std::string ArmatureAnimation::getCurrentMovementName() const {
    const ArmatureAnimationData* a = current();
    return a ? a->name : std::string();
}

bool ArmatureAnimation::playWithIndex(int index, float speed, int loop) {
    const auto& all = armature_->getArmatureData().animations;
    if (index < 0 || index >= static_cast<int>(all.size())) {
        logWarning("armature %s has no animation %d", armature_->getArmatureName().c_str(), index);
        return false;
    }
    index_ = index;
    frame_ = 0.f;
    speed_ = speed;
    // Any negative value takes the animation's own setting; 0 plays once and other values loop.
    loop_ = loop < 0 ? all[static_cast<std::size_t>(index)].loop : loop != 0;
    paused_ = false;
    complete_ = false;
    atStart_ = true;
    ++generation_;
    armature_->applyFrame(current(), 0.f);
    if (onMovement_) onMovement_(armature_, MovementEvent::Start, current()->name);
    return true;
}

bool ArmatureAnimation::play(const std::string& name, float speed, int loop) {
    const auto& all = armature_->getArmatureData().animations;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].name == name) return playWithIndex(static_cast<int>(i), speed, loop);
    logWarning("armature %s has no animation %s", armature_->getArmatureName().c_str(), name.c_str());
    return false;
}

void ArmatureAnimation::stop() {
    index_ = -1;
    frame_ = 0.f;
    complete_ = false;
    ++generation_;
}

// The range is open at from, so an event on the frame where one update ended is not fired again by
// the next.
void ArmatureAnimation::collectEvents(float from, float to, bool fromInclusive) {
    for (const FrameEventData& e : current()->events)
        if ((e.frame > from || (fromInclusive && e.frame == from)) && e.frame <= to)
            pending_.push_back({&e, {}});
}

void ArmatureAnimation::update(float dt) {
    const ArmatureAnimationData* anim = current();
    if (!anim || paused_ || complete_) return;
    pending_.clear();
    const float duration = anim->duration;
    float from = frame_;
    // Half a second at speed 2 and 24 frames per second moves the playhead 24 frames.
    float to = frame_ + dt * speed_ * armature_->getArmatureData().frameRate;
    if (to < from || !std::isfinite(to)) to = from;  // no playing backwards, nor to infinity
    // The playhead covers (from, to]; the first frame of a play or of a loop counts as well.
    bool fromInclusive = atStart_;
    atStart_ = false;
    // Looping over a duration of 10, a step from 8 to 13 collects (8, 10], adds LoopComplete,
    // collects [0, 3] and stops at frame 3. Landing exactly on 10 counts as a finished loop and
    // leaves the playhead at 0.
    for (;;) {
        if (to < duration) {
            collectEvents(from, to, fromInclusive);
            frame_ = to;
            break;
        }
        collectEvents(from, duration, fromInclusive);
        // A duration of 0 completes even when looping, because to could never fall below it and
        // the loop would not end.
        if (!loop_ || duration <= 0.f) {
            frame_ = duration;
            complete_ = true;
            pending_.push_back({nullptr, MovementEvent::Complete});
            break;
        }
        pending_.push_back({nullptr, MovementEvent::LoopComplete});
        to -= duration;
        // Whole loops more within one step (a broken file's tiny duration) are skipped, not
        // each reported: they would stall the frame.
        if (to >= duration) to = std::fmod(to, duration);
        from = 0.f;
        fromInclusive = true;
    }
    armature_->applyFrame(anim, frame_);
    if (!pending_.empty()) dispatch();
}

void ArmatureAnimation::dispatch() {
    if (!onFrameEvent_ && !onMovement_) return;
    // A callback may remove the armature; it stays alive to the end of the frame.
    armature_->retain();
    armature_->autorelease();
    const unsigned generation = generation_;
    // Copied before any handler runs, since one that stops the animation makes current() null.
    const std::string name = current()->name;
    std::vector<Occurrence> occurrences;
    // Swapped out so that a handler that leads to another update does not change the list being
    // walked.
    occurrences.swap(pending_);
    for (const Occurrence& o : occurrences) {
        if (o.event) {
            if (onFrameEvent_) onFrameEvent_(armature_, o.event->name, static_cast<int>(o.event->frame));
        } else if (onMovement_) {
            onMovement_(armature_, o.movement, name);
        }
        // A handler that started another animation (or stopped this one) ends this one's events.
        if (generation_ != generation) return;
    }
}

}  // namespace engine
