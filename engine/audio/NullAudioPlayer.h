#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"

namespace engine {

// One request made of the audio player.
struct AudioRequest {
    enum class Kind {
        PlayMusic,
        StopMusic,
        PlayEffect,
        StopEffect,
        StopAllEffects,
        PreloadEffect,
        UnloadEffect,
        PauseAll,
        ResumeAll,
        StopAll,
    };
    explicit AudioRequest(Kind k, std::string f = "", AudioHandle h = kNoAudio)
        : kind(k), file(std::move(f)), handle(h) {}

    Kind kind;
    std::string file;  // the music or effect file, where the request names one
    AudioHandle handle = kNoAudio;
    float pitch = 1.f;
    float pan = 0.f;
    float gain = 1.f;
    bool loop = false;
};

// The silent player of headless runs. It touches no file and keeps every request, so that tests
// can check which sounds were played and stopped. With no decoding there is no length: an effect
// counts as playing until it is stopped.
class NullAudioPlayer : public AudioPlayer {
public:
    // Installs a fresh recorder as the process's player and returns it.
    static NullAudioPlayer* install();

    void playMusic(const std::string& file, bool loop = true) override;
    void stopMusic() override;
    bool isMusicPlaying() const override;
    AudioHandle playEffect(const std::string& file, float pitch = 1.f, float pan = 0.f,
                           float gain = 1.f) override;
    void stopEffect(AudioHandle handle) override;
    void stopAllEffects() override;
    bool isEffectPlaying(AudioHandle handle) const override;
    bool preloadEffect(const std::string& file) override;
    void unloadEffect(const std::string& file) override;
    void pauseAll() override;
    void resumeAll() override;
    void stopAll() override;

    std::vector<AudioRequest> requests() const;
    void clearRequests();
    // The files of the requests of one kind, in order.
    std::vector<std::string> filesOf(AudioRequest::Kind kind) const;
    // The music file started last while music is playing, else "".
    std::string currentMusic() const;
    bool isPaused() const;

private:
    void record(AudioRequest request);

    mutable std::mutex mutex_;
    std::vector<AudioRequest> requests_;
    std::set<AudioHandle> playing_;
    std::string music_;
    bool musicPlaying_ = false;
    bool paused_ = false;
    AudioHandle nextHandle_ = 1;
};

}  // namespace engine
