/*
 * Turns the program's arguments into the fields of a CommandLine by way of one table, kOptions,
 * which also supplies the help text. parse() looks each argument up, takes the next one as its
 * value if the option wants one, and lets the option's function check and store it; rules between
 * options are tested after that, when all are known. The small parsers above the table are strict
 * and report failure by returning false, and parse() builds the message. outputFoldersExist() is a
 * separate step because it looks at the disk.
 */
#include "CommandLine.h"

#include <sys/stat.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

#include "ClockOption.h"
#include "ControlBindings.h"
#include "game/persistence/GameRoleSystem.h"
#include "game/persistence/NewDataMgr.h"

namespace {

constexpr int kTutorialLevel = 0;
// A drag may start or end off the screen, but not absurdly far from it.
constexpr double kFarthestDragPoint = 10000.0;
// The largest 32-bit value, so the seed's narrowing cast loses nothing.
constexpr std::uint64_t kLargestSeed = 4294967295u;

// Only plain decimal digits: no sign, blank, base prefix, exponent or fraction.
bool parseWhole(const std::string& text, std::uint64_t lo, std::uint64_t hi, std::uint64_t& out) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    // A number too large for 64 bits makes from_chars report an error instead of wrapping round.
    // `out` is written only on success.
    std::uint64_t n = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), n);
    if (result.ec != std::errc() || n < lo || n > hi) return false;
    out = n;
    return true;
}

// `lo` must not be negative: cast to unsigned it would become huge and every value would be
// refused.
bool parseWholeInt(const std::string& text, int lo, int hi, int& out) {
    std::uint64_t n = 0;
    if (!parseWhole(text, static_cast<std::uint64_t>(lo), static_cast<std::uint64_t>(hi), n)) return false;
    out = static_cast<int>(n);
    return true;
}

// An optional minus, digits, and an optional fraction: "2", "-0.5", "1.25". Nothing else (no
// exponent, nan, inf, hexadecimal or blanks), so every accepted text is a finite number.
bool parseDecimal(const std::string& text, double lo, double hi, double& out) {
    std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
    // Counting digits refuses "-" and "." on their own, which the scan alone would let through.
    std::size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            ++digits;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (digits == 0) return false;
    double n = 0;
    // from_chars reads a point as the decimal sign whatever the locale. The scan above has already
    // settled that the whole text is a number, so where it stopped is not checked. Both bounds are
    // inclusive.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), n);
    if (result.ec != std::errc() || !std::isfinite(n) || n < lo || n > hi) return false;
    out = n;
    return true;
}

// Gives one field more than there are commas and keeps empty ones: "a,,b" has three, and an empty
// text has one. The number parsers then refuse the empty fields.
std::vector<std::string> splitFields(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        fields.push_back(text.substr(start, comma - start));
    fields.push_back(text.substr(start));
    return fields;
}

// X1,Y1,X2,Y2,F1,F2 with F1 < F2.
bool parseDrag(const std::string& text, CommandLine::Drag& d) {
    const std::vector<std::string> fields = splitFields(text);
    if (fields.size() != 6) return false;
    // In the order of the text, so one loop can fill all four.
    float* points[] = {&d.fromX, &d.fromY, &d.toX, &d.toY};
    for (int i = 0; i < 4; ++i) {
        double n = 0;
        if (!parseDecimal(fields[i], -kFarthestDragPoint, kFarthestDragPoint, n)) return false;
        *points[i] = static_cast<float>(n);
    }
    // All 64 bits set: any frame number that fits is accepted. The two frames must differ, so a
    // drag lasts at least one frame.
    const std::uint64_t most = ~std::uint64_t{0};
    return parseWhole(fields[4], 0, most, d.startFrame) && parseWhole(fields[5], 0, most, d.endFrame) &&
           d.startFrame < d.endFrame;
}

// A node name of a layout: letters, digits and underscores, not starting with a digit (so that
// a point missing its frame is refused, not read as a name).
bool isNodeName(const std::string& text) {
    // The cast is needed because isdigit and isalnum are undefined for negative char values.
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// X,Y,F or NAME,F or ANCESTOR/NAME,F.
bool parseTap(const std::string& text, CommandLine::Tap& t) {
    const std::vector<std::string> fields = splitFields(text);
    const std::uint64_t most = ~std::uint64_t{0};
    // The number of fields decides the form: "100,200,30" is a point, "close,30" a name. "100,200"
    // has two fields and fails as a name because it starts with a digit.
    if (fields.size() == 3) {
        double x = 0, y = 0;
        if (!parseDecimal(fields[0], -kFarthestDragPoint, kFarthestDragPoint, x) ||
            !parseDecimal(fields[1], -kFarthestDragPoint, kFarthestDragPoint, y))
            return false;
        t.x = static_cast<float>(x);
        t.y = static_cast<float>(y);
        return parseWhole(fields[2], 0, most, t.frame);
    }
    if (fields.size() != 2) return false;
    // Splits at the first slash, so "shop/close" means `close` under `shop`. A further slash stays
    // in the name and is refused there.
    const std::size_t slash = fields[0].find('/');
    t.named = true;
    t.name = slash == std::string::npos ? fields[0] : fields[0].substr(slash + 1);
    t.ancestor = slash == std::string::npos ? "" : fields[0].substr(0, slash);
    // An empty ancestor, as in "/close", is refused only because a slash was found; without one it
    // means any place.
    if (!isNodeName(t.name) || (slash != std::string::npos && !isNodeName(t.ancestor))) return false;
    return parseWhole(fields[1], 0, most, t.frame);
}

// NAME,F1,F2 with a key of the game and F1 < F2.
bool parseKeyHold(const std::string& text, CommandLine::KeyHold& k) {
    const std::size_t first = text.find(',');
    // A missing first comma is carried over as npos, so the next line needs to test just the
    // second. Together they demand exactly two commas.
    const std::size_t second = first == std::string::npos ? first : text.find(',', first + 1);
    if (second == std::string::npos || text.find(',', second + 1) != std::string::npos) return false;
    // The name is resolved to its control here, so a KeyHold keeps the control and not the text.
    const KeyBinding* binding = controlbindings::keyNamed(text.substr(0, first));
    if (!binding) return false;
    k.control = binding->control;
    const std::uint64_t most = ~std::uint64_t{0};
    return parseWhole(text.substr(first + 1, second - first - 1), 0, most, k.startFrame) &&
           parseWhole(text.substr(second + 1), 0, most, k.endFrame) && k.startFrame < k.endFrame;
}

// One option: its name, the placeholder of its value (null for a flag), its help (lines joined
// by line feeds), and what it does with its value; false refuses the value with `needs`.
struct Option {
    const char* name;
    const char* value;
    const char* help;
    // May be null only where `apply` cannot fail, as with keepText and setFlag: parse() puts it
    // into the error message when a value is refused.
    const char* needs;
    // A plain function pointer, so the lambdas in the table cannot capture; they reach the result
    // through `cl`.
    bool (*apply)(CommandLine& cl, const std::string& value);
};

// The field is a template argument, which gives each option its own function of the type `apply`
// needs. The text is stored unchecked, and an empty value looks later as if the option had not
// been given.
template <std::string CommandLine::*field>
bool keepText(CommandLine& cl, const std::string& value) {
    cl.*field = value;
    return true;
}

template <bool CommandLine::*field>
bool setFlag(CommandLine& cl, const std::string&) {
    cl.*field = true;
    return true;
}

// The order here is the order of the help text. An option is added by one entry, plus a test in
// parse() if it cannot go with others.
const Option kOptions[] = {
    {"--headless", nullptr, "run without a window or sound, 1/60 s per frame", nullptr,
     setFlag<&CommandLine::headless>},
    {"--frames", "N",
     "stop after N frames, running on past the end of a --start battle\n"
     "(headless default: 600; a battle flown by --autoplay: until it\n"
     "ends, at most 20 minutes)",
     "a whole number of frames, at least 1",
     [](CommandLine& cl, const std::string& v) { return parseWhole(v, 1, ~std::uint64_t{0}, cl.frames); }},
    {"--screenshot", "FILE", "write a PNG of the last frame (its folder must exist)", nullptr,
     keepText<&CommandLine::screenshot>},
    {"--scale", "F", "window (or screenshot) size as a multiple of 720 x 1280",
     "a number above 0.05, at most 4",
     [](CommandLine& cl, const std::string& v) {
         double n = 0;
         // parseDecimal() includes its bounds, so the lower limit, which is itself not allowed, is
         // tested here.
         if (!parseDecimal(v, 0, 4, n) || n <= 0.05) return false;
         cl.scale = static_cast<float>(n);
         return true;
     }},
    {"--resources", "DIR", "the Resources folder to load assets from", nullptr,
     keepText<&CommandLine::resources>},
    {"--data-dir", "DIR", "where the saved game and settings live", nullptr, keepText<&CommandLine::dataDir>},
    {"--demo", "NAME", "show an engine demo instead of the game (core, media, physics)", nullptr,
     keepText<&CommandLine::demo>},
    {"--start", "battle", "skip the splash and the menu: straight into a battle", "battle",
     [](CommandLine& cl, const std::string& v) {
         cl.startBattle = v == "battle";
         return cl.startBattle;
     }},
    {"--level", "L", "with --start battle: the level, 0 (the tutorial) to 16 (default 1)",
     "a level from 0 to 16",
     [](CommandLine& cl, const std::string& v) {
         // Remembers that the option was used at all, since a level equal to the default could not
         // be told from none. parse() needs this to refuse --level outside a battle.
         cl.levelGiven = true;
         return parseWholeInt(v, kTutorialLevel, NewDataMgr::kLevelCount, cl.level);
     }},
    {"--role", "R", "with --start battle: the role, 1 to 3 (default 1)", "a role from 1 to 3",
     [](CommandLine& cl, const std::string& v) {
         cl.roleGiven = true;
         return parseWholeInt(v, 1, GameRoleSystem::kRoleCount, cl.role);
     }},
    {"--report", "FILE", "write a JSON report of the run at exit (its folder must exist)", nullptr,
     keepText<&CommandLine::report>},
    {"--drag", "X1,Y1,X2,Y2,F1,F2",
     "headless: drag from (X1,Y1) at frame F1 to (X2,Y2) at frame F2, in\n"
     "design coordinates: the 720 x 1280 screen with its origin at the\n"
     "bottom left, y upwards (may be given several times)",
     "X1,Y1,X2,Y2,F1,F2: four decimal coordinates and two whole frames with F1 < F2",
     [](CommandLine& cl, const std::string& v) {
         CommandLine::Drag d{};
         if (!parseDrag(v, d)) return false;
         // Each use appends, so the drags stay in the order given.
         cl.drags.push_back(d);
         return true;
     }},
    {"--tap", "X,Y,F | NAME,F | ANCESTOR/NAME,F",
     "headless: tap at (X,Y) in design coordinates at frame F, or at the\n"
     "centre of the topmost visible node named NAME (under a node named\n"
     "ANCESTOR) at frame F or the first later frame that shows one; taps\n"
     "run in the order given (may be given several times)",
     "X,Y,F with two decimal coordinates and a whole frame, or NAME,F or ANCESTOR/NAME,F with\n"
     "names of letters, digits and underscores that start with a letter or underscore",
     [](CommandLine& cl, const std::string& v) {
         // Filled in a local first, so a tap that fails halfway never reaches the list.
         CommandLine::Tap t;
         if (!parseTap(v, t)) return false;
         cl.taps.push_back(t);
         return true;
     }},
    {"--key", "NAME,F1,F2",
     "hold the key NAME from frame F1 to frame F2 (headless or in a window;\n"
     "may be given several times): up, down, left, right or w, s, a, d move\n"
     "the plane, shift or right-shift slows it to half, x the skill, z the\n"
     "shield, p pause (and resume), escape or backspace back",
     "NAME,F1,F2: a key of the game and two whole frames with F1 < F2",
     [](CommandLine& cl, const std::string& v) {
         CommandLine::KeyHold k{};
         if (!parseKeyHold(v, k)) return false;
         cl.keys.push_back(k);
         return true;
     }},
    {"--autoplay", nullptr, "a bot flies the player plane (through touches, as a player would)", nullptr,
     setFlag<&CommandLine::autoplay>},
    {"--god", nullptr, "the player plane cannot be destroyed", nullptr, setFlag<&CommandLine::god>},
    {"--seed", "N", "start the random generators from seed N (test runs)",
     "a whole number from 0 to 4294967295",
     [](CommandLine& cl, const std::string& v) {
         std::uint64_t n = 0;
         if (!parseWhole(v, 0, kLargestSeed, n)) return false;
         cl.seed = static_cast<std::uint32_t>(n);
         // Kept apart from the number because 0 is a valid seed.
         cl.seeded = true;
         return true;
     }},
    {"--record", "FILE", "write the run's touches, keys and check values to a replay file", nullptr,
     keepText<&CommandLine::record>},
    {"--replay", "FILE", "play a replay file back headless; exits with 3 when it differs", nullptr,
     keepText<&CommandLine::replay>},
    {"--clock", "YYYY-MM-DD-hh-mm", "the local time the game sees (the daily tasks and the sign-in)",
     "a local time as YYYY-MM-DD-hh-mm",
     [](CommandLine& cl, const std::string& v) { return parseClockOption(v, cl.clock); }},
    {"--help", nullptr, "this text", nullptr, setFlag<&CommandLine::help>},
};

const Option* findOption(const char* arg) {
    // The short form is mapped to the long one and has no entry, so the help text does not list
    // it.
    if (!std::strcmp(arg, "-h")) arg = "--help";
    // Names must match in full, so "--frames=5" is unknown; the value has to be an argument of its
    // own.
    for (const Option& option : kOptions)
        if (!std::strcmp(arg, option.name)) return &option;
    return nullptr;
}

std::string usageText() {
    // "  --frames N" is 12 characters long and gets 10 blanks. "  --clock YYYY-MM-DD-hh-mm" has
    // 26, so its help starts on the next line, at the same column.
    constexpr std::size_t kHelpColumn = 22;
    std::string text = "usage: zuna [options]\n";
    for (const Option& option : kOptions) {
        std::string left =
            std::string("  ") + option.name + (option.value ? std::string(" ") + option.value : "");
        text += left;
        // Strictly less, so at least one blank parts the option from its help.
        if (left.size() < kHelpColumn) {
            text.append(kHelpColumn - left.size(), ' ');
        } else {
            text += '\n' + std::string(kHelpColumn, ' ');
        }
        for (const char* c = option.help; *c; ++c) {
            text += *c;
            // Indents the continuation lines of a help text, which are stored without any indent.
            if (*c == '\n') text.append(kHelpColumn, ' ');
        }
        text += '\n';
    }
    return text;
}

// "a.png" gives ".", "/a.png" gives "/" and "out/a.png" gives "out". The root needs its own case,
// as cutting at the slash would leave nothing.
std::string parentFolder(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// stat follows links, so a link to a folder counts as one. A path that cannot be looked up counts
// as no folder.
bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

const char* CommandLine::usage() {
    // Built on the first call and kept until the program ends, so the returned pointer stays
    // valid.
    static const std::string text = usageText();
    return text.c_str();
}

// Stops at the first error with `error` set; the fields of the options before it keep their new
// values, so a failed result should not be used.
bool CommandLine::parse(int argc, char** argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const Option* option = findOption(argv[i]);
        if (!option) {
            error = std::string("unknown option ") + argv[i];
            return false;
        }
        std::string value;
        if (option->value) {
            if (i + 1 >= argc) {
                error = std::string(option->name) + " needs a value";
                return false;
            }
            // The next argument is taken whatever it looks like, which lets a drag begin with a
            // negative coordinate. It also means that "--report --god" names a file "--god".
            value = argv[++i];
        }
        if (!option->apply(*this, value)) {
            // For "--role 4" this reads: --role needs a role from 1 to 3, not "4".
            error = std::string(option->name) + " needs " + option->needs + ", not \"" + value + "\"";
            return false;
        }
    }
    // Tested after the loop because options may come in any order, such as --level ahead of
    // --start.
    if ((levelGiven || roleGiven) && !startBattle) {
        error = "--level and --role go with --start battle";
        return false;
    }
    if (startBattle && !demo.empty()) {
        error = "--start battle and --demo exclude each other";
        return false;
    }
    // `frames` is at least 1 when given, so a nonzero value shows that it was. --level and --role
    // need no test of their own: without --start battle they were refused above, and with it
    // `startBattle` is refused here. Options for output, scale and resources stay allowed.
    if (!replay.empty()) {
        // The replay file says how the run started, what it was given and the saved game it
        // began with (restored into a scratch folder).
        if (startBattle || autoplay || god || seeded || !record.empty() || !drags.empty() || !keys.empty() ||
            !taps.empty() || frames || !demo.empty() || !dataDir.empty() || !clock.empty()) {
            error = "--replay takes its start, input, length and saved game from the file";
            return false;
        }
        // Set here so that --replay works without --headless beside it.
        headless = true;
    }
    if (!record.empty() && !demo.empty()) {
        error = "--record records the game, not a demo";
        return false;
    }
    return true;
}

// Finds a missing folder before the run instead of when its result is due. It checks only that the
// folder exists, not that a file can be written there, and reports the first one missing.
bool CommandLine::outputFoldersExist(std::string& error) const {
    const std::pair<const char*, const std::string*> outputs[] = {
        {"--screenshot", &screenshot}, {"--report", &report}, {"--record", &record}};
    for (const auto& output : outputs) {
        const std::string& path = *output.second;
        // An empty path means that output was not asked for.
        if (path.empty()) continue;
        const std::string folder = parentFolder(path);
        if (!isFolder(folder)) {
            error = std::string(output.first) + " " + path + ": the folder " + folder + " does not exist";
            return false;
        }
    }
    return true;
}
