/*
 * Declares actions that run another interval action along a reshaped progress curve. EaseAction
 * does the forwarding and leaves the curve to a pure virtual ease(), which each concrete class
 * answers with a function from the easing namespace. Classes without parameters come from a macro;
 * those with a period or rate are written out so that clone() can pass it on. The curves can also
 * be called directly, without an action.
 */
#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Wraps an interval action and reshapes its progress curve.
class EaseAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

    // The curve: progress in, progress out.
    virtual float ease(float t) const = 0;

protected:
    // Must be called before the action is started, since start, stop and update use inner_ without
    // checking it. The create() functions do this before they return.
    bool initWithAction(ActionInterval* action);

    // Shares ownership of the wrapped action, which is driven through this one.
    RefPtr<ActionInterval> inner_;
};

// clone() also clones the inner action, because a running action keeps per-target state that two
// copies must not share.
#define ENGINE_DECLARE_EASE(Name)                                        \
    class Name : public EaseAction {                                     \
    public:                                                              \
        static Name* create(ActionInterval* action);                     \
        float ease(float t) const override;                              \
        Name* clone() const override { return create(inner_->clone()); } \
    };

ENGINE_DECLARE_EASE(EaseSineIn)
ENGINE_DECLARE_EASE(EaseSineOut)
ENGINE_DECLARE_EASE(EaseSineInOut)
ENGINE_DECLARE_EASE(EaseExponentialIn)
ENGINE_DECLARE_EASE(EaseExponentialOut)
ENGINE_DECLARE_EASE(EaseExponentialInOut)
ENGINE_DECLARE_EASE(EaseBackIn)
ENGINE_DECLARE_EASE(EaseBackOut)
ENGINE_DECLARE_EASE(EaseCubicIn)
ENGINE_DECLARE_EASE(EaseCubicOut)
ENGINE_DECLARE_EASE(EaseCircleInOut)
ENGINE_DECLARE_EASE(EaseBounceIn)
ENGINE_DECLARE_EASE(EaseBounceOut)

#undef ENGINE_DECLARE_EASE

// Elastic eases overshoot with the given period (0.3 is the usual one).
class EaseElasticIn : public EaseAction {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = 0.3f);
    float ease(float t) const override;
    // The period has to be passed along; without it the copy would fall back to the default of
    // 0.3.
    EaseElasticIn* clone() const override { return create(inner_->clone(), period_); }

private:
    float period_ = 0.3f;
};

class EaseElasticOut : public EaseAction {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    float ease(float t) const override;
    EaseElasticOut* clone() const override { return create(inner_->clone(), period_); }

private:
    float period_ = 0.3f;
};

// Polynomial ease in / out with a given rate.
class EaseIn : public EaseAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    float ease(float t) const override;
    EaseIn* clone() const override { return create(inner_->clone(), rate_); }

private:
    // The initial value is only a placeholder until create() stores the caller's rate.
    float rate_ = 2.f;
};

class EaseOut : public EaseAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
    EaseOut* clone() const override { return create(inner_->clone(), rate_); }

private:
    float rate_ = 2.f;
};

namespace easing {
// These take progress from 0 to 1 and do not clamp it. The back and elastic curves can return
// values outside that range.
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
float backIn(float t);
float backOut(float t);
float cubicIn(float t);
float cubicOut(float t);
float circleInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
}  // namespace easing

}  // namespace engine
