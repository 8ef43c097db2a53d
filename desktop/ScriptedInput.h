#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "engine/base/Types.h"

// Feeds the scripted drags, taps and keys of the command line to the engine, frame by frame;
// the keys go through the controls a player's keys would.
class ScriptedInput {
public:
    // The finger of the taps: past the drags' (one each, from 0), the bot's and the keys'.
    static constexpr int kTapFinger = 13;

    ScriptedInput(std::vector<CommandLine::Drag> drags, std::vector<CommandLine::KeyHold> keys,
                  std::vector<CommandLine::Tap> taps, PlayControls& controls)
        : drags_(std::move(drags)), keys_(std::move(keys)), taps_(std::move(taps)), controls_(controls) {}
    void beforeFrame(std::uint64_t frame);

    // The first named tap that never found its node, as given ("ANCESTOR/NAME" or "NAME"), or
    // "" when every tap ran or only waits for its frame.
    std::string unfoundTap() const;

private:
    void runDrags(std::uint64_t frame);
    void runKeys(std::uint64_t frame);
    void runTaps(std::uint64_t frame);

    std::vector<CommandLine::Drag> drags_;
    std::vector<CommandLine::KeyHold> keys_;
    std::vector<CommandLine::Tap> taps_;
    std::size_t nextTap_ = 0;
    bool tapDown_ = false;
    engine::Vec2 tapAt_;
    // The next tap's frame has come but its node has not shown yet.
    bool waitingForNode_ = false;
    PlayControls& controls_;
};
