#pragma once

#include "Signal.h"

namespace artkit {

// Repeats that fall by `feedback` each time; the result is longer than the input by the tail.
Signal echo(const Signal& s, float delaySeconds, float feedback, float mix, float tailSeconds = 1.f);

struct ReverbSettings {
    float roomSize = 0.75f;  // 0..1: longer decay
    float damping = 0.4f;    // 0..1: darker tail
    float wet = 0.25f;
    float dry = 1.f;
    float width = 1.f;  // stereo spread of the tail
};

// A room: parallel comb filters into all-pass diffusers, left and right slightly detuned.
Stereo reverb(const Stereo& s, const ReverbSettings& settings, float tailSeconds = 1.5f);
Signal reverb(const Signal& s, const ReverbSettings& settings, float tailSeconds = 1.5f);

}  // namespace artkit
