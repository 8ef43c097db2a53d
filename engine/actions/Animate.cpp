/*
 * Plays frame animations on sprites and moves the percentage of progress timers. For an animation,
 * both stepping and update() turn their input into a time, and one lookup maps that time to a
 * frame and touches the sprite only when the frame changes. The progress actions interpolate
 * linearly between two percentages. A target of another node type is accepted and left unchanged.
 */
#include "engine/actions/Animate.h"

#include <cmath>

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* a = new Animate();
    a->animation_ = animation;
    a->forever_ = animation->getLoops() == Animation::kLoopForever;
    // A finite animation lasts all its loops together; an endless one takes the length of a single
    // loop as its duration.
    a->initWithDuration(a->forever_ ? animation->getDuration()
                                    : animation->getDuration() * animation->getLoops());
    a->autorelease();
    return a;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No frame has index -1, so the lookup below always sees a change and sets the first frame,
    // even on a restart.
    currentFrame_ = -1;
    originalFrame_.reset();
    restoreOriginal_ = false;
    if (animation_->getRestoreOriginalFrame()) {
        if (auto* s = dynamic_cast<Sprite*>(target)) {
            restoreOriginal_ = true;
            // Must be read before showFrameAt() replaces the picture.
            originalFrame_ = s->getSpriteFrame();  // null for a sprite without a picture
        }
    }
    showFrameAt(0.0);
}

bool Animate::isDone() const {
    return !forever_ && ActionInterval::isDone();
}

void Animate::step(float dt) {
    if (!forever_) {
        ActionInterval::step(dt);
        return;
    }
    // Skips the base step, which would end at the duration; the elapsed time keeps growing and the
    // lookup wraps it.
    elapsed_ += dt;
    showFrameAt(elapsed_);
}

void Animate::update(float t) {
    if (forever_) {
        showFrameAt(t * static_cast<double>(getDuration()));
        return;
    }
    // The end is passed as a negative time because the exact duration would wrap to 0 and show the
    // first frame again.
    showFrameAt(t >= 1.f ? -1.0 : t * static_cast<double>(getDuration()));
}

void Animate::showFrameAt(double time) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty()) return;
    const double unit = animation_->getDelayPerUnit();
    const double loop = animation_->getTotalDelayUnits() * unit;
    int index;
    if (time < 0.0 || loop <= 0.0) {
        index = static_cast<int>(frames.size()) - 1;  // the end: the last frame stays
    } else {
        // With a loop of 0.3 s and three frames of 0.1 s, time 0.35 wraps to 0.05 and gives frame
        // 0, while 0.25 gives frame 2.
        double within = std::fmod(time, loop);
        double acc = 0.0;
        index = 0;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            acc += frames[i].delayUnits * unit;
            // The small margin moves a time that rounding left just under a frame boundary on to
            // the next frame.
            if (within + 1e-9 < acc) {
                index = static_cast<int>(i);
                break;
            }
            // Keeps the last frame when the time is so close to the loop's end that no boundary
            // lies beyond it.
            index = static_cast<int>(i);
        }
    }
    if (index != currentFrame_) {
        currentFrame_ = index;
        sprite->setSpriteFrame(frames[index].spriteFrame);
    }
}

void Animate::stop() {
    // The picture is restored before the base stop clears target_. A second stop finds no target
    // and changes nothing.
    auto* s = restoreOriginal_ ? dynamic_cast<Sprite*>(target_) : nullptr;
    if (s && originalFrame_) {
        s->setSpriteFrame(originalFrame_);
    } else if (s) {
        // The sprite had no picture at the start, so it gets back an empty texture and rectangle.
        s->setTexture(nullptr);
        s->setTextureRect(Rect());
    }
    ActionInterval::stop();
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    auto* a = new ProgressFromTo();
    a->initWithDuration(duration);
    a->from_ = fromPercentage;
    a->to_ = toPercentage;
    a->autorelease();
    return a;
}

void ProgressFromTo::update(float t) {
    if (auto* p = dynamic_cast<ProgressTimer*>(target_)) p->setPercentage(from_ + (to_ - from_) * t);
}

ProgressTo* ProgressTo::create(float duration, float percentage) {
    auto* a = new ProgressTo();
    a->initWithDuration(duration);
    a->to_ = percentage;
    a->autorelease();
    return a;
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The start value is known only now, so each restart continues from the percentage the timer
    // has at that moment.
    if (auto* p = dynamic_cast<ProgressTimer*>(target)) from_ = p->getPercentage();
}

void ProgressTo::update(float t) {
    if (auto* p = dynamic_cast<ProgressTimer*>(target_)) p->setPercentage(from_ + (to_ - from_) * t);
}

}  // namespace engine
