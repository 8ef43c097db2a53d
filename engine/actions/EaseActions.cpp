/*
 * Turns linear progress into curved progress for another action. The functions in easing map a
 * progress value to a new one and keep no state, while EaseAction holds the wrapped action and
 * passes start, stop and update on to it. On an update the time goes through the virtual ease()
 * and the result goes to the inner action's update. The concrete classes differ only in the curve
 * they name and, for some, a period or rate that create() stores.
 */
#include "engine/actions/EaseActions.h"

#include <cmath>

#include "engine/base/Types.h"

namespace engine {

namespace easing {
float sineIn(float t) {
    return -std::cos(t * kPi / 2.f) + 1.f;
}
float sineOut(float t) {
    return std::sin(t * kPi / 2.f);
}
float sineInOut(float t) {
    return -0.5f * (std::cos(kPi * t) - 1.f);
}
// Zero is returned as is because the formula does not pass through it: 2^-10 - 0.001 is about
// -0.00002. At 1 it gives 0.999, and EaseAction::update supplies the exact end.
float exponentialIn(float t) {
    return t == 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f)) - 0.001f;
}
float exponentialOut(float t) {
    return t == 1.f ? 1.f : -std::pow(2.f, -10.f * t) + 1.f;
}
// Each half runs at double speed and covers half the range. Both formulas give 0.5 at t = 0.5, so
// the halves join without a jump.
float exponentialInOut(float t) {
    if (t == 0.f || t == 1.f) return t;
    if (t < 0.5f) return 0.5f * std::pow(2.f, 10.f * (t * 2.f - 1.f));
    return 0.5f * (-std::pow(2.f, -10.f * (t * 2.f - 1.f)) + 2.f);
}
// Pulls back below 0 before moving forward: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about
// -0.088. An action wrapped in this curve must cope with negative progress; backOut mirrors it and
// goes above 1.
float backIn(float t) {
    const float overshoot = 1.70158f;
    return t * t * ((overshoot + 1.f) * t - overshoot);
}
float backOut(float t) {
    const float overshoot = 1.70158f;
    t -= 1.f;
    return t * t * ((overshoot + 1.f) * t + overshoot) + 1.f;
}
float cubicIn(float t) {
    return t * t * t;
}
float cubicOut(float t) {
    t -= 1.f;
    return t * t * t + 1.f;
}
float circleInOut(float t) {
    t *= 2.f;
    if (t < 1.f) return -0.5f * (std::sqrt(1.f - t * t) - 1.f);
    t -= 2.f;
    return 0.5f * (std::sqrt(1.f - t * t) + 1.f);
}
// Four arcs of one parabola. Since 7.5625 is 2.75 squared, the first arc reaches 1 at t = 1/2.75.
// Each later arc is centred between two touches and raised so that it meets 1 at both ends: the
// second has a half-width of 0.5/2.75, rises by 0.25 and so starts from 0.75. Changing one
// constant breaks the joins.
float bounceOut(float t) {
    if (t < 1.f / 2.75f) return 7.5625f * t * t;
    if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
float bounceIn(float t) {
    return 1.f - bounceOut(1.f - t);
}
float elasticIn(float t, float period) {
    if (t == 0.f || t == 1.f) return t;
    // A quarter-period shift puts the sine at -1 when t reaches 1, so the negated product ends at
    // 1. The period is a divisor and must not be 0.
    float s = period / 4.f;
    t -= 1.f;
    return -std::pow(2.f, 10.f * t) * std::sin((t - s) * kPi * 2.f / period);
}
float elasticOut(float t, float period) {
    if (t == 0.f || t == 1.f) return t;
    float s = period / 4.f;
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * kPi * 2.f / period) + 1.f;
}
}  // namespace easing

// Takes the wrapped action's duration as its own, so the action must not be null.
bool EaseAction::initWithAction(ActionInterval* action) {
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseAction::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// The end bypasses the curve, so the inner action finishes on exactly 1 even where the formula
// falls short, as exponentialIn does with 0.999.
void EaseAction::update(float t) {
    inner_->update(t >= 1.f ? 1.f : ease(t));
}

#define ENGINE_DEFINE_EASE(Name, fn)             \
    Name* Name::create(ActionInterval* action) { \
        auto* a = new Name();                    \
        a->initWithAction(action);               \
        a->autorelease();                        \
        return a;                                \
    }                                            \
    float Name::ease(float t) const {            \
        return fn(t);                            \
    }

// Each line here needs its partner in the header's list, which declares the create() and ease()
// defined by the macro.
ENGINE_DEFINE_EASE(EaseSineIn, easing::sineIn)
ENGINE_DEFINE_EASE(EaseSineOut, easing::sineOut)
ENGINE_DEFINE_EASE(EaseSineInOut, easing::sineInOut)
ENGINE_DEFINE_EASE(EaseExponentialIn, easing::exponentialIn)
ENGINE_DEFINE_EASE(EaseExponentialOut, easing::exponentialOut)
ENGINE_DEFINE_EASE(EaseExponentialInOut, easing::exponentialInOut)
ENGINE_DEFINE_EASE(EaseBackIn, easing::backIn)
ENGINE_DEFINE_EASE(EaseBackOut, easing::backOut)
ENGINE_DEFINE_EASE(EaseCubicIn, easing::cubicIn)
ENGINE_DEFINE_EASE(EaseCubicOut, easing::cubicOut)
ENGINE_DEFINE_EASE(EaseCircleInOut, easing::circleInOut)
ENGINE_DEFINE_EASE(EaseBounceIn, easing::bounceIn)
ENGINE_DEFINE_EASE(EaseBounceOut, easing::bounceOut)

#undef ENGINE_DEFINE_EASE

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    auto* a = new EaseElasticIn();
    a->initWithAction(action);
    a->period_ = period;
    a->autorelease();
    return a;
}
float EaseElasticIn::ease(float t) const {
    return easing::elasticIn(t, period_);
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    auto* a = new EaseElasticOut();
    a->initWithAction(action);
    a->period_ = period;
    a->autorelease();
    return a;
}
float EaseElasticOut::ease(float t) const {
    return easing::elasticOut(t, period_);
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    auto* a = new EaseIn();
    a->initWithAction(action);
    a->rate_ = rate;
    a->autorelease();
    return a;
}
// With rate 2, t = 0.5 becomes 0.25: a slow start for rates above 1.
float EaseIn::ease(float t) const {
    return std::pow(t, rate_);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    auto* a = new EaseOut();
    a->initWithAction(action);
    a->rate_ = rate;
    a->autorelease();
    return a;
}
// The inverse of EaseIn's curve for the same rate: with rate 2, 0.25 goes back to 0.5.
float EaseOut::ease(float t) const {
    return std::pow(t, 1.f / rate_);
}

}  // namespace engine
