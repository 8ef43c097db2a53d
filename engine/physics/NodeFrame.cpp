#include "engine/physics/NodeFrame.h"

#include "engine/scene/Node.h"

namespace engine {

// The root (the scene) is left out: the world is the scene's own space, so moving or zooming the
// whole scene moves nothing in it.
std::uint64_t newestTransformStamp(const Node* node) {
    std::uint64_t newest = 0;
    for (const Node* n = node; n && n->getParent(); n = n->getParent())
        if (n->getTransformStamp() > newest) newest = n->getTransformStamp();
    return newest;
}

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
