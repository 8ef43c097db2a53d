#pragma once

#include "Canvas.h"
#include "Path.h"

namespace artkit {

// The look of the game's drawn characters and machines: soft-shaded fills inside dark ink
// lines, glossy highlights, big shiny eyes.

Rgba lighter(Rgba c, float amount);  // towards white
Rgba darker(Rgba c, float amount);   // towards black

struct Ink {
    Rgba colour = hex(0x1d1430);
    float width = 5.f;
};

// A round-looking fill: light where `light` is, the base colour further out, darker at `radius`.
Paint shade(Rgba base, Vec light, float radius);

// Ink line first, then the fill over its inner half, so that later parts overlap cleanly.
void inked(Canvas& canvas, const Shape& shape, const Paint& fill, const Ink& ink = {});
// A soft white highlight inside a shape: an ellipse near the top-left, faded.
void gloss(Canvas& canvas, Vec centre, float rx, float ry, float opacity = 0.55f,
           float rotationDegrees = -20.f);

// A cartoon heart filling a square of `size`, its point at the bottom.
Shape heart(float size);

// A cartoon eye looking along (lookX, lookY) in -1..1; `openness` 0 draws a closed lid line.
void cartoonEye(Canvas& canvas, Vec centre, float r, Rgba iris, float lookX = 0.f, float lookY = 0.f,
                float openness = 1.f, const Ink& ink = {});

}  // namespace artkit
