#pragma once

#include <functional>

#include "engine/ui/Layout.h"

namespace engine {
namespace ui {

// A clipping panel whose content (an inner container, where added children go) is dragged
// along its direction, keeps sliding after a flick, and springs back when dragged past an end.
// A press on a widget inside becomes a drag once the finger has moved 10 points: the widget's
// press is then cancelled, so buttons in a list never click while it scrolls.
class ScrollView : public Layout {
public:
    enum class Direction { Vertical, Horizontal, Both };
    enum class EventType { Scrolling, ScrollEnded };
    using EventCallback = std::function<void(ScrollView* sender, EventType type)>;

    static constexpr float kDragThreshold = 10.f;

    static ScrollView* create();
    bool init() override;

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    Layout* getInnerContainer() const { return inner_; }
    // Never smaller than the view; the content's top-left corner stays in view.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return inner_->getContentSize(); }
    // Clamped to the scroll range.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const { return inner_->getPosition(); }
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertia_; }

    // Eased over `seconds`; jumpTo... moves at once. Percent 0 is the top (or the left).
    void scrollToTop(float seconds);
    void scrollToBottom(float seconds);
    void scrollToLeft(float seconds);
    void scrollToRight(float seconds);
    void scrollToPercentVertical(float percent, float seconds);
    void scrollToPercentHorizontal(float percent, float seconds);
    void jumpToTop();
    void jumpToBottom();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    // Dragged, sliding or moving to a target.
    bool isScrolling() const { return dragging_ || sliding_ || autoScrolling_; }

    void addEventListener(EventCallback callback) { onEvent_ = std::move(callback); }

    // Children go into the inner container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void update(float dt) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

protected:
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onSizeChanged() override;

    // The finger lifted after a drag (or after a still press that stopped the content moving):
    // slide on, or spring back into range.
    virtual void onDragEnded(bool dragged);
    // Came to rest (after a drag, a slide or a scroll to a target).
    virtual void onSettled();
    // The content moved, whatever moved it; before the listener hears of it.
    virtual void onScrolled() {}

    // To the nearest position in range.
    void startAutoScroll(const Vec2& target, float seconds);
    // Where the inner container was when the current (or last) press began.
    const Vec2& getInnerPositionAtPress() const { return innerAtPress_; }
    // The lowest position of the inner container (its highest is (0, 0)).
    Vec2 minPosition() const;
    Vec2 clampPosition(const Vec2& p) const;
    bool isInRange(const Vec2& p) const { return clampPosition(p) == p; }

private:
    void pressAt(const Vec2& location);
    void moveTo(const Vec2& location, Widget* pressed);
    void release();
    void dragBy(Vec2 delta);
    void fireEvent(EventType type);

    Layout* inner_ = nullptr;
    Direction direction_ = Direction::Vertical;
    bool bounce_ = true;
    bool inertia_ = true;

    bool pressed_ = false;
    bool dragging_ = false;
    bool stoppedMotion_ = false;
    Vec2 innerAtPress_;
    Vec2 pressLocation_;
    Vec2 lastLocation_;
    Vec2 dragSinceUpdate_;
    Vec2 velocity_;
    bool sliding_ = false;
    bool autoScrolling_ = false;
    Vec2 autoFrom_, autoTo_;
    float autoTime_ = 0.f, autoDuration_ = 0.f;
    EventCallback onEvent_;
};

}  // namespace ui
}  // namespace engine
