#pragma once

#include <rapidjson/document.h>

#include <string>

#include "engine/base/Types.h"

namespace engine {

// Reading our own JSON formats (layouts, armatures): a missing member or one of the wrong type
// gives the fallback, so a file only states what differs from the defaults.
using JsonValue = rapidjson::Value;

// False (and a log line naming the file and the offset) when the text is not JSON.
bool parseJson(const std::string& text, rapidjson::Document& out, const std::string& nameForLog);

const JsonValue* jsonMember(const JsonValue& object, const char* key);
float jsonFloat(const JsonValue& object, const char* key, float fallback = 0.f);
int jsonInt(const JsonValue& object, const char* key, int fallback = 0);
bool jsonBool(const JsonValue& object, const char* key, bool fallback = false);
std::string jsonString(const JsonValue& object, const char* key, const std::string& fallback = "");
// [x, y]
Vec2 jsonVec2(const JsonValue& object, const char* key, const Vec2& fallback = Vec2());
// [width, height]
Size jsonSize(const JsonValue& object, const char* key, const Size& fallback = Size());
// [r, g, b] or [r, g, b, a], 0 to 255
Color3B jsonColor3(const JsonValue& object, const char* key, const Color3B& fallback = Color3B::white());
Color4B jsonColor4(const JsonValue& object, const char* key, const Color4B& fallback = Color4B());
// [x, y, width, height]
Rect jsonRect(const JsonValue& object, const char* key, const Rect& fallback = Rect());

}  // namespace engine
