/*
 * Keeps a list of living asset entries and writes out the names their patterns stand for. Each
 * Entry adds its address on construction and takes it out on destruction, and registered() exposes
 * that list. One scanner, conversionLength, decides what counts as a number slot, so isPattern,
 * at, with, prefix and names agree with each other.
 */
#include "game/config/AssetManifest.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace assets {
namespace {

std::vector<const Entry*>& registry() {
    // Made on first use, so constants in any source file can register during static
    // initialisation. It is complete before the first static entry is, and therefore outlives it
    // at exit.
    static std::vector<const Entry*> entries;
    return entries;
}

// The length of a "%d" or "%0Nd" conversion at `at`, 0 when there is none.
std::size_t conversionLength(const std::string& text, std::size_t at) {
    if (text[at] != '%') return 0;
    std::size_t end = at + 1;
    // Digits are accepted only after a zero: "%02d" gives 4, while "%5d" gives 0 and stays plain
    // text.
    if (end < text.size() && text[end] == '0') {
        ++end;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    }
    return end < text.size() && text[end] == 'd' ? end + 1 - at : 0;
}

bool hasConversion(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (conversionLength(text, i)) return true;
    return false;
}

// The pattern with each conversion replaced by what `write` makes of it.
template <typename Write>
std::string writeOut(const std::string& pattern, Write write) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        if (std::size_t length = conversionLength(pattern, i)) {
            out += write(pattern.substr(i, length));
            i += length;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

}  // namespace

// Both ends are included, so 1 to 3 gives 1, 2, 3; a first above last gives an empty list.
Indices Indices::range(int first, int last) {
    Indices indices;
    for (int i = first; i <= last; ++i) indices.values_.push_back(i);
    return indices;
}

bool Indices::contains(int value) const {
    return std::find(values_.begin(), values_.end(), value) != values_.end();
}

// isPattern_ is worked out from the member pattern_, so pattern_ must stay declared before it in
// the class.
Entry::Entry(Kind kind, const char* pattern, Indices indices, const Entry* owner)
    : kind_(kind),
      pattern_(pattern),
      indices_(std::move(indices)),
      owner_(owner),
      isPattern_(hasConversion(pattern_)) {
    registry().push_back(this);
}

Entry::~Entry() {
    std::vector<const Entry*>& entries = registry();
    entries.erase(std::remove(entries.begin(), entries.end(), this), entries.end());
}

std::string Entry::at(int index) const {
    return writeOut(pattern_, [index](const std::string& conversion) {
        char number[32];
        // Only text accepted by conversionLength arrives as the format, so it takes exactly one
        // int: "%02d" with 7 gives "07". Output beyond 31 characters is cut.
        std::snprintf(number, sizeof number, conversion.c_str(), index);
        return std::string(number);
    });
}

std::string Entry::with(const std::string& text) const {
    return writeOut(pattern_, [&text](const std::string&) { return text; });
}

std::string Entry::prefix() const {
    for (std::size_t i = 0; i < pattern_.size(); ++i)
        if (conversionLength(pattern_, i)) return pattern_.substr(0, i);
    return pattern_;
}

std::vector<std::string> Entry::names() const {
    // A plain name comes back once, whatever its indices; a pattern gives one name per index,
    // repeats included.
    if (!isPattern_) return {pattern_};
    std::vector<std::string> out;
    for (int index : indices_.values()) out.push_back(at(index));
    return out;
}

const std::vector<const Entry*>& registered() {
    return registry();
}

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Picture:
            return "picture";
        case Kind::Sheet:
            return "sprite sheet";
        case Kind::Frame:
            return "frame";
        case Kind::Sound:
            return "sound";
        case Kind::Particle:
            return "particle file";
        case Kind::Layout:
            return "layout";
        case Kind::LayoutNode:
            return "layout node";
        case Kind::Armature:
            return "armature";
        case Kind::Bone:
            return "bone";
        case Kind::Animation:
            return "animation";
        case Kind::FrameEvent:
            return "frame event";
    }
    // Reached only by a value outside the enumerators; a new Kind needs its own case above.
    return "asset";
}

ArmatureFiles armatureFiles(const std::string& stem) {
    return {stem + "0.png", stem + "0.plist", stem + ".ExportJson"};
}

std::string armatureName(const std::string& stem) {
    std::size_t slash = stem.rfind('/');
    return slash == std::string::npos ? stem : stem.substr(slash + 1);
}

}  // namespace assets
