// One target entering and one leaving the notification centre while N others stay registered,
// each under two names as a bullet is: the cost must not depend on N.
#include <benchmark/benchmark.h>

#include <deque>

#include "engine/events/NotificationCenter.h"

namespace {

using engine::NotificationCenter;

void BM_NotificationEnterLeave(benchmark::State& state) {
    NotificationCenter* center = NotificationCenter::getInstance();
    const int registered = static_cast<int>(state.range(0));
    // Distinct addresses stand in for the targets; they are never dereferenced.
    std::deque<char> targets(static_cast<std::size_t>(registered) + 1);
    std::deque<const void*> live;
    auto enter = [&](const void* target) {
        center->addObserver(
            target, [](void*) {}, "bossDead");
        center->addObserver(
            target, [](void*) {}, "protectRemove");
        live.push_back(target);
    };
    for (char& target : targets) enter(&target);
    for (auto _ : state) {
        const void* oldest = live.front();
        live.pop_front();
        center->removeAllObservers(oldest);
        enter(oldest);
    }
    for (const void* target : live) center->removeAllObservers(target);
}
BENCHMARK(BM_NotificationEnterLeave)->Arg(10)->Arg(10000);

}  // namespace
