/*
 * Plays generated sounds through SdlAudioPlayer and checks which handles still read as playing
 * after stops, pauses, unloads and a shortage of channels. The fixture writes a 0.3 s tone, a 5 s
 * tone and an undecodable file, then opens a player with four channels. The long tone serves where
 * a sound must not end by itself, the short one where its end is awaited. Logged warnings live
 * outside the fixture, so each setup clears them before a test counts them.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "engine/backend/sdl/SdlAudioPlayer.h"
#include "tests/engine/support/MediaTestSupport.h"

namespace {

// A mono 16-bit WAV of a tone; the mixer decodes it the way it decodes the game's Ogg files.
std::string toneWav(float seconds, int rate = 22050) {
    // The fraction of a sample is cut off: 0.3 s at 22050 Hz gives 6615 samples, hence 13230 data
    // bytes.
    const std::uint32_t samples = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = samples * 2;
    std::string out;
    // WAV fields are little-endian; shifting the bytes out one by one gives that order on any
    // host.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto u16 = [&](std::uint16_t v) {
        out += static_cast<char>(v & 0xff);
        out += static_cast<char>(v >> 8);
    };
    out += "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes of "WAVE", 24 of the format chunk
    // and 8 of the data header make 36.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(dataBytes);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.06))));
    return out;
}

class SdlAudioPlayerTest : public ::testing::Test {
protected:
    // The driver variable must be set before create() opens the device. A skip here keeps the test
    // body from running, but TearDown still runs, with a null player.
    void SetUp() override {
        // The dummy device consumes sound in real time without any hardware.
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::clearLoggedWarnings();
        engine::setLogQuiet(true);
        res.write("Music/short.wav", toneWav(0.3f));
        res.write("Music/long.wav", toneWav(5.f));
        res.write("Music/broken.ogg", "OggS but not really a sound");
        player = engine::SdlAudioPlayer::create(4);
        if (!player) GTEST_SKIP() << "no audio device";
    }
    void TearDown() override {
        player.reset();
        engine::setLogQuiet(false);
    }
    // Polls every 10 ms for at most about 2 s and returns silently on a timeout, so callers must
    // check the condition again themselves.
    static void waitFor(bool (*done)(engine::SdlAudioPlayer*, engine::AudioHandle), engine::SdlAudioPlayer* p,
                        engine::AudioHandle h) {
        for (int i = 0; i < 200 && !done(p, h); ++i) SDL_Delay(10);
    }

    // Declared before the player, so the files outlive it even without TearDown.
    mediatest::TempResources res;
    std::unique_ptr<engine::SdlAudioPlayer> player;
};

TEST_F(SdlAudioPlayerTest, AnEffectPlaysOnceAndEnds) {
    engine::AudioHandle h = player->playEffect("Music/short.wav");
    ASSERT_NE(h, engine::kNoAudio);
    EXPECT_TRUE(player->isEffectPlaying(h));
    waitFor([](engine::SdlAudioPlayer* p, engine::AudioHandle x) { return !p->isEffectPlaying(x); },
            player.get(), h);
    EXPECT_FALSE(player->isEffectPlaying(h));
}

TEST_F(SdlAudioPlayerTest, StopsOneHandleAndLeavesTheOthers) {
    engine::AudioHandle a = player->playEffect("Music/long.wav");
    engine::AudioHandle b = player->playEffect("Music/long.wav", 1.f, 0.5f, 0.5f);
    // Both handles play the same file, so this shows that a stop goes by handle and not by path.
    player->stopEffect(a);
    EXPECT_FALSE(player->isEffectPlaying(a));
    EXPECT_TRUE(player->isEffectPlaying(b));
    player->stopEffect(a);  // already stopped: nothing happens
    player->stopEffect(engine::kNoAudio);
    EXPECT_TRUE(player->isEffectPlaying(b));
    player->stopAllEffects();
    EXPECT_FALSE(player->isEffectPlaying(b));
}

TEST_F(SdlAudioPlayerTest, WhenEveryChannelIsBusyTheOldestPlayGivesWay) {
    std::vector<engine::AudioHandle> h;
    // The fifth play takes the channel of h[0]. That channel is busy again, yet the old handle
    // must not report the new sound as its own.
    for (int i = 0; i < 5; ++i) h.push_back(player->playEffect("Music/long.wav"));
    EXPECT_FALSE(player->isEffectPlaying(h[0]));
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(player->isEffectPlaying(h[i])) << i;
}

TEST_F(SdlAudioPlayerTest, AHigherPitchEndsSooner) {
    engine::AudioHandle normal = player->playEffect("Music/short.wav");
    engine::AudioHandle fast = player->playEffect("Music/short.wav", 3.f);
    // At pitch 3 the 0.3 s tone lasts about 0.1 s, which leaves some 0.2 s to see the normal one
    // still playing.
    waitFor([](engine::SdlAudioPlayer* p, engine::AudioHandle x) { return !p->isEffectPlaying(x); },
            player.get(), fast);
    EXPECT_FALSE(player->isEffectPlaying(fast));
    EXPECT_TRUE(player->isEffectPlaying(normal));
}

TEST_F(SdlAudioPlayerTest, MissingAndUndecodableFilesPlaySilentlyWithOneLogLineEach) {
    EXPECT_EQ(player->playEffect("Music/none.ogg"), engine::kNoAudio);
    EXPECT_EQ(player->playEffect("Music/none.ogg"), engine::kNoAudio);
    EXPECT_FALSE(player->preloadEffect("Music/broken.ogg"));
    EXPECT_EQ(player->playEffect("Music/broken.ogg"), engine::kNoAudio);
    player->playMusic("Music/none.ogg");
    EXPECT_FALSE(player->isMusicPlaying());
    // Five failed requests name only two files, and each file is reported once, whether asked for
    // as effect, preload or music.
    EXPECT_EQ(engine::loggedWarnings().size(), 2u);
}

TEST_F(SdlAudioPlayerTest, MusicStopsAndRestartsFromItsLoadedData) {
    player->playMusic("Music/long.wav");
    EXPECT_TRUE(player->isMusicPlaying());
    player->stopMusic();
    EXPECT_FALSE(player->isMusicPlaying());
    player->playMusic("Music/long.wav");
    EXPECT_TRUE(player->isMusicPlaying());
}

TEST_F(SdlAudioPlayerTest, ResumeAllResumesOnlyWhatPauseAllPaused) {
    player->playMusic("Music/long.wav");
    engine::AudioHandle e = player->playEffect("Music/long.wav");
    player->pauseAll();
    // A second pause must not make the player forget what the first one paused; a single resume
    // still brings everything back.
    player->pauseAll();
    // Something started while paused waits for the resume too.
    engine::AudioHandle late = player->playEffect("Music/long.wav");
    SDL_Delay(50);
    player->resumeAll();
    EXPECT_TRUE(player->isMusicPlaying());
    EXPECT_TRUE(player->isEffectPlaying(e));
    EXPECT_TRUE(player->isEffectPlaying(late));
    player->stopAll();
    EXPECT_FALSE(player->isMusicPlaying());
    EXPECT_FALSE(player->isEffectPlaying(e));
}

TEST_F(SdlAudioPlayerTest, UnloadingAPlayingEffectStopsIt) {
    engine::AudioHandle h = player->playEffect("Music/long.wav");
    player->unloadEffect("Music/long.wav");
    EXPECT_FALSE(player->isEffectPlaying(h));
    EXPECT_NE(player->playEffect("Music/long.wav"), engine::kNoAudio);  // loads again on demand
}

TEST_F(SdlAudioPlayerTest, PreloadOnAWorkerWhileTheMainThreadPlays) {
    for (int i = 0; i < 8; ++i) res.write("Music/p" + std::to_string(i) + ".wav", toneWav(0.05f));
    // Both threads go through the files in the same order, so they may want the same one at the
    // same moment. All files are written before the worker starts, and the join comes before the
    // warnings are read and the player is destroyed.
    std::thread worker([this] {
        for (int i = 0; i < 8; ++i)
            EXPECT_TRUE(player->preloadEffect("Music/p" + std::to_string(i) + ".wav"));
    });
    for (int i = 0; i < 8; ++i) player->playEffect("Music/p" + std::to_string(i) + ".wav");
    worker.join();
    EXPECT_TRUE(engine::loggedWarnings().empty());
}

}  // namespace
