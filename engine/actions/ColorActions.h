/*
 * Actions that fade, tint or blink a node. The "To" kinds hold an end value and the "By" kind a
 * signed change; the starting value is read from the target at each start, so one action can run
 * again from wherever the node then is. Copies carry the settings only, not the progress.
 */
#pragma once

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override { return create(getDuration(), to_); }

protected:
    // Protected rather than private because the fade-in and fade-out factories set it directly.
    uint8_t to_ = 255;
    uint8_t from_ = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    // Overridden so that a copy keeps its reverse; a plain FadeTo copy would have none.
    FadeIn* clone() const override { return create(getDuration()); }
    FadeTo* reverse() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override { return create(getDuration()); }
    FadeTo* reverse() const override;
};

// Has no reverse, as the colour to return to is not known before the start.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override { return create(getDuration(), to_.r, to_.g, to_.b); }

private:
    Color3B to_;
    Color3B from_;
};

class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t dr, int16_t dg, int16_t db);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override { return create(getDuration(), dr_, dg_, db_); }
    // Negates the changes; the reversed action starts from the colour the target has by then.
    TintBy* reverse() const override { return create(getDuration(), -dr_, -dg_, -db_); }

private:
    // Signed and wider than a byte, so a channel can move by its full range in either direction.
    int16_t dr_ = 0, dg_ = 0, db_ = 0;
    Color3B from_;
};

// Toggles visibility `blinks` times over the duration and restores the visibility it started with.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Blink* clone() const override { return create(getDuration(), blinks_); }
    // The same as a copy, since blinking has no direction.
    Blink* reverse() const override { return create(getDuration(), blinks_); }

private:
    int blinks_ = 1;
    bool originalVisible_ = true;
};

}  // namespace engine
