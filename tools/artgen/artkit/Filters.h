#pragma once

#include "Canvas.h"

namespace artkit {

// Gaussian blur (three box passes), transparent beyond the edges.
void gaussianBlur(Canvas& canvas, float sigma);

// A soft halo of one colour around the opaque parts of a picture (same size as the source):
// draw it under or over the source, usually additively.
Canvas glow(const Canvas& source, float sigma, Rgba colour, float strength = 1.f);

// The source with a blurred, offset shadow under it.
Canvas withShadow(const Canvas& source, float dx, float dy, float sigma, Rgba colour);

}  // namespace artkit
