#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {
// Float frame times summed over many frames drift below exact multiples of an interval; this
// keeps a 0.1 s timer firing on frame 6 at 60 fps instead of frame 7.
constexpr double kTimeEpsilon = 1e-5;
// A stall longer than this many intervals drops the excess instead of firing in a burst.
constexpr int kMaxCatchUpFires = 64;
}  // namespace

struct Scheduler::Timer {
    SchedulerFunc fn;
    std::string key;
    double interval = 0;
    double delay = 0;
    double elapsed = 0;
    unsigned repeat = 0;
    unsigned timesExecuted = 0;
    bool useDelay = false;
    bool dead = false;
};

struct Scheduler::UpdateEntry {
    void* target = nullptr;
    // The target's entry: it lives as long as this update does.
    TargetEntry* owner = nullptr;
    int priority = 0;
    SchedulerFunc fn;
    bool dead = false;
};

struct Scheduler::TargetEntry {
    void* target = nullptr;
    bool paused = false;
    bool dead = false;
    std::vector<std::shared_ptr<Timer>> timers;
    UpdateEntry* update = nullptr;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::TargetEntry* Scheduler::findEntry(const void* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

Scheduler::TargetEntry* Scheduler::findOrCreateEntry(void* target, bool paused) {
    if (TargetEntry* e = findEntry(target)) return e;
    auto entry = std::make_unique<TargetEntry>();
    entry->target = target;
    entry->paused = paused;
    TargetEntry* raw = entry.get();
    entries_.push_back(std::move(entry));
    index_[target] = raw;
    return raw;
}

void Scheduler::removeEntryIfEmpty(TargetEntry* entry) {
    bool anyTimer = std::any_of(entry->timers.begin(), entry->timers.end(),
                                [](const std::shared_ptr<Timer>& t) { return !t->dead; });
    if (anyTimer || entry->update) return;
    entry->dead = true;
    index_.erase(entry->target);
    needsCompact_ = true;
    if (!updating_) compact();
}

void Scheduler::compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    for (auto& e : entries_) {
        auto& timers = e->timers;
        timers.erase(std::remove_if(timers.begin(), timers.end(),
                                    [](const std::shared_ptr<Timer>& t) { return t->dead; }),
                     timers.end());
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const std::unique_ptr<TargetEntry>& e) { return e->dead; }),
                   entries_.end());
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(),
                                  [](const std::unique_ptr<UpdateEntry>& u) { return u->dead; }),
                   updates_.end());
}

void Scheduler::insertUpdate(std::unique_ptr<UpdateEntry> update) {
    // Stable insertion: after every entry of the same or lower priority.
    auto pos = std::upper_bound(updates_.begin(), updates_.end(), update->priority,
                                [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
    updates_.insert(pos, std::move(update));
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, SchedulerFunc fn) {
    TargetEntry* entry = findOrCreateEntry(target, paused);
    if (entry->update) {
        entry->update->dead = true;
        needsCompact_ = true;
    }
    auto u = std::make_unique<UpdateEntry>();
    u->target = target;
    u->owner = entry;
    u->priority = priority;
    u->fn = std::move(fn);
    entry->update = u.get();
    if (updating_) {
        joining_.push_back(std::move(u));
    } else {
        insertUpdate(std::move(u));
        compact();
    }
}

void Scheduler::unscheduleUpdate(void* target) {
    TargetEntry* entry = findEntry(target);
    if (!entry || !entry->update) return;
    entry->update->dead = true;
    entry->update = nullptr;
    needsCompact_ = true;
    removeEntryIfEmpty(entry);
    if (!updating_) compact();
}

void Scheduler::schedule(SchedulerFunc fn, void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    TargetEntry* entry = findOrCreateEntry(target, paused);
    for (auto& t : entry->timers) {
        if (!t->dead && t->key == key) {
            t->dead = true;
            needsCompact_ = true;
        }
    }
    auto timer = std::make_shared<Timer>();
    timer->fn = std::move(fn);
    timer->key = key;
    timer->interval = std::max(0.f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.f, delay);
    timer->useDelay = delay > 0.f;
    entry->timers.push_back(std::move(timer));
    if (!updating_) compact();
}

void Scheduler::unschedule(const std::string& key, void* target) {
    TargetEntry* entry = findEntry(target);
    if (!entry) return;
    for (auto& t : entry->timers) {
        if (!t->dead && t->key == key) {
            t->dead = true;
            needsCompact_ = true;
        }
    }
    removeEntryIfEmpty(entry);
    if (!updating_) compact();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    TargetEntry* entry = findEntry(target);
    if (!entry) return;
    for (auto& t : entry->timers) t->dead = true;
    if (entry->update) {
        entry->update->dead = true;
        entry->update = nullptr;
    }
    needsCompact_ = true;
    removeEntryIfEmpty(entry);
}

void Scheduler::unscheduleAllTimersForTarget(void* target) {
    TargetEntry* entry = findEntry(target);
    if (!entry) return;
    for (auto& t : entry->timers) t->dead = true;
    needsCompact_ = true;
    removeEntryIfEmpty(entry);
    if (!updating_) compact();
}

void Scheduler::unscheduleAll() {
    std::vector<void*> targets;
    for (auto& e : entries_)
        if (!e->dead) targets.push_back(e->target);
    for (void* t : targets) unscheduleAllForTarget(t);
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    TargetEntry* entry = findEntry(target);
    if (!entry) return false;
    return std::any_of(entry->timers.begin(), entry->timers.end(),
                       [&](const std::shared_ptr<Timer>& t) { return !t->dead && t->key == key; });
}

bool Scheduler::hasUpdate(const void* target) const {
    TargetEntry* entry = findEntry(target);
    return entry && entry->update;
}

void Scheduler::pauseTarget(void* target) {
    if (TargetEntry* e = findEntry(target)) e->paused = true;
}

void Scheduler::resumeTarget(void* target) {
    if (TargetEntry* e = findEntry(target)) e->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    TargetEntry* e = findEntry(target);
    return e && e->paused;
}

std::vector<void*> Scheduler::pauseAllTargets() {
    std::vector<void*> paused;
    for (auto& e : entries_) {
        if (!e->dead && !e->paused) {
            e->paused = true;
            paused.push_back(e->target);
        }
    }
    return paused;
}

void Scheduler::resumeTargets(const std::vector<void*>& targets) {
    for (void* t : targets) resumeTarget(t);
}

void Scheduler::performFunctionInMainThread(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(pendingMutex_);
    pending_.push_back(std::move(fn));
    anyPending_.store(true, std::memory_order_release);
}

void Scheduler::runPendingFunctions() {
    if (!anyPending_.load(std::memory_order_acquire)) return;
    std::vector<std::function<void()>> run;
    {
        std::lock_guard<std::mutex> lock(pendingMutex_);
        run.swap(pending_);
        anyPending_.store(false, std::memory_order_relaxed);
    }
    for (auto& fn : run) fn();
}

void Scheduler::update(float rawDt) {
    runPendingFunctions();
    const float dt = rawDt * timeScale_;
    updating_ = true;

    // Updates: work scheduled now joins at the end of the frame and starts next frame.
    const std::size_t updateCount = updates_.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        UpdateEntry* u = updates_[i].get();
        if (u->dead || u->owner->paused) continue;
        u->fn(dt);
    }

    // Timers, target by target in scheduling order.
    const std::size_t entryCount = entries_.size();
    for (std::size_t i = 0; i < entryCount; ++i) {
        TargetEntry* e = entries_[i].get();
        if (e->dead || e->paused) continue;
        const std::size_t timerCount = e->timers.size();
        if (timerCount == 0) continue;  // an update alone keeps the entry
        for (std::size_t j = 0; j < timerCount && !e->dead && !e->paused; ++j) {
            // Timers leave the list only when it is compacted, after the frame.
            Timer* t = e->timers[j].get();
            if (t->dead) continue;
            t->elapsed += dt;
            int fires = 0;
            while (!t->dead && !e->paused && fires < kMaxCatchUpFires) {
                double due = t->useDelay ? t->delay : t->interval;
                if (t->elapsed + kTimeEpsilon < due) break;
                float passed;
                if (t->useDelay) {
                    t->elapsed -= t->delay;
                    t->useDelay = false;
                    passed = static_cast<float>(t->delay);
                } else if (t->interval > 0) {
                    t->elapsed -= t->interval;
                    passed = static_cast<float>(t->interval);
                } else {
                    t->elapsed = 0;
                    passed = dt;
                }
                ++fires;
                ++t->timesExecuted;
                if (t->repeat != kRepeatForever && t->timesExecuted > t->repeat) {
                    t->dead = true;
                    needsCompact_ = true;
                }
                t->fn(passed);
                if (t->interval <= 0 && !t->useDelay) break;  // every-frame timers fire once
            }
            if (fires == kMaxCatchUpFires) t->elapsed = 0;
            if (t->elapsed < 0) t->elapsed = 0;
        }
        if (!e->dead) {
            bool anyTimer = std::any_of(e->timers.begin(), e->timers.end(),
                                        [](const std::shared_ptr<Timer>& t) { return !t->dead; });
            if (!anyTimer && !e->update) {
                e->dead = true;
                index_.erase(e->target);
                needsCompact_ = true;
            }
        }
    }

    updating_ = false;
    for (auto& u : joining_)
        if (!u->dead) insertUpdate(std::move(u));
    joining_.clear();
    compact();
}

}  // namespace engine
