/*
 * Does its range checks in double, which holds every int exactly, before the cast, since casting
 * an out-of-range value is undefined.
 */
#include "game/config/DataNumbers.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace datanumbers {

int clampToInt(double value) {
    // Comparisons with nan are false, so it would otherwise reach the cast.
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

int addClamped(int a, int b) {
    // Summed in 64 bits: 2147483647 + 1 gives 2147483648, which is then held at 2147483647.
    return clampToInt(static_cast<double>(static_cast<std::int64_t>(a) + b));
}

}  // namespace datanumbers
