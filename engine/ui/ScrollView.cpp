/*
 * Shows part of a larger inner panel and moves that panel by drag, slide or timed scroll. Children
 * go into the panel, whose position runs from minPosition() up to zero on each axis. Touches on
 * the view and touches passed on by widgets inside it take the same path: pressAt, moveTo,
 * release. onDragEnded then chooses between springing back, sliding on and coming to rest, and
 * update carries the motion out frame by frame. A motion that runs to its end finishes in
 * onSettled, which subclasses can override.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace ui {

namespace {
constexpr float kOverscrollResistance = 0.5f;  // a drag past an end moves half as far
constexpr float kSlideDecayPerSecond = 0.02f;  // the share of a slide's speed left after a second
// In units per second. A slower release starts no slide, and a slide that drops below it stops.
constexpr float kMinSlideSpeed = 20.f;
constexpr float kBounceSeconds = 0.3f;

// Moving by d from pos within [lo, hi]: the part of the move that goes further past an end
// counts only by the resistance, so the content follows the finger reluctantly there.
float resisted(float pos, float d, float lo, float hi) {
    const float next = pos + d;
    // From -10, a move of 30 with hi at 0 would reach 20. The 10 up to the end count in full and
    // the 20 beyond it by half, which gives 10. When pos is already past the end, the whole move
    // is halved.
    if (d > 0.f && next > hi) {
        const float start = std::max(pos, hi);
        return start + (next - start) * kOverscrollResistance;
    }
    if (d < 0.f && next < lo) {
        const float start = std::min(pos, lo);
        return start + (next - start) * kOverscrollResistance;
    }
    return next;
}

// Fast at first and slow at the end: halfway through the time, 0.875 of the way is done. At t = 1
// it gives exactly 1, so a scroll lands on its target.
float easeOut(float t) {
    return 1.f - (1.f - t) * (1.f - t) * (1.f - t);
}
}  // namespace

ScrollView* ScrollView::create() {
    return createAndInit<ScrollView>();
}

bool ScrollView::init() {
    if (!Layout::init()) return false;
    inner_ = Layout::create();
    // The base version is named on purpose: this class's own addChild puts nodes into inner_, and
    // here inner_ itself is being added.
    Node::addChild(inner_, 0);
    setClippingEnabled(true);
    setTouchEnabled(true);
    // Slides and timed scrolls advance in update, so without this they would start and not move.
    scheduleUpdate();
    return true;
}

void ScrollView::addChild(Node* child) {
    inner_->addChild(child);
}
void ScrollView::addChild(Node* child, int localZOrder) {
    inner_->addChild(child, localZOrder);
}
void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    inner_->addChild(child, localZOrder, tag);
}
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    inner_->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // Nodes added through addChild have inner_ as their parent, not this view; anything else is
    // left to the base.
    if (child && child->getParent() == inner_) {
        inner_->removeChild(child, cleanup);
        return;
    }
    Layout::removeChild(child, cleanup);
}

// Empties the panel but keeps the panel itself, which the other methods use without checking.
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    inner_->removeAllChildrenWithCleanup(cleanup);
}

// ---- the scroll range ----

Vec2 ScrollView::minPosition() const {
    // A view 200 high over content 500 high gives y = -300, where the top edges meet; at y = 0 the
    // bottom edges do. The cap at zero keeps the range from turning inside out when the content is
    // the smaller one.
    const Size& in = inner_->getContentSize();
    return {std::min(0.f, contentSize_.width - in.width), std::min(0.f, contentSize_.height - in.height)};
}

Vec2 ScrollView::clampPosition(const Vec2& p) const {
    const Vec2 lo = minPosition();
    return {clampValue(p.x, lo.x, 0.f), clampValue(p.y, lo.y, 0.f)};
}

void ScrollView::setInnerContainerSize(const Size& size) {
    // The panel is at least as large as the view on both axes. A new height moves the content's
    // top edge relative to the view, hence the jump to the top.
    inner_->setContentSize(
        Size(std::max(size.width, contentSize_.width), std::max(size.height, contentSize_.height)));
    jumpToTop();
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    // Passing the panel's own size back in applies the minimum again: if the view grows to 600
    // over content 500 high, the panel becomes 600. It does not shrink when the view does.
    setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    inner_->setPosition(clampPosition(position));
    fireEvent(EventType::Scrolling);
}

// ---- scrolling to a place ----

void ScrollView::startAutoScroll(const Vec2& wanted, float seconds) {
    const Vec2 target = clampPosition(wanted);
    sliding_ = false;
    // Finished within this call, events included. This also keeps a zero duration away from the
    // division in update.
    if (seconds <= 0.f) {
        autoScrolling_ = false;
        inner_->setPosition(target);
        fireEvent(EventType::Scrolling);
        onSettled();
        return;
    }
    autoScrolling_ = true;
    // Starts from wherever the content is, even past an end, which is how the spring back after a
    // drag works.
    autoFrom_ = inner_->getPosition();
    autoTo_ = target;
    autoTime_ = 0.f;
    autoDuration_ = seconds;
}

void ScrollView::scrollToTop(float s) {
    startAutoScroll({inner_->getPositionX(), minPosition().y}, s);
}
void ScrollView::scrollToBottom(float s) {
    startAutoScroll({inner_->getPositionX(), 0.f}, s);
}
void ScrollView::scrollToLeft(float s) {
    startAutoScroll({0.f, inner_->getPositionY()}, s);
}
void ScrollView::scrollToRight(float s) {
    startAutoScroll({minPosition().x, inner_->getPositionY()}, s);
}

void ScrollView::scrollToPercentVertical(float percent, float s) {
    const float t = clampValue(percent, 0.f, 100.f) / 100.f;
    // The top is the negative end of the range, so the percentage is turned round. With a minimum
    // of -300, 0 percent gives -300, 25 gives -225 and 100 gives 0.
    startAutoScroll({inner_->getPositionX(), minPosition().y * (1.f - t)}, s);
}

void ScrollView::scrollToPercentHorizontal(float percent, float s) {
    const float t = clampValue(percent, 0.f, 100.f) / 100.f;
    // No turning round here, since the left edge is at zero.
    startAutoScroll({minPosition().x * t, inner_->getPositionY()}, s);
}

void ScrollView::jumpToTop() {
    scrollToTop(0.f);
}
void ScrollView::jumpToBottom() {
    scrollToBottom(0.f);
}
void ScrollView::jumpToPercentVertical(float percent) {
    scrollToPercentVertical(percent, 0.f);
}
void ScrollView::jumpToPercentHorizontal(float percent) {
    scrollToPercentHorizontal(percent, 0.f);
}

// ---- dragging ----

void ScrollView::pressAt(const Vec2& location) {
    pressed_ = true;
    dragging_ = false;
    // A finger that stops a slide or a scroll leaves the content wherever it was caught.
    stoppedMotion_ = sliding_ || autoScrolling_;
    sliding_ = false;
    autoScrolling_ = false;
    innerAtPress_ = inner_->getPosition();
    pressLocation_ = lastLocation_ = location;
    // The old speed is dropped, so a tap that stops a slide does not set it going again on
    // release.
    dragSinceUpdate_ = velocity_ = Vec2();
}

void ScrollView::moveTo(const Vec2& location, Widget* pressed) {
    if (!pressed_) return;
    if (!dragging_) {
        // lastLocation_ stays at the press until the threshold is reached, so the first drag step
        // covers the whole distance and the content catches up with the finger.
        if (location.distance(pressLocation_) < kDragThreshold) return;
        dragging_ = true;
        // The touch has become a drag, so the widget that was pressed has to give it up.
        if (pressed) pressed->cancelTouch();
    }
    dragBy(location - lastLocation_);
    lastLocation_ = location;
}

void ScrollView::dragBy(Vec2 delta) {
    if (direction_ == Direction::Vertical) delta.x = 0.f;
    if (direction_ == Direction::Horizontal) delta.y = 0.f;
    // Summed before the resistance is applied, so update measures the speed of the finger and not
    // of the content.
    dragSinceUpdate_ += delta;
    const Vec2 pos = inner_->getPosition();
    const Vec2 lo = minPosition();
    Vec2 p(resisted(pos.x, delta.x, lo.x, 0.f), resisted(pos.y, delta.y, lo.y, 0.f));
    // Without bounce the content stops dead at the ends.
    if (!bounce_) p = clampPosition(p);
    inner_->setPosition(p);
    fireEvent(EventType::Scrolling);
}

void ScrollView::release() {
    if (!pressed_) return;
    pressed_ = false;
    const bool dragged = dragging_;
    dragging_ = false;
    // A plain tap on resting content ends silently. A tap that caught a moving view still goes on,
    // since the content may have been stopped out of range or between two pages.
    if (dragged || stoppedMotion_) onDragEnded(dragged);
}

void ScrollView::onDragEnded(bool) {
    const Vec2 p = inner_->getPosition();
    // Checked before the speed: content past an end springs back however fast it was thrown.
    if (!isInRange(p)) {
        startAutoScroll(clampPosition(p), kBounceSeconds);
    } else if (inertia_ && velocity_.length() > kMinSlideSpeed) {
        sliding_ = true;
    } else {
        onSettled();
    }
}

void ScrollView::onSettled() {
    fireEvent(EventType::ScrollEnded);
}

void ScrollView::update(float dt) {
    if (dt <= 0.f) return;
    // Each frame keeps half the old speed and adds half the newest. A finger that holds still
    // therefore loses it quickly: 800 falls to 12.5 in six frames, too slow to slide.
    if (dragging_) {
        // The finger's speed, smoothed over the last frames.
        velocity_ = velocity_ * 0.5f + (dragSinceUpdate_ / dt) * 0.5f;
        dragSinceUpdate_ = Vec2();
        return;
    }
    if (autoScrolling_) {
        autoTime_ += dt;
        const float t = std::min(1.f, autoTime_ / autoDuration_);
        inner_->setPosition(Vec2::lerp(autoFrom_, autoTo_, easeOut(t)));
        fireEvent(EventType::Scrolling);
        if (t >= 1.f) {
            // Cleared before onSettled, so that a new scroll started from there is not switched
            // off again.
            autoScrolling_ = false;
            onSettled();
        }
        return;
    }
    if (!sliding_) return;
    // Raising to the power of dt makes the slowdown independent of the frame rate: two steps of
    // half a second leave the same 0.02 as one of a full second.
    velocity_ *= std::pow(kSlideDecayPerSecond, dt);
    Vec2 p = inner_->getPosition() + velocity_ * dt;
    const bool stopped = velocity_.length() < kMinSlideSpeed;
    // Reaching an end stops the slide right there, clamped and with no bounce; bouncing is left to
    // drags.
    if (!isInRange(p) || stopped) {
        sliding_ = false;
        inner_->setPosition(clampPosition(p));
        fireEvent(EventType::Scrolling);
        onSettled();
        return;
    }
    inner_->setPosition(p);
    fireEvent(EventType::Scrolling);
}

void ScrollView::fireEvent(EventType type) {
    // The class's own hook runs ahead of the listener.
    if (type == EventType::Scrolling) onScrolled();
    if (onEvent_) onEvent_(this, type);
}

// ---- touches: its own, and those of the widgets inside ----

bool ScrollView::onTouchBegan(Touch* touch) {
    // If the base turns the touch down, no press is recorded, and moveTo and release then do
    // nothing.
    if (!Layout::onTouchBegan(touch)) return false;
    pressAt(touch->getLocation());
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    Layout::onTouchMoved(touch);
    moveTo(touch->getLocation(), this);
}

void ScrollView::onTouchEnded(Touch* touch) {
    Layout::onTouchEnded(touch);
    release();
}

void ScrollView::onTouchCancelled(Touch* touch) {
    Layout::onTouchCancelled(touch);
    release();
}

// The way in for touches that began on a widget inside the view. The sender is passed on as the
// one to cancel once the finger has moved far enough to drag.
void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    switch (type) {
        case TouchEventType::Began:
            pressAt(touch->getLocation());
            break;
        case TouchEventType::Moved:
            moveTo(touch->getLocation(), sender);
            break;
        case TouchEventType::Ended:
        case TouchEventType::Canceled:
            release();
            break;
    }
}

}  // namespace ui
}  // namespace engine
