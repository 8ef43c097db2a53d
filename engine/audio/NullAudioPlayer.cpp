/*
 * Plays nothing: each request is appended to a log, and a little state is updated so that queries
 * about music, effects and pausing can be answered. One mutex guards the log and the state
 * together, since preloading may come from a loading thread while the main thread makes its own
 * requests.
 */
#include "engine/audio/NullAudioPlayer.h"

namespace engine {

using Kind = AudioRequest::Kind;

NullAudioPlayer* NullAudioPlayer::install() {
    // The downcast holds because setInstance returns the very player it was given.
    return static_cast<NullAudioPlayer*>(AudioPlayer::setInstance(std::make_unique<NullAudioPlayer>()));
}

// Call with mutex_ already held; it is not recursive, so locking again here would deadlock.
void NullAudioPlayer::record(AudioRequest request) {
    requests_.push_back(std::move(request));
}

void NullAudioPlayer::playMusic(const std::string& file, bool loop) {
    std::lock_guard<std::mutex> lock(mutex_);
    AudioRequest r(Kind::PlayMusic, file);
    r.loop = loop;
    record(r);
    music_ = file;
    musicPlaying_ = true;
}

void NullAudioPlayer::stopMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Logged with the last music file even when nothing is playing. The name is kept afterwards,
    // which is why currentMusic checks the flag first.
    record(AudioRequest(Kind::StopMusic, music_));
    musicPlaying_ = false;
}

bool NullAudioPlayer::isMusicPlaying() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return musicPlaying_;
}

AudioHandle NullAudioPlayer::playEffect(const std::string& file, float pitch, float pan, float gain) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Handles count up from 1, so none equals kNoAudio until the counter wraps.
    AudioRequest r(Kind::PlayEffect, file, nextHandle_++);
    r.pitch = pitch;
    r.pan = pan;
    r.gain = gain;
    record(r);
    playing_.insert(r.handle);
    return r.handle;
}

void NullAudioPlayer::stopEffect(AudioHandle handle) {
    std::lock_guard<std::mutex> lock(mutex_);
    record(AudioRequest(Kind::StopEffect, "", handle));
    // Erasing an unknown or already stopped handle changes nothing, though the request is still
    // logged.
    playing_.erase(handle);
}

void NullAudioPlayer::stopAllEffects() {
    std::lock_guard<std::mutex> lock(mutex_);
    record(AudioRequest(Kind::StopAllEffects));
    playing_.clear();
}

bool NullAudioPlayer::isEffectPlaying(AudioHandle handle) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return playing_.count(handle) != 0;
}

bool NullAudioPlayer::preloadEffect(const std::string& file) {
    std::lock_guard<std::mutex> lock(mutex_);
    record(AudioRequest(Kind::PreloadEffect, file));
    return true;
}

void NullAudioPlayer::unloadEffect(const std::string& file) {
    std::lock_guard<std::mutex> lock(mutex_);
    record(AudioRequest(Kind::UnloadEffect, file));
}

void NullAudioPlayer::pauseAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    record(AudioRequest(Kind::PauseAll));
    // Only the flag changes: music and effects still count as playing while paused.
    paused_ = true;
}

void NullAudioPlayer::resumeAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    record(AudioRequest(Kind::ResumeAll));
    paused_ = false;
}

void NullAudioPlayer::stopAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    record(AudioRequest(Kind::StopAll));
    playing_.clear();
    musicPlaying_ = false;
    // Stopping also ends a pause, so isPaused is false afterwards without a resumeAll.
    paused_ = false;
}

std::vector<AudioRequest> NullAudioPlayer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Returns a copy, which the caller can read without the lock while new requests arrive.
    return requests_;
}

void NullAudioPlayer::clearRequests() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Forgets the log only; playing sounds, the pause flag and the handle counter carry on.
    requests_.clear();
}

std::vector<std::string> NullAudioPlayer::filesOf(AudioRequest::Kind kind) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> files;
    for (const AudioRequest& r : requests_)
        if (r.kind == kind) files.push_back(r.file);
    return files;
}

std::string NullAudioPlayer::currentMusic() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return musicPlaying_ ? music_ : std::string();
}

bool NullAudioPlayer::isPaused() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return paused_;
}

}  // namespace engine
