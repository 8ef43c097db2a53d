/*
 * Turns one touch listener's callbacks into a press that ends as a click or as cancelled, and
 * keeps the widget's size and its own pictures in step. A press starts in onTouchBegan, and
 * pressing_ stays set until the touch ends or cancelTouch runs. Each touch step also climbs the
 * parent chain through interceptTouchEvent, so an ancestor can take part. Sizes set from outside
 * win over those that adaptSize derives from content.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"

namespace engine {
namespace ui {

Widget* Widget::create() {
    return createAndInit<Widget>();
}

Widget::~Widget() = default;

bool Widget::init() {
    anchorPoint_ = Vec2(0.5f, 0.5f);
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(swallow_);
    listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
    return true;
}

// The listener stays registered after switching off, so the touchEnabled_ check in onTouchBegan is
// what turns new touches away.
void Widget::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    // Registered once and kept: switching touches off and on from a touch handler (as buttons
    // that rest a moment after a press do) must not register the listener twice.
    if (enabled && !listener_->isRegistered())
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_,
                                                                                              this);
    if (!enabled && pressing_) cancelTouch();
}

void Widget::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // enabled_ is already false here, so a handler that hears Canceled sees the widget as
    // disabled.
    if (!enabled && pressing_) cancelTouch();
    onPressStateChanged();
}

void Widget::setBright(bool bright) {
    if (bright == bright_) return;
    bright_ = bright;
    onPressStateChanged();
}

void Widget::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    listener_->setSwallowTouches(swallow);
}

void Widget::setContentSize(const Size& size) {
    // Marked before the equality test, so giving the size the widget already has still stops later
    // fitting to content.
    if (!adapting_) customSize_ = true;
    if (size == contentSize_) return;
    Node::setContentSize(size);
    onSizeChanged();
}

void Widget::adaptSize(const Size& size) {
    if (customSize_) {
        onSizeChanged();
        return;
    }
    adapting_ = true;
    setContentSize(size);
    adapting_ = false;
    // Needed when the size is unchanged: setContentSize then returns early, yet a new picture of
    // the same size must still be laid out.
    onSizeChanged();
}

void Widget::addRenderer(Node* renderer, int z) {
    if (!renderer) return;
    Node::addChild(renderer, z);
    renderers_.push_back(renderer);
    // A renderer added late takes on the current colour and opacity at once, without waiting for
    // the next change.
    renderer->updateDisplayedColor(displayedColor_);
    renderer->updateDisplayedOpacity(displayedOpacity_);
}

void Widget::removeRenderer(Node* renderer) {
    if (!renderer) return;
    // The list holds plain pointers, so the entry goes before the node can be destroyed.
    renderers_.erase(std::remove(renderers_.begin(), renderers_.end(), renderer), renderers_.end());
    renderer->removeFromParent();
}

void Widget::updateDisplayedColor(const Color3B& parentColor) {
    Node::updateDisplayedColor(parentColor);
    if (!cascadeColor_)
        for (Node* r : renderers_) r->updateDisplayedColor(displayedColor_);
}

void Widget::passOpacityToOwnParts() {
    for (Node* r : renderers_) r->updateDisplayedOpacity(displayedOpacity_);
}

// ---- touches ----

bool Widget::ancestorsAllow() const {
    // Starts at the widget itself, so its own visible and enabled flags count as well as those of
    // its ancestors.
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
        if (auto* w = dynamic_cast<const Widget*>(n); w && !w->isEnabled()) return false;
    }
    return true;
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    auto inside = [&](const Node* n) {
        Vec2 p = n->convertToNodeSpace(worldPoint);
        const Size& s = n->getContentSize();
        // The edges belong to the box: with a width of 40, x = 40 hits and x = 41 misses.
        return p.x >= 0.f && p.y >= 0.f && p.x <= s.width && p.y <= s.height;
    };
    if (!inside(this)) return false;
    for (const Node* n = parent_; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
        auto* w = dynamic_cast<const Widget*>(n);
        if (w && w->clipsChildren() && !inside(w)) return false;
    }
    return isVisible();
}

bool Widget::onTouchBegan(Touch* touch) {
    if (!touchEnabled_ || !isRunning() || !ancestorsAllow() || !hitTest(touch->getLocation())) return false;
    touchBegan_ = touchMoved_ = touch->getLocation();
    pressing_ = true;
    highlighted_ = true;
    onPressStateChanged();
    propagateTouch(TouchEventType::Began, touch);
    fire(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(Touch* touch) {
    touchMoved_ = touch->getLocation();
    // Ancestors go first, because one may cancel this press; the check below then keeps Moved from
    // following Canceled.
    propagateTouch(TouchEventType::Moved, touch);
    if (!pressing_) return;
    bool inside = hitTest(touchMoved_);
    // Leaving only drops the highlight. A finger that slides out and back in is highlighted again
    // and can still click.
    if (inside != highlighted_) {
        highlighted_ = inside;
        onPressStateChanged();
    }
    fire(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch) {
    touchEnded_ = touch->getLocation();
    propagateTouch(TouchEventType::Ended, touch);
    if (!pressing_) return;
    // Cleared before any callback, so a handler that disables the widget on a click does not set
    // off a Canceled as well.
    pressing_ = false;
    // Where the finger lifts decides, even if no move reported it leaving.
    const bool clicked = highlighted_ && hitTest(touchEnded_);
    highlighted_ = false;
    onPressStateChanged();
    if (!clicked) {
        fire(TouchEventType::Canceled);
        return;
    }
    // fire keeps the widget alive only when a touch handler is set; onClicked may also remove it,
    // and onClick_ is read last.
    retain();
    autorelease();
    onClicked();
    fire(TouchEventType::Ended);
    if (onClick_) onClick_(this);
}

void Widget::onTouchCancelled(Touch* touch) {
    touchEnded_ = touch->getLocation();
    propagateTouch(TouchEventType::Canceled, touch);
    if (pressing_) cancelTouch();
}

void Widget::cancelTouch() {
    // Makes a repeated cancel harmless: Canceled is fired once for a press.
    if (!pressing_) return;
    pressing_ = false;
    highlighted_ = false;
    onPressStateChanged();
    fire(TouchEventType::Canceled);
}

void Widget::fire(TouchEventType type) {
    if (!onTouch_) return;
    // The handler may remove the widget; it lives on to the end of the frame.
    retain();
    autorelease();
    onTouch_(this, type);
}

Widget* Widget::parentWidget() const {
    for (Node* n = parent_; n; n = n->getParent())
        if (auto* w = dynamic_cast<Widget*>(n)) return w;
    return nullptr;
}

void Widget::propagateTouch(TouchEventType type, Touch* touch) {
    // The sender stays the touched widget all the way up, since the default interceptTouchEvent
    // forwards it unchanged.
    if (Widget* w = parentWidget()) w->interceptTouchEvent(type, this, touch);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (Widget* w = parentWidget()) w->interceptTouchEvent(type, sender, touch);
}

}  // namespace ui
}  // namespace engine
