#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace artkit {

class PlistDict;

// One value of an XML property list.
using PlistValue = std::variant<std::string, int, double, bool, std::shared_ptr<PlistDict>>;

// A dictionary whose keys are written in sorted order, as the usual tools do.
class PlistDict {
public:
    PlistDict& set(const std::string& key, PlistValue value);
    PlistDict& set(const std::string& key, const char* text) { return set(key, std::string(text)); }
    // A nested dictionary under the key, created when absent.
    PlistDict& child(const std::string& key);
    const std::map<std::string, PlistValue>& entries() const { return entries_; }

private:
    std::map<std::string, PlistValue> entries_;
};

std::string plistXml(const PlistDict& root);
bool writePlist(const PlistDict& root, const std::string& path);

}  // namespace artkit
