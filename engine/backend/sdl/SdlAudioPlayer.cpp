/*
 * Plays music and sound effects through SDL2_mixer, with separate tables for music tracks, decoded
 * effects and resampled copies of effects. An effect goes from its file name to a cached chunk,
 * then if need be to a copy at another pitch, then to a channel chosen here, and the handle given
 * back is the number noted against that channel. The effect tables and the set of unplayable files
 * are used under mutex_; the tracks, channel handles and pause state are used without a lock.
 * Chunks and tracks must be halted before they are freed, and freed before the mixer closes.
 */
#include "engine/backend/sdl/SdlAudioPlayer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/Types.h"

namespace engine {

namespace {
constexpr int kSampleRate = 44100;
// The limits also bound the size of a resampled copy: a quarter of the speed makes nearly four
// times as many frames.
constexpr float kMinPitch = 0.25f;
constexpr float kMaxPitch = 4.f;

// A copy of a 16-bit chunk played `pitch` times faster (linear interpolation between samples).
Mix_Chunk* resampled(const Mix_Chunk* source, float pitch, int channels) {
    // A frame is one sample for each channel, and alen counts bytes. Interpolation needs a frame
    // and its successor, so fewer than two frames give null and the caller keeps the original.
    const auto* in = reinterpret_cast<const Sint16*>(source->abuf);
    const std::size_t inFrames = source->alen / (sizeof(Sint16) * channels);
    if (inFrames < 2) return nullptr;
    // The last position read never passes the last input frame: 1001 frames at pitch 2 give 1000 /
    // 2 + 1 = 501 frames, the last one read at position 1000.
    const std::size_t outFrames = static_cast<std::size_t>(static_cast<double>(inFrames - 1) / pitch) + 1;
    const std::size_t bytes = outFrames * channels * sizeof(Sint16);
    // Taken from SDL's allocator because Mix_FreeChunk will release it with SDL's own free.
    auto* out = static_cast<Sint16*>(SDL_malloc(bytes));
    if (!out) return nullptr;
    for (std::size_t f = 0; f < outFrames; ++f) {
        double pos = f * static_cast<double>(pitch);
        // The cap keeps i + 1 inside the input. At position 1000 of 1001 frames i is 999 and t is
        // 1, which yields exactly the last frame.
        std::size_t i = std::min(static_cast<std::size_t>(pos), inFrames - 2);
        double t = std::min(1.0, pos - static_cast<double>(i));
        for (int c = 0; c < channels; ++c) {
            double a = in[i * channels + c], b = in[(i + 1) * channels + c];
            out[f * channels + c] = static_cast<Sint16>(std::lround(a + (b - a) * t));
        }
    }
    // The chunk points at this buffer without copying it, so until the chunk exists the buffer has
    // to be freed by hand.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(out), static_cast<Uint32>(bytes));
    if (!chunk) {
        SDL_free(out);
        return nullptr;
    }
    chunk->allocated = 1;  // Mix_FreeChunk frees the samples too
    return chunk;
}

// A gain of 0.5 becomes 64 of the mixer's 128; gains outside 0 to 1 are clamped first.
int toMixVolume(float gain) {
    return static_cast<int>(std::lround(clampValue(gain, 0.f, 1.f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<SdlAudioPlayer> SdlAudioPlayer::create(int channels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning("audio: no audio subsystem, playing silently: %s", SDL_GetError());
        return nullptr;
    }
    // Without the decoder only a warning is logged, since sounds in other formats can still play.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        logWarning("audio: no Ogg Vorbis decoder: %s", Mix_GetError());
    // No format change allowed: the mixer converts for the device, and effects stay 16-bit stereo.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        // No player exists yet whose destructor could clean up, so the steps above are undone here
        // in reverse order.
        logWarning("audio: cannot open the audio device, playing silently: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioPlayer> player(new SdlAudioPlayer());
    // At least one channel is requested, because freeChannel picks the oldest entry of
    // channelHandles_ when all are busy and needs one to pick.
    int allocated = Mix_AllocateChannels(std::max(1, channels));
    player->channelHandles_.assign(static_cast<std::size_t>(allocated), kNoAudio);
    return player;
}

// The mixer may be reading chunks and tracks until the halts. The bytes in tracks_ go only after
// this body, when the music streaming from them is already freed.
SdlAudioPlayer::~SdlAudioPlayer() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& kv : chunks_) Mix_FreeChunk(kv.second);
    for (auto& kv : pitched_) Mix_FreeChunk(kv.second);
    for (auto& kv : tracks_) Mix_FreeMusic(kv.second.music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Takes mutex_ itself, so a caller must not hold it. The insertion succeeds once per file, which
// limits the log to one line until unloadEffect forgets the name.
void SdlAudioPlayer::reportUnplayable(const std::string& file, const std::string& why) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (unplayable_.insert(file).second) logWarning("sound %s plays silently: %s", file.c_str(), why.c_str());
}

// ---- music ----

SdlAudioPlayer::Track* SdlAudioPlayer::trackFor(const std::string& file) {
    auto it = tracks_.find(file);
    if (it != tracks_.end()) return &it->second;
    {
        // The set is shared with the effects, so a file that failed as an effect is refused as
        // music too.
        std::lock_guard<std::mutex> lock(mutex_);
        if (unplayable_.count(file)) return nullptr;
    }
    FileUtils* fu = FileUtils::getInstance();
    if (!fu->isFileExist(file)) {
        reportUnplayable(file, "file not found");
        return nullptr;
    }
    Track track;
    track.data = fu->getDataFromFile(file);
    // The stream keeps a pointer into track.data. Moving the Track below hands over the same heap
    // buffer, so the pointer stays valid.
    SDL_RWops* rw = SDL_RWFromConstMem(track.data.data(), static_cast<int>(track.data.size()));
    track.music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!track.music) {
        reportUnplayable(file, Mix_GetError());
        return nullptr;
    }
    // The map node keeps the vector (and so the stream's bytes) in place.
    return &tracks_.emplace(file, std::move(track)).first->second;
}

void SdlAudioPlayer::playMusic(const std::string& file, bool loop) {
    Track* track = trackFor(file);
    if (!track) {
        // An unplayable request still ends the previous track, so the wrong music does not carry
        // on.
        Mix_HaltMusic();
        return;
    }
    if (Mix_PlayMusic(track->music, loop ? -1 : 1) != 0)
        logWarning("audio: cannot play %s: %s", file.c_str(), Mix_GetError());
    // Music started during a pause is held at its beginning and marked, so that resumeAll sets it
    // going.
    if (paused_) {
        Mix_PauseMusic();
        musicPausedByUs_ = true;
    }
}

void SdlAudioPlayer::stopMusic() {
    Mix_HaltMusic();
    musicPausedByUs_ = false;
}

bool SdlAudioPlayer::isMusicPlaying() const {
    // Paused music counts as playing here; the mixer looks only at whether a track is active.
    return Mix_PlayingMusic() != 0;
}

// ---- effects ----

Mix_Chunk* SdlAudioPlayer::decode(const std::string& file) {
    FileUtils* fu = FileUtils::getInstance();
    if (!fu->isFileExist(file)) {
        reportUnplayable(file, "file not found");
        return nullptr;
    }
    // A local buffer is enough, unlike for music: the effect is decoded whole before this method
    // returns.
    Bytes data = fu->getDataFromFile(file);
    Mix_Chunk* chunk = nullptr;
    {
        std::lock_guard<std::mutex> lock(decodeMutex_);
        SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
        chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    }
    if (!chunk) reportUnplayable(file, Mix_GetError());
    return chunk;
}

Mix_Chunk* SdlAudioPlayer::chunkFor(const std::string& file) {
    {
        // The lock must end with this block, since decode takes mutex_ again when it reports a
        // failure.
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = chunks_.find(file);
        if (it != chunks_.end()) return it->second;
        if (unplayable_.count(file)) return nullptr;
    }
    // Decoded outside the cache's lock: plays of cached sounds go on while a file decodes.
    Mix_Chunk* chunk = decode(file);
    if (!chunk) return nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    auto inserted = chunks_.emplace(file, chunk);
    if (!inserted.second) {
        Mix_FreeChunk(chunk);  // another thread got there first; this copy never played
        chunk = inserted.first->second;
    }
    return chunk;
}

Mix_Chunk* SdlAudioPlayer::pitchedChunkFor(const std::string& file, Mix_Chunk* original, float pitch) {
    // Rounding to hundredths lets close pitches share one copy: 1.004 gives key 100 and plays the
    // original, while 0.1 is raised to 0.25 and gives key 25.
    pitch = clampValue(pitch, kMinPitch, kMaxPitch);
    const int key = static_cast<int>(std::lround(pitch * 100.f));
    if (key == 100) return original;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = pitched_.find({file, key});
        if (it != pitched_.end()) return it->second;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // Resampling uses the rounded pitch, so the copy matches its key whichever request made it. If
    // no copy can be made, the sound plays at its normal pitch.
    Mix_Chunk* chunk = format == AUDIO_S16SYS ? resampled(original, key / 100.f, channels) : nullptr;
    if (!chunk) return original;
    std::lock_guard<std::mutex> lock(mutex_);
    pitched_[{file, key}] = chunk;
    return chunk;
}

bool SdlAudioPlayer::preloadEffect(const std::string& file) {
    return chunkFor(file) != nullptr;
}

int SdlAudioPlayer::freeChannel() {
    for (std::size_t ch = 0; ch < channelHandles_.size(); ++ch)
        if (!Mix_Playing(static_cast<int>(ch)) && !Mix_Paused(static_cast<int>(ch)))
            return static_cast<int>(ch);
    // Handles grow with every play, so the smallest one on a channel is the oldest play.
    int oldest = static_cast<int>(std::min_element(channelHandles_.begin(), channelHandles_.end()) -
                                  channelHandles_.begin());
    // The old play is cut before playEffect changes the pan and volume, so those changes are not
    // heard on it.
    Mix_HaltChannel(oldest);
    return oldest;
}

AudioHandle SdlAudioPlayer::playEffect(const std::string& file, float pitch, float pan, float gain) {
    Mix_Chunk* chunk = chunkFor(file);
    if (!chunk) return kNoAudio;
    chunk = pitchedChunkFor(file, chunk, pitch);
    const int ch = freeChannel();
    // The side away from the sound is turned down and the near side stays full: pan 0.5 gives left
    // 128 and right 255, pan 0 gives 255 on both.
    pan = clampValue(pan, -1.f, 1.f);
    // Mix_SetPanning(255, 255) removes the effect, so a channel never keeps an older play's pan.
    Mix_SetPanning(ch, static_cast<Uint8>(std::lround(255.f * std::min(1.f, 1.f - pan))),
                   static_cast<Uint8>(std::lround(255.f * std::min(1.f, 1.f + pan))));
    Mix_Volume(ch, toMixVolume(gain));
    if (Mix_PlayChannel(ch, chunk, 0) < 0) {
        logWarning("audio: cannot play %s: %s", file.c_str(), Mix_GetError());
        return kNoAudio;
    }
    // An effect started during a pause waits with the others until resumeAll.
    if (paused_) {
        Mix_Pause(ch);
        pausedChannels_.push_back(ch);
    }
    AudioHandle handle = nextHandle_++;
    // Overwriting the entry retires the older handle: channelOf no longer finds it, so it cannot
    // stop or query this new play.
    channelHandles_[static_cast<std::size_t>(ch)] = handle;
    return handle;
}

int SdlAudioPlayer::channelOf(AudioHandle handle) const {
    // kNoAudio also marks channels whose effect was stopped, so searching for it would match one
    // of them.
    if (handle == kNoAudio) return -1;
    for (std::size_t ch = 0; ch < channelHandles_.size(); ++ch)
        if (channelHandles_[ch] == handle) return static_cast<int>(ch);
    return -1;
}

void SdlAudioPlayer::stopEffect(AudioHandle handle) {
    int ch = channelOf(handle);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channelHandles_[static_cast<std::size_t>(ch)] = kNoAudio;
}

void SdlAudioPlayer::stopAllEffects() {
    Mix_HaltChannel(-1);
    std::fill(channelHandles_.begin(), channelHandles_.end(), kNoAudio);
    // The halted channels are dropped from the list so that resumeAll does not touch them; music
    // and paused_ stay as they are.
    pausedChannels_.clear();
}

bool SdlAudioPlayer::isEffectPlaying(AudioHandle handle) const {
    int ch = channelOf(handle);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void SdlAudioPlayer::haltChannelsPlaying(const Mix_Chunk* chunk) {
    for (std::size_t ch = 0; ch < channelHandles_.size(); ++ch) {
        // The mixer remembers the last chunk of a channel even after it has finished, so the
        // pointer is compared and never followed.
        if (Mix_GetChunk(static_cast<int>(ch)) != chunk) continue;
        Mix_HaltChannel(static_cast<int>(ch));
        channelHandles_[ch] = kNoAudio;
    }
}

void SdlAudioPlayer::unloadEffect(const std::string& file) {
    // The chunk and its pitched copies leave the tables under the lock and are halted and freed
    // after it.
    std::vector<Mix_Chunk*> doomed;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = chunks_.find(file);
        if (it != chunks_.end()) {
            doomed.push_back(it->second);
            chunks_.erase(it);
        }
        for (auto p = pitched_.begin(); p != pitched_.end();) {
            if (p->first.first == file) {
                doomed.push_back(p->second);
                p = pitched_.erase(p);
            } else {
                ++p;
            }
        }
        // Forgetting a failure lets the next request try the file again.
        unplayable_.erase(file);
    }
    for (Mix_Chunk* chunk : doomed) {
        haltChannelsPlaying(chunk);
        Mix_FreeChunk(chunk);
    }
}

// ---- everything ----

void SdlAudioPlayer::pauseAll() {
    // A second pass would clear the list and find every channel already paused, leaving resumeAll
    // nothing to resume.
    if (paused_) return;
    paused_ = true;
    pausedChannels_.clear();
    for (std::size_t ch = 0; ch < channelHandles_.size(); ++ch) {
        int c = static_cast<int>(ch);
        if (Mix_Playing(c) && !Mix_Paused(c)) {
            Mix_Pause(c);
            pausedChannels_.push_back(c);
        }
    }
    // Music that was paused already is left unmarked, so resumeAll will not start it.
    musicPausedByUs_ = Mix_PlayingMusic() && !Mix_PausedMusic();
    if (musicPausedByUs_) Mix_PauseMusic();
}

void SdlAudioPlayer::resumeAll() {
    if (!paused_) return;
    paused_ = false;
    for (int c : pausedChannels_) Mix_Resume(c);
    pausedChannels_.clear();
    if (musicPausedByUs_) Mix_ResumeMusic();
    musicPausedByUs_ = false;
}

void SdlAudioPlayer::stopAll() {
    stopAllEffects();
    stopMusic();
    // Everything is halted, so nothing needs resuming, and the next play starts unpaused.
    paused_ = false;
}

}  // namespace engine
