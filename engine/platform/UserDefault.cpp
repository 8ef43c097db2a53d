/*
 * Keeps settings in memory as pairs of kind and text, and mirrors them in a JSON file. The
 * constructor fixes the path and loads the file once; from then on the getters read only the map,
 * and a setter that changes something goes through set(), which writes the file again. The getters
 * convert between kinds where they can, and warnOnce reports what did not fit. saveBlocked_ ties
 * loading to saving: once load() or keepAside() sets it, save() does nothing for the life of the
 * instance.
 */
#include "engine/platform/UserDefault.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Types.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {
// The owner sits in a function-local static, so it exists from the first call on, whatever order
// other static objects are built in.
std::unique_ptr<UserDefault>& slot() {
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

// 17 significant digits are enough for a double to come back unchanged from its text. The price is
// a longer text: 0.1 is held as "0.10000000000000001".
std::string formatDouble(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}
}  // namespace

// The first call, and the first one after destroyInstance(), builds the store and so reads the
// file. A pointer from before destroyInstance() is dangling afterwards.
UserDefault* UserDefault::getInstance() {
    if (!slot()) slot().reset(new UserDefault());
    return slot().get();
}

void UserDefault::destroyInstance() {
    slot().reset();
}

UserDefault::UserDefault() {
    // The path is worked out once here, so a later change of the writable path has no effect until
    // the instance is destroyed and made again.
    path_ = FileUtils::getInstance()->getWritablePath() + kFileName;
    load();
}

// Fills values_ from the file. Each early return leaves the map empty, which makes the getters
// answer with their defaults; the cases differ in whether the file is moved and whether saving
// stays possible.
void UserDefault::load() {
    Bytes raw;
    switch (FileUtils::readFile(path_, raw)) {
        case FileUtils::ReadResult::Missing:
            return;  // first start: no file yet
        case FileUtils::ReadResult::NotAFile:
            keepAside("it is not a file");
            return;
        case FileUtils::ReadResult::Failed: {
            // Unreadable now is not damaged: it stays, and nothing is written over it.
            saveBlocked_ = true;
            logWarning(
                "settings store %s cannot be read (%s); using defaults, and settings are not saved this run",
                path_.c_str(), std::strerror(errno));
            return;
        }
        case FileUtils::ReadResult::Read:
            break;
    }
    rapidjson::Document doc;
    doc.Parse(reinterpret_cast<const char*>(raw.data()), raw.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        keepAside("it is not a settings document");
        return;
    }
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        std::string key(it->name.GetString(), it->name.GetStringLength());
        const rapidjson::Value& v = it->value;
        if (v.IsBool()) {
            values_[key] = {Entry::Kind::Bool, v.GetBool() ? "1" : "0"};
        } else if (v.IsInt()) {
            // IsInt() is true only for whole numbers that fit an int. 3000000000 fails it, falls
            // through to the next branch and is held as a Double with the text "3000000000".
            values_[key] = {Entry::Kind::Int, std::to_string(v.GetInt())};
        } else if (v.IsNumber()) {
            values_[key] = {Entry::Kind::Double, formatDouble(v.GetDouble())};
        } else if (v.IsString()) {
            values_[key] = {Entry::Kind::String, std::string(v.GetString(), v.GetStringLength())};
        } else {
            // A dropped entry is not in values_, so the next save writes the file without it.
            logWarning("settings store %s: \"%s\" holds %s, which no setting is; dropped", path_.c_str(),
                       key.c_str(),
                       v.IsNull()    ? "null"
                       : v.IsArray() ? "a list"
                                     : "a group of values");
        }
    }
}

// After a successful rename the path is free, so saving goes on and creates a new file there. Only
// a failed rename blocks saving.
void UserDefault::keepAside(const std::string& why) {
    std::string aside = FileUtils::asideName(path_, "corrupt");
    if (std::rename(path_.c_str(), aside.c_str()) == 0) {
        logWarning("settings store %s is unreadable (%s); using defaults (kept as %s)", path_.c_str(),
                   why.c_str(), aside.c_str());
        return;
    }
    // Saving would replace the file, and with it the only copy of what it holds.
    saveBlocked_ = true;
    logWarning(
        "settings store %s is unreadable (%s) and cannot be kept aside (%s); using defaults, and settings "
        "are not saved this run",
        path_.c_str(), why.c_str(), std::strerror(errno));
}

void UserDefault::warnOnce(const std::string& key, const std::string& problem) const {
    // The key alone decides, not the problem: a second, different complaint about the same key
    // stays silent too. The set belongs to the instance, so a new instance warns again.
    if (!warned_.insert(key).second) return;
    logWarning("settings store %s: \"%s\" %s", path_.c_str(), key.c_str(), problem.c_str());
}

// Writes all entries, not just the changed one, in key order because values_ is a sorted map. The
// kind decides the JSON type, so that load() gives each entry its kind back.
bool UserDefault::save() const {
    if (saveBlocked_) return false;
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    w.StartObject();
    for (const auto& kv : values_) {
        w.Key(kv.first.c_str(), static_cast<rapidjson::SizeType>(kv.first.size()));
        const Entry& e = kv.second;
        switch (e.kind) {
            case Entry::Kind::Bool:
                w.Bool(e.text == "1");
                break;
            case Entry::Kind::Int:
                w.Int(std::atoi(e.text.c_str()));
                break;
            case Entry::Kind::Double:
                w.Double(std::strtod(e.text.c_str(), nullptr));
                break;
            case Entry::Kind::String:
                w.String(e.text.c_str(), static_cast<rapidjson::SizeType>(e.text.size()));
                break;
        }
    }
    w.EndObject();
    return FileUtils::writeFileAtomically(path_, buf.GetString(), buf.GetSize());
}

std::string UserDefault::shown(const Entry& entry) {
    switch (entry.kind) {
        case Entry::Kind::Bool:
            return entry.text == "1" ? "true" : "false";
        case Entry::Kind::String:
            return "\"" + entry.text + "\"";
        default:
            return entry.text;
    }
}

const UserDefault::Entry* UserDefault::find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void UserDefault::set(const std::string& key, Entry entry) {
    auto it = values_.find(key);
    // Setting what is already held costs no file write. The kind counts as well: replacing the Int
    // 1 by the Bool true changes the entry although both have the text "1".
    if (it != values_.end() && it->second.kind == entry.kind && it->second.text == entry.text) return;
    values_[key] = std::move(entry);
    // The result is not passed on. When the write does not happen, the new value still holds in
    // memory for this run.
    save();
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    const Entry* e = find(key);
    if (!e) return defaultValue;
    if (e->kind == Entry::Kind::Bool) return e->text == "1";
    // Older files and hand edits write a switch as a number or a word.
    for (const char* on : {"1", "true"}) {
        if (e->text == on) return true;
    }
    for (const char* off : {"0", "false"}) {
        if (e->text == off) return false;
    }
    warnOnce(key, "holds " + shown(*e) + ", not on or off; read as " + (defaultValue ? "on" : "off"));
    return defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue, int lowest, int highest) const {
    const Entry* e = find(key);
    if (!e) return defaultValue;
    if (e->kind != Entry::Kind::Int && e->kind != Entry::Kind::Double) {
        warnOnce(key, "holds " + shown(*e) + ", not a number; read as " + std::to_string(defaultValue));
        return defaultValue;
    }
    // Compared as a double, so that no value is cast to an int it does not fit.
    double v = std::trunc(std::strtod(e->text.c_str(), nullptr));
    // The bounds are tested before the cast. With bounds 0 to 100, a held 150 gives 100 and -3
    // gives 0. The default is not held to the bounds, as it is returned earlier.
    int held = v < lowest ? lowest : v > highest ? highest : static_cast<int>(v);
    // The text comparison catches fractions that the truncation has hidden: "2.5" gives v = 2 and
    // held = 2, but "2.5" differs from "2", so it is reported and read as 2. A Double whose text
    // is "3" passes without a warning.
    if (held != v || e->text != std::to_string(held)) {
        warnOnce(key, "holds " + e->text + ", not a whole number from " + std::to_string(lowest) + " to " +
                          std::to_string(highest) + "; read as " + std::to_string(held));
    }
    return held;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    const Entry* e = find(key);
    if (!e) return defaultValue;
    if (e->kind != Entry::Kind::Int && e->kind != Entry::Kind::Double) {
        warnOnce(key, "holds " + shown(*e) + ", not a number; read as " + formatDouble(defaultValue));
        return defaultValue;
    }
    return std::strtod(e->text.c_str(), nullptr);
}

// Returns the text of an entry of any kind, without a warning: a Bool true reads as "1" and the
// Int 5 as "5".
std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    const Entry* e = find(key);
    return e ? e->text : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    set(key, {Entry::Kind::Bool, value ? "1" : "0"});
}
void UserDefault::setIntegerForKey(const std::string& key, int value) {
    set(key, {Entry::Kind::Int, std::to_string(value)});
}
void UserDefault::setFloatForKey(const std::string& key, float value) {
    // The float is widened first, so 0.1f is held as "0.10000000149011612". getFloatForKey narrows
    // it back to the same float.
    setDoubleForKey(key, value);
}
void UserDefault::setDoubleForKey(const std::string& key, double value) {
    set(key, {Entry::Kind::Double, formatDouble(value)});
}
void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    set(key, {Entry::Kind::String, value});
}

void UserDefault::deleteValueForKey(const std::string& key) {
    // erase() gives the number of entries removed, so deleting an unknown key does not write the
    // file.
    if (values_.erase(key)) save();
}

}  // namespace engine
