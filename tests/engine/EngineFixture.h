#pragma once

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"

// Gives each test a running empty scene and a clean engine, stepped in fixed 1/60 s frames.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        director()->reset();
        director()->setFixedStep(true);
        director()->setAnimationInterval(1.0 / 60.0);
        scene_ = engine::Scene::create();
        director()->runWithScene(scene_);
        step(1);  // the swap happens at the start of a frame
    }
    void TearDown() override { director()->reset(); }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static engine::Scheduler* scheduler() { return director()->getScheduler(); }
    engine::Scene* scene() const { return scene_; }

    static void step(int frames) {
        for (int i = 0; i < frames; ++i) director()->mainLoop(kFrame);
    }
    static void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60.f + 0.5f)); }

private:
    engine::Scene* scene_ = nullptr;
};
