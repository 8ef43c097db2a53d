/*
 * Animates opacity, colour and visibility. Starting an action records the target's present value,
 * and each update computes the new value from that record and the progress, never from the
 * previous frame, so rounding does not build up. All byte channels pass through one clamped
 * interpolation. Blinking works by switching visibility and puts the original state back on stop.
 */
#include "engine/actions/ColorActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {
// Rounds half away from zero like lround, without the library call a fade makes every frame.
// Below zero and from 255 up the byte is clamped anyway; in between, a float plus one half is
// exact in double, so truncating it rounds exactly as lround does.
uint8_t lerpByte(int from, int to, float t) {
    // From 0 to 255 at t = 0.5 gives 127.5, which becomes 128.
    const float value = from + (to - from) * t;
    // Written as a negated test so that a NaN also ends up as 0 and never reaches the integer
    // cast.
    if (!(value > 0.f)) return 0;
    if (value >= 255.f) return 255;
    return static_cast<uint8_t>(static_cast<int>(static_cast<double>(value) + 0.5));
}
}  // namespace

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* a = new FadeTo();
    a->initWithDuration(duration);
    a->to_ = opacity;
    a->autorelease();
    return a;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The fade begins at the present opacity, for fade-ins and fade-outs too: a fade-in on a node
    // at 100 runs from 100 to 255.
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(lerpByte(from_, to_, t));
}

FadeIn* FadeIn::create(float duration) {
    auto* a = new FadeIn();
    a->initWithDuration(duration);
    a->to_ = 255;
    a->autorelease();
    return a;
}

FadeTo* FadeIn::reverse() const {
    return FadeOut::create(getDuration());
}

FadeOut* FadeOut::create(float duration) {
    auto* a = new FadeOut();
    a->initWithDuration(duration);
    a->to_ = 0;
    a->autorelease();
    return a;
}

FadeTo* FadeOut::reverse() const {
    return FadeIn::create(getDuration());
}

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    auto* a = new TintTo();
    a->initWithDuration(duration);
    a->to_ = Color3B(r, g, b);
    a->autorelease();
    return a;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor(
        Color3B(lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)));
}

TintBy* TintBy::create(float duration, int16_t dr, int16_t dg, int16_t db) {
    auto* a = new TintBy();
    a->initWithDuration(duration);
    a->dr_ = dr;
    a->dg_ = dg;
    a->db_ = db;
    a->autorelease();
    return a;
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintBy::update(float t) {
    if (!target_) return;
    // The end value is an int and may leave the byte range; only the result is clamped. Red 200
    // with a change of 100 is 250 halfway, and reaches 255 at t = 0.75, where it stays.
    target_->setColor(Color3B(lerpByte(from_.r, from_.r + dr_, t), lerpByte(from_.g, from_.g + dg_, t),
                              lerpByte(from_.b, from_.b + db_, t)));
}

Blink* Blink::create(float duration, int blinks) {
    auto* a = new Blink();
    a->initWithDuration(duration);
    // At least one blink, since update() divides by this count.
    a->blinks_ = blinks < 1 ? 1 : blinks;
    a->autorelease();
    return a;
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
    // Once its own clock has run out, the last update leaves visibility alone and stop() sets the
    // final state.
    if (!target_ || isDone()) return;
    float slice = 1.f / blinks_;
    float m = std::fmod(t, slice);
    // Each slice is hidden in its first half and visible in its second. With 2 blinks a slice is
    // 0.5: t = 0.6 is 0.1 into it, so hidden; t = 0.8 is 0.3 into it, so visible.
    target_->setVisible(m > slice / 2.f);
}

void Blink::stop() {
    // Needs target_, so it comes before the base stop. It also restores a node whose blinking is
    // cut short while hidden.
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

}  // namespace engine
