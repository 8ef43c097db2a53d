#pragma once

#include <string>

namespace engine {
class SpriteFrame;
}

// The pictures and armatures the enemy planes wear. The loading screen loads them before a
// battle; a skin asked for before that is loaded here, so that no enemy goes without one.
namespace enemyskins {

// The frame from the frame cache, the enemy sheet loaded first when it is not there yet. Null,
// with a log line, when the sheet does not have it.
engine::SpriteFrame* frameNamed(const std::string& frameName);
// Registers the armature of an armature enemy type unless it is registered; false when it
// cannot be read.
bool registerArmature(int planeType);

}  // namespace enemyskins
