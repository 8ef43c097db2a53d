/*
 * Plays music and effects according to two flags in memory, which the setters keep equal to the
 * stored settings. The flags start as false while the settings default to true, so nothing sounds
 * until the setters have been called.
 */
#include "game/app/NewAudio.h"

#include "engine/platform/UserDefault.h"
#include "game/app/SoundFiles.h"
#include "game/persistence/SettingsKeys.h"

using engine::AudioPlayer;
using engine::UserDefault;

std::unique_ptr<NewAudio>& NewAudio::instance() {
    static std::unique_ptr<NewAudio> audio;
    return audio;
}

NewAudio* NewAudio::getInstance() {
    if (!instance()) instance().reset(new NewAudio());
    return instance().get();
}

void NewAudio::destroyInstance() {
    instance().reset();
}

bool NewAudio::getMusicState() const {
    return UserDefault::getInstance()->getBoolForKey(settings::kMusicState, true);
}

bool NewAudio::getSoundEffState() const {
    return UserDefault::getInstance()->getBoolForKey(settings::kSoundEffState, true);
}

void NewAudio::setMusicState(bool on) {
    UserDefault::getInstance()->setBoolForKey(settings::kMusicState, on);
    musicOn_ = on;
    // With no track remembered, only the flag and the setting change.
    if (currentTrack_.empty()) return;
    if (on) {
        AudioPlayer::getInstance()->playMusic(currentTrack_, true);
    } else {
        AudioPlayer::getInstance()->stopMusic();
    }
}

void NewAudio::setSoundEffState(bool on) {
    soundOn_ = on;
    if (!on) effectHandles_.clear();
    UserDefault::getInstance()->setBoolForKey(settings::kSoundEffState, on);
}

void NewAudio::playBgMusicForce(const std::string& file) {
    // A track refused while music is off is not remembered, so switching music on brings back the
    // earlier one.
    if (!musicOn_ || file == currentTrack_) return;
    AudioPlayer::getInstance()->playMusic(file, true);
    currentTrack_ = file;
}

void NewAudio::playEffect(const std::string& file, float, unsigned) {
    if (!soundOn_) return;
    AudioPlayer* player = AudioPlayer::getInstance();
    // A role voice silences every effect with a kept handle, including an earlier voice.
    if (sounds::isRoleVoice(file)) {
        for (const auto& [name, handle] : effectHandles_) player->stopEffect(handle);
    }
    // One handle per file: playing a file again replaces its handle, so only the latest play can
    // be stopped.
    effectHandles_[file] = player->playEffect(file, 1.f, 0.f, 1.f);
}

void NewAudio::preloadAllFile() {
    for (const std::string& file : sounds::preloadedEffects())
        AudioPlayer::getInstance()->preloadEffect(file);
}
