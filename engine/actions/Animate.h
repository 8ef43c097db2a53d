/*
 * Actions that play a frame animation on a sprite or sweep the percentage of a progress timer.
 * Each is made by create(), which returns an autoreleased object, and is then run through the
 * usual start, step and stop calls. Settings given at creation survive a restart, while start
 * values and the current frame are taken afresh.
 */
#pragma once

#include "engine/actions/Action.h"
#include "engine/render/Animation.h"

namespace engine {

class Sprite;

// Plays a frame animation on a sprite, its loops included (forever for Animation::kLoopForever).
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    void stop() override;
    bool isDone() const override;
    // Clones the animation too, so the copy does not play the same Animation object.
    Animate* clone() const override { return create(animation_->clone()); }
    Animation* getAnimation() const { return animation_.get(); }
    int getCurrentFrameIndex() const { return currentFrame_; }

private:
    void showFrameAt(double time);

    RefPtr<Animation> animation_;
    // Set only while the animation asks for the original picture back; null also stands for a
    // sprite that had none.
    RefPtr<SpriteFrame> originalFrame_;
    bool restoreOriginal_ = false;
    // Index of the frame last set on the sprite, or -1 before the first one.
    int currentFrame_ = -1;
    bool forever_ = false;
};

class ProgressTimer;

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    void update(float t) override;
    ProgressFromTo* clone() const override { return create(getDuration(), from_, to_); }
    ProgressFromTo* reverse() const override { return create(getDuration(), to_, from_); }

private:
    float from_ = 0.f;
    float to_ = 100.f;
};

// Has no reverse: the percentage it starts from is unknown until it runs, so the inherited null
// stands.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percentage);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressTo* clone() const override { return create(getDuration(), to_); }

private:
    float from_ = 0.f;
    float to_ = 100.f;
};

}  // namespace engine
