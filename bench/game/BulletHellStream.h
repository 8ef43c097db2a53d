#pragma once

#include <vector>

#include "engine/base/Types.h"

// The bullets of a bullet-hell scene, shared by the battle and the bare Chipmunk benchmarks: N
// bullets falling straight down the 720 x 1280 screen, spread evenly over their way, each living
// kLifeFrames frames from the top until it leaves through the bottom edge, so that N / kLifeFrames
// enter and as many leave every frame. Standing still, they never leave and none enter.
namespace bullethell {

constexpr int kLifeFrames = 130;
constexpr float kFrame = 1.f / 60.f;
constexpr float kLeft = 20.f, kRight = 700.f;
constexpr float kTop = 1270.f;
// The battle's inner screen edge lies 50 px below the screen.
constexpr float kExit = -50.f;
constexpr float kSpeed = (kTop - kExit) / (kLifeFrames * kFrame);

struct Launch {
    engine::Vec2 position;
    engine::Vec2 velocity;
};

class Stream {
public:
    Stream(int bullets, bool falling) : bullets_(bullets), falling_(falling) {}

    // The scene at its steady state: the whole stream on its way.
    std::vector<Launch> initial() {
        std::vector<Launch> all;
        for (int i = 0; i < bullets_; ++i) {
            const float travelled = (kTop - kExit) * static_cast<float>(i) / static_cast<float>(bullets_);
            all.push_back({engine::Vec2(nextX(), kTop - travelled), velocity()});
        }
        return all;
    }
    // Those that enter this frame.
    std::vector<Launch> spawns() {
        std::vector<Launch> entering;
        if (!falling_) return entering;
        due_ += static_cast<double>(bullets_) / kLifeFrames;
        for (; due_ >= 1.0; due_ -= 1.0) entering.push_back({engine::Vec2(nextX(), kTop), velocity()});
        return entering;
    }
    static bool gone(const engine::Vec2& position) { return position.y < kExit; }

private:
    engine::Vec2 velocity() const { return falling_ ? engine::Vec2(0.f, -kSpeed) : engine::Vec2(); }
    // Evenly over the width, in an order that does not line the bullets up in columns.
    float nextX() {
        column_ = (column_ + 0.618034) - static_cast<int>(column_ + 0.618034);
        return kLeft + (kRight - kLeft) * static_cast<float>(column_);
    }

    int bullets_;
    bool falling_;
    double due_ = 0.0;
    double column_ = 0.0;
};

}  // namespace bullethell
