#pragma once

#include "Oscillator.h"
#include "Signal.h"

namespace artkit {

enum class FilterType { LowPass, HighPass, BandPass };

// Second-order filter (the usual cookbook biquad).
class Biquad {
public:
    void set(FilterType type, float cutoffHz, float q);
    float process(float x);

private:
    float b0_ = 1.f, b1_ = 0.f, b2_ = 0.f, a1_ = 0.f, a2_ = 0.f;
    float x1_ = 0.f, x2_ = 0.f, y1_ = 0.f, y2_ = 0.f;
};

Signal filtered(const Signal& s, FilterType type, float cutoffHz, float q = 0.707f);
// The cutoff follows a curve over time (filter sweeps, wah, opening brass).
Signal filtered(const Signal& s, FilterType type, const Curve& cutoffHz, float q = 0.707f);

}  // namespace artkit
