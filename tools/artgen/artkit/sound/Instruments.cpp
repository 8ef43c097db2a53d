/*
 * Builds voices as lambdas that synthesise one complete note per call. The usual path is
 * oscillators or noise, then a filter, an envelope and finally a scale by velocity. Settings such
 * as brightness and seeds are captured by value, so a voice repeats the same samples for the same
 * arguments. Melodic voices size their buffer from the held length, while drums have fixed lengths
 * and ignore it.
 */
#include "Instruments.h"

#include <cmath>

#include "Envelope.h"
#include "Filter.h"
#include "Oscillator.h"

namespace artkit {

Instrument leadSynth(float brightness) {
    return [brightness](float hz, float seconds, float velocity) {
        float len = seconds + 0.25f;
        Curve pitch = [hz](float t) {
            // Vibrato waits 0.2 s, then deepens by 0.6 semitones per second up to 0.25, reached at
            // about 0.62 s, so short notes stay steady.
            float depth = t < 0.2f ? 0.f : std::fmin(0.25f, (t - 0.2f) * 0.6f);
            return hz * std::pow(2.f, depth * std::sin(6.28318f * 5.5f * t) / 12.f);
        };
        Signal a = oscillator(Wave::Saw, pitch, len);
        // The second saw runs 0.6% sharp so that the pair beats, and the square sits an octave
        // below. Both call pitch, so the vibrato moves the three together.
        Signal b = oscillator(
            Wave::Saw, [pitch](float t) { return pitch(t) * 1.006f; }, len);
        Signal c = oscillator(
            Wave::Square, [pitch](float t) { return pitch(t) * 0.5f; }, len, 0.35f);
        Signal mix(a.size());
        for (std::size_t i = 0; i < mix.size(); ++i) mix[i] = (a[i] + b[i]) * 0.35f + c[i] * 0.2f;
        // Velocity opens the filter as well as raising the level: at 440 Hz with brightness and
        // velocity 1 the cutoff climbs from 660 to 3520 Hz in 80 ms.
        float open = hz * (3.f + 5.f * brightness * velocity);
        mix = filtered(mix, FilterType::LowPass, glide(hz * 1.5f, open, 0.08f), 1.2f);
        applyEnvelope(mix, adsr(0.01f, 0.15f, 0.75f, seconds, 0.22f));
        scale(mix, velocity);
        return mix;
    };
}

Instrument pluck() {
    return [](float hz, float seconds, float velocity) {
        float len = seconds + 0.3f;
        Signal s = oscillator(Wave::Square, hz, len, 0.3f);
        s = filtered(s, FilterType::LowPass, glide(hz * 10.f, hz * 1.5f, 0.25f), 1.5f);
        // The fall does not depend on the held length; a longer note only lengthens the buffer.
        applyDecay(s, 0.002f, 0.14f);
        scale(s, velocity * 0.8f);
        return s;
    };
}

Instrument bass() {
    return [](float hz, float seconds, float velocity) {
        float len = seconds + 0.08f;
        Signal saw = oscillator(Wave::Saw, hz, len);
        Signal sub = oscillator(Wave::Sine, hz * 0.5f, len);
        saw = filtered(saw, FilterType::LowPass, glide(hz * 9.f, hz * 2.5f, 0.12f), 1.1f);
        // The sub is added after the filter so that the sweep leaves the low end alone. Both
        // signals share len, so one index serves both.
        for (std::size_t i = 0; i < saw.size(); ++i) saw[i] = saw[i] * 0.6f + sub[i] * 0.35f;
        applyEnvelope(saw, adsr(0.004f, 0.1f, 0.8f, seconds, 0.06f));
        scale(saw, velocity);
        return saw;
    };
}

Instrument pad() {
    return [](float hz, float seconds, float velocity) {
        float len = seconds + 0.8f;
        Signal mix(samplesFor(len), 0.f);
        // Roughly 10 cents flat to 12 cents sharp. The copies share one vibrato rate and phase, so
        // their spacing stays fixed while the pitch wavers.
        const float detune[] = {0.994f, 0.998f, 1.003f, 1.007f};
        for (float d : detune)
            mixInto(mix, oscillator(Wave::Saw, vibrato(constant(hz * d), 0.3f, 0.05f), len), 0.22f);
        mix = filtered(mix, FilterType::LowPass, hz * 4.f, 0.6f);
        applyEnvelope(mix, adsr(0.35f, 0.3f, 0.8f, seconds - 0.3f, 0.8f));
        scale(mix, velocity);
        return mix;
    };
}

Instrument bell() {
    return [](float hz, float seconds, float velocity) {
        float len = seconds + 1.2f;
        // A ratio of 3.5 puts partials between the harmonics, such as 2.5 and 4.5 times hz, for a
        // metallic strike; the falling index then leaves nearly a plain sine.
        Signal s = fm(constant(hz), 3.5f, glide(3.f, 0.2f, 0.8f, false), len);
        applyDecay(s, 0.002f, 0.45f);
        scale(s, velocity * 0.7f);
        return s;
    };
}

Instrument brass() {
    return [](float hz, float seconds, float velocity) {
        float len = seconds + 0.15f;
        Signal a = oscillator(Wave::Saw, hz, len);
        Signal b = oscillator(Wave::Saw, hz * 1.004f, len);
        for (std::size_t i = 0; i < a.size(); ++i) a[i] = (a[i] + b[i]) * 0.5f;
        // The cutoff rises here, where pluck and bass let it fall, so the note swells open over 60
        // ms.
        a = filtered(a, FilterType::LowPass, glide(hz * 1.2f, hz * 7.f, 0.06f), 0.9f);
        applyEnvelope(a, adsr(0.025f, 0.1f, 0.85f, seconds, 0.12f));
        scale(a, velocity);
        return a;
    };
}

Instrument kick() {
    return [](float, float, float velocity) {
        Signal body = oscillator(Wave::Sine, glide(160.f, 42.f, 0.09f), 0.35f);
        applyDecay(body, 0.001f, 0.12f);
        // A 10 ms noise burst marks the start of the hit, since the sine alone begins at zero. Its
        // seed is fixed, so kicks are identical.
        Signal click = filtered(noise(0.01f, 3), FilterType::HighPass, 2000.f);
        applyDecay(click, 0.f, 0.003f);
        mixInto(body, click, 0.3f);
        scale(body, velocity);
        return body;
    };
}

Instrument snare(std::uint32_t seed) {
    return [seed](float, float, float velocity) {
        Signal n = filtered(noise(0.25f, seed), FilterType::BandPass, 3500.f, 0.7f);
        applyDecay(n, 0.001f, 0.06f);
        Signal tone = oscillator(Wave::Triangle, glide(240.f, 170.f, 0.05f), 0.12f);
        applyDecay(tone, 0.001f, 0.035f);
        mixInto(n, tone, 0.7f);
        scale(n, velocity * 1.1f);
        return n;
    };
}

Instrument hat(bool open, std::uint32_t seed) {
    return [open, seed](float, float, float velocity) {
        Signal n = filtered(noise(open ? 0.35f : 0.08f, seed), FilterType::HighPass, 7000.f, 0.8f);
        // The time constants suit the two buffer lengths: the closed hat has fallen to about 1%
        // when its 0.08 s end.
        applyDecay(n, 0.0005f, open ? 0.12f : 0.018f);
        scale(n, velocity * 0.6f);
        return n;
    };
}

Instrument crash(std::uint32_t seed) {
    return [seed](float, float, float velocity) {
        Signal n = filtered(noise(2.f, seed), FilterType::HighPass, 4500.f, 0.5f);
        applyDecay(n, 0.002f, 0.6f);
        scale(n, velocity * 0.5f);
        return n;
    };
}

Instrument tom() {
    return [](float hz, float, float velocity) {
        // Unlike the other drums this one follows hz: it starts 1.6 times higher and settles on
        // the note within 80 ms.
        Signal s = oscillator(Wave::Sine, glide(hz * 1.6f, hz, 0.08f), 0.4f);
        applyDecay(s, 0.001f, 0.15f);
        scale(s, velocity);
        return s;
    };
}

}  // namespace artkit
