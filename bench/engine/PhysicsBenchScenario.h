#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/base/Types.h"

// The bodies both physics benchmarks simulate, so that our engine and bare Chipmunk see the same
// shapes, masks and motion.
namespace bench {

constexpr float kFrame = 1.f / 60.f;
constexpr engine::Size kScreen(720, 1280);

// Masks of a player bullet and of an enemy plane: bullets report contacts with planes, nothing
// pushes anything.
constexpr std::uint32_t kBulletCategory = 0x10, kBulletCollision = 0, kBulletContactTest = 0x10001;
constexpr std::uint32_t kPlaneCategory = 0x10000, kPlaneCollision = 0, kPlaneContactTest = 0x10000110;

constexpr float kBulletRadius = 4.f;
constexpr engine::Size kBulletBox(6, 12);
constexpr engine::Size kPlaneBox(48, 48);
constexpr float kPlaneSway = 30.f;

struct BulletLaunch {
    engine::Vec2 position;
    engine::Vec2 velocity;
    bool circle;
};

struct PlanePlacement {
    engine::Vec2 base;
    float phase;
};

// A small generator of its own, so that both variants draw the same numbers.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : state_(seed) {}
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }
    float between(float lo, float hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t state_;
};

// N bullets crossing N/10 planes on a field whose area grows with N, so that every N has the
// density of 5000 bullets on one screen: only the number of bodies changes.
struct CrossingScenario {
    explicit CrossingScenario(int bullets) {
        float scale = std::sqrt(bullets / 5000.f);
        field = engine::Size(kScreen.width * scale, kScreen.height * scale);
        Lcg rng(12345);
        for (int i = 0; i < bullets; ++i) {
            float angle = rng.between(0.f, 2.f * engine::kPi);
            float speed = rng.between(300.f, 900.f);
            this->bullets.push_back({engine::Vec2(rng.between(0, field.width), rng.between(0, field.height)),
                                     engine::Vec2::forAngle(angle) * speed, i % 2 == 0});
        }
        for (int i = 0; i < bullets / 10; ++i)
            planes.push_back({engine::Vec2(rng.between(0, field.width), rng.between(0, field.height)),
                              rng.between(0.f, 2.f * engine::kPi)});
    }

    // A bullet that left the field comes back on the opposite side.
    bool wrap(engine::Vec2& p) const {
        engine::Vec2 old = p;
        if (p.x < 0) p.x += field.width;
        if (p.x > field.width) p.x -= field.width;
        if (p.y < 0) p.y += field.height;
        if (p.y > field.height) p.y -= field.height;
        return p != old;
    }
    static engine::Vec2 planePosition(const PlanePlacement& plane, float time) {
        return plane.base + engine::Vec2(kPlaneSway * std::sin(time + plane.phase), 0);
    }

    engine::Size field;
    std::vector<BulletLaunch> bullets;
    std::vector<PlanePlacement> planes;
};

// A stream of bullets from the top of the screen, removed when they leave it: 40 a frame keep
// about 5000 alive.
struct ChurnScenario {
    static constexpr int kSpawnsPerFrame = 40;
    static constexpr int kPlanes = 50;
    static constexpr float kMargin = 50.f;

    ChurnScenario() : rng(777) {
        for (int i = 0; i < kPlanes; ++i)
            planes.push_back(
                {engine::Vec2(rng.between(0, kScreen.width), rng.between(200, kScreen.height - 200)),
                 rng.between(0.f, 2.f * engine::kPi)});
    }
    BulletLaunch spawn(int index) {
        return {engine::Vec2(rng.between(0, kScreen.width), kScreen.height + kMargin * 0.5f),
                engine::Vec2(rng.between(-60.f, 60.f), -rng.between(600.f, 700.f)), index % 2 == 0};
    }
    static bool offScreen(const engine::Vec2& p) {
        return p.y < -kMargin || p.x < -kMargin || p.x > kScreen.width + kMargin;
    }

    Lcg rng;
    std::vector<PlanePlacement> planes;
};

// The frame loops, run over a stage: our engine or bare Chipmunk. A stage offers addBullet,
// addPlane (returning a handle), position, moveTo, remove, step and a contacts counter.
template <typename Stage>
void runCrossing(benchmark::State& state, Stage& stage) {
    CrossingScenario scenario(static_cast<int>(state.range(0)));
    std::vector<typename Stage::Handle> bullets, planes;
    for (const BulletLaunch& b : scenario.bullets) bullets.push_back(stage.addBullet(b));
    for (const PlanePlacement& p : scenario.planes) planes.push_back(stage.addPlane(p));
    float time = 0;
    auto frame = [&] {
        time += kFrame;
        for (std::size_t i = 0; i < planes.size(); ++i)
            stage.moveTo(planes[i], CrossingScenario::planePosition(scenario.planes[i], time));
        for (auto bullet : bullets) {
            engine::Vec2 p = stage.position(bullet);
            if (scenario.wrap(p)) stage.moveTo(bullet, p);
        }
        stage.step();
    };
    for (int i = 0; i < 30; ++i) frame();
    stage.contacts = 0;
    for (auto _ : state) frame();
    state.counters["contacts/frame"] =
        benchmark::Counter(static_cast<double>(stage.contacts) / state.iterations());
    state.counters["per_body"] =
        benchmark::Counter(static_cast<double>(bullets.size() + planes.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <typename Stage>
void runChurn(benchmark::State& state, Stage& stage) {
    ChurnScenario scenario;
    std::vector<typename Stage::Handle> planes, bullets, kept;
    for (const PlanePlacement& p : scenario.planes) planes.push_back(stage.addPlane(p));
    int spawned = 0;
    float time = 0;
    auto frame = [&] {
        time += kFrame;
        for (std::size_t i = 0; i < planes.size(); ++i)
            stage.moveTo(planes[i], CrossingScenario::planePosition(scenario.planes[i], time));
        for (int i = 0; i < ChurnScenario::kSpawnsPerFrame; ++i)
            bullets.push_back(stage.addBullet(scenario.spawn(spawned++)));
        kept.clear();
        for (auto bullet : bullets) {
            if (ChurnScenario::offScreen(stage.position(bullet)))
                stage.remove(bullet);
            else
                kept.push_back(bullet);
        }
        bullets.swap(kept);
        stage.step();
    };
    // Until the stream has filled the screen.
    for (int i = 0; i < 150; ++i) frame();
    stage.contacts = 0;
    std::size_t live = 0;
    for (auto _ : state) {
        frame();
        live += bullets.size();
    }
    state.counters["live"] = benchmark::Counter(static_cast<double>(live) / state.iterations());
    state.counters["contacts/frame"] =
        benchmark::Counter(static_cast<double>(stage.contacts) / state.iterations());
}

}  // namespace bench
