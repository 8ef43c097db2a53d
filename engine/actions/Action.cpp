/*
 * Drives an action from frame time. An interval sums the frame times and passes its progress to
 * update(), while an instant action calls update(1) and runs its effect once. Both reset in
 * startWithTarget(), so it must come before the first step.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {
namespace {
// Summed frame times can land just short of the duration; within a millionth of a second counts as
// the end.
constexpr double kDoneEpsilon = 1e-6;
}

void Action::startWithTarget(Node* target) {
    originalTarget_ = target_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

bool ActionInterval::initWithDuration(float d) {
    setDuration(std::max(0.f, d));
    elapsed_ = 0.0;
    return true;
}

bool ActionInterval::isDone() const {
    return elapsed_ + kDoneEpsilon >= getDuration();
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    if (elapsed_ + kDoneEpsilon >= getDuration()) {
        update(1.f);
        return;
    }
    // Not due yet: elapsed is below the duration, so the progress cannot pass one.
    const float t = getDuration() > 0.f ? static_cast<float>(fractionOfDuration(elapsed_)) : 1.f;
    update(t < 0.f ? 0.f : t);
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    update(1.f);
}

void ActionInstant::update(float) {
    // Later updates before a restart must not run the effect again.
    if (done_) return;
    done_ = true;
    execute();
}

}  // namespace engine
