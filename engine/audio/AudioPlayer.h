#pragma once

#include <memory>
#include <string>

namespace engine {

// Identifies one play of an effect. Handles are never reused; kNoAudio is no sound at all.
using AudioHandle = unsigned;
constexpr AudioHandle kNoAudio = 0;

// The game's music and sound effects. One process-wide player: a NullAudioPlayer (silent, keeps a
// record of every request) until a backend installs itself at start-up. Everything runs on the
// main thread except preloadEffect, which a loading worker may call.
class AudioPlayer {
public:
    static AudioPlayer* getInstance();
    // Replaces the player (backends at start-up, tests); returns the one now installed.
    static AudioPlayer* setInstance(std::unique_ptr<AudioPlayer> player);

    virtual ~AudioPlayer() = default;

    // One background track at a time. Stopping keeps its data loaded, so that starting it again
    // is instant. A file that cannot be played stays silent (one log line).
    virtual void playMusic(const std::string& file, bool loop = true) = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;

    // Plays an effect once. Pitch 1 is the recorded speed (0.5 an octave down), pan runs from -1
    // (left) to 1 (right), gain from 0 to 1. Returns kNoAudio when the file cannot be played.
    virtual AudioHandle playEffect(const std::string& file, float pitch = 1.f, float pan = 0.f,
                                   float gain = 1.f) = 0;
    // Stopping a handle that has already finished (or kNoAudio) does nothing.
    virtual void stopEffect(AudioHandle handle) = 0;
    virtual void stopAllEffects() = 0;
    virtual bool isEffectPlaying(AudioHandle handle) const = 0;
    // Decodes an effect ahead of its first play. Safe from any thread.
    virtual bool preloadEffect(const std::string& file) = 0;
    // Stops its plays and frees its data.
    virtual void unloadEffect(const std::string& file) = 0;

    // The app going to the background and coming back: resumeAll resumes exactly what pauseAll
    // paused.
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    // Stops the music and every effect; loaded data stays.
    virtual void stopAll() = 0;
};

}  // namespace engine
