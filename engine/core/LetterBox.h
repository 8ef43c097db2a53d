#pragma once

#include "engine/base/Types.h"

namespace engine {

// The largest area of a window that shows the design area at its own proportions, centred, with
// bars along the two other sides. Pixels or window points alike: the same mapping serves drawing
// (in output pixels) and touches (in window points), so that a touch lands where it is drawn.
struct LetterBox {
    int x = 0, y = 0, width = 1, height = 1;

    static LetterBox fit(int windowWidth, int windowHeight, const Size& design);
    bool contains(float px, float py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    // A window point (top-left origin) held to the box, relative to the box's own corner.
    Vec2 clampedInside(float px, float py) const;
};

}  // namespace engine
