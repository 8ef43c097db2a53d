#pragma once

#include <vector>

#include "BattleArt.h"

// Planes seen from above, nose up, built from the right half of each part (the left half is its
// mirror image): fuselage, wings, tail fins, engine pods, a canopy and wing-tip lights. The
// players' planes and the ordinary enemies share it; enemies are turned nose down.
namespace battleart {

struct Livery {
    Rgba hull, trim, wing, canopy, flameHot, flameOuter;
};

using Half = std::vector<Vec>;  // points of the right half, x >= 0 from the spine, y down

struct PlaneShape {
    Half fuselage, wing, tail;
    std::vector<Vec> engines;  // right-side pod nozzles (the left ones mirror them)
    float engineWidth = 7, flameLength = 30;
    Vec canopy, canopySize;
    Vec wingTip;  // right wing-tip light
    bool centreEngine = false;
    bool propeller = false;  // a spinning propeller on the nose instead of a jet
};

// One frame of the plane centred in the canvas; `phase` in [0, 1) drives the flicker, the
// blinking lights and the canopy's gloss through an idle loop.
void drawPlane(Canvas& c, const PlaneShape& shape, const Livery& livery, float phase, int frame);

Shape mirrored(const Half& right, float cx, float cy);

// The shape k times as large.
PlaneShape scaled(PlaneShape s, float k);

// The picture upside down (enemies fly nose down).
Canvas turnedAround(const Canvas& c);

}  // namespace battleart
