/*
 * Provides a window-sized node with empty input handlers, and a variant filled with one colour.
 * Creating a layer registers no listeners: input arrives only after bindTouchHandlers() or
 * bindKeyHandlers() connects the dispatcher to the handler methods. The coloured variant keeps its
 * fill in the node's colour and opacity, so it is drawn with the displayed values.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Renderer.h"

namespace engine {

Layer* Layer::create() {
    return createAndInit<Layer>();
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // The window size is read once here; a later change does not resize the layer.
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

// Answers false for every touch, so a layer that wants touches must supply its own version.
bool Layer::onTouchBegan(Touch*, Event*) {
    return false;
}
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}
void Layer::onKeyPressed(KeyCode, Event*) {}
void Layer::onKeyReleased(KeyCode, Event*) {}

// Each call registers a further listener, so calling twice would deliver touches twice. The
// closures hold a bare pointer to this layer and must not run after it is gone; passing the layer
// at registration ties the listener to it. The listener is returned for further setup.
EventListenerTouchOneByOne* Layer::bindTouchHandlers(bool swallow) {
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(swallow);
    l->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    l->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    l->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    l->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, this);
    return l;
}

EventListenerKeyboard* Layer::bindKeyHandlers() {
    auto* l = EventListenerKeyboard::create();
    l->onKeyPressed = [this](KeyCode k, Event* e) { onKeyPressed(k, e); };
    l->onKeyReleased = [this](KeyCode k, Event* e) { onKeyReleased(k, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, this);
    return l;
}

LayerColor* LayerColor::create() {
    return createAndInit<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* l = new LayerColor();
    if (l->initWithColor(color)) {
        l->autorelease();
        return l;
    }
    // Not yet autoreleased at this point, so deleting it directly is right.
    delete l;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* l = new LayerColor();
    if (l->initWithColor(color, width, height)) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

bool LayerColor::initWithColor(const Color4B& color) {
    Size s = Director::getInstance()->getWinSize();
    return initWithColor(color, s.width, s.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Runs first because it sets the window size, which the next line replaces with the requested
    // one.
    Layer::init();
    setContentSize(Size(width, height));
    // The colour is split in two: (255, 0, 0, 128) becomes a red node colour and an opacity of
    // 128, so setColor() and setOpacity() can change the fill later.
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& t) {
    if (displayedOpacity_ == 0) return;
    Color4B c(displayedColor_, displayedOpacity_);
    const float w = contentSize_.width, h = contentSize_.height;
    // Corners go around the rectangle, so the indices below form two triangles sharing the
    // diagonal from corner 0 to corner 2. Transforming each corner lets the fill rotate and skew
    // with the node.
    Vertex v[4] = {{t.apply({0, 0}), c, {}},
                   {t.apply({w, 0}), c, {}},
                   {t.apply({w, h}), c, {}},
                   {t.apply({0, h}), c, {}}};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(nullptr, v, 4, idx, 6, blend_);
}

}  // namespace engine
