#pragma once

// The guns' and bullets' conversions between degrees and radians. Kept as these exact float
// factors: every flight path (and so every recorded replay) is computed with them.
namespace angleunits {
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;
}  // namespace angleunits
