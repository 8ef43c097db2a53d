#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "Signal.h"

namespace artkit {

// Levels at points in time joined by straight lines; before the first point and after the last
// the nearest level holds.
class Envelope {
public:
    Envelope(std::initializer_list<std::pair<float, float>> points);
    explicit Envelope(std::vector<std::pair<float, float>> points);
    float at(float t) const;
    float length() const { return points_.empty() ? 0.f : points_.back().first; }

private:
    std::vector<std::pair<float, float>> points_;
};

// Attack, decay to the sustain level, hold it, release to silence.
Envelope adsr(float attack, float decay, float sustain, float hold, float release);

// Multiplies each sample by the envelope.
void applyEnvelope(Signal& s, const Envelope& envelope);
// A percussive shape: fast attack, exponential fall with the given time constant.
void applyDecay(Signal& s, float attack, float tau);

}  // namespace artkit
