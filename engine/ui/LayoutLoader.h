#pragma once

#include <string>

#include "engine/platform/Json.h"
#include "engine/scene/Node.h"

namespace engine {
namespace ui {

// Builds node trees from our layout files (docs/layout-format.md): one JSON document per layout,
// stored under the game's layout names ("ccsRes/*.csb"). Bad parts of a file are logged and
// skipped: an unknown kind becomes a plain node (its children still load), a missing picture
// an empty one, a particle file that cannot be read a plain node of that name.
class LayoutLoader {
public:
    // The root of the layout, autoreleased; null (and a log line) when the file is missing or
    // is not a layout.
    static Node* load(const std::string& file);
    static Node* loadFromString(const std::string& json, const std::string& nameForLog);
    // One node (and its children) from its JSON object.
    static Node* buildNode(const JsonValue& object, const std::string& file);
};

}  // namespace ui
}  // namespace engine
