/*
 * Drives NewAudio and reads back what reached the fixture's audio player as a list of requests.
 * The tests cover the stored switches, the music that survives a switch off and on, the effects a
 * role voice cuts off, and the preload list. Order matters in them: a request's place in the list
 * tells which call made it, so handles are read before the next call adds more.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/FileUtils.h"
#include "game/app/NewAudio.h"
#include "game/app/SoundFiles.h"
#include "tests/game/support/GameFixture.h"

using engine::AudioRequest;

class NewAudioTest : public GameFixture {
protected:
    // Asks for the instance on each call, so a test may destroy the singleton and go on without
    // holding a dead pointer.
    NewAudio* audio() { return NewAudio::getInstance(); }
    std::vector<std::string> played(AudioRequest::Kind kind) const { return audio_->filesOf(kind); }
    // Counts over the whole test, since the request list is not cleared between steps; the
    // comparison adds 1 for a stop and 0 for anything else.
    int stops() const {
        int n = 0;
        for (const AudioRequest& r : audio_->requests()) n += r.kind == AudioRequest::Kind::StopEffect;
        return n;
    }
};

TEST_F(NewAudioTest, TheStoredSwitchesReadTrueOnAFreshInstallationAndFollowTheSetters) {
    EXPECT_TRUE(audio()->getMusicState());
    EXPECT_TRUE(audio()->getSoundEffState());
    audio()->setMusicState(false);
    audio()->setSoundEffState(false);
    // Both singletons are dropped, so the two false values read next have to come from storage and
    // not from members left in memory.
    NewAudio::destroyInstance();
    engine::UserDefault::destroyInstance();
    EXPECT_FALSE(audio()->getMusicState());
    EXPECT_FALSE(audio()->getSoundEffState());
}

// Two calls with the same file give one PlayMusic request: the track goes on instead of starting
// over.
TEST_F(NewAudioTest, AMenuEnteredTwiceKeepsItsMusicGoing) {
    audio()->setMusicState(true);
    audio()->playBgMusicForce("Music/Music_Bg.ogg");
    audio()->playBgMusicForce("Music/Music_Bg.ogg");
    EXPECT_EQ(played(AudioRequest::Kind::PlayMusic), std::vector<std::string>{"Music/Music_Bg.ogg"});
    EXPECT_TRUE(audio_->requests().back().loop);
}

TEST_F(NewAudioTest, MusicOffForgetsNewTracksAndMusicOnRestartsTheLastOneStartedWhileOn) {
    audio()->playBgMusicForce("Music/Music_Bg.ogg");  // before the splash switched music on
    EXPECT_TRUE(played(AudioRequest::Kind::PlayMusic).empty());

    audio()->setMusicState(true);
    audio()->playBgMusicForce("Music/Music_Bg.ogg");
    audio()->setMusicState(false);
    EXPECT_EQ(audio_->currentMusic(), "");
    audio()->playBgMusicForce("Music/Music_Bg_Play.ogg");
    // Switching on starts a track by itself. Music_Bg is restarted, not Music_Bg_Play, because the
    // latter was asked for while music was off; hence the expected list holds Music_Bg twice.
    audio()->setMusicState(true);
    EXPECT_EQ(played(AudioRequest::Kind::PlayMusic),
              (std::vector<std::string>{"Music/Music_Bg.ogg", "Music/Music_Bg.ogg"}));
    EXPECT_EQ(audio_->currentMusic(), "Music/Music_Bg.ogg");
}

// A role voice cuts off every effect still remembered; other effects cut off nothing.
TEST_F(NewAudioTest, OnlyARoleVoiceStopsTheEffectsStillSounding) {
    audio()->setSoundEffState(true);
    audio()->playEffect("Music/Music_getDrops.ogg", 0.05f, 5);
    audio()->playEffect("Music/Music_getGolds.ogg");
    audio()->playEffect("Music/Music_getGolds.ogg");
    EXPECT_EQ(stops(), 0);
    // Taken before the voice plays, because the voice then becomes the last request. The second
    // coin has replaced the first under the same file name, so this is the one handle remembered
    // for coins.
    const engine::AudioHandle lastCoin = audio_->requests().back().handle;
    const engine::AudioHandle drop = audio_->requests().front().handle;
    audio()->playEffect("Music/Role2_Option.ogg");
    // One stop per file remembered: the power-up and the latest coin.
    EXPECT_EQ(stops(), 2);
    EXPECT_FALSE(audio_->isEffectPlaying(drop));
    EXPECT_FALSE(audio_->isEffectPlaying(lastCoin));
    // The voice being last shows that the stops were sent before it. It was played without extra
    // arguments, so these are the defaults: pitch 1, pan 0, gain 1.
    const AudioRequest voice = audio_->requests().back();
    EXPECT_EQ(voice.file, "Music/Role2_Option.ogg");
    EXPECT_FLOAT_EQ(voice.pitch, 1.f);
    EXPECT_FLOAT_EQ(voice.pan, 0.f);
    EXPECT_FLOAT_EQ(voice.gain, 1.f);
}

TEST_F(NewAudioTest, WithSoundOffNothingPlaysAndNothingIsRemembered) {
    audio()->setSoundEffState(true);
    audio()->playEffect("Music/Music_getDrops.ogg");
    // Switching sound off drops the remembered handles without sending a stop; the final count of
    // 0 covers this step too.
    audio()->setSoundEffState(false);
    audio()->playEffect("Music/Music_getGolds.ogg");
    EXPECT_EQ(played(AudioRequest::Kind::PlayEffect), std::vector<std::string>{"Music/Music_getDrops.ogg"});
    // The handles were forgotten: the voice finds nothing to stop, and the power-up plays out.
    audio()->setSoundEffState(true);
    audio()->playEffect("Music/Role1_Unlock.ogg");
    EXPECT_EQ(stops(), 0);
}

TEST_F(NewAudioTest, PreloadsEveryEffectInOrderButNotTheMusicAndEveryFileExists) {
    audio()->preloadAllFile();
    const std::vector<std::string> preloaded = played(AudioRequest::Kind::PreloadEffect);
    // Equality with the shared list proves the order, but both sides would change together if an
    // entry were lost. The size and the two ends pin the list itself.
    EXPECT_EQ(preloaded, sounds::preloadedEffects());
    EXPECT_EQ(preloaded.size(), 49u);
    EXPECT_EQ(preloaded.front(), "Music/Music_BossIn.ogg");
    EXPECT_EQ(preloaded.back(), "Music/Music_buyCard.ogg");
    // Music is kept out of the effect preload, yet its files still have to be there for
    // playBgMusicForce.
    for (const char* music : {"Music/Music_Bg.ogg", "Music/Music_Bg_Play.ogg"}) {
        EXPECT_EQ(std::count(preloaded.begin(), preloaded.end(), music), 0);
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(music));
    }
    for (const std::string& file : preloaded)
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(file)) << file;
}
