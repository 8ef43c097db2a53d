#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Canvas.h"

namespace artkit {

struct PackResult {
    bool ok = false;
    int width = 0, height = 0;
    std::vector<IntRect> placements;  // one per size, in the order given
};

// Places rectangles in the smallest power-of-two sheet (up to maxSide on each side) with
// `padding` free pixels around each; fails when they cannot fit.
PackResult packRects(const std::vector<std::pair<int, int>>& sizes, int padding = 2, int maxSide = 4096);

// Frames packed into one picture plus the frame list that the engine's frame cache reads
// (property list, format 2). Transparent borders are trimmed; the offsets keep each frame's
// layout.
class SpriteSheet {
public:
    void add(const std::string& name, Canvas frame);
    // Writes the picture and the list; the list names the picture by its file name only, since
    // both live in the same folder.
    bool write(const std::string& pngPath, const std::string& plistPath) const;
    std::size_t size() const { return frames_.size(); }

private:
    std::vector<std::pair<std::string, Canvas>> frames_;
};

}  // namespace artkit
