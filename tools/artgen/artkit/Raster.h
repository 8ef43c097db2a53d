#pragma once

#include <vector>

#include "Geometry.h"

namespace artkit {

enum class FillRule { NonZero, EvenOdd };

// Per-pixel coverage in [0, 1] over a window of the canvas.
struct Mask {
    IntRect bounds;
    std::vector<float> coverage;  // bounds.w * bounds.h, row by row
    float at(int x, int y) const { return coverage[(y - bounds.y) * bounds.w + (x - bounds.x)]; }
};

// Anti-aliased coverage of a shape, clipped to a canvas of the given size: exact across each
// scanline, sampled eight times down each pixel.
Mask rasterize(const Shape& shape, int canvasWidth, int canvasHeight, FillRule rule = FillRule::NonZero);

}  // namespace artkit
