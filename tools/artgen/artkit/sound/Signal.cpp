/*
 * Builds and reshapes buffers of float samples: mixes one into another at a time offset, joins
 * them, measures their level, and fades, scales or saturates them. The functions that alter a
 * buffer do so in place. The stereo mix and the stereo normalize reuse the mono functions channel
 * by channel.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>

namespace artkit {

Signal silence(float seconds) {
    return Signal(samplesFor(seconds), 0.f);
}

void mixInto(Signal& dst, const Signal& src, float gain, float atSeconds) {
    std::size_t start = samplesFor(atSeconds);
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[start + i] += src[i] * gain;
}

void mixInto(Stereo& dst, const Signal& src, float gain, float pan, float atSeconds) {
    // Pan becomes an angle from 0 to a quarter turn, and the factor of root two puts the centre at
    // gain 1 on both sides; hard left gives 1.414 and 0.
    float angle = (std::clamp(pan, -1.f, 1.f) + 1.f) * 0.25f * 3.14159265f;
    mixInto(dst.left, src, gain * std::cos(angle) * 1.41421356f, atSeconds);
    mixInto(dst.right, src, gain * std::sin(angle) * 1.41421356f, atSeconds);
}

Signal concat(std::initializer_list<Signal> parts) {
    Signal out;
    for (const Signal& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

void scale(Signal& s, float gain) {
    for (float& v : s) v *= gain;
}

float peakOf(const Signal& s) {
    float p = 0.f;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

float rmsOf(const Signal& s) {
    if (s.empty()) return 0.f;
    double sum = 0.0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / s.size()));
}

void normalize(Signal& s, float peak) {
    float p = peakOf(s);
    if (p > 0.f) scale(s, peak / p);
}

void normalize(Stereo& s, float peak) {
    // One peak shared by both channels keeps the balance between them.
    float p = std::max(peakOf(s.left), peakOf(s.right));
    if (p <= 0.f) return;
    scale(s.left, peak / p);
    scale(s.right, peak / p);
}

void fadeIn(Signal& s, float seconds) {
    std::size_t n = std::min(s.size(), samplesFor(seconds));
    for (std::size_t i = 0; i < n; ++i) s[i] *= static_cast<float>(i) / n;
}

void fadeOut(Signal& s, float seconds) {
    std::size_t n = std::min(s.size(), samplesFor(seconds));
    // Counts back from the end, so the last sample becomes 0; an empty buffer skips the loop.
    for (std::size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / n;
}

void softClip(Signal& s, float drive) {
    // Dividing by this keeps an input of 1 at 1.
    float norm = std::tanh(drive);
    for (float& v : s) v = std::tanh(v * drive) / norm;
}

Stereo toStereo(const Signal& mono) {
    return {mono, mono};
}

}  // namespace artkit
