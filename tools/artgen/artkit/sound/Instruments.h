#pragma once

#include <cstdint>
#include <functional>

#include "Signal.h"

namespace artkit {

// A voice of the sequencer: the sound of one note (pitch in Hz, held length in seconds,
// velocity 0..1), including its release tail.
using Instrument = std::function<Signal(float hz, float seconds, float velocity)>;

// Melodic voices.
Instrument leadSynth(float brightness = 1.f);  // detuned saws through an opening filter, vibrato
Instrument pluck();                            // short square pluck for arpeggios
Instrument bass();                             // saw with a sub sine, punchy filter
Instrument pad();                              // slow detuned saw chord layer
Instrument bell();                             // FM chime
Instrument brass();                            // bright stab for fanfares

// Drums (the pitch argument is ignored).
Instrument kick();
Instrument snare(std::uint32_t seed = 7);
Instrument hat(bool open, std::uint32_t seed = 11);
Instrument crash(std::uint32_t seed = 13);
Instrument tom();

}  // namespace artkit
