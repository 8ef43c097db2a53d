/*
 * Synthesises speech from a text list of timed sounds. The parser looks each name up in a fixed
 * table and lays the sounds end to end; the synthesis loop then walks the output, mixing a pulse
 * train with noise by the current sound's levels and filtering the mix through three resonators.
 * The pulse phase, the previous pulse and the filters carry over between samples, so samples have
 * to be made in order.
 */
#include "Voice.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

#include "Filter.h"

namespace artkit {
namespace {

// Formants of an adult male voice, the voicing and noise levels, and where the noise of a
// fricative or stop burst sits.
struct PhoneTarget {
    float f1, f2, f3;
    float voiced;
    float noise;
    float noiseHz;  // 0: noise through the formants (aspiration)
    bool stop;      // a closure (silence) then a burst
};

const std::map<std::string, PhoneTarget>& phoneTable() {
    static const std::map<std::string, PhoneTarget> table = {
        {"a", {730, 1090, 2440, 1.f, 0.f, 0, false}},      {"e", {530, 1840, 2480, 1.f, 0.f, 0, false}},
        {"i", {300, 2250, 3000, 1.f, 0.f, 0, false}},      {"o", {520, 860, 2400, 1.f, 0.f, 0, false}},
        {"u", {320, 800, 2240, 0.9f, 0.f, 0, false}},      {"@", {500, 1500, 2500, 0.9f, 0.f, 0, false}},
        {"y", {280, 2300, 3000, 0.8f, 0.f, 0, false}},     {"w", {300, 700, 2200, 0.8f, 0.f, 0, false}},
        {"l", {380, 1100, 2600, 0.7f, 0.f, 0, false}},     {"r", {420, 1250, 1650, 0.75f, 0.f, 0, false}},
        {"m", {280, 1000, 2200, 0.35f, 0.f, 0, false}},    {"n", {280, 1650, 2600, 0.35f, 0.f, 0, false}},
        {"h", {600, 1400, 2500, 0.f, 0.7f, 0, false}},     {"s", {500, 1500, 2500, 0.f, 0.5f, 6000, false}},
        {"f", {500, 1500, 2500, 0.f, 0.25f, 3500, false}}, {"p", {400, 1000, 2300, 0.f, 0.6f, 1200, true}},
        {"t", {400, 1700, 2600, 0.f, 0.6f, 4000, true}},   {"k", {400, 1900, 2500, 0.f, 0.6f, 2000, true}},
        {"b", {300, 1000, 2300, 0.3f, 0.4f, 1000, true}},  {"d", {300, 1700, 2600, 0.3f, 0.4f, 3500, true}},
        {"g", {300, 1900, 2500, 0.3f, 0.4f, 1800, true}},  {"_", {500, 1500, 2500, 0.f, 0.f, 0, false}},
    };
    return table;
}

struct Segment {
    PhoneTarget target;
    // Both in seconds. Starts ascend, which the forward search in speak relies on.
    float start, length;
};

std::vector<Segment> parse(const std::string& phones) {
    std::vector<Segment> out;
    std::istringstream in(phones);
    std::string token;
    float t = 0.f;
    while (in >> token) {
        auto colon = token.find(':');
        std::string name = token.substr(0, colon);
        // A bare name lasts 120 ms; text after the colon that is not a number reads as 0, so the
        // token is dropped below.
        float ms = colon == std::string::npos ? 120.f : std::strtof(token.c_str() + colon + 1, nullptr);
        auto it = phoneTable().find(name);
        // A skipped token does not advance t, so it leaves no gap: in "h:60 a:180" the "a" starts
        // at 0.06 s, with or without an unknown sound between them.
        if (it == phoneTable().end() || ms <= 0.f) continue;
        out.push_back({it->second, t, ms / 1000.f});
        t += ms / 1000.f;
    }
    return out;
}

// Rosenberg glottal pulse, differentiated for the lips' radiation.
float glottal(float phase) {
    // The pulse rises from 0 to 1 over the first 40 % of the cycle, falls back to 0 by 56 % and
    // stays there; phase 0.2 gives 0.5. The differencing itself happens in speak.
    constexpr float kOpen = 0.4f, kClose = 0.16f;
    if (phase < kOpen) return 0.5f * (1.f - std::cos(3.14159265f * phase / kOpen));
    if (phase < kOpen + kClose) return std::cos(1.5707963f * (phase - kOpen) / kClose);
    return 0.f;
}

float blend(float a, float b, float k) {
    return a + (b - a) * k;
}

}  // namespace

Signal speak(const std::string& phones, const Speaker& speaker) {
    std::vector<Segment> segs = parse(phones);
    if (segs.empty()) return {};
    float total = segs.back().start + segs.back().length;
    // The extra 50 ms lets the resonators ring out after the last sound.
    Signal out(samplesFor(total + 0.05f), 0.f);
    Signal breath = noise(secondsOf(out), speaker.seed, NoiseColor::White);
    Biquad formants[3];
    Biquad hiss;
    float phase = 0.f, previousPulse = 0.f;
    std::size_t seg = 0;
    float jitter = 0.f;
    constexpr float kTransition = 0.045f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        while (seg + 1 < segs.size() && t >= segs[seg + 1].start) ++seg;
        const Segment& s = segs[seg];
        const PhoneTarget& cur = s.target;
        // Glide from the previous sound over the first few tens of milliseconds.
        const PhoneTarget& prev = seg > 0 ? segs[seg - 1].target : cur;
        // The glide takes 45 ms: 22.5 ms into an "a" after an "i", k is 0.5 and the first formant
        // is halfway from 300 to 730 Hz, at 515.
        float k = std::fmin(1.f, (t - s.start) / kTransition);
        float local = t - s.start;
        float voiced = blend(prev.voiced, cur.voiced, k);
        float noiseLevel = cur.noise;
        if (cur.stop) {
            // Closure for the first 60 %, then the release burst.
            bool burst = local > s.length * 0.6f;
            voiced = burst ? cur.voiced : 0.f;
            // The burst decays with a 15 ms time constant: "t:100" opens at 60 ms with noise 0.6
            // and is down to about 0.22 at 75 ms.
            noiseLevel = burst ? cur.noise * std::exp(-(local - s.length * 0.6f) / 0.015f) : 0.f;
        }
        if (t > total) voiced = noiseLevel = 0.f;
        // Filter settings and jitter are refreshed about every 0.7 ms rather than per sample;
        // index 0 passes the test, so the formants are set before their first use.
        if (i % 32 == 0) {
            float sc = speaker.formantScale;
            formants[0].set(FilterType::BandPass, blend(prev.f1, cur.f1, k) * sc, 6.f);
            formants[1].set(FilterType::BandPass, blend(prev.f2, cur.f2, k) * sc, 10.f);
            formants[2].set(FilterType::BandPass, blend(prev.f3, cur.f3, k) * sc, 14.f);
            if (cur.noiseHz > 0.f) hiss.set(FilterType::BandPass, cur.noiseHz * sc, 2.f);
            jitter = (breath[i] * 0.5f) * 0.012f;
        }
        float f0 = speaker.pitch(t) * (1.f + jitter);
        // Adding up the phase, instead of computing it from t, keeps the pulse continuous while
        // the pitch changes.
        phase += f0 / kSampleRate;
        if (phase >= 1.f) phase -= 1.f;
        float pulse = glottal(phase);
        // The step between neighbouring pulse values is tiny, so it is scaled up: at 130 Hz the
        // steepest closing step of about 0.029 becomes about 1.2.
        float source = (pulse - previousPulse) * 40.f;
        previousPulse = pulse;
        // Noise without a frequency of its own, as in "h", goes through the formants here; the
        // rest goes through the hiss filter below.
        float aspiration = breath[i] * (speaker.breathiness + (cur.noiseHz > 0.f ? 0.f : noiseLevel));
        float excitation = source * voiced + aspiration;
        float v = formants[0].process(excitation) + 0.55f * formants[1].process(excitation) +
                  0.25f * formants[2].process(excitation);
        if (cur.noiseHz > 0.f) v += hiss.process(breath[i]) * noiseLevel;
        out[i] = v;
    }
    normalize(out, 0.85f);
    fadeIn(out, 0.01f);
    fadeOut(out, 0.03f);
    return out;
}

}  // namespace artkit
