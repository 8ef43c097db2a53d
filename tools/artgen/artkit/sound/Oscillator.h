#pragma once

#include <cstdint>
#include <functional>

#include "Signal.h"

namespace artkit {

// A value over time in seconds: a frequency, a cutoff, a modulation depth.
using Curve = std::function<float(float t)>;

Curve constant(float value);
// From a to b over the duration, then holding b; exponential suits pitches and cutoffs.
Curve glide(float a, float b, float seconds, bool exponential = true);
// A curve wobbled by a sine: depth in semitones when applied to a pitch.
Curve vibrato(Curve base, float rateHz, float semitones);

enum class Wave { Sine, Triangle, Saw, Square };

// A band-limited oscillator following a frequency curve (sweeps stay phase-continuous).
// `duty` is the square's high fraction.
Signal oscillator(Wave wave, const Curve& frequency, float seconds, float duty = 0.5f);
inline Signal oscillator(Wave wave, float frequency, float seconds, float duty = 0.5f) {
    return oscillator(wave, constant(frequency), seconds, duty);
}

enum class NoiseColor { White, Pink, Brown };
Signal noise(float seconds, std::uint32_t seed, NoiseColor color = NoiseColor::White);

// Two-operator FM: a sine carrier modulated by a sine at ratio times its frequency; `index`
// is the modulation depth over time (bells, metal, growls).
Signal fm(const Curve& carrier, float ratio, const Curve& index, float seconds);

// Pitch in Hz of a MIDI note number (69 is A4, 440 Hz).
float midiToHz(float note);

}  // namespace artkit
