#pragma once

#include "Color.h"

namespace artkit {

enum class BlendMode {
    Normal,    // source over
    Additive,  // light: adds the source's colour
    Multiply,  // darkens by the source where it is opaque
    Screen,    // lightens softly, never past white
};

// The colour of a destination pixel after drawing `src` over it with the given mode.
Rgba blend(Rgba dst, Rgba src, BlendMode mode);

}  // namespace artkit
