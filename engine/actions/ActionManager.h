#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;

// Runs the actions of every node. Targets are kept (and retained) in the order their first
// action arrived, so stepping order never depends on addresses.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    // Pauses every target that has running actions and is not paused yet; returns those.
    std::vector<Node*> pauseAllRunningActions();
    void resumeTargets(const std::vector<Node*>& targets);

    // Steps every action of every unpaused target by dt. The scheduler calls this each frame;
    // it may also be called by hand.
    void update(float dt);

private:
    struct Entry {
        RefPtr<Node> target;
        std::vector<RefPtr<Action>> actions;  // null slots: removed during an update, dropped after it
        bool paused = false;
        bool dead = false;
    };

    Entry* find(const Node* target) const;
    // Stops and releases the action in that slot (during an update, once the update ends); drops
    // the entry when it has no action left.
    void removeActionAt(std::size_t entry, std::size_t index);
    void dropEntry(std::size_t entry);
    // Drops dead entries and empty slots; renumbers the index. Runs after an update, so a burst
    // of removals (a scene torn down) costs one pass, not one pass each.
    void sweep();
    // Frees the actions removed during an update, once no update is running.
    void releaseRetired();

    std::vector<Entry> entries_;
    std::unordered_map<const Node*, std::size_t> index_;
    std::vector<RefPtr<Action>> retired_;  // removed during an update, freed after it
    bool needsSweep_ = false;
    int updating_ = 0;
};

}  // namespace engine
