#pragma once

#include <cstdint>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace engine {

// Where a node's parent sits in the world (the space of the scene at the root): what turns the
// node's position and rotation into world ones and back.
struct NodeFrame {
    const Node* parent = nullptr;
    std::uint64_t stamp = 0;  // newest transform change on the parent's chain
    AffineTransform toWorld;
    AffineTransform toLocal;
    float rotation = 0.f;  // the rotations of the parent and its ancestors
    bool identity = true;

    static NodeFrame of(const Node* node);

    Vec2 worldPosition(const Vec2& local) const { return identity ? local : toWorld.apply(local); }
    Vec2 localPosition(const Vec2& world) const { return identity ? world : toLocal.apply(world); }
};

// The newest transform change of the node and its ancestors below the root. The root (the
// scene) is left out: the world is the scene's own space, so moving or zooming the whole scene
// moves nothing in it. Inline: every step asks it for every group of bodies.
inline std::uint64_t newestTransformStamp(const Node* node) {
    std::uint64_t newest = 0;
    for (const Node* n = node; n && n->getParent(); n = n->getParent())
        if (n->getTransformStamp() > newest) newest = n->getTransformStamp();
    return newest;
}

// Reuses the frame of the last parent asked for while nothing on its chain changed: sibling
// bodies share one computation.
class NodeFrameCache {
public:
    const NodeFrame& frameOf(const Node* node);
    // Computes the next frame asked for afresh.
    void forget() { valid_ = false; }

private:
    NodeFrame frame_;
    bool valid_ = false;
};

}  // namespace engine
