/*
 * Combines actions: in a row, side by side, repeated, or aimed at another node. Most containers
 * turn their own progress into a time or loop count, derive each child's progress and call its
 * update() directly, so the child's own clock does not advance; the endless repeat steps its child
 * instead. A child must be started before its first update and stopped when it ends. Since a child
 * may cause the container itself to be stopped in mid-step, the loops check target_ again before
 * going on.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

// ---- Sequence ----

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Sequence();
    s->initWithActions(actions);
    s->autorelease();
    return s;
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0.0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        total += a->getDuration();
        // Each part stores the time at which it ends, as a running total in double: parts of 1, 2
        // and 0.5 s end at 1, 3 and 3.5. Its start is later found as that end minus its duration.
        parts_.push_back({a, total});
    }
    return initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // current_ is the part now running, or -1 between parts; finished_ counts the completed parts
    // and so is also the index of the next one due.
    current_ = -1;
    finished_ = 0;
}

void Sequence::stop() {
    // Only the running part needs stopping: finished ones were stopped as they ended, and later
    // ones have not started.
    if (current_ >= 0) parts_[current_].action->stop();
    current_ = -1;
    ActionInterval::stop();
}

namespace {
// How far into a part a time of the sequence is, 1 once the part ends.
float partProgress(double now, double start, const FiniteTimeAction& part, bool ends) {
    // A part that starts at 1 s and lasts 2 s is at 0.25 when the sequence is at 1.5 s. A part
    // without length counts as complete, which also avoids dividing by zero.
    const float local =
        ends || part.getDuration() <= 0.f ? 1.f : static_cast<float>(part.fractionOfDuration(now - start));
    // Subtracting rounded times can land slightly outside the range, so the result is clamped.
    return std::clamp(local, 0.f, 1.f);
}
}  // namespace

void Sequence::update(float t) {
    if (!target_) return;
    const bool atEnd = t >= 1.f;
    const double now =
        atEnd ? (parts_.empty() ? 0.0 : parts_.back().end) : t * static_cast<double>(getDuration());
    // Most updates land inside the part already running: it moves on and nothing else happens.
    // (The running part is never behind the finished ones, so this one has started.)
    if (!atEnd && current_ == finished_ && now < parts_[current_].end) {
        const Part& part = parts_[current_];
        const double start = part.end - part.action->getDuration();
        // If progress moves back to before this part's start, the part keeps its last state.
        if (now >= start) part.action->update(partProgress(now, start, *part.action, false));
        return;
    }
    runPartsUntil(now, atEnd);
}

void Sequence::runPartsUntil(double now, bool atEnd) {
    const int n = static_cast<int>(parts_.size());
    // One long frame can pass several parts, and each still gets its start, final update and stop
    // in order. With ends at 1, 3 and 3.5, a jump from 0.5 to 3.2 completes the first two parts
    // and brings the third to 0.4.
    while (finished_ < n) {
        const Part& part = parts_[finished_];
        FiniteTimeAction* a = part.action;
        const double start = part.end - a->getDuration();
        if (now < start && !atEnd) break;
        // Starts a part once only; a part left running by an earlier update just carries on.
        if (current_ != finished_) {
            current_ = finished_;
            a->startWithTarget(target_);
        }
        const bool ends = atEnd || now >= part.end;
        a->update(partProgress(now, start, *a, ends));
        // stop() has by then stopped this part and reset current_, so nothing more may be done
        // here.
        if (!target_) return;  // the step removed the target
        if (!ends) break;
        a->stop();
        // Cleared so that a later stop() does not stop this part a second time.
        current_ = -1;
        ++finished_;
    }
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (auto& p : parts_) copies.push_back(p.action->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) {
        FiniteTimeAction* r = it->action->reverse();
        // A part without a reverse is copied instead, so the reversed sequence keeps its place and
        // length.
        reversed.push_back(r ? r : it->action->clone());
    }
    return create(reversed);
}

// ---- Spawn ----

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Spawn();
    s->initWithActions(actions);
    s->autorelease();
    return s;
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0.f;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        actions_.emplace_back(a);
        // The longest child sets the duration; shorter ones end earlier within it.
        longest = std::max(longest, a->getDuration());
    }
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Sized before any child starts, because update() and stop() index it by child.
    finished_.assign(actions_.size(), false);
    for (const RefPtr<FiniteTimeAction>& a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) actions_[i]->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double now = t * static_cast<double>(getDuration());
    for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* a = actions_[i];
        // With children of 1 and 4 s, t = 0.5 means 2 s: the first gets 1 and ends, the second
        // gets 0.5. At t = 1 all remaining children get exactly 1, whatever the rounding.
        float local = (t >= 1.f || a->getDuration() <= 0.f || now >= a->getDuration())
                          ? 1.f
                          : static_cast<float>(a->fractionOfDuration(now));
        a->update(local);
        if (local >= 1.f) {
            // From here on neither update() nor stop() touches this child, so its end state is not
            // disturbed.
            finished_[i] = true;
            a->stop();
        }
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const RefPtr<FiniteTimeAction>& a : actions_) copies.push_back(a->clone());
    return create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (const RefPtr<FiniteTimeAction>& a : actions_) {
        FiniteTimeAction* r = a->reverse();
        reversed.push_back(r ? r : a->clone());
    }
    return create(reversed);
}

// ---- Repeat ----

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    auto* r = new Repeat();
    r->inner_ = action;
    // Zero becomes one, so at least one loop runs. The action must not be null, as its duration is
    // read next.
    r->times_ = std::max(1u, times);
    r->initWithDuration(action->getDuration() * r->times_);
    r->autorelease();
    return r;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    inner_->startWithTarget(target);
}

void Repeat::stop() {
    inner_->stop();
    ActionInterval::stop();
}

bool Repeat::isDone() const {
    return completed_ >= times_ || ActionInterval::isDone();
}

void Repeat::update(float t) {
    if (completed_ >= times_) return;
    // Progress expressed in loops: 3 repeats at t = 0.5 give 1.5, so one loop is completed and the
    // second is updated to 0.5.
    double loops = t >= 1.f ? times_ : t * static_cast<double>(times_);
    // Loops without length take no time, so all the remaining ones run in this single update.
    if (inner_->getDuration() <= 0.f) loops = times_;
    while (completed_ < times_ && loops >= completed_ + 1) {
        inner_->update(1.f);
        if (!target_) return;
        // Stopping and restarting makes the inner action read its start values again, so relative
        // changes add up from loop to loop. After the last loop there is no restart.
        inner_->stop();
        ++completed_;
        if (completed_ < times_) inner_->startWithTarget(target_);
    }
    if (completed_ < times_) {
        inner_->update(static_cast<float>(loops - completed_));
    }
}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return create(r ? r : inner_->clone(), times_);
}

// ---- RepeatForever ----

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* r = new RepeatForever();
    r->inner_ = action;
    // The duration is that of one loop, although the repetition goes on beyond it.
    r->initWithDuration(action->getDuration());
    r->autorelease();
    return r;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    const float duration = inner_->getDuration();
    // A zero-length inner action repeats once per frame rather than forever within one step.
    if (duration <= 0.f) {
        inner_->step(dt);
        // Restarting needs a target, which the step may just have cleared.
        if (target_ && inner_->isDone()) inner_->startWithTarget(target_);
        return;
    }
    if (!target_) return;
    // Most frames end inside the current loop: one step, no carry to hand on.
    const float left = duration - inner_->getElapsed();
    if (dt < left || left < 0.f) {
        inner_->step(dt);
        return;
    }
    // Time beyond the end of a loop goes into the next one, so the rhythm does not drift. With a 1
    // s loop at 0.9 and a frame of 0.25, 0.1 completes the loop and 0.15 starts the next.
    double carry = dt;
    int guard = 0;
    // At most 1000 passes per frame bound the work when loops are very short; time left over after
    // that is dropped.
    while (target_ && guard++ < 1000) {
        double left = inner_->getDuration() - inner_->getElapsed();
        if (carry < left || left < 0) {
            inner_->step(static_cast<float>(carry));
            break;
        }
        // Runs the loop up to its end before restarting it, so that its final state is applied.
        inner_->step(static_cast<float>(left));
        carry -= left;
        if (!target_) break;
        inner_->stop();
        inner_->startWithTarget(target_);
        // The frame ended exactly with the loop; the restarted action waits for the next frame.
        if (carry <= 0) break;
    }
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = inner_->reverse();
    return create(r ? r : inner_->clone());
}

// ---- DelayTime ----

DelayTime* DelayTime::create(float d) {
    auto* a = new DelayTime();
    a->initWithDuration(d);
    a->autorelease();
    return a;
}

// ---- TargetedAction ----

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    auto* a = new TargetedAction();
    a->forcedTarget_ = target;
    a->action_ = action;
    // Takes the inner action's duration, so progress can be handed on unchanged in update().
    a->initWithDuration(action->getDuration());
    a->autorelease();
    return a;
}

TargetedAction::~TargetedAction() = default;

void TargetedAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The container keeps the node it was run on as its own target, while the inner action gets
    // the one fixed at creation.
    action_->startWithTarget(forcedTarget_);
}

void TargetedAction::stop() {
    action_->stop();
    ActionInterval::stop();
}

void TargetedAction::update(float t) {
    action_->update(t);
}

TargetedAction* TargetedAction::clone() const {
    // The copy gets its own inner action but aims at the same node.
    return create(forcedTarget_, action_->clone());
}

}  // namespace engine
