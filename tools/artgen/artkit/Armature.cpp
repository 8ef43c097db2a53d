/*
 * Turns an armature description into JSON text and writes it to a file. The text is assembled by
 * hand: small helpers format strings and numbers, Members collects the parts of one object, and
 * armatureJson joins the objects into the document. Nested objects are built first and passed on
 * as finished text. Some members are left out when they equal a default, so whatever reads the
 * format must assume the same defaults.
 */
#include "Armature.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace artkit {

namespace {

// Puts a backslash before quotes and backslashes, so a"b is written as "a\"b". All other bytes are
// copied unchanged.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Values within 0.0001 of a whole number are written without decimals, so 90.00002 gives 90.
// Others get three decimals and lose trailing zeros: 0.25 is formatted as 0.250 and comes out as
// 0.25.
std::string number(float v) {
    if (std::fabs(v - std::round(v)) < 1e-4f) return std::to_string(static_cast<long>(std::lround(v)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}

// Members of one object, written only when they differ from the format's defaults.
class Members {
public:
    // Only the key is quoted here. raw goes in as it is, so callers must pass finished JSON from
    // quoted, number or str.
    void add(const std::string& key, const std::string& raw) { parts_.push_back(quoted(key) + ": " + raw); }
    // def is the value a reader has to assume when the key is absent; changing it alters the
    // meaning of files that leave the key out.
    void num(const std::string& key, float v, float def) {
        if (std::fabs(v - def) > 1e-5f) add(key, number(v));
    }
    // The comma goes before each part except the first, so none trails at the end. Without parts
    // the result is {}.
    std::string str() const {
        std::string out = "{";
        for (std::size_t i = 0; i < parts_.size(); ++i) out += (i ? ", " : "") + parts_[i];
        return out + "}";
    }

private:
    std::vector<std::string> parts_;
};

std::string display(const ArmatureBone& b) {
    Members d;
    // A frame pattern takes precedence: if image is set as well, it is not written.
    if (!b.framesPattern.empty()) {
        d.add("frames", quoted(b.framesPattern));
        d.add("first", number(static_cast<float>(b.first)));
        d.add("last", number(static_cast<float>(b.last)));
        d.add("delay", number(b.delay));
    } else {
        d.add("image", quoted(b.image));
    }
    d.add("anchor", "[" + number(b.anchor.x) + ", " + number(b.anchor.y) + "]");
    return d.str();
}

std::string key(const ArmatureKey& k) {
    Members m;
    m.add("frame", number(static_cast<float>(k.frame)));
    m.num("x", k.x, 0.f);
    m.num("y", k.y, 0.f);
    m.num("rotation", k.rotation, 0.f);
    m.num("scaleX", k.scaleX, 1.f);
    m.num("scaleY", k.scaleY, 1.f);
    // A negative opacity means that the key sets none. 0 is a real value, fully transparent, and
    // is written, which is why this does not go through num.
    if (k.opacity >= 0) m.add("opacity", number(static_cast<float>(k.opacity)));
    if (!k.easing.empty()) m.add("easing", quoted(k.easing));
    return m.str();
}

}  // namespace

std::string armatureJson(const ArmatureDescription& a) {
    std::ostringstream o;
    o << "{\n  \"format\": \"zuna-armature\", \"version\": 1,\n";
    o << "  \"name\": " << quoted(a.name) << ",\n  \"frameRate\": " << a.frameRate << ",\n";
    o << "  \"spriteSheets\": [";
    for (std::size_t i = 0; i < a.spriteSheets.size(); ++i) o << (i ? ", " : "") << quoted(a.spriteSheets[i]);
    o << "],\n  \"bones\": [\n";
    for (std::size_t i = 0; i < a.bones.size(); ++i) {
        const ArmatureBone& b = a.bones[i];
        Members m;
        m.add("name", quoted(b.name));
        if (!b.parent.empty()) m.add("parent", quoted(b.parent));
        m.add("z", number(static_cast<float>(b.z)));
        m.num("x", b.x, 0.f);
        m.num("y", b.y, 0.f);
        m.num("rotation", b.rotation, 0.f);
        m.num("scale", b.scale, 1.f);
        // A bone with neither an image nor a pattern gets no display member at all, but still
        // appears with its name and position.
        if (!b.image.empty() || !b.framesPattern.empty()) m.add("display", display(b));
        o << "    " << m.str() << (i + 1 < a.bones.size() ? ",\n" : "\n");
    }
    o << "  ],\n  \"animations\": [\n";
    for (std::size_t i = 0; i < a.animations.size(); ++i) {
        const ArmatureAnimation& an = a.animations[i];
        o << "    {\"name\": " << quoted(an.name) << ", \"duration\": " << an.duration
          << ", \"loop\": " << (an.loop ? "true" : "false") << ",\n     \"tracks\": {";
        // The range loop gives no index, so t counts the tracks to keep the comma away from the
        // first one.
        std::size_t t = 0;
        for (const auto& track : an.tracks) {
            o << (t++ ? ",\n       " : "\n       ") << quoted(track.first) << ": [";
            for (std::size_t k = 0; k < track.second.size(); ++k)
                o << (k ? ", " : "") << key(track.second[k]);
            o << "]";
        }
        o << "},\n     \"events\": [";
        for (std::size_t e = 0; e < an.events.size(); ++e)
            o << (e ? ", " : "") << "{\"frame\": " << an.events[e].first
              << ", \"name\": " << quoted(an.events[e].second) << "}";
        o << "]}" << (i + 1 < a.animations.size() ? ",\n" : "\n");
    }
    o << "  ]\n}\n";
    return o.str();
}

bool writeArmature(const ArmatureDescription& armature, const std::string& path) {
    // Binary mode keeps line ends as a single newline on every platform. An existing file is
    // replaced, but the folder must already exist, or opening fails and the result is false.
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    f << armatureJson(armature);
    return static_cast<bool>(f);
}

}  // namespace artkit
