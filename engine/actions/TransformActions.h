/*
 * Declares timed actions that take a node's scale or rotation to an absolute value or change it by
 * a relative amount. Each is set up by create, reads its starting state in startWithTarget and is
 * then driven through update, so the start fields mean nothing before startWithTarget. clone and
 * reverse build new actions from the settings alone, not from the state of a run.
 */
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override { return create(getDuration(), endX_, endY_); }

protected:
    float startX_ = 1.f, startY_ = 1.f;
    // The scale to reach in ScaleTo, but the factors to multiply by in ScaleBy, which shares these
    // fields.
    float endX_ = 1.f, endY_ = 1.f;
    float deltaX_ = 0.f, deltaY_ = 0.f;
};

// Multiplies the scale the target has when the action starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleBy* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override { return create(getDuration(), endX_, endY_); }
    ScaleBy* reverse() const override;
};

// Rotations are in degrees, clockwise. RotateTo takes the short way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override { return create(getDuration(), end_); }

private:
    float end_ = 0.f;
    float start_ = 0.f;
    float delta_ = 0.f;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override { return create(getDuration(), delta_); }
    RotateBy* reverse() const override { return create(getDuration(), -delta_); }

private:
    // A setting, unlike RotateTo's delta_, which is worked out at each start; clone and reverse
    // can therefore pass it on.
    float delta_ = 0.f;
    float start_ = 0.f;
};

}  // namespace engine
