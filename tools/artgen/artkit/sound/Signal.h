#pragma once

#include <cstddef>
#include <vector>

namespace artkit {

constexpr int kSampleRate = 44100;

// Mono samples in [-1, 1] at kSampleRate.
using Signal = std::vector<float>;

struct Stereo {
    Signal left, right;
    std::size_t size() const { return left.size(); }
};

inline std::size_t samplesFor(float seconds) {
    return seconds > 0.f ? static_cast<std::size_t>(seconds * kSampleRate + 0.5f) : 0;
}
inline float secondsOf(const Signal& s) {
    return static_cast<float>(s.size()) / kSampleRate;
}

Signal silence(float seconds);
// Adds src into dst starting at a time, growing dst when needed.
void mixInto(Signal& dst, const Signal& src, float gain = 1.f, float atSeconds = 0.f);
// Equal-power pan: -1 left, 0 centre, 1 right.
void mixInto(Stereo& dst, const Signal& src, float gain, float pan, float atSeconds = 0.f);
// src followed by each later one.
Signal concat(std::initializer_list<Signal> parts);

void scale(Signal& s, float gain);
float peakOf(const Signal& s);
float rmsOf(const Signal& s);
// Scales to the given peak (silence stays silent).
void normalize(Signal& s, float peak = 0.9f);
void normalize(Stereo& s, float peak = 0.9f);
void fadeIn(Signal& s, float seconds);
void fadeOut(Signal& s, float seconds);
// Smooth saturation: loudness without hard clipping.
void softClip(Signal& s, float drive = 1.f);
Stereo toStereo(const Signal& mono);

}  // namespace artkit
