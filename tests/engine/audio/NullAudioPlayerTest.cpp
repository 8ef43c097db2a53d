/*
 * Checks the audio player that records what it is asked to do, so other code can be tested by its
 * requests. The fixture installs a player as the shared instance before a test and clears that
 * instance afterwards. Tests make calls, then read them back by position or kind, or ask for the
 * state they led to.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/audio/NullAudioPlayer.h"

namespace {

using engine::AudioRequest;
using Kind = engine::AudioRequest::Kind;

class NullAudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { player = engine::NullAudioPlayer::install(); }
    void TearDown() override { engine::AudioPlayer::setInstance(nullptr); }
    // Set by install; a test that clears the shared instance must not use it afterwards.
    engine::NullAudioPlayer* player = nullptr;
};

TEST_F(NullAudioPlayerTest, IsTheDefaultPlayer) {
    engine::AudioPlayer::setInstance(nullptr);
    EXPECT_NE(dynamic_cast<engine::NullAudioPlayer*>(engine::AudioPlayer::getInstance()), nullptr);
}

TEST_F(NullAudioPlayerTest, RecordsEffectsWithTheirParametersAndStops) {
    engine::AudioHandle a = player->playEffect("Music/a.ogg");
    // Pitch, pan and gain get three different values, so a mix-up in their order would show.
    engine::AudioHandle b = player->playEffect("Music/b.ogg", 0.5f, -1.f, 0.25f);
    EXPECT_NE(a, engine::kNoAudio);
    EXPECT_NE(a, b);
    EXPECT_TRUE(player->isEffectPlaying(a));

    player->stopEffect(a);
    EXPECT_FALSE(player->isEffectPlaying(a));
    EXPECT_TRUE(player->isEffectPlaying(b));
    // A later play never reuses a stopped handle.
    EXPECT_NE(player->playEffect("Music/a.ogg"), a);

    std::vector<AudioRequest> r = player->requests();
    // Two plays, a stop and the play inside the check above; asking whether an effect is playing
    // records nothing.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1].kind, Kind::PlayEffect);
    EXPECT_EQ(r[1].file, "Music/b.ogg");
    EXPECT_EQ(r[1].handle, b);
    EXPECT_FLOAT_EQ(r[1].pitch, 0.5f);
    EXPECT_FLOAT_EQ(r[1].pan, -1.f);
    EXPECT_FLOAT_EQ(r[1].gain, 0.25f);
    EXPECT_EQ(r[2].kind, Kind::StopEffect);
    EXPECT_EQ(r[2].handle, a);
    EXPECT_EQ(player->filesOf(Kind::PlayEffect),
              (std::vector<std::string>{"Music/a.ogg", "Music/b.ogg", "Music/a.ogg"}));
}

TEST_F(NullAudioPlayerTest, MusicAndWholePlayerControls) {
    player->playMusic("Music/Music_Bg.ogg");
    engine::AudioHandle e = player->playEffect("Music/x.ogg");
    EXPECT_EQ(player->currentMusic(), "Music/Music_Bg.ogg");
    // No loop argument was given: music loops by default.
    EXPECT_TRUE(player->requests()[0].loop);

    player->pauseAll();
    EXPECT_TRUE(player->isPaused());
    player->resumeAll();
    EXPECT_FALSE(player->isPaused());

    player->stopMusic();
    EXPECT_FALSE(player->isMusicPlaying());
    EXPECT_EQ(player->currentMusic(), "");
    EXPECT_EQ(player->requests().back().file, "Music/Music_Bg.ogg");  // the stop names what it stopped

    // The effect was still playing after stopMusic, which concerns the music alone.
    player->stopAll();
    EXPECT_FALSE(player->isEffectPlaying(e));
    player->clearRequests();
    EXPECT_TRUE(player->requests().empty());
}

TEST_F(NullAudioPlayerTest, PreloadFromAWorkerThreadIsRecorded) {
    std::thread worker([this] {
        for (int i = 0; i < 100; ++i) player->preloadEffect("Music/p" + std::to_string(i) + ".ogg");
    });
    // Plays from this thread while the worker preloads, so both add to the same record at once.
    for (int i = 0; i < 100; ++i) player->playEffect("Music/main.ogg");
    // The join comes before counting, or the worker's last requests could be missing; a
    // std::thread destroyed unjoined would also end the process.
    worker.join();
    EXPECT_EQ(player->filesOf(Kind::PreloadEffect).size(), 100u);
    EXPECT_EQ(player->filesOf(Kind::PlayEffect).size(), 100u);
}

}  // namespace
