#include "engine/core/Scheduler.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {
// Float frame times summed over many frames drift below exact multiples of an interval; this
// keeps a 0.1 s timer firing on frame 6 at 60 fps instead of frame 7.
constexpr double kTimeEpsilon = 1e-5;
// A stall longer than this many intervals drops the excess instead of firing in a burst.
constexpr int kMaxCatchUpFires = 64;
constexpr std::size_t kNoUpdate = SIZE_MAX;

void runClosure(void* closure, float dt) {
    (*static_cast<SchedulerFunc*>(closure))(dt);
}
}  // namespace

struct Scheduler::Timer {
    SchedulerFunc fn;
    std::string key;
    double interval = 0;
    double due = 0;  // the delay before the first run, the interval after it
    double elapsed = 0;
    unsigned repeat = 0;
    unsigned timesExecuted = 0;
    bool dead = false;

    void run(Scheduler& scheduler, TargetEntry& entry, float dt);
};

struct Scheduler::UpdateEntry {
    // All the update pass reads.
    UpdateFunc fn = nullptr;
    void* context = nullptr;
    bool runs = true;  // neither removed nor paused
    bool dead = false;
    int priority = 0;
    TargetEntry* owner = nullptr;            // null once removed
    std::unique_ptr<SchedulerFunc> closure;  // what context points at, for a closure

    static bool runsBefore(const UpdateEntry& a, const UpdateEntry& b) { return a.priority < b.priority; }
};

struct Scheduler::TargetEntry {
    void* target = nullptr;
    std::uint64_t order = 0;  // when first scheduled
    bool paused = false;
    bool dead = false;
    bool runs = true;    // neither removed nor paused
    bool timed = false;  // listed in timed_
    std::size_t liveTimers = 0;
    // Owned one by one: a timer keeps its place while its callback schedules more.
    std::vector<std::unique_ptr<Timer>> timers;
    std::size_t update = kNoUpdate;  // see updateOf()

    bool hasUpdate() const { return update != kNoUpdate; }
};

// Inline so that the timer pass keeps it in its loop: it runs for every live timer every frame.
inline void Scheduler::Timer::run(Scheduler& scheduler, TargetEntry& entry, float dt) {
    elapsed += dt;
    int fires = 0;
    while (!(elapsed + kTimeEpsilon < due)) {  // due; a NaN time counts as due too
        float passed;
        if (due > 0) {
            elapsed -= due;
            passed = static_cast<float>(due);
        } else {
            elapsed = 0;
            passed = dt;
        }
        due = interval;
        ++fires;
        if (repeat != kRepeatForever && ++timesExecuted > repeat) scheduler.killTimer(&entry, this);
        fn(passed);
        if (interval <= 0) break;  // every-frame timers run once
        if (fires == kMaxCatchUpFires) {
            elapsed = 0;
            break;
        }
        if (dead || !entry.runs) break;  // removed or paused by its callback
    }
    if (elapsed < 0) elapsed = 0;
}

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
    entry->order = nextOrder_++;
    entry->paused = paused;
    entry->runs = !paused;
    TargetEntry* raw = entry.get();
    entries_.push_back(std::move(entry));
    index_[target] = raw;
    return raw;
}

void Scheduler::setPaused(TargetEntry* entry, bool paused) {
    entry->paused = paused;
    entry->runs = !paused;
    if (entry->hasUpdate()) updateOf(entry).runs = !paused;
}

Scheduler::UpdateEntry& Scheduler::updateOf(const TargetEntry* entry) {
    // Updates joining during a pass are numbered on from the running ones, so that the numbers
    // hold when they join.
    const std::size_t index = entry->update;
    return index < updates_.size() ? updates_[index] : joining_[index - updates_.size()];
}

void Scheduler::killUpdate(TargetEntry* entry) {
    UpdateEntry& update = updateOf(entry);
    update.dead = true;
    update.runs = false;
    update.owner = nullptr;
    entry->update = kNoUpdate;
    needsCompact_ = true;
}

void Scheduler::killTimer(TargetEntry* entry, Timer* timer) {
    if (timer->dead) return;
    timer->dead = true;
    --entry->liveTimers;
    needsCompact_ = true;
}

void Scheduler::markTimed(TargetEntry* entry) {
    if (entry->timed) return;
    entry->timed = true;
    auto pos = std::upper_bound(timed_.begin(), timed_.end(), entry->order,
                                [](std::uint64_t order, const TargetEntry* e) { return order < e->order; });
    // The timer pass walks the list in place: an entry put in at or before the one it is at
    // moves it one on.
    if (updating_ && static_cast<std::size_t>(pos - timed_.begin()) <= timedCursor_) ++timedCursor_;
    timed_.insert(pos, entry);
}

void Scheduler::removeEntryIfEmpty(TargetEntry* entry) {
    if (entry->liveTimers > 0 || entry->hasUpdate() || entry->dead) return;
    entry->dead = true;
    entry->runs = false;
    index_.erase(entry->target);
    needsCompact_ = true;
    if (!updating_) compact();
}

void Scheduler::compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    for (TargetEntry* e : timed_) {
        auto& timers = e->timers;
        timers.erase(std::remove_if(timers.begin(), timers.end(),
                                    [](const std::unique_ptr<Timer>& t) { return t->dead; }),
                     timers.end());
        e->timed = !timers.empty();
    }
    // Before the entries go: timed_ points into them.
    timed_.erase(std::remove_if(timed_.begin(), timed_.end(), [](const TargetEntry* e) { return !e->timed; }),
                 timed_.end());
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const std::unique_ptr<TargetEntry>& e) { return e->dead; }),
                   entries_.end());
    const auto isDead = [](const UpdateEntry& u) { return u.dead; };
    const auto firstDead = std::find_if(updates_.begin(), updates_.end(), isDead);
    if (firstDead != updates_.end()) {
        const auto from = static_cast<std::size_t>(firstDead - updates_.begin());
        updates_.erase(std::remove_if(firstDead, updates_.end(), isDead), updates_.end());
        renumberUpdatesFrom(from);
    }
}

void Scheduler::addUpdate(void* target, int priority, bool paused, UpdateEntry update) {
    TargetEntry* entry = findOrCreateEntry(target, paused);
    if (entry->hasUpdate()) killUpdate(entry);
    update.priority = priority;
    update.runs = !entry->paused;
    update.owner = entry;
    if (updating_) {
        entry->update = updates_.size() + joining_.size();
        joining_.push_back(std::move(update));
        return;
    }
    // Stable insertion: after every entry of the same or lower priority.
    const auto pos = std::upper_bound(updates_.begin(), updates_.end(), update, UpdateEntry::runsBefore);
    const auto from = static_cast<std::size_t>(pos - updates_.begin());
    updates_.insert(pos, std::move(update));
    renumberUpdatesFrom(from);
    compact();
}

void Scheduler::joinUpdates() {
    const auto first = static_cast<std::ptrdiff_t>(updates_.size());
    std::move(joining_.begin(), joining_.end(), std::back_inserter(updates_));
    joining_.clear();
    // The same order as putting them in one by one, each after the same or lower priorities.
    const auto mid = updates_.begin() + first;
    std::stable_sort(mid, updates_.end(), UpdateEntry::runsBefore);
    // Entries before the first that the earliest newcomer passes keep their places.
    const auto from = std::upper_bound(updates_.begin(), mid, *mid, UpdateEntry::runsBefore);
    const auto fromIndex = static_cast<std::size_t>(from - updates_.begin());
    std::inplace_merge(from, mid, updates_.end(), UpdateEntry::runsBefore);
    renumberUpdatesFrom(fromIndex);
}

void Scheduler::renumberUpdatesFrom(std::size_t first) {
    for (std::size_t i = first; i < updates_.size(); ++i)
        if (TargetEntry* owner = updates_[i].owner) owner->update = i;
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, UpdateFunc fn, void* context) {
    UpdateEntry update;
    update.fn = fn;
    update.context = context;
    addUpdate(target, priority, paused, std::move(update));
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, SchedulerFunc fn) {
    UpdateEntry update;
    update.closure = std::make_unique<SchedulerFunc>(std::move(fn));
    update.fn = runClosure;
    update.context = update.closure.get();
    addUpdate(target, priority, paused, std::move(update));
}

void Scheduler::unscheduleUpdate(void* target) {
    TargetEntry* entry = findEntry(target);
    if (!entry || !entry->hasUpdate()) return;
    killUpdate(entry);
    removeEntryIfEmpty(entry);
    if (!updating_) compact();
}

void Scheduler::schedule(SchedulerFunc fn, void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    TargetEntry* entry = findOrCreateEntry(target, paused);
    for (auto& t : entry->timers)
        if (t->key == key) killTimer(entry, t.get());
    auto timer = std::make_unique<Timer>();
    timer->fn = std::move(fn);
    timer->key = key;
    timer->interval = std::max(0.f, interval);
    timer->repeat = repeat;
    timer->due = delay > 0.f ? delay : timer->interval;
    entry->timers.push_back(std::move(timer));
    ++entry->liveTimers;
    markTimed(entry);
    if (!updating_) compact();
}

void Scheduler::unschedule(const std::string& key, void* target) {
    TargetEntry* entry = findEntry(target);
    if (!entry) return;
    for (auto& t : entry->timers)
        if (t->key == key) killTimer(entry, t.get());
    removeEntryIfEmpty(entry);
    if (!updating_) compact();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    TargetEntry* entry = findEntry(target);
    if (!entry) return;
    for (auto& t : entry->timers) killTimer(entry, t.get());
    if (entry->hasUpdate()) killUpdate(entry);
    needsCompact_ = true;
    removeEntryIfEmpty(entry);
}

void Scheduler::unscheduleAllTimersForTarget(void* target) {
    TargetEntry* entry = findEntry(target);
    if (!entry) return;
    for (auto& t : entry->timers) killTimer(entry, t.get());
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
                       [&](const std::unique_ptr<Timer>& t) { return !t->dead && t->key == key; });
}

bool Scheduler::hasUpdate(const void* target) const {
    TargetEntry* entry = findEntry(target);
    return entry && entry->hasUpdate();
}

void Scheduler::pauseTarget(void* target) {
    if (TargetEntry* e = findEntry(target)) setPaused(e, true);
}

void Scheduler::resumeTarget(void* target) {
    if (TargetEntry* e = findEntry(target)) setPaused(e, false);
}

bool Scheduler::isTargetPaused(const void* target) const {
    TargetEntry* e = findEntry(target);
    return e && e->paused;
}

std::vector<void*> Scheduler::pauseAllTargets() {
    std::vector<void*> paused;
    for (auto& e : entries_) {
        if (!e->dead && !e->paused) {
            setPaused(e.get(), true);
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
    if (anyPending_.load(std::memory_order_acquire)) runPendingFunctions();
    const float dt = rawDt * timeScale_;
    updating_ = true;

    // Updates: work scheduled now joins at the end of the frame and starts next frame.
    // The list keeps its shape until the pass ends: updates scheduled now wait in joining_,
    // removed ones stay until compact().
    for (const UpdateEntry& u : updates_)
        if (u.runs) u.fn(u.context, dt);

    // Timers, target by target in scheduling order; targets first scheduled from now on wait for
    // the next frame.
    const std::uint64_t lateOrder = nextOrder_;
    for (timedCursor_ = 0; timedCursor_ < timed_.size(); ++timedCursor_) {
        TargetEntry& e = *timed_[timedCursor_];
        if (e.order >= lateOrder) break;
        if (!e.runs) continue;
        // Timers leave the list only when it is compacted, after the frame.
        const std::size_t timerCount = e.timers.size();
        for (std::size_t j = 0; j < timerCount && e.runs; ++j) {
            Timer& t = *e.timers[j];
            if (!t.dead) t.run(*this, e, dt);
        }
        removeEntryIfEmpty(&e);
    }

    updating_ = false;
    if (!joining_.empty()) joinUpdates();
    compact();
}

}  // namespace engine
