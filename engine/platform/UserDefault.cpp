#include "engine/platform/UserDefault.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Types.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {
std::unique_ptr<UserDefault>& slot() {
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

std::string formatDouble(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}
}  // namespace

UserDefault* UserDefault::getInstance() {
    if (!slot()) slot().reset(new UserDefault());
    return slot().get();
}

void UserDefault::destroyInstance() { slot().reset(); }

UserDefault::UserDefault() {
    path_ = FileUtils::getInstance()->getWritablePath() + kFileName;
    load();
}

void UserDefault::load() {
    Bytes raw;
    if (!FileUtils::readRawFile(path_, raw)) return;  // first start: no file yet
    rapidjson::Document doc;
    doc.Parse(reinterpret_cast<const char*>(raw.data()), raw.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        // Kept aside rather than overwritten by the next save.
        std::string aside = path_ + ".corrupt-" + std::to_string(std::time(nullptr));
        std::rename(path_.c_str(), aside.c_str());
        logWarning("settings store %s is unreadable; using defaults (kept as %s)", path_.c_str(), aside.c_str());
        return;
    }
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        std::string key(it->name.GetString(), it->name.GetStringLength());
        const rapidjson::Value& v = it->value;
        if (v.IsBool()) {
            values_[key] = {Entry::Kind::Bool, v.GetBool() ? "1" : "0"};
        } else if (v.IsInt()) {
            values_[key] = {Entry::Kind::Int, std::to_string(v.GetInt())};
        } else if (v.IsNumber()) {
            values_[key] = {Entry::Kind::Double, formatDouble(v.GetDouble())};
        } else if (v.IsString()) {
            values_[key] = {Entry::Kind::String, std::string(v.GetString(), v.GetStringLength())};
        }
    }
}

bool UserDefault::save() const {
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    w.StartObject();
    for (const auto& kv : values_) {
        w.Key(kv.first.c_str(), static_cast<rapidjson::SizeType>(kv.first.size()));
        const Entry& e = kv.second;
        switch (e.kind) {
            case Entry::Kind::Bool: w.Bool(e.text == "1"); break;
            case Entry::Kind::Int: w.Int(std::atoi(e.text.c_str())); break;
            case Entry::Kind::Double: w.Double(std::strtod(e.text.c_str(), nullptr)); break;
            case Entry::Kind::String: w.String(e.text.c_str(), static_cast<rapidjson::SizeType>(e.text.size())); break;
        }
    }
    w.EndObject();
    return FileUtils::writeFileAtomically(path_, buf.GetString(), buf.GetSize());
}

const UserDefault::Entry* UserDefault::find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void UserDefault::set(const std::string& key, Entry entry) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second.kind == entry.kind && it->second.text == entry.text) return;
    values_[key] = std::move(entry);
    save();
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    const Entry* e = find(key);
    if (!e) return defaultValue;
    if (e->kind == Entry::Kind::String) return e->text == "true" || e->text == "1";
    return std::strtod(e->text.c_str(), nullptr) != 0.0;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    const Entry* e = find(key);
    return e ? saturatedInt(std::strtod(e->text.c_str(), nullptr)) : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    const Entry* e = find(key);
    return e ? std::strtod(e->text.c_str(), nullptr) : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    const Entry* e = find(key);
    return e ? e->text : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { set(key, {Entry::Kind::Bool, value ? "1" : "0"}); }
void UserDefault::setIntegerForKey(const std::string& key, int value) {
    set(key, {Entry::Kind::Int, std::to_string(value)});
}
void UserDefault::setFloatForKey(const std::string& key, float value) { setDoubleForKey(key, value); }
void UserDefault::setDoubleForKey(const std::string& key, double value) {
    set(key, {Entry::Kind::Double, formatDouble(value)});
}
void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    set(key, {Entry::Kind::String, value});
}

void UserDefault::deleteValueForKey(const std::string& key) {
    if (values_.erase(key)) save();
}

}  // namespace engine
