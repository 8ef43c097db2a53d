/*
 * Reads typed values out of parsed JSON objects into fields that already hold their defaults. The
 * readers find their key through member() and leave the field untouched when it is absent or null,
 * so the default survives. The file name in the log lines comes from one shared pointer, which
 * FileScope sets and puts back, so nested scopes must end in the reverse order of their start.
 */
#include "game/config/JsonFields.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "rapidjson/document.h"

namespace jsonfields {
namespace {

// Used while no FileScope is alive, so that current always points at a string.
const std::string kUnnamed = "level file";
const std::string* current = &kUnnamed;

void logWrongType(const char* key, const char* expected) {
    engine::logWarning("%s: \"%s\" must be %s; ignored", current->c_str(), key, expected);
}

// True when the member is there and is a valid integer.
bool integerMember(const rapidjson::Value& obj, const char* key, int& out) {
    const rapidjson::Value* v = member(obj, key);
    if (!v) return false;
    if (v->IsInt()) {
        out = v->GetInt();
        return true;
    }
    // RapidJSON stores 3.0 as a double, so it gets this message, while 3000000000 is a whole
    // number too large for an int and gets the 32-bit wording below.
    if (v->IsDouble()) {
        engine::logWarning("%s: \"%s\" must be an integer, found %g; ignored", current->c_str(), key,
                           v->GetDouble());
    } else {
        logWrongType(key, v->IsNumber() ? "an integer that fits 32 bits" : "an integer");
    }
    return false;
}

}  // namespace

FileScope::FileScope(const std::string& name) : previous_(current) {
    // Only the address is kept, so the string must outlive the scope; a temporary would be gone by
    // the next log line.
    current = &name;
}

FileScope::~FileScope() {
    current = previous_;
}

const std::string& currentFile() {
    return *current;
}

const rapidjson::Value* member(const rapidjson::Value& obj, const char* key) {
    // FindMember may only be called on an object, so this check has to come first.
    if (!obj.IsObject()) return nullptr;
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd() || it->value.IsNull()) return nullptr;
    return &it->value;
}

namespace {

// JSON has no nan or infinity, but a double such as 1e300 is beyond any float.
bool toFiniteFloat(const rapidjson::Value& v, float& out) {
    const double value = v.GetDouble();
    // The range is checked before the cast, because converting a double that no float can hold is
    // undefined.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(value);
    return true;
}

}  // namespace

void readNumber(const rapidjson::Value& obj, const char* key, float& out) {
    const rapidjson::Value* v = member(obj, key);
    if (!v) return;
    if (!v->IsNumber()) return logWrongType(key, "a number");
    if (!toFiniteFloat(*v, out))
        engine::logWarning("%s: \"%s\" %g is beyond the float range; ignored", current->c_str(), key,
                           v->GetDouble());
}

void readInteger(const rapidjson::Value& obj, const char* key, int& out) {
    integerMember(obj, key, out);
}

void readCount(const rapidjson::Value& obj, const char* key, int most, int& out) {
    int value = 0;
    if (!integerMember(obj, key, value)) return;
    // Only the upper end is held: with most at 50, 80 becomes 50 and is logged, while -2 stays -2.
    out = std::min(value, most);
    if (out != value)
        engine::logWarning("%s: \"%s\" %d is more than %d; %d is used", current->c_str(), key, value, most,
                           out);
}

void readInteger(const rapidjson::Value& obj, const char* key, float& out) {
    int value = 0;
    if (integerMember(obj, key, value)) out = static_cast<float>(value);
}

void readBool(const rapidjson::Value& obj, const char* key, bool& out) {
    const rapidjson::Value* v = member(obj, key);
    // Any value other than true, such as 1 or "true", sets the field to false without a log line.
    if (v) out = v->IsTrue();
}

void readString(const rapidjson::Value& obj, const char* key, std::string& out) {
    const rapidjson::Value* v = member(obj, key);
    if (!v) return;
    if (!v->IsString()) return logWrongType(key, "a string");
    // The length is passed along so that a zero character inside the string does not cut it short.
    out.assign(v->GetString(), v->GetStringLength());
}

bool readPoint(const rapidjson::Value& value, const char* what, engine::Vec2& out) {
    const rapidjson::Value* x = member(value, "x");
    const rapidjson::Value* y = member(value, "y");
    // Both coordinates go into a local first, so a good x with a bad y cannot leave out half
    // changed.
    engine::Vec2 point;
    if (!x || !y || !x->IsNumber() || !y->IsNumber() || !toFiniteFloat(*x, point.x) ||
        !toFiniteFloat(*y, point.y)) {
        engine::logWarning("%s: %s must be an object with float numbers \"x\" and \"y\"", current->c_str(),
                           what);
        return false;
    }
    out = point;
    return true;
}

}  // namespace jsonfields
