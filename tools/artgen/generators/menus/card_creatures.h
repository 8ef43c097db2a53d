#pragma once

#include "MenuArt.h"

// The nine card creatures, each drawn in a local box of 200 x 200 (y down, centred on
// (100, 100)) through a pen that places and scales it, so that one drawing serves the small
// heads, the cards and the large picture alike.
namespace cardart {

using namespace menuart;

struct Pen {
    Canvas& c;
    Vec origin;
    float scale;

    Vec p(float x, float y) const { return {origin.x + x * scale, origin.y + y * scale}; }
    float d(float v) const { return v * scale; }
    Shape t(const Shape& local) const {
        return transformed(local, Affine{scale, 0.f, 0.f, scale, origin.x, origin.y});
    }
    Ink ink(float width = 5.f) const;
    // An inked, round-shaded part lit from `light`.
    void part(const Shape& local, Rgba base, Vec light, float radius, float inkWidth = 5.f) const;
    void fill(const Shape& local, Rgba colour, BlendMode mode = BlendMode::Normal) const;
    void shine(Vec centre, float rx, float ry, float opacity = 0.55f, float rotation = -20.f) const;
    void eye(Vec centre, float r, Rgba iris, float lookX = 0.f, float lookY = 0.f) const;
};

// The creature of card 1 to 9.
void drawCreature(int card, const Pen& pen);

// The colours of a card type 1 (fire), 2 (ice) or 3 (thunder).
struct TypeColours {
    Rgba main, light, deep, sky;
};
TypeColours typeColours(int type);
int typeOfCard(int card);

}  // namespace cardart
