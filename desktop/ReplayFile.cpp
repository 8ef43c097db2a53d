/*
 * Writes a recorded run as lines of text and reads it back, refusing what is malformed. toText
 * puts out the header, the start state, then inputs and checks merged by frame, and the end line.
 * fromText checks the header, hands each later line to readLine, which picks the item by its first
 * word and fills the ReplayFile, and then checks the rules that span lines. The name tables serve
 * both directions, so a name changed there also changes which files can be read.
 */
#include "ReplayFile.h"

#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "Base64.h"

namespace {

using engine::InputEvent;
using engine::KeyCode;
using Kind = InputEvent::Kind;

constexpr const char* kMagic = "zuna-replay";

struct KindName {
    Kind kind;
    const char* name;
};
constexpr KindName kKinds[] = {
    {Kind::TouchBegan, "touch-began"}, {Kind::TouchMoved, "touch-moved"},
    {Kind::TouchEnded, "touch-ended"}, {Kind::TouchCancelled, "touch-cancelled"},
    {Kind::KeyPressed, "key-pressed"}, {Kind::KeyReleased, "key-released"},
};

struct KeyName {
    KeyCode key;
    const char* name;
};
// Names, not numbers, so that a reordered key list does not change old files.
constexpr KeyName kKeys[] = {
    {KeyCode::None, "none"},   {KeyCode::Escape, "escape"}, {KeyCode::Backspace, "backspace"},
    {KeyCode::Enter, "enter"}, {KeyCode::Space, "space"},   {KeyCode::Up, "up"},
    {KeyCode::Down, "down"},   {KeyCode::Left, "left"},     {KeyCode::Right, "right"},
    {KeyCode::Menu, "menu"},   {KeyCode::F1, "f1"},         {KeyCode::F2, "f2"},
    {KeyCode::Other, "other"},
};

bool isTouch(Kind kind) {
    return kind != Kind::KeyPressed && kind != Kind::KeyReleased;
}

const char* kindName(Kind kind) {
    for (const KindName& k : kKinds)
        if (k.kind == kind) return k.name;
    return "";
}

const char* keyName(KeyCode key) {
    for (const KeyName& k : kKeys)
        if (k.key == key) return k.name;
    return "other";
}

std::string hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

// Shortest text that reads back as the same float.
std::string floatText(float value) {
    char text[32];
    // Nine significant digits are enough to bring any finite 32-bit float back exactly.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

bool parseUnsigned(const std::string& text, int base, std::uint64_t& out) {
    // strtoull takes a leading minus and wraps the value round, so -1 would read as the largest
    // number; signs are refused first.
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoull(text.c_str(), &end, base);
    // errno catches a value above 64 bits, and the end pointer catches text left over, as in 12x.
    return errno == 0 && end && *end == '\0';
}

// lo and hi must not be negative: the comparison is unsigned, and a negative bound would become a
// huge one.
bool parseInt(const std::string& text, int lo, int hi, int& out) {
    std::uint64_t n = 0;
    if (!parseUnsigned(text, 10, n) || n < static_cast<std::uint64_t>(lo) ||
        n > static_cast<std::uint64_t>(hi))
        return false;
    out = static_cast<int>(n);
    return true;
}

bool parseFloat(const std::string& text, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    // out == out is false for NaN, and the bounds shut out infinity and anything of a billion or
    // more either way.
    return end && *end == '\0' && out == out && out > -1e9f && out < 1e9f;
}

// Refuses separators and a leading dot, so ../a, a/b and .. all fail.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name[0] != '.' && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Reads one line into the file; false with the reason.
bool readLine(const std::string& line, ReplayFile& out, bool& ended, std::string& why) {
    const std::vector<std::string> w = words(line);
    // Blank lines are skipped, even after the end line.
    if (w.empty()) return true;
    if (ended) {
        why = "nothing may follow the end";
        return false;
    }
    const std::string& what = w[0];
    if (what == "start") {
        if (w.size() == 2 && w[1] == "splash") {
            out.start = ReplayFile::Start();
            return true;
        }
        // Set before the numbers are parsed, so a failed line leaves the start partly filled; the
        // result counts only when the whole read succeeds.
        out.start.battle = true;
        if (w.size() == 4 && w[1] == "battle" && parseInt(w[2], 0, 16, out.start.level) &&
            parseInt(w[3], 1, 3, out.start.role))
            return true;
        why = "start needs splash, or battle with a level (0 to 16) and a role (1 to 3)";
        return false;
    }
    if (what == "god") {
        if (w.size() == 2 && (w[1] == "0" || w[1] == "1")) {
            out.god = w[1] == "1";
            return true;
        }
        why = "god needs 0 or 1";
        return false;
    }
    if (what == "c-seed") {
        std::uint64_t n = 0;
        // The number is parsed as 64 bits, so 4294967296 is seen as too large here and not cut to
        // 0 by the cast.
        if (w.size() == 2 && parseUnsigned(w[1], 10, n) && n <= 0xFFFFFFFFu) {
            out.cSeed = static_cast<std::uint32_t>(n);
            return true;
        }
        why = "c-seed needs a whole number below 2^32";
        return false;
    }
    if (what == "engine-random") {
        if (w.size() == 3 && parseUnsigned(w[1], 16, out.engineRandom.s[0]) &&
            parseUnsigned(w[2], 16, out.engineRandom.s[1]))
            return true;
        why = "engine-random needs two hexadecimal words";
        return false;
    }
    if (what == "clock") {
        // The clock text may hold spaces, so it is the rest of the line and not one word. The 5 is
        // the length of the item's name; the spaces after it are dropped.
        out.clock = line.substr(line.find("clock") + 5);
        const std::size_t first = out.clock.find_first_not_of(' ');
        out.clock = first == std::string::npos ? "" : out.clock.substr(first);
        return true;
    }
    if (what == "saved") {
        ReplayFile::SavedFile file;
        // Two words are enough: a file without bytes has no base64 text, and words drops the space
        // that toText leaves after its name.
        if (w.size() >= 2 && w.size() <= 3 && isPlainFileName(w[1]) &&
            decodeBase64(w.size() == 3 ? w[2] : "", file.bytes)) {
            file.name = w[1];
            out.savedGame.push_back(std::move(file));
            return true;
        }
        why = "saved needs a plain file name and its bytes in base64";
        return false;
    }
    if (what == "check" || what == "end") {
        ReplayFile::Check check;
        if (w.size() != 3 || !parseUnsigned(w[1], 10, check.frame) || !parseUnsigned(w[2], 16, check.value)) {
            why = what + " needs a frame and a hexadecimal value";
            return false;
        }
        // The end line has the shape of a check but is kept apart; after it readLine refuses any
        // line with words in it.
        if (what == "end") {
            out.end = check;
            ended = true;
        } else {
            // Strictly rising, at most one check a frame, whereas inputs may share a frame, as two
            // fingers do.
            if (!out.checks.empty() && check.frame <= out.checks.back().frame) {
                why = "checks must come in frame order";
                return false;
            }
            out.checks.push_back(check);
        }
        return true;
    }
    for (const KindName& k : kKinds) {
        if (what != k.name) continue;
        ReplayFile::Input input;
        input.event.kind = k.kind;
        bool ok = w.size() >= 2 && parseUnsigned(w[1], 10, input.frame);
        if (ok && isTouch(k.kind)) {
            ok = w.size() == 5 && parseInt(w[2], 0, 1 << 20, input.event.touchId) &&
                 parseFloat(w[3], input.event.location.x) && parseFloat(w[4], input.event.location.y);
        } else if (ok) {
            // Stays false for a name that is not in the table.
            ok = false;
            for (const KeyName& key : kKeys) {
                if (w.size() == 3 && w[2] == key.name) {
                    input.event.key = key.key;
                    ok = true;
                }
            }
        }
        if (!ok) {
            why = isTouch(k.kind) ? what + " needs a frame, a touch id and a position"
                                  : what + " needs a frame and a key name";
            return false;
        }
        if (!out.inputs.empty() && input.frame < out.inputs.back().frame) {
            why = "inputs must come in frame order";
            return false;
        }
        out.inputs.push_back(input);
        return true;
    }
    why = "unknown item " + what;
    return false;
}

}  // namespace

std::string ReplayFile::toText() const {
    std::ostringstream out;
    out << kMagic << ' ' << kVersion << '\n';
    if (start.battle) {
        out << "start battle " << start.level << ' ' << start.role << '\n';
    } else {
        out << "start splash\n";
    }
    out << "god " << (god ? 1 : 0) << '\n';
    out << "c-seed " << cSeed << '\n';
    out << "engine-random " << hex(engineRandom.s[0]) << ' ' << hex(engineRandom.s[1]) << '\n';
    out << "clock " << clock << '\n';
    for (const SavedFile& file : savedGame)
        out << "saved " << file.name << ' ' << encodeBase64(file.bytes) << '\n';
    // A check of frame F is taken before the inputs of frame F are delivered.
    std::size_t c = 0;
    // c lives outside the lambda, so each call goes on where the last one stopped. With checks at
    // 300 and 600 and inputs at 310 and 600, check 300 comes before the first input and check 600
    // before the second.
    auto writeChecksUpTo = [&](std::uint64_t frame) {
        for (; c < checks.size() && checks[c].frame <= frame; ++c)
            out << "check " << checks[c].frame << ' ' << hex(checks[c].value) << '\n';
    };
    for (const Input& input : inputs) {
        writeChecksUpTo(input.frame);
        out << kindName(input.event.kind) << ' ' << input.frame;
        if (isTouch(input.event.kind)) {
            out << ' ' << input.event.touchId << ' ' << floatText(input.event.location.x) << ' '
                << floatText(input.event.location.y);
        } else {
            out << ' ' << keyName(input.event.key);
        }
        out << '\n';
    }
    // Writes the checks after the last input, or all of them when there was no input.
    writeChecksUpTo(UINT64_MAX);
    out << "end " << end.frame << ' ' << hex(end.value) << '\n';
    return out.str();
}

bool ReplayFile::fromText(const std::string& text, ReplayFile& out, std::string& error) {
    // Clears what an earlier read left, since the lists are appended to and their last frames are
    // compared with new ones.
    out = ReplayFile();
    std::istringstream in(text);
    std::string line;
    int number = 1;
    const std::vector<std::string> header = std::getline(in, line) ? words(line) : std::vector<std::string>();
    if (header.size() != 2 || header[0] != kMagic) {
        error = "line 1: not a replay file";
        return false;
    }
    int version = 0;
    // A version that is not a number fails here too, with the same message.
    if (!parseInt(header[1], 1, 1000000, version) || version > kVersion) {
        error = "line 1: a replay of version " + header[1] + ", this build reads up to " +
                std::to_string(kVersion);
        return false;
    }
    bool ended = false;
    while (std::getline(in, line)) {
        ++number;
        std::string why;
        if (!readLine(line, out, ended, why)) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
    }
    if (!ended) {
        error = "the file has no end line (cut short?)";
        return false;
    }
    if (out.end.frame > kMostFrames) {
        error = "the run lasts " + std::to_string(out.end.frame) + " frames, more than the " +
                std::to_string(kMostFrames) + " of an hour";
        return false;
    }
    // A run of 600 frames has frames 0 to 599, so an input at 600 would have no frame to go before
    // and is refused, while a check at 600 is the state after the last frame and passes. The lists
    // are in order, so looking at their last entries is enough.
    if ((!out.inputs.empty() && out.inputs.back().frame >= out.end.frame) ||
        (!out.checks.empty() && out.checks.back().frame > out.end.frame)) {
        error = "inputs and checks must come before the end frame";
        return false;
    }
    return true;
}
