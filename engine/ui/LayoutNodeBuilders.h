#pragma once

#include <string>

#include "engine/platform/Json.h"
#include "engine/scene/Node.h"

namespace engine {
namespace ui {

// The node of one layout kind ("Node", "Sprite", "ImageView", "Button", "Text", "TextAtlas",
// "LoadingBar", "CheckBox", "Layout" / "Panel", "ScrollView", "PageView", "Particle") with the
// properties of that kind; null for a kind it does not know. Common properties (name, place,
// size, colour...) and children are the loader's.
Node* createLayoutNode(const std::string& kind, const JsonValue& object, const std::string& file);
// Kind properties that need the node's final size (scroll ranges, page layout), after the
// common ones.
void finishLayoutNode(Node* node, const JsonValue& object);

}  // namespace ui
}  // namespace engine
