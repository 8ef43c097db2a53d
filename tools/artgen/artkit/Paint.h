#pragma once

#include <functional>
#include <vector>

#include "Color.h"
#include "Geometry.h"

namespace artkit {

// The colour a fill lays down at a pixel centre.
using Paint = std::function<Rgba(float x, float y)>;

Paint solid(Rgba colour);

struct ColorStop {
    float t;
    Rgba colour;
};

// Colours between stops, interpolated in premultiplied space; clamped outside [first, last].
class Gradient {
public:
    Gradient(std::vector<ColorStop> stops);
    Rgba at(float t) const;

private:
    std::vector<ColorStop> stops_;
};

Paint linearGradient(Vec from, Vec to, Gradient gradient);
// Stops from the centre (0) to the radius (1); rx and ry make it elliptical.
Paint radialGradient(Vec centre, float rx, float ry, Gradient gradient);
inline Paint radialGradient(Vec centre, float radius, Gradient gradient) {
    return radialGradient(centre, radius, radius, std::move(gradient));
}

}  // namespace artkit
