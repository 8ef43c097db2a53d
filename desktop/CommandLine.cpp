#include "CommandLine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "ClockOption.h"
#include "game/persistence/GameRoleSystem.h"
#include "game/persistence/NewDataMgr.h"

namespace {

bool parseNumber(const char* text, double& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && *end == '\0';
}

bool parseWholeNumber(const char* text, int lo, int hi, int& out) {
    double n = 0;
    if (!parseNumber(text, n) || n < lo || n > hi || n != static_cast<double>(static_cast<int>(n)))
        return false;
    out = static_cast<int>(n);
    return true;
}

constexpr int kTutorialLevel = 0;

// The options whose value is kept as it is given: a file, a folder or a name.
std::string CommandLine::*textOption(const char* arg) {
    static const std::pair<const char*, std::string CommandLine::*> kTexts[] = {
        {"--screenshot", &CommandLine::screenshot}, {"--resources", &CommandLine::resources},
        {"--data-dir", &CommandLine::dataDir},      {"--demo", &CommandLine::demo},
        {"--report", &CommandLine::report},         {"--record", &CommandLine::record},
        {"--replay", &CommandLine::replay},
    };
    for (const auto& text : kTexts)
        if (!std::strcmp(arg, text.first)) return text.second;
    return nullptr;
}

}  // namespace

const char* CommandLine::usage() {
    return "usage: zuna [options]\n"
           "  --headless          run without a window or sound, 1/60 s per frame\n"
           "  --frames N          stop after N frames (headless default: 600; a battle flown by\n"
           "                      --autoplay: until it ends, at most 20 minutes)\n"
           "  --screenshot FILE   write a PNG of the last frame\n"
           "  --scale F           window (or screenshot) size as a multiple of 720 x 1280\n"
           "  --resources DIR     the Resources folder to load assets from\n"
           "  --data-dir DIR      where the saved game and settings live\n"
           "  --demo NAME         show an engine demo instead of the game (core, media, physics)\n"
           "  --start battle      skip the splash and the menu: straight into a battle\n"
           "  --level L           with --start battle: the level, 0 (the tutorial) to 16 (default 1)\n"
           "  --role R            with --start battle: the role, 1 to 3 (default 1)\n"
           "  --report FILE       write a JSON report of the run at exit\n"
           "  --drag X1,Y1,X2,Y2,F1,F2\n"
           "                      headless: drag from (X1,Y1) at frame F1 to (X2,Y2) at frame F2\n"
           "                      (design coordinates; may be given several times)\n"
           "  --autoplay          a bot flies the player plane (through touches, as a player would)\n"
           "  --god               the player plane cannot be destroyed\n"
           "  --seed N            start the random generators from seed N (test runs)\n"
           "  --record FILE       write the run's touches, keys and check values to a replay file\n"
           "  --replay FILE       play a replay file back headless; exits with 3 when it differs\n"
           "  --clock YYYY-MM-DD-hh-mm\n"
           "                      the local time the game sees (the daily tasks and the sign-in)\n"
           "  --help              this text\n";
}

bool CommandLine::parse(int argc, char** argv, std::string& error) {
    bool levelGiven = false;
    bool roleGiven = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        auto value = [&](const char*& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        const char* v = nullptr;
        double n = 0;
        if (std::string CommandLine::*text = textOption(arg)) {
            if (!value(v)) return false;
            this->*text = v;
        } else if (!std::strcmp(arg, "--headless")) {
            headless = true;
        } else if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h")) {
            help = true;
        } else if (!std::strcmp(arg, "--frames")) {
            if (!value(v)) return false;
            if (!parseNumber(v, n) || n < 1 || n != static_cast<double>(static_cast<std::uint64_t>(n))) {
                error = "--frames needs a whole number of frames";
                return false;
            }
            frames = static_cast<std::uint64_t>(n);
        } else if (!std::strcmp(arg, "--scale")) {
            if (!value(v)) return false;
            if (!parseNumber(v, n) || n <= 0.05 || n > 4) {
                error = "--scale needs a number between 0.05 and 4";
                return false;
            }
            scale = static_cast<float>(n);
        } else if (!std::strcmp(arg, "--drag")) {
            if (!value(v)) return false;
            Drag d{};
            unsigned long long f1 = 0, f2 = 0;
            char tail = 0;
            if (std::sscanf(v, "%f,%f,%f,%f,%llu,%llu%c", &d.fromX, &d.fromY, &d.toX, &d.toY, &f1, &f2,
                            &tail) != 6 ||
                f2 <= f1) {
                error = "--drag needs X1,Y1,X2,Y2,F1,F2 with F1 < F2";
                return false;
            }
            d.startFrame = f1;
            d.endFrame = f2;
            drags.push_back(d);
        } else if (!std::strcmp(arg, "--start")) {
            if (!value(v)) return false;
            if (std::strcmp(v, "battle") != 0) {
                error = "--start knows only battle";
                return false;
            }
            startBattle = true;
        } else if (!std::strcmp(arg, "--level")) {
            if (!value(v)) return false;
            if (!parseWholeNumber(v, kTutorialLevel, NewDataMgr::kLevelCount, level)) {
                error = "--level needs a level from 0 to 16";
                return false;
            }
            levelGiven = true;
        } else if (!std::strcmp(arg, "--role")) {
            if (!value(v)) return false;
            if (!parseWholeNumber(v, 1, GameRoleSystem::kRoleCount, role)) {
                error = "--role needs a role from 1 to 3";
                return false;
            }
            roleGiven = true;
        } else if (!std::strcmp(arg, "--autoplay")) {
            autoplay = true;
        } else if (!std::strcmp(arg, "--god")) {
            god = true;
        } else if (!std::strcmp(arg, "--seed")) {
            if (!value(v)) return false;
            if (!parseNumber(v, n) || n < 0 || n > 4294967295.0 ||
                n != static_cast<double>(static_cast<std::uint32_t>(n))) {
                error = "--seed needs a whole number from 0 to 4294967295";
                return false;
            }
            seeded = true;
            seed = static_cast<std::uint32_t>(n);
        } else if (!std::strcmp(arg, "--clock")) {
            if (!value(v)) return false;
            if (!parseClockOption(v, clock)) {
                error = "--clock needs a local time as YYYY-MM-DD-hh-mm";
                return false;
            }
        } else {
            error = std::string("unknown option ") + arg;
            return false;
        }
    }
    if ((levelGiven || roleGiven) && !startBattle) {
        error = "--level and --role go with --start battle";
        return false;
    }
    if (startBattle && !demo.empty()) {
        error = "--start battle and --demo exclude each other";
        return false;
    }
    if (!replay.empty()) {
        // The replay file says how the run started, what it was given and the saved game it
        // began with (restored into a scratch folder).
        if (startBattle || autoplay || god || seeded || !record.empty() || !drags.empty() || frames ||
            !demo.empty() || !dataDir.empty() || !clock.empty()) {
            error = "--replay takes its start, input, length and saved game from the file";
            return false;
        }
        headless = true;
    }
    if (!record.empty() && !demo.empty()) {
        error = "--record records the game, not a demo";
        return false;
    }
    return true;
}
