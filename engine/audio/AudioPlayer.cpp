/*
 * Holds the process-wide player behind a mutex, creating a silent one on first use. Replacing it
 * destroys the previous player, so pointers obtained earlier must not be used after setInstance.
 */
#include "engine/audio/AudioPlayer.h"

#include <mutex>

#include "engine/audio/NullAudioPlayer.h"

namespace engine {

namespace {
std::mutex g_playerMutex;
std::unique_ptr<AudioPlayer> g_player;
}  // namespace

AudioPlayer* AudioPlayer::getInstance() {
    std::lock_guard<std::mutex> lock(g_playerMutex);
    if (!g_player) g_player = std::make_unique<NullAudioPlayer>();
    return g_player.get();
}

AudioPlayer* AudioPlayer::setInstance(std::unique_ptr<AudioPlayer> player) {
    std::lock_guard<std::mutex> lock(g_playerMutex);
    g_player = player ? std::move(player) : std::make_unique<NullAudioPlayer>();
    return g_player.get();
}

}  // namespace engine
