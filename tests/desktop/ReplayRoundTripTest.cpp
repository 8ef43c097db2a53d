#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "ReplayFile.h"
#include "ReplayPlayer.h"
#include "ReplayRecorder.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Director;
using engine::Vec2;

// A scene whose only state is the engine's random generator: every touch that begins draws from
// it, so the check values see each touch delivered.
class ReplayRoundTripTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zuna-replay-test-XXXXXX";
        dir_ = ::mkdtemp(pattern);
        director()->reset();
        director()->setFixedStep(true);
        engine::seedRandom(99);
        engine::Scene* scene = engine::Scene::create();
        director()->runWithScene(scene);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [](engine::Touch*, engine::Event*) {
            engine::randomInt(0, 1000);
            return true;
        };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    }
    void TearDown() override {
        director()->reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    static Director* director() { return Director::getInstance(); }

    // Runs frames as the window does: the frame's input first, then the frame's hook, then the
    // frame. Taps at the given frames.
    template <typename Hook>
    void run(std::uint64_t frames, const std::vector<std::uint64_t>& taps, Hook hook) {
        for (std::uint64_t f = 0; f < frames && !director()->isEndRequested(); ++f) {
            for (std::uint64_t tap : taps) {
                if (tap != f) continue;
                director()->getEventDispatcher()->touchBegan(1, Vec2(100, 100));
                director()->getEventDispatcher()->touchEnded(1, Vec2(100, 100));
            }
            hook(f);
            director()->mainLoop(1.f / 60);
        }
    }

    ReplayFile recordTaps(const std::vector<std::uint64_t>& taps) {
        ReplayFile start;
        start.engineRandom = engine::getRandomState();
        ReplayRecorder recorder(start);
        run(900, taps, [&](std::uint64_t) { recorder.beforeFrame(); });
        const std::string path = dir_ + "/run.replay";
        EXPECT_TRUE(recorder.finish(path));
        engine::Bytes bytes;
        EXPECT_TRUE(engine::FileUtils::readRawFile(path, bytes));
        ReplayFile file;
        std::string error;
        EXPECT_TRUE(ReplayFile::fromText(std::string(bytes.begin(), bytes.end()), file, error)) << error;
        return file;
    }

    // Plays the file from a fresh start; true when every check matched.
    bool replay(const ReplayFile& file) {
        TearDown();
        SetUp();
        engine::setRandomState(file.engineRandom);
        ReplayPlayer player(file);
        framesAtStart_ = director()->getTotalFrames();
        run(file.end.frame, {}, [&](std::uint64_t) { player.beforeFrame(); });
        return player.finish();
    }

    std::string dir_;
    std::uint64_t framesAtStart_ = 0;
};

}  // namespace

// Input that arrives before the hook of a check's frame (as a window delivers it) still comes
// after that check in the file, so the replay, which checks first, agrees.
TEST_F(ReplayRoundTripTest, InputOnACheckFrameReplaysAfterTheCheck) {
    const ReplayFile file = recordTaps({10, 300, 301, 600, 899});
    ASSERT_EQ(file.inputs.size(), 10u);
    ASSERT_EQ(file.checks.size(), 2u);
    EXPECT_EQ(file.checks[0].frame, 300u);
    EXPECT_EQ(file.end.frame, 900u);
    EXPECT_NE(file.checks[0].value, file.checks[1].value);
    EXPECT_TRUE(replay(file));
}

TEST_F(ReplayRoundTripTest, TheFirstDifferingCheckEndsTheReplay) {
    ReplayFile file = recordTaps({10, 400});
    // The tap of frame 400 goes missing: the check at 600 is the first to see it.
    file.inputs.resize(2);
    engine::setLogQuiet(true);
    EXPECT_FALSE(replay(file));
    engine::setLogQuiet(false);
    EXPECT_EQ(director()->getTotalFrames() - framesAtStart_, 601u)
        << "the run stops after the frame of the check";
}

// A recording stops the run at the longest a replay may hold, an hour of frames, and the file it
// writes still reads.
TEST_F(ReplayRoundTripTest, ARecordingEndsTheRunAtAnHour) {
    ReplayFile start;
    start.engineRandom = engine::getRandomState();
    framesAtStart_ = director()->getTotalFrames();
    ReplayRecorder recorder(start);
    engine::setLogQuiet(true);
    run(216000 + 50, {}, [&](std::uint64_t) { recorder.beforeFrame(); });
    engine::setLogQuiet(false);
    EXPECT_EQ(director()->getTotalFrames() - framesAtStart_, 216000u);
    const std::string path = dir_ + "/hour.replay";
    ASSERT_TRUE(recorder.finish(path));
    engine::Bytes bytes;
    ASSERT_TRUE(engine::FileUtils::readRawFile(path, bytes));
    ReplayFile file;
    std::string error;
    EXPECT_TRUE(ReplayFile::fromText(std::string(bytes.begin(), bytes.end()), file, error)) << error;
    EXPECT_EQ(file.end.frame, 216000u);
}
