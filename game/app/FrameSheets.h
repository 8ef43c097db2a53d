#pragma once

#include <string>
#include <vector>

namespace engine {
class SpriteFrame;
}

// Sprite sheets loaded on demand. The loading screen loads a battle's sheets before it starts;
// a frame asked for before that loads its sheets here, so that nothing goes without its picture.
namespace framesheets {

// The frame from the frame cache, the sheets loaded first when it is not there yet. Null, with
// a log line naming what wanted it, when no sheet has it.
engine::SpriteFrame* frameFromSheets(const std::string& frameName, const std::vector<const char*>& sheets,
                                     const char* what);

}  // namespace framesheets
