#pragma once

#include <cstdint>
#include <vector>

#include "CommandLine.h"

// Feeds the scripted drags of the command line to the engine, frame by frame.
class ScriptedInput {
public:
    explicit ScriptedInput(std::vector<CommandLine::Drag> drags) : drags_(std::move(drags)) {}
    void beforeFrame(std::uint64_t frame);

private:
    std::vector<CommandLine::Drag> drags_;
};
