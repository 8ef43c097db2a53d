#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PlayControls.h"

// What `zuna` was asked to do.
struct CommandLine {
    bool headless = false;
    bool help = false;
    std::uint64_t frames = 0;  // 0: until the window closes (headless: a default)
    std::string screenshot;
    float scale = 0.f;  // 0: fit the window to the desktop (headless screenshots: 1)
    std::string resources;
    std::string dataDir;
    std::string demo;    // empty: the game
    std::string report;  // a JSON report written at exit

    // --start battle: skip the splash, the menu and the loading screen and enter the battle of
    // this level and role.
    bool startBattle = false;
    int level = 1;
    int role = 1;
    bool levelGiven = false;
    bool roleGiven = false;

    // A scripted drag for headless runs: the finger goes down at `from` on frame `startFrame`,
    // moves evenly and lifts at `to` on frame `endFrame`.
    struct Drag {
        float fromX, fromY, toX, toY;
        std::uint64_t startFrame, endFrame;
    };
    std::vector<Drag> drags;
    // A scripted key: held from frame `startFrame` to frame `endFrame`.
    struct KeyHold {
        Control control;
        std::uint64_t startFrame, endFrame;
    };
    std::vector<KeyHold> keys;

    // A scripted tap: down on frame `frame` and up on the next, at a point in design coordinates
    // or at the centre of the topmost visible node named `name` (under a node named `ancestor`
    // when one is given), on the first frame from `frame` on that shows one. Taps run in order.
    struct Tap {
        bool named = false;
        float x = 0.f, y = 0.f;
        std::string ancestor;
        std::string name;
        std::uint64_t frame = 0;
    };
    std::vector<Tap> taps;

    // Test runs only: the C generator (and the engine's) start from this seed. By default the
    // game never seeds them.
    bool seeded = false;
    std::uint32_t seed = 0;
    // The bot flies the player plane; god mode makes it absolutely invincible.
    bool autoplay = false;
    bool god = false;
    // Writes the run's input and check values to a replay file, or plays one back headless.
    std::string record;
    std::string replay;
    // --clock: the local time the game is given, as the app shell's time text; empty: the real
    // clock.
    std::string clock;

    // False (with `error` set) when the arguments do not parse. Numbers are plain decimals: no
    // blanks, signs (but a minus on drag coordinates), exponents, base prefixes, nan or inf.
    bool parse(int argc, char** argv, std::string& error);
    // False (with `error` set) when a file asked for is to go into a folder that does not exist:
    // the run would only find that out at its end.
    bool outputFoldersExist(std::string& error) const;
    // Made from the option table.
    static const char* usage();
};
