#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/platform/FileUtils.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Plays through SDL2_mixer: music streamed from memory, effects decoded whole into chunks.
// Effects are played on channels picked here (so that pan and gain are set before the first
// sample); when every channel is busy the oldest play gives way. No channel-finished callback
// is installed: freeing a chunk from it makes SDL2_mixer 2.6.2 loop forever.
class SdlAudioPlayer : public AudioPlayer {
public:
    // Opens the default audio device; null (and a log line) when there is none.
    static std::unique_ptr<SdlAudioPlayer> create(int channels = 32);
    ~SdlAudioPlayer() override;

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

private:
    struct Track {
        Bytes data;  // the stream reads from here for as long as the track is loaded
        Mix_Music* music = nullptr;
    };

    SdlAudioPlayer() = default;
    // The decoded effect, loading it now if needed; null when it cannot be played.
    Mix_Chunk* chunkFor(const std::string& file);
    Mix_Chunk* pitchedChunkFor(const std::string& file, Mix_Chunk* original, float pitch);
    Mix_Chunk* decode(const std::string& file);
    Track* trackFor(const std::string& file);
    int channelOf(AudioHandle handle) const;
    int freeChannel();
    void haltChannelsPlaying(const Mix_Chunk* chunk);
    // Logs once per file.
    void reportUnplayable(const std::string& file, const std::string& why);

    // Guards the effect tables, which a preloading worker fills.
    mutable std::mutex mutex_;
    // SDL sets up its sample converters lazily and not thread-safely: one decode at a time, so a
    // worker's preload and a play on the main thread never meet there.
    std::mutex decodeMutex_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::pair<std::string, int>, Mix_Chunk*> pitched_;  // pitch in hundredths
    std::set<std::string> unplayable_;

    std::map<std::string, Track> tracks_;
    std::vector<AudioHandle> channelHandles_;  // the play on each channel
    AudioHandle nextHandle_ = 1;
    std::vector<int> pausedChannels_;
    bool musicPausedByUs_ = false;
    bool paused_ = false;
};

}  // namespace engine
