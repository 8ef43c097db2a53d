#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"

// A recorded run: how it started, the saved game it started from, every touch and key with the
// frame it arrived before, and a check value of the battle state every few seconds. A text
// file, one item a line, so that it stays readable by later builds:
//
//   zuna-replay 1
//   start battle LEVEL ROLE        (or: start splash)
//   god 0|1
//   c-seed N                       the seed of the C generator
//   engine-random HEX HEX          the engine generator's state
//   clock TEXT                     the local time the run was given throughout
//   saved NAME BASE64              a file of the saved game (one line each)
//   touch-began FRAME ID X Y       also touch-moved, touch-ended, touch-cancelled
//   key-pressed FRAME KEY          also key-released; KEY is a name (escape, backspace, ...)
//   check FRAME HEX                the battle state before that frame ran
//   end FRAME HEX                  the run's length and its state after its last frame
struct ReplayFile {
    static constexpr int kVersion = 1;
    // A check every 5 s of 1/60 s frames.
    static constexpr std::uint64_t kCheckEvery = 300;
    // A recording runs an hour at most, and its file is no larger than this.
    static constexpr std::uint64_t kMostFrames = 60 * 60 * 60;
    static constexpr std::size_t kMostBytes = 64u << 20;

    struct Start {
        bool battle = false;
        int level = 1;
        int role = 1;
    };
    struct SavedFile {
        std::string name;  // a plain file name, no folders
        std::vector<std::uint8_t> bytes;
    };
    struct Input {
        std::uint64_t frame = 0;
        engine::InputEvent event;
    };
    struct Check {
        std::uint64_t frame = 0;
        std::uint64_t value = 0;
    };

    Start start;
    bool god = false;
    std::uint32_t cSeed = 1;
    engine::RandomState engineRandom{{0, 0}};
    std::string clock;
    std::vector<SavedFile> savedGame;
    // Both in frame order.
    std::vector<Input> inputs;
    std::vector<Check> checks;
    Check end;

    std::string toText() const;
    // False, with the line at fault in `error`, for anything but a whole, well-formed file.
    static bool fromText(const std::string& text, ReplayFile& out, std::string& error);
};
