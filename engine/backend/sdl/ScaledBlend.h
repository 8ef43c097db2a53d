#pragma once

#include <SDL2/SDL.h>

#include "engine/base/Types.h"
#include "engine/render/Image.h"

namespace engine {

// A region of a picture scaled onto a rectangle of a 32-bit RGBA surface, tinted and blended as
// SDL's software blitter does it (its modulate, blend and add arithmetic), in one pass. SDL's own
// scaled blended copy stretches into a temporary surface first and blends it second, which makes
// the large soft particles of a battle the dearest thing a software frame draws.
struct ScaledBlend {
    const Image* image = nullptr;
    SDL_Rect source{0, 0, 0, 0};  // picture pixels
    SDL_Rect dest{0, 0, 0, 0};    // surface pixels
    Color4B tint{255, 255, 255, 255};
    bool additive = false;  // otherwise "over"
    bool linear = false;    // bilinear filtering, otherwise nearest

    // Draws the part of `dest` inside `clip` onto the surface (its pixel format ABGR8888).
    void drawOnto(SDL_Surface* surface, const SDL_Rect& clip) const;
};

// The same for a turned (or skewed) region: the parallelogram from `corner` along `xAxis` and
// `yAxis` (surface pixels) shows the region's bottom-left at the corner and its top along yAxis.
// Sampled nearest, as SDL's triangle rasteriser samples.
struct TurnedBlend {
    const Image* image = nullptr;
    SDL_Rect source{0, 0, 0, 0};
    Vec2 corner, xAxis, yAxis;
    Color4B tint{255, 255, 255, 255};
    bool additive = false;

    void drawOnto(SDL_Surface* surface, const SDL_Rect& clip) const;
};

}  // namespace engine
