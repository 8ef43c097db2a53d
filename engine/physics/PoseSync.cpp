/*
 * Carries poses from nodes to bodies before a step and back after it. Bodies are grouped by parent
 * node, so one stamp per group tells of moves above them, while nodes that moved themselves wait
 * in movedNodes_. Poses from the simulation wait in movedBodies_ until nodesFromBodies.
 */
#include "engine/physics/PoseSync.h"

#include "engine/physics/NodeFrame.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Node.h"

namespace engine {

PoseSync::PoseSync(PhysicsWorld* world) : world_(world) {}
PoseSync::~PoseSync() = default;

void PoseSync::nodeMoved(PhysicsBody* body) {
    movedNodes_.emplace_back(body);
}

void PoseSync::add(PhysicsBody* body) {
    const Node* parent = body->node_->getParent();
    PhysicsBodyGroup* group = nullptr;
    for (auto& g : groups_)
        if (g->parent == parent) group = g.get();
    if (!group) {
        groups_.push_back(std::make_unique<PhysicsBodyGroup>());
        group = groups_.back().get();
        group->parent = parent;
        // Only later moves of the parent count for a new group. A body joining an existing group
        // leaves the stamp alone, so a move still pending reaches the others.
        group->checkedStamp = newestTransformStamp(parent);
        group->index = groups_.size() - 1;
    }
    body->group_ = group;
    body->groupSlot_ = group->bodies.size();
    group->bodies.push_back(body);
}

void PoseSync::remove(PhysicsBody* body) {
    PhysicsBodyGroup* group = body->group_;
    PhysicsBody* last = group->bodies.back();
    // Swap with the last: removing A from [A, B, C] leaves [C, B], with C in slot 0.
    group->bodies[body->groupSlot_] = last;
    last->groupSlot_ = body->groupSlot_;
    group->bodies.pop_back();
    body->group_ = nullptr;
    if (!group->bodies.empty()) return;
    // Copied first, since the next assignment destroys the group unless it is the last.
    std::size_t index = group->index;
    groups_[index] = std::move(groups_.back());
    groups_[index]->index = index;
    groups_.pop_back();
}

void PoseSync::groupMoved(PhysicsBodyGroup& group, std::uint64_t stamp) {
    group.checkedStamp = stamp;
    for (PhysicsBody* body : group.bodies) body->syncFromNode(frames_.frameOf(body->node_));
}

void PoseSync::movedNodesToBodies() {
    // The queue's references keep bodies readable even after they left the world.
    for (RefPtr<PhysicsBody>& body : movedNodes_)
        if (body->world_ == world_ && body->nodeMoved_) body->syncFromNode(frames_.frameOf(body->node_));
    movedNodes_.clear();
}

void PoseSync::nodesFromBodies() {
    frames_.forget();
    // A node's transform hook may take other bodies out of the world meanwhile (the world keeps
    // them alive until the contacts are out).
    for (const MovedBody& m : movedBodies_)
        if (m.body->world_ == world_) m.body->syncToNode(frames_.frameOf(m.body->node_), m.position, m.angle);
    movedBodies_.clear();
}

}  // namespace engine
