#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

struct ActionManager::Entry {
    Node* target = nullptr;
    std::vector<Action*> actions;  // null slots are removed actions awaiting compaction
    bool paused = false;
    bool dead = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* entry = find(target);
    if (!entry) {
        auto e = std::make_unique<Entry>();
        e->target = target;
        e->paused = paused;
        target->retain();
        entry = e.get();
        entries_.push_back(std::move(e));
        index_[target] = entry;
    }
    action->retain();
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeActionAt(Entry* entry, std::size_t index) {
    Action* a = entry->actions[index];
    if (!a) return;
    entry->actions[index] = nullptr;
    needsCompact_ = true;
    // Stopping clears the action's target, so a sequence cut off in the middle of its own step
    // goes no further.
    a->stop();
    a->release();
}

void ActionManager::compact() {
    if (!needsCompact_ || updating_ > 0) return;
    needsCompact_ = false;
    std::vector<Node*> toRelease;
    for (auto& e : entries_) {
        auto& v = e->actions;
        v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
        if (v.empty() && !e->dead) {
            e->dead = true;
            index_.erase(e->target);
            toRelease.push_back(e->target);
        }
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const std::unique_ptr<Entry>& e) { return e->dead; }),
                   entries_.end());
    // Released last: a node destroyed here calls back into this manager.
    for (Node* n : toRelease) n->release();
}

void ActionManager::removeAllActions() {
    for (auto& e : entries_) {
        for (std::size_t i = 0; i < e->actions.size(); ++i) removeActionAt(e.get(), i);
    }
    compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* e = find(target);
    if (!e) return;
    for (std::size_t i = 0; i < e->actions.size(); ++i) {
        removeActionAt(e, i);
    }
    compact();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* e = find(action->getOriginalTarget());
    if (!e) return;
    for (std::size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i] == action) {
            removeActionAt(e, i);
            break;
        }
    }
    compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* e = find(target);
    if (!e) return;
    for (std::size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i] && e->actions[i]->getTag() == tag) {
            removeActionAt(e, i);
            break;
        }
    }
    compact();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Entry* e = find(target);
    if (!e) return;
    for (std::size_t i = 0; i < e->actions.size(); ++i)
        if (e->actions[i] && e->actions[i]->getTag() == tag) removeActionAt(e, i);
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* e = find(target);
    if (!e) return nullptr;
    for (Action* a : e->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* e = find(target);
    if (!e) return 0;
    return static_cast<std::size_t>(std::count_if(e->actions.begin(), e->actions.end(), [](Action* a) { return a; }));
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t n = 0;
    for (auto& e : entries_) n += getNumberOfRunningActionsInTarget(e->target);
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Entry* e = find(target);
    return e && e->paused;
}

std::vector<Node*> ActionManager::pauseAllRunningActions() {
    std::vector<Node*> paused;
    for (auto& e : entries_) {
        if (!e->dead && !e->paused && getNumberOfRunningActionsInTarget(e->target) > 0) {
            e->paused = true;
            paused.push_back(e->target);
        }
    }
    return paused;
}

void ActionManager::resumeTargets(const std::vector<Node*>& targets) {
    for (Node* n : targets) resumeTarget(n);
}

void ActionManager::update(float dt) {
    ++updating_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i].get();
        if (e->dead || e->paused) continue;
        for (std::size_t j = 0; j < e->actions.size() && !e->paused; ++j) {
            Action* a = e->actions[j];
            if (!a) continue;
            a->retain();
            a->step(dt);
            // The step may have removed the action (or all of the target's actions).
            if (j < e->actions.size() && e->actions[j] == a && a->isDone()) removeActionAt(e, j);
            a->release();
        }
    }
    --updating_;
    compact();
}

}  // namespace engine
