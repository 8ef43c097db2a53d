/*
 * Computes the fitted box in whole units and maps window points into it.
 */
#include "engine/core/LetterBox.h"

#include <algorithm>
#include <cmath>

namespace engine {

LetterBox LetterBox::fit(int windowWidth, int windowHeight, const Size& design) {
    LetterBox box;
    // A zero or negative window size counts as 1, so the box is never empty.
    const int w = std::max(1, windowWidth);
    const int h = std::max(1, windowHeight);
    // Compared as whole products, so that a window of exactly the design's proportions has no bar.
    const double wide = static_cast<double>(w) * design.height;
    const double tall = static_cast<double>(h) * design.width;
    if (wide > tall) {
        box.height = h;
        // A 1920 x 1080 window with a 720 x 1280 design gives height 1080 and width 607.5, rounded
        // to 608, so x becomes 656.
        box.width = std::max(1, static_cast<int>(std::lround(h * design.width / design.height)));
    } else {
        box.width = w;
        box.height = std::max(1, static_cast<int>(std::lround(w * design.height / design.width)));
    }
    box.x = (w - box.width) / 2;
    box.y = (h - box.height) / 2;
    return box;
}

// Points outside stick to the edge: right of a 608-wide box, x is 607.
Vec2 LetterBox::clampedInside(float px, float py) const {
    return Vec2(std::clamp(px - x, 0.f, static_cast<float>(width - 1)),
                std::clamp(py - y, 0.f, static_cast<float>(height - 1)));
}

}  // namespace engine
