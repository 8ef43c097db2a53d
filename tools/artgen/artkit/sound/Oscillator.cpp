/*
 * Generates raw sound: periodic waves, coloured noise and two-operator FM, along with the time
 * curves that steer them. Curves are closures sampled at each output sample's time in seconds. The
 * oscillators add up phase step by step instead of computing it from time, so a changing frequency
 * bends the wave without a jump.
 */
#include "Oscillator.h"

#include <cmath>

namespace artkit {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// Smooths the jump of a naive saw or square at phase 0 (t in [0,1), dt phase step).
float polyBlep(float t, float dt) {
    // Just after the wrap the correction runs from -1 up to 0, and just before it from 0 up to 1.
    // A saw at phase 0 therefore gives -1 - (-1) = 0, the middle of its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.f;
    }
    if (t > 1.f - dt) {
        t = (t - 1.f) / dt;
        return t * t + t + t + 1.f;
    }
    return 0.f;
}

// A xorshift generator: a zero state would stay zero for good. The top 24 bits fit a float exactly
// and map to [-1, 1).
struct Rng {
    std::uint32_t state;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (state >> 8) * (2.f / 16777216.f) - 1.f;
    }
};

}  // namespace

Curve constant(float value) {
    return [value](float) { return value; };
}

Curve glide(float a, float b, float seconds, bool exponential) {
    return [=](float t) {
        float k = seconds > 0.f ? std::fmin(1.f, std::fmax(0.f, t / seconds)) : 1.f;
        // Equal ratios in equal times: halfway from 160 to 40 is 80, where the straight line gives
        // 100. A ratio needs both ends positive, so other cases go linear.
        if (exponential && a > 0.f && b > 0.f) return a * std::pow(b / a, k);
        return a + (b - a) * k;
    };
}

Curve vibrato(Curve base, float rateHz, float semitones) {
    return [=](float t) { return base(t) * std::pow(2.f, semitones * std::sin(kTwoPi * rateHz * t) / 12.f); };
}

Signal oscillator(Wave wave, const Curve& frequency, float seconds, float duty) {
    Signal out(samplesFor(seconds));
    float phase = 0.f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        // The cap stays under half a cycle per sample and keeps the two polyBlep zones from
        // overlapping. A negative frequency runs as its absolute value.
        float dt = std::fmin(0.49f, std::fabs(frequency(t)) / kSampleRate);
        float v = 0.f;
        switch (wave) {
            case Wave::Sine:
                v = std::sin(kTwoPi * phase);
                break;
            case Wave::Saw:
                v = 2.f * phase - 1.f - polyBlep(phase, dt);
                break;
            // Its harmonics fall fast enough that the naive form does not alias audibly.
            case Wave::Triangle:
                v = 4.f * std::fabs(phase - 0.5f) - 1.f;
                break;
            case Wave::Square: {
                // Moves the falling edge to phase 0 for polyBlep: with duty 0.25, phase 0.25
                // becomes 1 and wraps to 0.
                float shifted = phase + (1.f - duty);
                shifted -= std::floor(shifted);
                v = (phase < duty ? 1.f : -1.f) + polyBlep(phase, dt) - polyBlep(shifted, dt);
                break;
            }
        }
        out[i] = v;
        phase += dt;
        phase -= std::floor(phase);
    }
    return out;
}

Signal noise(float seconds, std::uint32_t seed, NoiseColor color) {
    Signal out(samplesFor(seconds));
    // Multiplying spreads neighbouring seeds apart, and the added 1 gives seed 0 a usable state.
    Rng rng{seed * 2654435761u + 1u};
    float b0 = 0.f, b1 = 0.f, b2 = 0.f, brown = 0.f;
    for (float& v : out) {
        float w = rng.next();
        switch (color) {
            case NoiseColor::White:
                v = w;
                break;
            case NoiseColor::Pink:
                // Three low-passes with different corners add up to an approximate pink slope.
                b0 = 0.99765f * b0 + w * 0.0990460f;
                b1 = 0.96300f * b1 + w * 0.2965164f;
                b2 = 0.57000f * b2 + w * 1.0526913f;
                v = (b0 + b1 + b2 + w * 0.1848f) * 0.25f;
                break;
            case NoiseColor::Brown:
                // The factor 0.998 leaks a little of the running sum so that it cannot wander off.
                brown = (brown + w * 0.02f) * 0.998f;
                v = brown * 3.5f;
                break;
        }
    }
    return out;
}

Signal fm(const Curve& carrier, float ratio, const Curve& index, float seconds) {
    Signal out(samplesFor(seconds));
    float pc = 0.f, pm = 0.f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        float f = carrier(t);
        // The index is a phase offset in radians. Carrier and modulator phases wrap separately,
        // which is harmless because each feeds its own sine.
        out[i] = std::sin(kTwoPi * pc + index(t) * std::sin(kTwoPi * pm));
        pc += f / kSampleRate;
        pm += f * ratio / kSampleRate;
        pc -= std::floor(pc);
        pm -= std::floor(pm);
    }
    return out;
}

float midiToHz(float note) {
    return 440.f * std::pow(2.f, (note - 69.f) / 12.f);
}

}  // namespace artkit
