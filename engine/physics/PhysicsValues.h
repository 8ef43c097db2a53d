#pragma once

#include <chipmunk/chipmunk.h>

#include <cmath>

#include "engine/base/Types.h"

// Conversions between engine and Chipmunk values, and the checks that keep NaN and infinity away
// from Chipmunk (its debug build aborts the process on them).
namespace engine::physics {

inline bool isFinite(double v) {
    return std::isfinite(v);
}
inline bool isFinite(const Vec2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
inline bool isFinite(const cpVect& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

inline cpVect toCp(const Vec2& v) {
    return cpv(v.x, v.y);
}
inline Vec2 fromCp(const cpVect& v) {
    return Vec2(static_cast<float>(v.x), static_cast<float>(v.y));
}

// Node rotations are clockwise degrees; Chipmunk angles are counter-clockwise radians.
inline double toCpAngle(float degrees) {
    return -static_cast<double>(degrees) * M_PI / 180.0;
}
inline float fromCpAngle(double radians) {
    return static_cast<float>(-radians * 180.0 / M_PI);
}

}  // namespace engine::physics
