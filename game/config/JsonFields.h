#pragma once

#include <string>

#include "engine/base/Types.h"
#include "rapidjson/fwd.h"

// Typed reads of level-file members. An absent or null member leaves the field as it is; a member
// of the wrong type is logged (naming the file being read) and left out as well.
namespace jsonfields {

// Names the file that the reads below come from, for their log lines.
class FileScope {
public:
    explicit FileScope(const std::string& name);
    ~FileScope();
    FileScope(const FileScope&) = delete;
    FileScope& operator=(const FileScope&) = delete;

private:
    const std::string* previous_;
};
const std::string& currentFile();

// The member, or null when it is absent or null (also when obj is no object).
const rapidjson::Value* member(const rapidjson::Value& obj, const char* key);

// A number beyond the float range is logged and left out.
void readNumber(const rapidjson::Value& obj, const char* key, float& out);
// Must be written as an integer literal that fits an int; "3.5" or "3.0" is rejected.
void readInteger(const rapidjson::Value& obj, const char* key, int& out);
void readInteger(const rapidjson::Value& obj, const char* key, float& out);
// An integer that counts something the game makes per shot or per group: held (logged) to at
// most `most`. Counts of 0 or less make nothing.
void readCount(const rapidjson::Value& obj, const char* key, int most, int& out);
// Only the literal true is true.
void readBool(const rapidjson::Value& obj, const char* key, bool& out);
void readString(const rapidjson::Value& obj, const char* key, std::string& out);
// An object with "x" and "y" numbers within the float range; false (logged) for anything else.
bool readPoint(const rapidjson::Value& value, const char* what, engine::Vec2& out);

}  // namespace jsonfields
