/*
 * Works out how a node's parent sits in the world by walking up its ancestors, stopping short of
 * the root, and keeps the last result until the parent or the newest stamp on its chain differs.
 */
#include "engine/physics/NodeFrame.h"

#include "engine/scene/Node.h"

namespace engine {

NodeFrame NodeFrame::of(const Node* node) {
    NodeFrame f;
    f.parent = node->getParent();
    if (!f.parent) return f;
    f.stamp = newestTransformStamp(f.parent);
    for (const Node* n = f.parent; n->getParent(); n = n->getParent()) {
        f.toWorld = n->getNodeToParentTransform().concat(f.toWorld);
        f.rotation += n->getRotation();
    }
    const AffineTransform& t = f.toWorld;
    f.identity = t.a == 1.f && t.b == 0.f && t.c == 0.f && t.d == 1.f && t.tx == 0.f && t.ty == 0.f;
    // worldPosition and localPosition skip both transforms when identity is set, so no inverse is
    // needed then.
    if (!f.identity) f.toLocal = t.inverse();
    return f;
}

const NodeFrame& NodeFrameCache::frameOf(const Node* node) {
    const Node* parent = node->getParent();
    if (!valid_ || frame_.parent != parent || (parent && newestTransformStamp(parent) != frame_.stamp)) {
        frame_ = NodeFrame::of(node);
        valid_ = true;
    }
    return frame_;
}

}  // namespace engine
