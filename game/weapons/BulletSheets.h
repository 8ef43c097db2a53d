#pragma once

#include <string>

namespace engine {
class SpriteFrame;
}

// The sprite sheets every bullet picture comes from. The loading screen loads them before a
// battle; a frame asked for before that loads them here, so that a bullet never goes without
// its picture.
namespace bulletsheets {

// The frame from the frame cache, the bullet sheets loaded first when it is not there yet.
// Null, with a log line, when no sheet has it.
engine::SpriteFrame* frameNamed(const std::string& frameName);

}  // namespace bulletsheets
