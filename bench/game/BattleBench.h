#pragma once

#include <benchmark/benchmark.h>

#include <functional>

// Battles played for a while of game time, for the benchmarks of what fills a battle: each
// iteration enters a fresh battle, sets it up untimed and plays its frames in fixed 1/60 s
// steps, with nothing drawn (argument 0) or drawn by the software backend (argument 1).
namespace battlebench {

constexpr float kFrame = 1.f / 60.f;
// The drawing argument that draws with the software backend without its target surface: every
// particle through SDL's own copies and triangles, the way before particles went on the surface.
constexpr int kThroughSdlAlone = 2;

struct BattleRun {
    int level = 1;
    int role = 1;
    int frames = 0;
    // The benchmark argument that asks for drawing (non-zero: the software backend draws), or -1
    // for a benchmark whose arguments mean something else and that never draws.
    int drawArgument = 0;
    // Untimed, once the battle has run its first frame.
    std::function<void()> setUp;
    // Timed, before every frame.
    std::function<void()> everyFrame;
    // Timed, every 60 frames: keep it cheap.
    std::function<void()> everySecond;
    // The benchmark's own counters, from the last battle before it ends.
    std::function<void(benchmark::State&)> report;
};

void playBattle(benchmark::State& state, const BattleRun& run);
// The same with the backend given rather than read from the first argument.
void playBattle(benchmark::State& state, const BattleRun& run, bool software);

}  // namespace battlebench
