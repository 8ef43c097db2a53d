#pragma once

#include <functional>
#include <vector>

#include "engine/events/EventListener.h"
#include "engine/scene/Node.h"

namespace engine {
namespace ui {

enum class TouchEventType { Began, Moved, Ended, Canceled };

// The base of every widget: a node that can take touches. A touch that begins on a visible,
// enabled, touchable widget (inside every clipping panel around it) is the widget's; it is
// highlighted while the finger stays on it, and lifting the finger there ends it as a click,
// anywhere else as cancelled. The first scroll view around a widget sees its touches too and
// may take a drag over, which cancels the widget's press.
//
// Colour and opacity reach a widget's own pictures and text whatever the cascade flags say;
// the flags only decide whether they reach the children the game adds.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Widget* sender)>;

    static Widget* create();
    bool init() override;

    void addTouchEventListener(TouchCallback callback) { onTouch_ = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { onClick_ = std::move(callback); }

    // Whether it takes touches at all (off by default for plain widgets, panels and pictures).
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // A disabled widget takes no touches and shows its disabled look.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Lit or unlit (a button shows its disabled picture while unlit) without changing touches.
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    bool isHighlighted() const { return highlighted_; }
    // A swallowed touch reaches nothing behind the widget (on by default).
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallow_; }

    // Whether a world point would touch this widget: inside its box, inside every clipping
    // panel around it, with it and every ancestor visible.
    bool hitTest(const Vec2& worldPoint) const;
    // Ends the current press as cancelled; the rest of that touch is ignored.
    void cancelTouch();

    const Vec2& getTouchBeganPosition() const { return touchBegan_; }
    const Vec2& getTouchMovePosition() const { return touchMoved_; }
    const Vec2& getTouchEndPosition() const { return touchEnded_; }

    // The size the game or the layout gave; pictures then stretch to it instead of setting it.
    void setContentSize(const Size& size) override;
    bool hasCustomSize() const { return customSize_; }

    void updateDisplayedColor(const Color3B& parentColor) override;

    // Panels that clip their children also clip touches.
    virtual bool clipsChildren() const { return false; }
    // A descendant's touch, seen before the descendant handles it. Widgets pass it up to the
    // next widget; scroll views use it.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

    Widget() = default;
    ~Widget() override;

protected:
    void passOpacityToOwnParts() override;
    // The look follows enabled / bright / highlighted.
    virtual void onPressStateChanged() {}
    // A press ended on the widget, before the callbacks hear of it.
    virtual void onClicked() {}
    // The content size changed: lay the pictures out again.
    virtual void onSizeChanged() {}
    // Sets the size from the widget's own content (a picture's size), unless a size was given.
    void adaptSize(const Size& size);
    // Pictures and texts of the widget itself, which always follow its colour and opacity.
    void addRenderer(Node* renderer, int z = -1);
    void removeRenderer(Node* renderer);
    void propagateTouch(TouchEventType type, Touch* touch);

    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);
    void fire(TouchEventType type);

private:
    bool ancestorsAllow() const;
    Widget* parentWidget() const;

    RefPtr<EventListenerTouchOneByOne> listener_;
    std::vector<Node*> renderers_;
    TouchCallback onTouch_;
    ClickCallback onClick_;
    Vec2 touchBegan_, touchMoved_, touchEnded_;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool pressing_ = false;  // a touch of ours is in progress and not cancelled
    bool swallow_ = true;
    bool customSize_ = false;
    bool adapting_ = false;
};

}  // namespace ui
}  // namespace engine
