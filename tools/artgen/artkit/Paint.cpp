/*
 * Turns colours and gradients into callable paints that map a pixel position to a colour. Each
 * gradient paint reduces the position to one number t and looks it up among sorted stops. Captures
 * are by value, so a paint can outlive its arguments.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace artkit {

Paint solid(Rgba colour) {
    return [colour](float, float) { return colour; };
}

Gradient::Gradient(std::vector<ColorStop> stops) : stops_(std::move(stops)) {
    // Stable sorting keeps stops with equal t in the given order, which allows a hard colour edge.
    std::stable_sort(stops_.begin(), stops_.end(),
                     [](const ColorStop& a, const ColorStop& b) { return a.t < b.t; });
}

Rgba Gradient::at(float t) const {
    if (stops_.empty()) return {};
    if (t <= stops_.front().t) return stops_.front().colour;
    if (t >= stops_.back().t) return stops_.back().colour;
    // The early returns guarantee a stop on both sides of t. With stops at 0.45 and 1, t = 0.725
    // mixes them equally.
    auto next = std::upper_bound(stops_.begin(), stops_.end(), t,
                                 [](float v, const ColorStop& s) { return v < s.t; });
    auto prev = next - 1;
    float span = next->t - prev->t;
    return span <= 0.f ? next->colour : lerp(prev->colour, next->colour, (t - prev->t) / span);
}

Paint linearGradient(Vec from, Vec to, Gradient gradient) {
    Vec axis = to - from;
    // The floor avoids dividing by zero when both points coincide.
    float len2 = std::max(dot(axis, axis), 1e-6f);
    return [=](float x, float y) { return gradient.at(dot(Vec{x, y} - from, axis) / len2); };
}

Paint radialGradient(Vec centre, float rx, float ry, Gradient gradient) {
    rx = std::max(rx, 1e-3f);
    ry = std::max(ry, 1e-3f);
    return [=](float x, float y) {
        float dx = (x - centre.x) / rx, dy = (y - centre.y) / ry;
        return gradient.at(std::sqrt(dx * dx + dy * dy));
    };
}

}  // namespace artkit
