#pragma once

#include <cmath>

namespace engine {

// Divides by a fixed float exactly as `x / divisor` does, bit for bit, by multiplying where it
// can. The reciprocal of a power of two is itself a double, and then x * (1 / d) and x / d are
// the same real number rounded once: the same double for every x. Any other divisor divides.
// Durations such as a quarter, a half, one or two seconds are powers of two.
class Divisor {
public:
    Divisor() = default;
    explicit Divisor(float divisor) : value_(divisor) {
        int exponent = 0;
        // A power of two, subnormal floats included, has a mantissa of exactly one half.
        if (std::isfinite(divisor) && std::fabs(std::frexp(divisor, &exponent)) == 0.5f) {
            reciprocal_ = std::copysign(std::ldexp(1.0, 1 - exponent), divisor);
            multiplies_ = true;
        }
    }

    float value() const { return value_; }
    bool multiplies() const { return multiplies_; }
    double divide(double x) const { return multiplies_ ? x * reciprocal_ : x / value_; }

private:
    float value_ = 0.f;
    bool multiplies_ = false;
    double reciprocal_ = 0.0;  // 1 / value_ where multiplies_
};

}  // namespace engine
