/*
 * A panel that can carry a colour fill, a background picture and clipping of its contents. Fill
 * and picture are made on first use, kept at the panel's size by onSizeChanged, and set to null
 * when removed. With clipping on, visit pushes a clip shaped like the panel, visits the node as
 * usual and pops the clip.
 */
#include "engine/ui/Layout.h"

#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {
namespace ui {

Layout* Layout::create() {
    return createAndInit<Layout>();
}

bool Layout::init() {
    if (!Widget::init()) return false;
    // The zero anchor makes the panel's position that of its lower left corner.
    anchorPoint_ = Vec2();
    return true;
}

void Layout::setBackgroundColor(const Color3B& color, uint8_t opacity) {
    if (!fill_) {
        // Made at the current size, as no size update follows here.
        fill_ = LayerColor::create(Color4B(255, 255, 255, 255), contentSize_.width, contentSize_.height);
        addRenderer(fill_, -101);  // under the background picture
    }
    // The layer's colour is its own; the panel's colour and opacity multiply in as they cascade.
    fill_->setColor(color);
    fill_->setOpacity(opacity);
}

void Layout::removeBackgroundColor() {
    if (!fill_) return;
    removeRenderer(fill_);
    // The null lets onSizeChanged skip the fill and makes the next setBackgroundColor create a new
    // one.
    fill_ = nullptr;
}

bool Layout::setBackgroundImage(const std::string& picture) {
    if (!background_) {
        background_ = PictureNode::create();
        addRenderer(background_, -100);
    }
    bool found = background_->setPicture(picture);
    // Fits the picture to the panel; the panel does not take the picture's size.
    onSizeChanged();
    return found;
}

void Layout::setBackgroundImageCapInsets(const Rect& insets) {
    // Insets set before there is a background picture are dropped, so the picture has to come
    // first.
    if (background_) background_->setCapInsets(insets);
}

void Layout::removeBackgroundImage() {
    if (!background_) return;
    removeRenderer(background_);
    background_ = nullptr;
}

void Layout::onSizeChanged() {
    if (background_) background_->setContentSize(contentSize_);
    if (fill_) fill_->setContentSize(contentSize_);
}

namespace {
void fillBox(Renderer& renderer, const AffineTransform& t, const Size& s, const Color4B& c) {
    const Vertex v[4] = {{t.apply({0, 0}), c, {}},
                         {t.apply({s.width, 0}), c, {}},
                         {t.apply({s.width, s.height}), c, {}},
                         {t.apply({0, s.height}), c, {}}};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(nullptr, v, 4, idx, 6, BlendFunc::alphaBlend());
}
}  // namespace

void Layout::visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty) {
    if (!visible_) return;
    // A panel without area does not clip: its children are drawn in full rather than hidden.
    if (!clipping_ || contentSize_.width <= 0.f || contentSize_.height <= 0.f) {
        Node::visit(renderer, parentTransform, parentDirty);
        return;
    }
    // The clip must be in place before Node::visit draws anything, so the panel's transform is
    // worked out here first.
    const AffineTransform model = parentTransform.concat(getNodeToParentTransform());
    const Size s = contentSize_;
    ClipRequest clip;
    clip.stencilBounds = model.applyToBox(s);
    // With b and c near zero the panel's sides stay parallel to the axes. A quarter turn has b and
    // c of size 1, so it counts as not rectangular although its outline is upright.
    clip.rectangular = std::abs(model.b) < 1e-5f && std::abs(model.c) < 1e-5f;
    // The transform and size are captured by value, so the callback does not depend on these
    // locals; the renderer is held by reference.
    clip.drawStencil = [&renderer, model, s] { fillBox(renderer, model, s, Color4B(255, 255, 255, 255)); };
    renderer.pushClip(clip);
    Node::visit(renderer, parentTransform, parentDirty);
    // Matches the pushClip above; without it, whatever is drawn next would be clipped to this
    // panel too.
    renderer.popClip();
}

}  // namespace ui
}  // namespace engine
