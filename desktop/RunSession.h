#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "CommandLine.h"
#include "PlayControls.h"
#include "ReplayFile.h"
#include "ScriptedInput.h"

class AutoPilot;
class ReplayPlayer;
class ReplayRecorder;

// What a run does around the game's own frames, before each of them: the check values and input
// of a replay being recorded or played back, the scripted drags, taps and keys, the keys and gamepads
// of the window, god mode and the bot.
class RunSession {
public:
    struct Setup {
        std::vector<CommandLine::Drag> drags;
        std::vector<CommandLine::KeyHold> keys;
        std::vector<CommandLine::Tap> taps;
        bool god = false;
        bool autoplay = false;
        // A scripted battle without a frame count ends the run once its result is recorded.
        bool endWithBattle = false;
        // Played back (not owned; outlives the session), or null.
        const ReplayFile* playback = nullptr;
        // Recorded to this path, starting as `recordStart` says; empty: no recording.
        std::string recordPath;
        ReplayFile recordStart;
    };

    explicit RunSession(Setup setup);
    ~RunSession();

    void beforeFrame(std::uint64_t frame);
    // After the last frame: writes the recording or checks the playback. False when the
    // recording cannot be written or the playback differs.
    bool finish();
    bool playbackDiffers() const;
    // Player planes destroyed so far, from the game's own count of deaths (the last plane leaves
    // the battle state the moment it dies, so no per-frame look would see it).
    int planesLost();
    // The named tap whose node never showed, or "".
    std::string unfoundTap() const { return script_.unfoundTap(); }
    // The keys and gamepads of the window, and the scripted keys.
    PlayControls& controls() { return controls_; }

private:
    Setup setup_;
    PlayControls controls_;
    ScriptedInput script_;
    std::unique_ptr<ReplayRecorder> recorder_;
    std::unique_ptr<ReplayPlayer> player_;
    std::unique_ptr<AutoPilot> pilot_;
    int planesLost_ = 0;
    int deathsSeen_ = -1;  // the death counter at the last look; -1 before the first
};
