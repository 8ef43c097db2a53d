/*
 * Draws a node's children through a clip made from a separate stencil node. Because the stencil is
 * not a child, the enter and exit events are passed to it by hand, matching the running state of
 * this node. On each visit the stencil's bounds and a closure that draws it go to the renderer,
 * then the children are visited, then the clip is removed.
 */
#include "engine/scene/ClippingNode.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create() {
    return createAndInit<ClippingNode>();
}

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* c = create();
    c->setStencil(stencil);
    return c;
}

ClippingNode::~ClippingNode() {
    if (stencil_) stencil_->cleanup();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    // A running node gets no second onEnter, so the swap sends the events itself. The old stencil
    // must exit before the assignment, which may release its last reference.
    if (stencil_ && running_) {
        stencil_->onExitTransitionDidStart();
        stencil_->onExit();
    }
    stencil_ = stencil;
    if (stencil_ && running_) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

// Leaving mirrors entering: the stencil goes first here, and last on the way in.
void ClippingNode::onExitTransitionDidStart() {
    if (stencil_) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

namespace {
// Grows out by the four transformed corners of each visible node's content box. A 10 by 20 node
// scaled by 2 and placed at (5, 5) gives a box from (5, 5) to (25, 45). A hidden node hides its
// whole subtree, while one without size adds nothing but its children still count. The first
// corner replaces out instead of being joined with the default rectangle.
void accumulateBounds(const Node* n, const AffineTransform& parent, bool& any, Rect& out) {
    if (!n->isVisible()) return;
    AffineTransform t = parent.concat(n->getNodeToParentTransform());
    const Size& s = n->getContentSize();
    if (s.width > 0 && s.height > 0) {
        Vec2 p[4] = {t.apply({0, 0}), t.apply({s.width, 0}), t.apply({0, s.height}),
                     t.apply({s.width, s.height})};
        for (const Vec2& q : p) {
            Rect r(q, Size());
            out = any ? out.unionWith(r) : r;
            any = true;
        }
    }
    for (const Node* c : n->getChildren()) accumulateBounds(c, t, any, out);
}
}  // namespace

Rect ClippingNode::stencilBoundsInWorld(const AffineTransform& model) const {
    bool any = false;
    Rect out;
    accumulateBounds(stencil_, model, any, out);
    return out;
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty) {
    if (!visible_) return;
    if (!stencil_) {
        // Nothing can show through an empty stencil, except everything when inverted.
        if (inverted_) Node::visit(renderer, parentTransform, parentDirty);
        return;
    }
    bool dirty = parentDirty || transformUpdated_;
    // Needed before Node::visit(), since the stencil is measured and drawn with this transform.
    if (dirty) modelTransform_ = parentTransform.concat(getNodeToParentTransform());
    ClipRequest request;
    const AffineTransform model = modelTransform_;
    // The transform is captured by value, but this node and the renderer are not, so both must
    // outlive the closure's use.
    request.drawStencil = [this, &renderer, model] { stencil_->visit(renderer, model, true); };
    request.alphaThreshold = alphaThreshold_;
    request.inverted = inverted_;
    request.stencilBounds = stencilBoundsInWorld(model);
    renderer.pushClip(request);
    // The children have to be visited between push and pop for the clip to apply to them.
    Node::visit(renderer, parentTransform, parentDirty);
    renderer.popClip();
}

}  // namespace engine
