/*
 * Offers two unrelated sources: rand() scaled to floats, and a 128-bit state that randomInt and
 * randomReal advance by one step per draw. Restoring a saved state repeats the draws that followed
 * it, but has no effect on the rand() pair.
 */
#include "engine/base/Random.h"

#include <cstdlib>

namespace engine {
namespace {

// xorshift128+: small, fast and with a state that fits in a replay file.
RandomState g_state{{0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull}};

uint64_t next() {
    uint64_t s1 = g_state.s[0];
    const uint64_t s0 = g_state.s[1];
    g_state.s[0] = s0;
    s1 ^= s1 << 23;
    g_state.s[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return g_state.s[1] + s0;
}

uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

float rand0To1() {
    // RAND_MAX + 1 keeps the top of the range open.
    return static_cast<float>(std::rand() / (static_cast<double>(RAND_MAX) + 1.0));
}

float randMinus1To1() {
    return rand0To1() * 2.f - 1.f;
}

// An empty or single-value range returns lo without advancing the state. The span is taken in 64
// bits so that the full int range fits; for 1 to 6 it is 6, and the remainder 0 to 5 is added to
// lo.
int randomInt(int lo, int hi) {
    if (hi <= lo) return lo;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    return static_cast<int>(lo + static_cast<int64_t>(next() % span));
}

float randomReal(float lo, float hi) {
    // The top 53 bits, as many as a double holds exactly, times 2^-53.
    double unit = (next() >> 11) * (1.0 / 9007199254740992.0);
    return static_cast<float>(lo + (hi - lo) * unit);
}

RandomState getRandomState() {
    return g_state;
}
void setRandomState(const RandomState& state) {
    g_state = state;
}

// Each splitmix call advances the seed in place, so the two words differ and are never both zero,
// a state the generator could not leave.
void seedRandom(uint64_t seed) {
    g_state.s[0] = splitmix(seed);
    g_state.s[1] = splitmix(seed);
}

}  // namespace engine
