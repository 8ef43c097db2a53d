#pragma once

#include <cstdint>
#include <string>

#include "Oscillator.h"
#include "Signal.h"

namespace artkit {

// Who speaks: the pitch curve (Hz over time), how far the formants sit above an adult man's
// (1.0; about 1.17 for a woman, 1.3 for a child) and how breathy the voice is.
struct Speaker {
    Curve pitch = constant(130.f);
    float formantScale = 1.f;
    float breathiness = 0.08f;
    std::uint32_t seed = 1;
};

// Source-filter speech: a glottal pulse train and aspiration noise through three formant
// resonators that glide from sound to sound. `phones` is a space-separated list of sounds,
// each with its length in milliseconds, e.g. "h:60 a:180 i:220": vowels a e i o u @ (schwa),
// glides y w, liquids l r, nasals m n, fricatives h s f, stops p t k b d g, and "_" for a pause.
// Unknown sounds are skipped.
Signal speak(const std::string& phones, const Speaker& speaker);

}  // namespace artkit
