#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
namespace ui {

// The first node of that name in a breadth-first walk from `root` (the root itself first, then
// its children, then theirs; children in drawing order). Null when there is none.
Node* findNodeByName(Node* root, const std::string& name);

template <typename T>
T* findNodeByName(Node* root, const std::string& name) {
    return dynamic_cast<T*>(findNodeByName(root, name));
}

}  // namespace ui
}  // namespace engine
