#pragma once

#include <cstdint>
#include <vector>

#include "CommandLine.h"

// Feeds the scripted drags and keys of the command line to the engine, frame by frame; the keys
// go through the controls a player's keys would.
class ScriptedInput {
public:
    ScriptedInput(std::vector<CommandLine::Drag> drags, std::vector<CommandLine::KeyHold> keys,
                  PlayControls& controls)
        : drags_(std::move(drags)), keys_(std::move(keys)), controls_(controls) {}
    void beforeFrame(std::uint64_t frame);

private:
    std::vector<CommandLine::Drag> drags_;
    std::vector<CommandLine::KeyHold> keys_;
    PlayControls& controls_;
};
