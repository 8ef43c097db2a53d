/*
 * Parses JSON text and reads typed members from it with fallbacks. The typed getters look members
 * up through jsonMember, so a value that is not an object, a missing key and a wrong type all end
 * in the fallback. Vectors, sizes, colours and rectangles share numbers(), which accepts or
 * refuses an array as a whole.
 */
#include "engine/platform/Json.h"

#include <rapidjson/error/en.h>

#include "engine/base/Log.h"

namespace engine {

bool parseJson(const std::string& text, rapidjson::Document& out, const std::string& nameForLog) {
    out.Parse(text.c_str(), text.size());
    if (!out.HasParseError()) return true;
    logWarning("%s is not valid JSON: %s at offset %zu", nameForLog.c_str(),
               rapidjson::GetParseError_En(out.GetParseError()), out.GetErrorOffset());
    return false;
}

// The pointer leads into the document and is valid only while that lives unchanged.
const JsonValue* jsonMember(const JsonValue& object, const char* key) {
    if (!object.IsObject()) return nullptr;
    auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

float jsonFloat(const JsonValue& object, const char* key, float fallback) {
    const JsonValue* v = jsonMember(object, key);
    return v && v->IsNumber() ? v->GetFloat() : fallback;
}

int jsonInt(const JsonValue& object, const char* key, int fallback) {
    const JsonValue* v = jsonMember(object, key);
    if (!v || !v->IsNumber()) return fallback;
    // GetInt needs a value stored as an int; 2.5 and 3000000000 are not, and go through
    // saturatedInt.
    return v->IsInt() ? v->GetInt() : saturatedInt(v->GetDouble());
}

bool jsonBool(const JsonValue& object, const char* key, bool fallback) {
    const JsonValue* v = jsonMember(object, key);
    return v && v->IsBool() ? v->GetBool() : fallback;
}

std::string jsonString(const JsonValue& object, const char* key, const std::string& fallback) {
    const JsonValue* v = jsonMember(object, key);
    // The explicit length keeps text after an embedded zero.
    return v && v->IsString() ? std::string(v->GetString(), v->GetStringLength()) : fallback;
}

namespace {
// The numbers of an array member, when it has at least `count` of them.
bool numbers(const JsonValue& object, const char* key, float* out, unsigned count, unsigned optional = 0) {
    const JsonValue* v = jsonMember(object, key);
    if (!v || !v->IsArray() || v->Size() < count) return false;
    // Elements past count + optional are not looked at: [1, 2, "x"] still passes for a count of 2.
    // Absent optional ones leave their slots in out untouched, so the caller must preset them.
    // After false, out may be partly written.
    for (unsigned i = 0; i < count + optional && i < v->Size(); ++i) {
        if (!(*v)[i].IsNumber()) return false;
        out[i] = (*v)[i].GetFloat();
    }
    return true;
}

uint8_t channel(float v) {
    // Clamped before the cast, which is undefined for values out of range: 300 gives 255, -5 gives
    // 0, and 127.9 is cut to 127.
    return static_cast<uint8_t>(clampValue(v, 0.f, 255.f));
}
}  // namespace

Vec2 jsonVec2(const JsonValue& object, const char* key, const Vec2& fallback) {
    float n[2];
    return numbers(object, key, n, 2) ? Vec2(n[0], n[1]) : fallback;
}

Size jsonSize(const JsonValue& object, const char* key, const Size& fallback) {
    float n[2];
    return numbers(object, key, n, 2) ? Size(n[0], n[1]) : fallback;
}

Color3B jsonColor3(const JsonValue& object, const char* key, const Color3B& fallback) {
    float n[4];
    // A fourth number is accepted and dropped, but a fourth element of another type brings the
    // fallback.
    return numbers(object, key, n, 3, 1) ? Color3B(channel(n[0]), channel(n[1]), channel(n[2])) : fallback;
}

Color4B jsonColor4(const JsonValue& object, const char* key, const Color4B& fallback) {
    // The preset 255 makes [10, 20, 30] opaque.
    float n[4] = {0, 0, 0, 255};
    return numbers(object, key, n, 3, 1) ? Color4B(channel(n[0]), channel(n[1]), channel(n[2]), channel(n[3]))
                                         : fallback;
}

Rect jsonRect(const JsonValue& object, const char* key, const Rect& fallback) {
    float n[4];
    return numbers(object, key, n, 4) ? Rect(n[0], n[1], n[2], n[3]) : fallback;
}

}  // namespace engine
