/*
 * Assembles complete sound effects from oscillators, noise, filters and envelopes. Each recipe
 * shapes its layers separately and mixes them into one signal, and most then set the final peak.
 * Random detail comes from the seed, so the same arguments give the same sound. inRoom is the
 * finishing step for a signal that already exists.
 */
#include "Recipes.h"

#include <cmath>

#include "Envelope.h"
#include "Filter.h"
#include "Oscillator.h"
#include "artkit/Noise.h"

namespace artkit {

Signal inRoom(Signal s, const ReverbSettings& room, float tailSeconds, float peak) {
    s = reverb(s, room, tailSeconds);
    // Follows the reverb because the tail adds to the level; the fade comes last so that it shapes
    // the final ending.
    normalize(s, peak);
    fadeOut(s, 0.03f);
    return s;
}

Signal explosion(float size, std::uint32_t seed) {
    // Size 0 lasts 0.6 s and size 1 lasts 2.2 s; the sweeps and decays below stretch with it.
    float len = 0.6f + size * 1.6f;
    // Mid-range crunch carries the blast on small speakers; the thump adds weight on big ones.
    Signal body = noise(len, seed, NoiseColor::Pink);
    // Separate seeds keep the noise layers from being copies of one another.
    mixInto(body, noise(len, seed + 1, NoiseColor::Brown), 0.25f);
    body = filtered(body, FilterType::LowPass, glide(7000.f - size * 2500.f, 250.f, len * 0.7f), 0.7f);
    applyDecay(body, 0.003f, 0.16f + size * 0.4f);
    Signal crunch =
        filtered(noise(len, seed + 2), FilterType::BandPass, glide(1400.f, 400.f, len * 0.5f), 0.9f);
    applyDecay(crunch, 0.002f, 0.08f + size * 0.15f);
    mixInto(body, crunch, 1.3f);
    Signal thump = oscillator(Wave::Sine, glide(110.f - size * 40.f, 40.f, 0.3f + size * 0.3f), len);
    applyDecay(thump, 0.002f, 0.12f + size * 0.2f);
    mixInto(body, thump, 0.35f + size * 0.25f);
    // Debris: sparse clicks through the first half.
    Signal crackle(body.size(), 0.f);
    // Candidates lie 97 samples apart and a click lasts 60, so clicks never overlap. Their level
    // drops from 0.6 at the start to about 0.3 halfway through.
    for (std::size_t i = 0; i < crackle.size() / 2; i += 97) {
        float h = hash01(static_cast<int>(i), 3, seed);
        if (h > 0.9f) {
            float level = (1.f - static_cast<float>(i) / crackle.size()) * 0.6f;
            for (std::size_t k = 0; k < 60 && i + k < crackle.size(); ++k)
                crackle[i + k] += (hash01(static_cast<int>(i + k), 5, seed) * 2.f - 1.f) * level *
                                  std::exp(-static_cast<float>(k) / 12.f);
        }
    }
    mixInto(body, filtered(crackle, FilterType::HighPass, 1500.f), 0.5f);
    softClip(body, 1.5f);
    // Has to follow the clipping, which changes the peak.
    normalize(body, 0.9f);
    fadeOut(body, 0.05f);
    return body;
}

Signal whoosh(float seconds, float fromHz, float toHz, std::uint32_t seed) {
    Signal n = noise(seconds, seed);
    n = filtered(n, FilterType::BandPass, glide(fromHz, toHz, seconds), 1.2f);
    // Peaks at 35% of the length and is zero at both ends, so it needs no extra fade.
    applyEnvelope(n, Envelope({{0.f, 0.f}, {seconds * 0.35f, 1.f}, {seconds, 0.f}}));
    normalize(n, 0.8f);
    return n;
}

Signal chime(const std::vector<float>& notes, float spacingSeconds, float ringSeconds) {
    Signal out;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        float hz = midiToHz(notes[i]);
        // The whole-number ratio 2 keeps the partials on odd harmonics, so the note stays in tune;
        // the sine an octave up fills in an even one.
        Signal bell = fm(constant(hz), 2.f, glide(1.6f, 0.1f, ringSeconds, false), ringSeconds);
        Signal shine = oscillator(Wave::Sine, hz * 2.f, ringSeconds);
        mixInto(bell, shine, 0.25f);
        applyDecay(bell, 0.002f, ringSeconds * 0.35f);
        // Notes overlap when the spacing is shorter than the ring: three notes 0.1 s apart ringing
        // 0.5 s span 0.7 s.
        mixInto(out, bell, 0.6f, i * spacingSeconds);
    }
    normalize(out, 0.8f);
    return out;
}

Signal sparkle(float seconds, int pings, std::uint32_t seed) {
    Signal out = silence(seconds);
    for (int i = 0; i < pings; ++i) {
        // The second hash argument separates the draws for time, pitch and level, so they vary
        // independently for one ping.
        float at = hash01(i, 1, seed) * seconds * 0.8f;
        float hz = 2500.f + hash01(i, 2, seed) * 4000.f;
        Signal ping = oscillator(Wave::Sine, hz, 0.15f);
        applyDecay(ping, 0.001f, 0.03f);
        mixInto(out, ping, 0.3f + 0.3f * hash01(i, 3, seed), at);
    }
    // A late ping can overrun: with 0.5 s the last may start near 0.4 and end near 0.55, so the
    // result is cut back to the requested length.
    out.resize(samplesFor(seconds));
    return out;
}

Signal zap(float fromHz, float toHz, float seconds) {
    Signal sq = oscillator(Wave::Square, glide(fromHz, toHz, seconds), seconds, 0.25f);
    // One percent sharp throughout the sweep, so the two waves beat against each other.
    Signal saw = oscillator(Wave::Saw, glide(fromHz * 1.01f, toHz * 1.01f, seconds), seconds);
    mixInto(sq, saw, 0.6f);
    sq = filtered(sq, FilterType::LowPass, glide(9000.f, 1500.f, seconds), 0.9f);
    applyDecay(sq, 0.002f, seconds * 0.35f);
    normalize(sq, 0.8f);
    return sq;
}

}  // namespace artkit
