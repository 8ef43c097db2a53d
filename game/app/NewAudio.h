#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioPlayer.h"

// All music and sound effects of the game. It keeps the two on / off settings, remembers the
// background track so that a screen change does not restart it, and the play handle of each
// effect so that a role voice can cut off what still sounds. Main thread only, except
// preloadAllFile, which the loading worker runs.
class NewAudio {
public:
    static NewAudio* getInstance();
    // Forgets the flags, the track and the handles (tests start again from a new launch).
    static void destroyInstance();

    // The stored settings (true on a fresh installation), not the flags in memory.
    bool getMusicState() const;
    bool getSoundEffState() const;

    // Switching music on restarts the remembered track from its beginning; off stops it.
    void setMusicState(bool on);
    // Switching sound off forgets every effect handle; effects already sounding play out.
    void setSoundEffState(bool on);

    // Starts the track, looping, unless music is off or it is already the current track.
    void playBgMusicForce(const std::string& file);
    // Plays an effect once. The two numbers are accepted for the callers' sake and change nothing.
    void playEffect(const std::string& file, float = 0.f, unsigned = 0);
    void preloadAllFile();

private:
    NewAudio() = default;
    static std::unique_ptr<NewAudio>& instance();

    bool musicOn_ = false;
    bool soundOn_ = false;
    std::string currentTrack_;
    std::map<std::string, engine::AudioHandle> effectHandles_;
};
