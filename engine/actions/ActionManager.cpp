#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
bool isLive(const RefPtr<Action>& action) {
    return action.get() != nullptr;
}
}  // namespace

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : const_cast<Entry*>(&entries_[it->second]);
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    auto it = index_.find(target);
    std::size_t entry;
    if (it == index_.end()) {
        Entry e;
        e.target = target;
        e.paused = paused;
        entry = entries_.size();
        entries_.push_back(std::move(e));
        index_[target] = entry;
    } else {
        entry = it->second;
    }
    entries_[entry].actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeActionAt(std::size_t entry, std::size_t index) {
    RefPtr<Action> a = std::move(entries_[entry].actions[index]);
    if (!a) return;
    needsSweep_ = true;
    // Stopping clears the action's target, so a sequence cut off in the middle of its own step
    // goes no further.
    a->stop();
    // During an update the action may be the one stepping: it lives until the pass ends.
    if (updating_ > 0) retired_.push_back(std::move(a));
    a.reset();
    const Entry& e = entries_[entry];
    if (!e.dead && std::none_of(e.actions.begin(), e.actions.end(), isLive)) dropEntry(entry);
}

void ActionManager::dropEntry(std::size_t entry) {
    Entry& e = entries_[entry];
    e.dead = true;
    index_.erase(e.target.get());
    needsSweep_ = true;
    RefPtr<Node> target = std::move(e.target);
    // Last: a node destroyed here calls back into this manager.
    target.reset();
}

void ActionManager::sweep() {
    if (updating_ > 0 || !needsSweep_) return;
    needsSweep_ = false;
    std::size_t out = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.dead) continue;
        e.actions.erase(
            std::remove_if(e.actions.begin(), e.actions.end(), [](const RefPtr<Action>& a) { return !a; }),
            e.actions.end());
        if (out != i) {
            entries_[out] = std::move(e);
            index_[entries_[out].target.get()] = out;
        }
        ++out;
    }
    entries_.resize(out);
}

void ActionManager::removeAllActions() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        for (std::size_t j = 0; j < entries_[i].actions.size() && !entries_[i].dead; ++j)
            removeActionAt(i, j);
    }
    sweep();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = index_.find(target);
    if (it == index_.end()) return;
    const std::size_t entry = it->second;
    for (std::size_t i = 0; i < entries_[entry].actions.size() && !entries_[entry].dead; ++i)
        removeActionAt(entry, i);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    auto it = index_.find(action->getOriginalTarget());
    if (it == index_.end()) return;
    auto& actions = entries_[it->second].actions;
    auto pos = std::find(actions.begin(), actions.end(), action);
    if (pos != actions.end()) removeActionAt(it->second, static_cast<std::size_t>(pos - actions.begin()));
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto it = index_.find(target);
    if (it == index_.end()) return;
    auto& actions = entries_[it->second].actions;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actions[i] && actions[i]->getTag() == tag) {
            removeActionAt(it->second, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    auto it = index_.find(target);
    if (it == index_.end()) return;
    const std::size_t entry = it->second;
    for (std::size_t i = 0; i < entries_[entry].actions.size() && !entries_[entry].dead; ++i) {
        const Action* a = entries_[entry].actions[i].get();
        if (a && a->getTag() == tag) removeActionAt(entry, i);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* e = find(target);
    if (!e) return nullptr;
    for (const RefPtr<Action>& a : e->actions)
        if (a && a->getTag() == tag) return a.get();
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* e = find(target);
    if (!e) return 0;
    return static_cast<std::size_t>(std::count_if(e->actions.begin(), e->actions.end(), isLive));
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t n = 0;
    for (const Entry& e : entries_)
        if (!e.dead) n += static_cast<std::size_t>(std::count_if(e.actions.begin(), e.actions.end(), isLive));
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
    for (Entry& e : entries_) {
        if (!e.dead && !e.paused) {
            e.paused = true;
            paused.push_back(e.target.get());
        }
    }
    return paused;
}

void ActionManager::resumeTargets(const std::vector<Node*>& targets) {
    for (Node* n : targets) resumeTarget(n);
}

void ActionManager::update(float dt) {
    ++updating_;
    // Targets that get their first action during this update start stepping next frame. The
    // entries may move while actions run (new targets join), so they are reached by index.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].dead || entries_[i].paused) continue;
        for (std::size_t j = 0; j < entries_[i].actions.size(); ++j) {
            Action* a = entries_[i].actions[j].get();
            if (!a) continue;
            a->step(dt);
            // The step may have removed the action, all of the target's actions, or paused it.
            // A removed action is retired, not freed, so no other can have taken its address.
            const Entry& e = entries_[i];
            if (!e.dead && e.actions[j].get() == a && a->isDone()) removeActionAt(i, j);
            if (entries_[i].dead || entries_[i].paused) break;
        }
    }
    // Every removal asks for a sweep, so a pass that removed nothing ends here.
    if (--updating_ == 0 && needsSweep_) {
        releaseRetired();
        sweep();
    }
}

void ActionManager::releaseRetired() {
    // By index and one at a time: a release may end a node, which calls back into this manager.
    for (std::size_t i = 0; i < retired_.size(); ++i) RefPtr<Action> last = std::move(retired_[i]);
    retired_.clear();
}

}  // namespace engine
