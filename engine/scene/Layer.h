#pragma once

#include "engine/base/Types.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

// A full-screen node. The handlers below do nothing until a listener is bound to them
// (bindTouchHandlers / bindKeyHandlers); subclasses override the ones they need.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onKeyPressed(KeyCode key, Event* event);
    virtual void onKeyReleased(KeyCode key, Event* event);

    // Registers a one-by-one touch listener (or a keyboard listener) calling the handlers above,
    // with this layer's scene-graph priority.
    class EventListenerTouchOneByOne* bindTouchHandlers(bool swallow = false);
    class EventListenerKeyboard* bindKeyHandlers();

    Layer() = default;
};

// A layer filled with one colour.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override { return initWithColor(Color4B(0, 0, 0, 0)); }
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);
    void draw(Renderer& renderer, const AffineTransform& transform) override;
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }

    LayerColor() = default;

protected:
    BlendFunc blend_ = BlendFunc::alphaBlend();
};

}  // namespace engine
