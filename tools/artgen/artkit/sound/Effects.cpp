/*
 * Adds delay-based space to a signal: plain repeats from echo, and a diffuse tail from the two
 * reverb overloads. Both overloads pass their input to tail, which runs it sample by sample
 * through comb and all-pass banks built for that call, and then they mix the wet result with the
 * dry signal. No filter state outlives a call, so one sound cannot leak into the next.
 */
#include "Effects.h"

#include <array>

namespace artkit {
namespace {

class Comb {
public:
    explicit Comb(std::size_t length) : buffer_(length, 0.f) {}
    // Reads the oldest sample before overwriting its slot, so the delay equals the buffer length,
    // which must not be zero. store_ low-passes what is fed back, so highs die sooner than lows.
    float process(float x, float feedback, float damp) {
        float y = buffer_[pos_];
        store_ = y * (1.f - damp) + store_ * damp;
        buffer_[pos_] = x + store_ * feedback;
        pos_ = (pos_ + 1) % buffer_.size();
        return y;
    }

private:
    std::vector<float> buffer_;
    std::size_t pos_ = 0;
    float store_ = 0.f;
};

class AllPass {
public:
    explicit AllPass(std::size_t length) : buffer_(length, 0.f) {}
    float process(float x) {
        float b = buffer_[pos_];
        buffer_[pos_] = x + b * 0.5f;
        pos_ = (pos_ + 1) % buffer_.size();
        return b - x;
    }

private:
    std::vector<float> buffer_;
    std::size_t pos_ = 0;
};

// Delay lengths tuned at 44.1 kHz; the right channel's are a little longer for width.
constexpr std::array<std::size_t, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> kAllPasses = {556, 441, 341, 225};
constexpr std::size_t kSpread = 23;

Signal tail(const Signal& in, std::size_t total, const ReverbSettings& st, std::size_t spread) {
    std::vector<Comb> combs;
    std::vector<AllPass> passes;
    for (std::size_t c : kCombs) combs.emplace_back(c + spread);
    for (std::size_t a : kAllPasses) passes.emplace_back(a + spread);
    // Room sizes 0 to 1 give 0.7 to 0.98, which stays below 1 so that the combs die away; 0.75
    // gives 0.91.
    float feedback = 0.7f + 0.28f * st.roomSize;
    Signal out(total, 0.f);
    for (std::size_t i = 0; i < total; ++i) {
        float x = (i < in.size() ? in[i] : 0.f) * 0.015f;
        float y = 0.f;
        for (Comb& c : combs) y += c.process(x, feedback, st.damping);
        for (AllPass& a : passes) y = a.process(y);
        out[i] = y;
    }
    return out;
}

}  // namespace

Signal echo(const Signal& s, float delaySeconds, float feedback, float mix, float tailSeconds) {
    // At least one sample, because line[i] is not yet written when the delayed value is read. With
    // mix 0.5 and feedback 0.4 the repeats come at 0.5, 0.2 and 0.08.
    std::size_t delay = std::max<std::size_t>(1, samplesFor(delaySeconds));
    Signal out(s.size() + samplesFor(tailSeconds), 0.f);
    Signal line(out.size(), 0.f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float x = i < s.size() ? s[i] : 0.f;
        float delayed = i >= delay ? line[i - delay] : 0.f;
        line[i] = x + delayed * feedback;
        out[i] = x + delayed * mix;
    }
    return out;
}

Stereo reverb(const Stereo& s, const ReverbSettings& st, float tailSeconds) {
    std::size_t total = s.size() + samplesFor(tailSeconds);
    Signal mono(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) mono[i] = (s.left[i] + s.right[i]) * 0.5f;
    Signal l = tail(mono, total, st, 0), r = tail(mono, total, st, kSpread);
    Stereo out{Signal(total, 0.f), Signal(total, 0.f)};
    // Width 1 keeps the two tails apart and 0 gives both sides the same blend; wet 0.25 at width
    // 0.5 gives 0.1875 and 0.0625.
    float wet1 = st.wet * (0.5f + st.width * 0.5f), wet2 = st.wet * (0.5f - st.width * 0.5f);
    for (std::size_t i = 0; i < total; ++i) {
        float dl = i < s.size() ? s.left[i] : 0.f, dr = i < s.size() ? s.right[i] : 0.f;
        out.left[i] = dl * st.dry + l[i] * wet1 + r[i] * wet2;
        out.right[i] = dr * st.dry + r[i] * wet1 + l[i] * wet2;
    }
    return out;
}

Signal reverb(const Signal& s, const ReverbSettings& st, float tailSeconds) {
    std::size_t total = s.size() + samplesFor(tailSeconds);
    Signal wet = tail(s, total, st, 0);
    Signal out(total, 0.f);
    for (std::size_t i = 0; i < total; ++i) out[i] = (i < s.size() ? s[i] * st.dry : 0.f) + wet[i] * st.wet;
    return out;
}

}  // namespace artkit
