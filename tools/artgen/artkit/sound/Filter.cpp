/*
 * Shapes a signal's spectrum with a recursive filter that remembers two past inputs and two past
 * outputs. Coefficients are computed by set and applied by process, and each filtered overload
 * runs a fresh filter over the whole signal.
 */
#include "Filter.h"

#include <algorithm>
#include <cmath>

namespace artkit {

void Biquad::set(FilterType type, float cutoffHz, float q) {
    // Stays below half the sample rate, where the design breaks down; the floor on q below keeps
    // alpha finite.
    float f = std::clamp(cutoffHz, 10.f, kSampleRate * 0.45f);
    float w = 6.28318530718f * f / kSampleRate;
    float cw = std::cos(w), alpha = std::sin(w) / (2.f * std::max(q, 0.05f));
    float a0 = 1.f + alpha;
    float b0 = 0.f, b1 = 0.f, b2 = 0.f;
    switch (type) {
        case FilterType::LowPass:
            b0 = (1.f - cw) * 0.5f;
            b1 = 1.f - cw;
            b2 = b0;
            break;
        case FilterType::HighPass:
            b0 = (1.f + cw) * 0.5f;
            b1 = -(1.f + cw);
            b2 = b0;
            break;
        case FilterType::BandPass:
            b0 = alpha;
            b1 = 0.f;
            b2 = -alpha;
            break;
    }
    // Only coefficients change here. The past samples stay, so a sweep can call set midway without
    // restarting the filter.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.f * cw / a0;
    a2_ = (1.f - alpha) / a0;
}

float Biquad::process(float x) {
    float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

Signal filtered(const Signal& s, FilterType type, float cutoffHz, float q) {
    Biquad f;
    f.set(type, cutoffHz, q);
    Signal out(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) out[i] = f.process(s[i]);
    return out;
}

Signal filtered(const Signal& s, FilterType type, const Curve& cutoffHz, float q) {
    constexpr std::size_t kBlock = 32;
    Biquad f;
    Signal out(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Index 0 passes the test, so coefficients exist before the first sample; later the cutoff
        // moves every 32 samples to save trigonometry.
        if (i % kBlock == 0) f.set(type, cutoffHz(static_cast<float>(i) / kSampleRate), q);
        out[i] = f.process(s[i]);
    }
    return out;
}

}  // namespace artkit
