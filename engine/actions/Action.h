#pragma once

#include "engine/actions/Divisor.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

// An action changes its target over time. The action manager steps it once per frame with the
// scaled frame time; update(t) receives the progress t in [0, 1].
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // A fresh, unstarted copy (autoreleased).
    virtual Action* clone() const = 0;
    // The reversed action (autoreleased), or null when it has none.
    virtual Action* reverse() const { return nullptr; }

    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt);
    virtual void update(float t);

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTarget(Node* target) { target_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_.value(); }
    void setDuration(float d) { duration_ = Divisor(d); }
    // seconds / the duration, bit for bit; a multiplication where the duration allows it.
    double fractionOfDuration(double seconds) const { return duration_.divide(seconds); }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

private:
    Divisor duration_;
};

// An action with a duration. Elapsed time is kept in double so that long runs of 1/60 s frames
// end exactly on the frame where they should.
class ActionInterval : public FiniteTimeAction {
public:
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    float getElapsed() const { return static_cast<float>(elapsed_); }
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

protected:
    bool initWithDuration(float d);

    double elapsed_ = 0.0;
};

// An action that happens at once (duration 0): it runs its effect on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override { return nullptr; }

protected:
    // The instant effect.
    virtual void execute() = 0;

private:
    bool done_ = false;
};

}  // namespace engine
