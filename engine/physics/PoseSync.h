#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/physics/NodeFrame.h"

namespace engine {

class Node;
class PhysicsBody;
class PhysicsWorld;

// The bodies of a world whose nodes share one parent: a move of that parent (or of anything
// above it) moves them all.
struct PhysicsBodyGroup {
    const Node* parent = nullptr;
    std::uint64_t checkedStamp = 0;
    std::vector<PhysicsBody*> bodies;
    std::size_t index = 0;
};

// Keeps the bodies of a world and their nodes in step around each step, touching only what
// moved: with thousands of bodies a step is bound by memory, so no pass visits every body.
class PoseSync {
public:
    explicit PoseSync(PhysicsWorld* world);
    ~PoseSync();

    void add(PhysicsBody* body);
    void remove(PhysicsBody* body);
    // A node of a body of this world moved (the body tells, once until the next sync).
    void nodeMoved(PhysicsBody* body);
    // A step moved a body.
    void bodyMoved(PhysicsBody* body, const Vec2& position, double angle) {
        movedBodies_.push_back({body, position, angle});
    }

    // Before a step: bodies take the poses of nodes that moved, directly or through a parent.
    // Inline: a still world only checks the stamps of its groups' parents, every step.
    void bodiesFromNodes() {
        frames_.forget();
        for (const auto& g : groups_) {
            const std::uint64_t stamp = newestTransformStamp(g->parent);
            if (stamp > g->checkedStamp) groupMoved(*g, stamp);
        }
        if (!movedNodes_.empty()) movedNodesToBodies();
    }
    // After a step: nodes take the poses of the bodies it moved.
    void nodesFromBodies();
    bool hasMovedBodies() const { return !movedBodies_.empty(); }

private:
    struct MovedBody {
        PhysicsBody* body;
        Vec2 position;
        double angle;
    };

    // The parts of bodiesFromNodes for what moved; a still world only checks its stamps.
    void groupMoved(PhysicsBodyGroup& group, std::uint64_t stamp);
    void movedNodesToBodies();

    PhysicsWorld* world_;
    std::vector<std::unique_ptr<PhysicsBodyGroup>> groups_;
    std::vector<RefPtr<PhysicsBody>> movedNodes_;
    std::vector<MovedBody> movedBodies_;
    // Emptied at the start of each pass.
    NodeFrameCache frames_;
};

}  // namespace engine
