#pragma once

#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

using SchedulerFunc = std::function<void(float)>;
// A per-frame update as a plain function and the object it runs on: the frame calls it directly,
// with no closure in between.
using UpdateFunc = void (*)(void* context, float dt);
constexpr unsigned kRepeatForever = UINT_MAX - 1;
// Priority of the engine's own per-frame work (the action manager); it runs first.
constexpr int kPrioritySystem = INT_MIN;

// Timers and per-frame updates, keyed by an opaque target pointer. Targets are visited in the
// order they were first scheduled, never in pointer order, so that runs are reproducible.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    // Per-frame update: fn(context, dt) every frame. Lower priorities run first; equal ones in
    // order of scheduling. A target has one update; a new one replaces it.
    void scheduleUpdate(void* target, int priority, bool paused, UpdateFunc fn, void* context);
    // The same with a closure, for callers that need one.
    void scheduleUpdate(void* target, int priority, bool paused, SchedulerFunc fn);
    // The same calling target->update(dt).
    template <typename T>
    void scheduleUpdate(T* target, int priority, bool paused) {
        scheduleUpdate(
            target, priority, paused, [](void* t, float dt) { static_cast<T*>(t)->update(dt); }, target);
    }
    void unscheduleUpdate(void* target);

    // A timer: after `delay` (or after `interval` when delay is 0) fn runs, then every `interval`
    // seconds, 1 + repeat times in all (kRepeatForever: until unscheduled). Interval 0 means
    // every frame. A key already scheduled for the target is replaced. If the target already has
    // scheduled work, the new timer takes the target's current paused state.
    void schedule(SchedulerFunc fn, void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(SchedulerFunc fn, void* target, float interval, bool paused, const std::string& key) {
        schedule(std::move(fn), target, interval, kRepeatForever, 0.f, paused, key);
    }
    void scheduleOnce(SchedulerFunc fn, void* target, float delay, const std::string& key) {
        schedule(std::move(fn), target, 0.f, 0, delay, false, key);
    }
    void unschedule(const std::string& key, void* target);
    void unscheduleAllForTarget(void* target);
    // Timers only; a per-frame update stays.
    void unscheduleAllTimersForTarget(void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;
    bool hasUpdate(const void* target) const;

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;
    // Pauses every target that is not paused yet and returns exactly those, in scheduling order.
    std::vector<void*> pauseAllTargets();
    void resumeTargets(const std::vector<void*>& targets);

    // Every dt handed to updates and timers is multiplied by this.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // Queues fn to run on the main thread at the start of the next update. Thread safe.
    void performFunctionInMainThread(std::function<void()> fn);

    void update(float dt);

private:
    struct Timer;
    struct UpdateEntry;
    struct TargetEntry;

    TargetEntry* findEntry(const void* target) const;
    TargetEntry* findOrCreateEntry(void* target, bool paused);
    void setPaused(TargetEntry* entry, bool paused);
    void killUpdate(TargetEntry* entry);
    void killTimer(TargetEntry* entry, Timer* timer);
    void markTimed(TargetEntry* entry);
    void removeEntryIfEmpty(TargetEntry* entry);
    void compact();
    void addUpdate(void* target, int priority, bool paused, UpdateEntry update);
    void joinUpdates();
    UpdateEntry& updateOf(const TargetEntry* entry);
    void renumberUpdatesFrom(std::size_t first);
    void runPendingFunctions();

    // In the order first scheduled.
    std::vector<std::unique_ptr<TargetEntry>> entries_;
    std::uint64_t nextOrder_ = 0;
    // The entries holding timers, in the same order, so that the timer pass skips the others.
    std::vector<TargetEntry*> timed_;
    std::size_t timedCursor_ = 0;  // the timer pass's place in timed_
    std::unordered_map<const void*, TargetEntry*> index_;
    // In running order, by value so that the update pass reads one contiguous list. Updates
    // scheduled during the pass wait in `joining_` and are sorted in when it ends. A target finds
    // its update by index, renumbered whenever entries move.
    std::vector<UpdateEntry> updates_;
    std::vector<UpdateEntry> joining_;
    float timeScale_ = 1.f;
    bool updating_ = false;
    bool needsCompact_ = false;

    std::mutex pendingMutex_;
    std::vector<std::function<void()>> pending_;
    std::atomic<bool> anyPending_{false};  // spares the lock on the frames with nothing queued
};

}  // namespace engine
