/*
 * Shapes loudness over time by scaling samples in place, either from a piecewise-linear list of
 * points or from a ramp and exponential computed directly.
 */
#include "Envelope.h"

#include <algorithm>
#include <cmath>

namespace artkit {

Envelope::Envelope(std::initializer_list<std::pair<float, float>> points) : points_(points) {}
Envelope::Envelope(std::vector<std::pair<float, float>> points) : points_(std::move(points)) {}

float Envelope::at(float t) const {
    if (points_.empty()) return 1.f;
    if (t <= points_.front().first) return points_.front().second;
    // Takes the first segment ending at or after t, so the points must be sorted by time; two
    // points at the same time make a step.
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const auto& [t1, v1] = points_[i];
        if (t <= t1) {
            const auto& [t0, v0] = points_[i - 1];
            return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
        }
    }
    return points_.back().second;
}

Envelope adsr(float attack, float decay, float sustain, float hold, float release) {
    // The hold counts from the end of the decay: attack 0.01, decay 0.15 and hold 1 start the
    // release at 1.16 s.
    float a = attack, d = a + decay, h = d + hold;
    return Envelope({{0.f, 0.f}, {a, 1.f}, {d, sustain}, {h, sustain}, {h + release, 0.f}});
}

void applyEnvelope(Signal& s, const Envelope& envelope) {
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= envelope.at(static_cast<float>(i) / kSampleRate);
}

void applyDecay(Signal& s, float attack, float tau) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        float rise = attack > 0.f ? std::min(1.f, t / attack) : 1.f;
        // The clamp keeps the exponential at 1 during the rise; tau must not be zero.
        s[i] *= rise * std::exp(-std::max(0.f, t - attack) / tau);
    }
}

}  // namespace artkit
