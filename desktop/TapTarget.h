#pragma once

#include <string>

#include "engine/base/Types.h"

namespace engine {
class Node;
}

// Where a named tap lands: the centre, on the screen, of the topmost visible node of that name
// below `root` (only nodes under one named `ancestor` when that is not empty). False when no
// such node is visible: a node shows only when it and every node above it are visible.
bool findTapTarget(engine::Node* root, const std::string& ancestor, const std::string& name,
                   engine::Vec2& centre);
